// The launcher's main window: families, tasks, a new task and the starts of
// the other programs.
#include "launcher/vyr.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::vyr {

const std::vector<TRodzina>& Rodziny() {
  static const std::vector<TRodzina> r = {
      {"BEAM", "Pręty",
       {{1, "Krata2D"}, {2, "Krata3D"}, {3, "Belka"}, {4, "Rama2D"}, {5, "Ruszt"}, {6, "Rama3D"}}},
      {"PLANE", "Tarcze", {{7, ""}, {8, "Tarcza"}}},
      {"PLATE", "Płyty", {{9, "Plyta"}}},
      {"SHELL", "Powłoki", {{10, "Powloka"}, {11, ""}}},
  };
  return r;
}

std::string Vyr::KluczRodziny() const {
  return std::string(KluczBazowy) + "\\" + Rodziny()[static_cast<std::size_t>(Rodzina)].Klucz;
}

namespace {
const char* const kNazwyTypow[] = {"",     "Krata płaska",   "Krata 3D", "Belka prosta", "Rama płaska", "Ruszt",
                                   "Rama 3D", "Osiowa Symetria", "Tarcza",   "Płyta",        "Powłoka",
                                   "Powłoka + Żebra"};

}  // namespace

std::string TekstUstawienia(const std::string& klucz, const char* nazwa, const std::string& domyslny) {
  std::string t;
  if (!CzytajTekstRejestru(klucz, nazwa, t) || t.empty()) return domyslny;
  return t;
}

bool PoprawnaNazwaZadania(const std::string& nazwa) {
  if (nazwa.empty() || nazwa == "." || nazwa == "..") return false;
  return nazwa.find_first_of("/\\., \t:*?\"<>|") == std::string::npos;
}

TFormVyr::TFormVyr() : Form("TFormVyr") {
  SetCaption("Vyr - zadania");
  SetColor(KolorTlaOkien());
  RadioGroupRodzina.SetCaption("Modele");
  for (const auto& r : Rodziny()) RadioGroupRodzina.Items().Add(r.Nazwa);
  LabelFolder.SetCaption("Folder roboczy");
  LabelOpis.SetAutoSize(false);
  const std::pair<ui::Button*, const char*> przyciski[] = {
      {&ButtonNowe, "Nowe"},        {&ButtonDane, "Dane"},          {&ButtonWyniki, "Wyniki"},
      {&ButtonSekvio, "Przekroje"}, {&ButtonNotka, "Notka"},        {&ButtonKonfig, "Konfiguracja"},
      {&ButtonKoniec, "Koniec"}};
  for (const auto& [b, t] : przyciski) b->SetCaption(t);
  // The families at the left; the working folder over the task list, the
  // program buttons beside the list and the chosen task's model under it.
  const auto przycisk = [](ui::Button& b) { return ui::Item(&b).MinWidth(150); };
  ui::Describe(*this, ui::Row{ui::Column{&RadioGroupRodzina},
                              ui::Column{&LabelFolder, ui::Fill(EditFolder),
                                         ui::Row{ui::Item(&ListBoxZadania).Chars(40).Lines(18).Fill().Grow(),
                                                 ui::Column{przycisk(ButtonNowe), przycisk(ButtonDane), przycisk(ButtonWyniki),
                                                            przycisk(ButtonSekvio), przycisk(ButtonNotka),
                                                            przycisk(ButtonKonfig), przycisk(ButtonKoniec)}
                                                     .Gap(10)},
                                         ui::Item(&LabelOpis).Fill().Texts({"Konstrukcja przestrzenna prętowa: temat zadania"})}});
  RadioGroupRodzina.OnClick = [this](ui::Component*) { WybierzRodzine(RadioGroupRodzina.ItemIndex()); };
  EditFolder.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    Stan.Folder = EditFolder.Text();
    CzytajZadania();
    // A folder that exists becomes the family's working folder.
    if (platform::FolderExists(Stan.Folder)) static_cast<void>(ZapiszTekstRejestru(Stan.KluczRodziny(), "Roboczy", Stan.Folder));  // a setting: a failed write keeps the stored one
  };
  ListBoxZadania.OnClick = [this](ui::Component*) {
    const std::string z = WybraneZadanie();
    TNaglowekZadania h{};
    PlikZadania ogl(Stan.Folder + "/" + z + ".OGL", sizeof(TNaglowekZadania));
    if (!z.empty() && CzytajNaglowekZadania(ogl, h) == StanPliku::Ok && h.TypModelu >= 1 && h.TypModelu <= 11)
      LabelOpis.SetCaption(std::string(kNazwyTypow[h.TypModelu]) + ": " + h.Temat.Tekst());
  };
  ListBoxZadania.OnDblClick = [this](ui::Component*) { ButtonDaneClick(); };
  ButtonNowe.OnClick = [this](ui::Component*) { ButtonNoweClick(); };
  ButtonDane.OnClick = [this](ui::Component*) { ButtonDaneClick(); };
  ButtonWyniki.OnClick = [this](ui::Component*) { ButtonWynikiClick(); };
  ButtonSekvio.OnClick = [this](ui::Component*) { ButtonSekvioClick(); };
  ButtonNotka.OnClick = [this](ui::Component*) { ButtonNotkaClick(); };
  ButtonKonfig.OnClick = [this](ui::Component*) { ButtonKonfigClick(); };
  ButtonKoniec.OnClick = [this](ui::Component*) { Close(); };
  OnActivate = [this](ui::Component*) { OdswiezZadania(); };
  // The user coming back from another program's window (the editor that
  // made a task) activates no other form of the launcher: the program's
  // own activation reads the list then, unless a dialog of the launcher is
  // open over it.
  ui::App().OnActivate = [this] {
    if (IsShown() && ui::App().ModalForms().empty()) OdswiezZadania();
  };
  // The family of the last task, or the first.
  int rodzina = 0;
  const std::string ostatnia = TekstUstawienia(std::string(KluczBazowy) + "\\MAIN", "Rodzina", "");
  for (std::size_t i = 0; i < Rodziny().size(); ++i)
    if (ostatnia == Rodziny()[i].Klucz) rodzina = static_cast<int>(i);
  RadioGroupRodzina.SetItemIndex(rodzina);
  WybierzRodzine(rodzina);
}

TFormVyr::~TFormVyr() { ui::App().OnActivate = nullptr; }

void TFormVyr::WybierzRodzine(int rodzina) {
  if (rodzina < 0 || rodzina >= static_cast<int>(Rodziny().size())) return;
  Stan.Rodzina = rodzina;
  const std::string klucz = Stan.KluczRodziny();
  Stan.FolderProgramu = TekstUstawienia(klucz, "Miejsce", platform::ProgramFolder());
  Stan.Folder = TekstUstawienia(klucz, "Roboczy", platform::GetCurrentFolder());
  EditFolder.SetText(Stan.Folder);
  CzytajZadania();
}

void TFormVyr::CzytajZadania() {
  Stan.Zadania.clear();
  ListBoxZadania.Items().Clear();
  LabelOpis.SetCaption("");
  if (!platform::FolderExists(Stan.Folder)) {
    PokazKomunikat({KomunikatBlad, "Nie ma takiego folderu", Stan.Folder});
    return;
  }
  const auto& typy = Rodziny()[static_cast<std::size_t>(Stan.Rodzina)].Typy;
  for (const std::string& plik : platform::FindFiles(Stan.Folder + "/*.OGL")) {
    const std::string nazwa = plik.substr(0, plik.size() - 4);
    TNaglowekZadania h{};
    const PlikZadania ogl(Stan.Folder + "/" + plik, sizeof(TNaglowekZadania));
    if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) continue;
    if (std::none_of(typy.begin(), typy.end(), [&h](const auto& t) { return t.first == h.TypModelu; })) continue;
    Stan.Zadania.push_back(nazwa);
  }
  std::sort(Stan.Zadania.begin(), Stan.Zadania.end());
  for (const auto& z : Stan.Zadania) ListBoxZadania.Items().Add(z);
  // The family's last task is chosen.
  const std::string ostatnie = TekstUstawienia(Stan.KluczRodziny(), "Ostatnie", "");
  Stan.OstatnieWczytane = ostatnie;
  const int i = ListBoxZadania.Items().IndexOf(ostatnie);
  ListBoxZadania.SetItemIndex(i >= 0 ? i : (Stan.Zadania.empty() ? -1 : 0));
}

void TFormVyr::OdswiezZadania() {
  if (!platform::FolderExists(Stan.Folder)) return;
  // A task started since the last reading (a new one among them) is chosen,
  // as CzytajZadania chooses the last task; otherwise the user's choice stays.
  const bool nowyOstatni = TekstUstawienia(Stan.KluczRodziny(), "Ostatnie", "") != Stan.OstatnieWczytane;
  const std::string wybrane = WybraneZadanie();
  const std::string opis = LabelOpis.Caption();
  CzytajZadania();
  const int i = ListBoxZadania.Items().IndexOf(wybrane);
  if (nowyOstatni || wybrane.empty() || i < 0) return;
  ListBoxZadania.SetItemIndex(i);
  LabelOpis.SetCaption(opis);
}

std::string TFormVyr::WybraneZadanie() const {
  const int i = ListBoxZadania.ItemIndex();
  return i < 0 ? std::string() : ListBoxZadania.Items()[i];
}

bool TFormVyr::Uruchom(const std::string& program, const std::vector<std::string>& argumenty) {
  std::string powod;
  if (platform::Shell::execute(Stan.FolderProgramu + "/" + program, argumenty, Stan.Folder, &powod)) return true;
  PokazKomunikat({KomunikatBlad, "Nie można uruchomić programu " + program, powod});
  return false;
}

namespace {
void ZapamietajZadanie(const Vyr& s, const std::string& zadanie) {
  static_cast<void>(ZapiszTekstRejestru(s.KluczRodziny(), "Ostatnie", zadanie));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Rodzina",
                                        Rodziny()[static_cast<std::size_t>(s.Rodzina)].Klucz));  // a setting: a failed write keeps the stored one
}
}  // namespace

void TFormVyr::ButtonNoweClick() {
  if (!platform::FolderExists(Stan.Folder)) {
    PokazKomunikat({KomunikatBlad, "Nie ma takiego folderu", Stan.Folder});
    return;
  }
  const TRodzina& r = Rodziny()[static_cast<std::size_t>(Stan.Rodzina)];
  TFormNowe f(r);
  if (f.ShowModal() != ui::mrOk) return;
  const std::string nazwa = f.EditNazwa.Text();
  if (!PoprawnaNazwaZadania(nazwa)) {
    PokazKomunikat({KomunikatBlad, "Niedozwolona nazwa zadania", "Bez kropek, przecinków, spacji i ukośników", "OK",
                   ""});
    return;
  }
  if (platform::FileExists(Stan.Folder + "/" + nazwa + ".OGL")) {
    PokazKomunikat({KomunikatUwaga, "Takie zadanie już jest", nazwa});
    return;
  }
  // Only the types the editor can start have a keyword.
  std::vector<const char*> slowa;
  for (const auto& [typ, slowo] : r.Typy)
    if (*slowo) slowa.push_back(slowo);
  const int i = std::clamp(f.RadioGroupTyp.ItemIndex(), 0, static_cast<int>(slowa.size()) - 1);
  if (Uruchom("Tobrin6", {Stan.Folder + "/" + nazwa, slowa[static_cast<std::size_t>(i)]}))
    ZapamietajZadanie(Stan, nazwa);
}

void TFormVyr::ButtonDaneClick() {
  const std::string z = WybraneZadanie();
  if (z.empty()) return;
  if (Uruchom("Tobrin6", {Stan.Folder + "/" + z, "Stare"})) ZapamietajZadanie(Stan, z);
}

void TFormVyr::ButtonWynikiClick() {
  const std::string z = WybraneZadanie();
  if (z.empty()) return;
  const std::string baza = Stan.Folder + "/" + z;
  std::string plik;
  if (platform::FileExists(baza + ".PRS"))
    plik = baza + ".PRS";
  else if (platform::FileExists(baza + ".PRD"))
    plik = baza + ".PRD";
  if (plik.empty()) {
    PokazKomunikat({KomunikatUwaga, "Zadanie nie ma wyników", "Trzeba wykonać obliczenia"});
    return;
  }
  if (Uruchom("Varnel6", {plik})) ZapamietajZadanie(Stan, z);
}

void TFormVyr::ButtonSekvioClick() { Uruchom("Sekvio6", {}); }

void TFormVyr::ButtonNotkaClick() {
  const std::string z = WybraneZadanie();
  if (z.empty()) return;
  TFormNotka f(Stan.Folder + "/" + z + ".NOT");
  f.ShowModal();
}

void TFormVyr::ButtonKonfigClick() {
  TFormKonfig f(Stan.FolderProgramu);
  f.ShowModal();
  SetColor(KolorTlaOkien());
}

TFormNowe::TFormNowe(const TRodzina& rodzina) : Form("TFormNowe") {
  SetCaption("Nowe zadanie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelNazwa.SetCaption("Nazwa");
  RadioGroupTyp.SetCaption("Model");
  for (const auto& [typ, slowo] : rodzina.Typy)
    if (*slowo) RadioGroupTyp.Items().Add(kNazwyTypow[typ]);
  RadioGroupTyp.SetItemIndex(0);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  ButtonOK.SetDefault(true);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetModalResult(ui::mrCancel);
  ui::Describe(*this, {ui::Row{&LabelNazwa, ui::Chars(EditNazwa, 28)}, ui::Fill(RadioGroupTyp),
                       ui::Buttons{&ButtonOK, &ButtonAnuluj}});
}

namespace {

const ui::FormRegistration kRejestracjaVyr{"Vyr6", "TFormVyr", [] { return ui::MakeSample<TFormVyr>(); }};
const ui::FormRegistration kRejestracjaNowego{"Vyr6", "TFormNowe", [] {
  struct Probka : ui::FormSample {
    TFormNowe form{Rodziny().front()};
    ui::Form& Get() override { return form; }
  };
  return std::unique_ptr<ui::FormSample>(std::make_unique<Probka>());
}};

}  // namespace

}  // namespace qd6::vyr
