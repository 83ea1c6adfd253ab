#include "solver/przebieg/forma_solvera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "common/kroki_cofania.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"
#include "platform/procesy.h"
#include "solver/pliki_tymczasowe.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::kalder {

namespace {

const std::string kKluczClose = std::string(KluczBazowy) + "\\CLOSE";

// The folder part of a task path: up to and including its last "/"; empty
// when it has none.
std::string FolderSciezki(const std::string& sciezka) {
  const auto k = sciezka.find_last_of('/');
  return k == std::string::npos ? std::string() : sciezka.substr(0, k + 1);
}

// A program of the suite in the folder of the settings; a bare name (looked
// up in the program folder) when none is set.
std::string ProgramWFolderze(const std::string& folder, const char* program) {
  return folder.empty() ? std::string(program) : folder + "/" + program;
}

void NazwijEtykiete(ui::Label& opis, ui::Label& wartosc, const std::string& tekst) {
  opis.SetCaption(tekst);
  wartosc.SetCaption("");
}

}  // namespace

TFormSolver::TFormSolver(Solver& s, std::vector<std::string> argumenty)
    : Form("TFormSolver"), s_(s), argumenty_(std::move(argumenty)) {
  SetCaption("Statyka");
  SetBorderStyle(ui::bsSingle);
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  FormStyle = ui::fsStayOnTop;

  Label1.SetCaption("Typ zadania");
  Label2.SetCaption("Temat");
  for (ui::Edit* e : {&EditTypModelu, &EditTemat}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clYellow);
    e->SetTabStop(false);
  }

  GroupBox1.SetCaption(" Statystyka ");
  // Each count under its caption label, the values written by the run.
  const std::pair<ui::Label*, ui::Label*> statystyka[] = {
      {&Label4, &LabelWezlow}, {&Label5, &LabelPretow}, {&Label3, &LabelPlyt},   {&Label7, &LabelPodpor},
      {&Label8, &LabelPodlozy}, {&Label6, &LabelObc},   {&Label16, &LabelIter},  {&Label15, &LabelDok},
      {&Label9, &LabelRownan}, {&Label10, &LabelPasmo}, {&Label11, &LabelBlok},  {&Label12, &LabelTStart},
      {&Label13, &LabelTKoniec}};
  const char* const napisy[] = {"Węzłów :",     "Prętów :", "Płaskich :", "Podpór :",   "Podłoży :",
                                "Obciążeń :",   "Liczba iteracji: ", "Dokładność: ", "Równań :", "Pasmo :",
                                "R.w bloku:",   "Start :",  "Koniec :"};
  std::vector<ui::Item> wiersze;
  for (std::size_t i = 0; i < std::size(statystyka); ++i) {
    NazwijEtykiete(*statystyka[i].first, *statystyka[i].second, napisy[i]);
    wiersze.push_back(ui::Item(statystyka[i].first).Texts({"Powłok : "}));
    wiersze.push_back(ui::Item(statystyka[i].second).MinWidth(90));
  }
  for (ui::Label* l : {&Label16, &LabelIter, &Label15, &LabelDok}) l->Hide();

  GroupBox2.SetCaption(" Operacje ");
  struct Etap {
    ui::Label* label;
    ui::Bevel* bevel;
    ui::Panel* panel;
    const char* tekst;
  };
  const Etap etapy[] = {{&LabelMacElem, &Bevel5, &PanelElem, "Macierze elementów"},
                        {&LabelAgreg, &Bevel6, &PanelAgreg, "Agregacja macierzy"},
                        {&LabelRozklad, &Bevel7, &PanelRozklad, "Rozkład macierzy"},
                        {&LabelPrzem, &Bevel8, &PanelDisp, "Przemieszczenia"},
                        {&LabelSilyWew, &Bevel9, &PanelSW, "Siły wewnętrzne"}};
  // Each stage's label over its frame; the bar grows inside the frame.
  std::vector<ui::Item> operacje;
  for (const Etap& e : etapy) {
    e.label->SetCaption(e.tekst);
    e.label->SetEnabled(false);
    e.panel->SetColor(ui::clPurple);
    e.panel->BevelOuter = ui::bvNone;
    operacje.push_back(e.label);
    operacje.push_back(ui::Item(e.bevel).Height(14).MinWidth(200).Fill());
  }
  operacje.push_back(ui::Item(&LabelNumer).Fill());

  PaintBoxNrWar.GetFont().Color = ui::clNavy;
  PaintBoxNrWar.GetFont().Style = ui::fsBold;
  PaintBoxNrWar.OnPaint = [this](ui::Component*) { PaintBoxNrWarPaint(); };

  ButtonLicz.SetCaption("Licz");
  ButtonLicz.OnClick = [this](ui::Component*) { ButtonLiczClick(); };
  ButtonLicz.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonLiczKeyPress(k); };
  ButtonWyniki.SetCaption("Wyniki");
  ButtonWyniki.OnClick = [this](ui::Component*) { ButtonWynikiClick(); };
  SpeedButtonDane.SetCaption("Dane");
  SpeedButtonDane.SetFlat(true);
  SpeedButtonDane.OnClick = [this](ui::Component*) { LabelDaneClick(); };
  SpeedButtonKoniec.SetCaption("Koniec");
  SpeedButtonKoniec.SetFlat(true);
  SpeedButtonKoniec.OnClick = [this](ui::Component*) { LabelKoniecClick(); };
  for (ui::Label* l : {&LabelIter0, &LabelIter1, &LabelIter2, &LabelIter3, &LabelIter4, &LabelIter5}) l->Hide();
  LabelIter0.SetCaption("Iter.Błąd");
  LabelData.SetAlignment(ui::taRightJustify);
  // The task's type and topic, the statistics and the stages side by side,
  // the progress line and the buttons ("Licz" and "Wyniki" in one place);
  // the build label and the iteration column at the right. The labels the
  // run writes are measured with the longest they show.
  ui::Column iteracje{ui::Item(&LabelIter0).MinWidth(90), ui::Item(&LabelIter1).MinWidth(90),
                      ui::Item(&LabelIter2).MinWidth(90), ui::Item(&LabelIter3).MinWidth(90),
                      ui::Item(&LabelIter4).MinWidth(90), ui::Item(&LabelIter5).MinWidth(90)};
  iteracje.Gap(3);
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{ui::Column{&Label1, ui::Chars(EditTypModelu, 18)}.Gap(2),
                                  ui::Column{&Label2, ui::Chars(EditTemat, 40)}.Gap(2)},
                          ui::Row{ui::Group(GroupBox1, ui::Grid(2, wiersze).Gap(4)),
                                  ui::Group(GroupBox2, ui::Column(operacje).Gap(4))},
                          ui::Item(&PaintBoxNrWar).Height(22).Fill(),
                          ui::Row{ui::Stack{&ButtonLicz, &ButtonWyniki}, ui::Stretch(), &SpeedButtonDane,
                                  &SpeedButtonKoniec}},
               ui::Column{ui::Item(&LabelData).Texts({"Wersja 6.24 z: 2024-02-15"}), ui::Space(0, 40), iteracje,
                          ui::Stretch()}}},
      {&PanelElem, &PanelAgreg, &PanelRozklad, &PanelDisp, &PanelSW});
  // The bars inside their frames, 2 pixels in, growing from no width.
  for (const Etap& e : etapy) e.panel->SetBounds(e.bevel->Left() + 2, e.bevel->Top() + 2, 0, e.bevel->Height() - 4);

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ZakonczProgram = [this] {
    // A factorisation may still be running on its worker thread: the
    // program ends without the destructors of the run state it uses.
    s_.Blokada.Zwolnij();
    platform::UnregisterWindowClass("TFormSolver");
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
  };
  FormCreate();
}

TFormSolver::~TFormSolver() {
  if (s_.okno == this) s_.okno = nullptr;
}

bool TFormSolver::Komunikat(const TrescKomunikatu& k) {
  return PokazKomunikatObliczen(k);
}

void TFormSolver::ListaBelek(const std::vector<std::string>& linie) {
  TFormListaBledow f;
  for (const auto& l : linie) f.ListBox.Items().Add(l);
  f.ShowModal();
}

void TFormSolver::FormCreate() {
  s_.okno = this;
  SetColor(KolorTlaOkien());

  // Temp files on the root of a drive named "A:" .. "Z:" exactly.
  s_.DyskTymczasowy = 0;
  std::string dysk;
  if (CzytajTekstRejestru(kKluczClose, "Dysk", dysk) && !dysk.empty())
    for (int d = 1; d <= 26; ++d)
      if (dysk == std::string(1, static_cast<char>('A' + d - 1)) + ":") {
        s_.DyskTymczasowy = d;
        break;
      }

  // Another run: the run lock of the task, held by a live solver. Without
  // it, the work files left in the task's work folder are those of a run
  // that died, and they go.
  if (!argumenty_.empty() && !argumenty_[0].empty()) {
    UstawZadanie(s_, argumenty_[0]);
    if (!ZajmijBlokade()) {
      zakonczony_ = true;
      ui::App().Terminate();
      return;
    }
  }

  LabelNumer.SetCaption("");

  bool podwojny = false;
  const int wysokosc = Height(), szerokosc = Width();
  SetTop(ui::Screen().Height() / 2 - wysokosc / 2);
  if (CzytajFlageRejestru(kKluczClose, "Double", podwojny) && podwojny)
    SetLeft(ui::Screen().Width() / 4 - szerokosc / 2);
  else
    SetLeft(ui::Screen().Width() / 2 - szerokosc / 2);

  przebieg_.NajlepszaDokladnosc = 1e20;
  przebieg_.ListaSilPretowOtwarta = true;
}

void TFormSolver::FormActivate() {
  if (aktywowany_ || zakonczony_) return;
  aktywowany_ = true;
  s_.okno = this;

  pelnaSzerokosc_ = Bevel6.Width() - 5;
  ButtonWyniki.Hide();
  for (ui::Panel* p : {&PanelElem, &PanelAgreg, &PanelRozklad, &PanelDisp, &PanelSW}) p->SetWidth(0);
  s_.BiezacySchemat = 1;
  schemat_ = 1;

  if (argumenty_.empty() || argumenty_[0].empty()) {
    ButtonLicz.Hide();
    SpeedButtonDane.Hide();
    bladStartu_ = true;
    Komunikat({KomunikatBlad, "Nie podano nazwy zadania", ""});
    SpeedButtonKoniec.SetFlat(false);
    LabelKoniecClick();
    return;
  }

  UstawZadanie(s_, argumenty_[0]);
  // What an earlier run killed half-way left of its writes goes first.
  platform::RemoveAbandonedTemporaries(s_.zadanie.Sciezka("*"));
  TNaglowekZadania& h = s_.Naglowek();
  h = TNaglowekZadania{};
  const StanPliku st = CzytajNaglowekZadania(s_.zadanie.Pliki.OGL, h);
  if (st != StanPliku::Ok) {
    // Nothing to compute: the counts stay zero and only "Dane" and
    // "Koniec" are offered.
    h = TNaglowekZadania{};
    ButtonLicz.Hide();
    bladStartu_ = true;
    if (st == StanPliku::Brak)
      Komunikat({KomunikatBlad, "Brak pliku: " + s_.zadanie.Nazwa + ".OGL", ""});
    else
      Komunikat({KomunikatBlad, "Zadanie zniszczone", "Plik: " + s_.zadanie.Nazwa + ".OGL"});
  }

  std::string naglowek = NaglowekOkna(h);
  const RodzajObliczenZadania rodzaj = RodzajObliczen(h);
  if (RodzajIteracyjny(rodzaj)) {
    for (ui::Label* l : {&Label15, &Label16, &LabelDok, &LabelIter}) l->Show();
    LabelDok.SetCaption(FormatujLiczbeObliczen(s_.Liczby, 0, 0, h.DokladnoscIteracji, 0) + "%");
    LabelIter.SetCaption(std::to_string(h.LiczbaIteracji));
  }
  przebieg_.WspolczynnikPrzekroju = 1.0L;
  if (h.RodzajPodloza == 1) naglowek += " (podłoże uwarstwione)";
  SetCaption(naglowek);
  const bool dynamika = h.Dynamika != 0;
  if (dynamika) {
    LabelPrzem.SetCaption("Wektory własne");
    LabelSilyWew.Hide();
    Bevel9.Hide();
    PanelSW.Hide();
    Label6.SetCaption("Częstości :");
  }
  EditTypModelu.SetText(TypModeluTekst(h.TypModelu));
  EditTemat.SetText(h.Temat.Tekst());

  LabelWezlow.SetCaption(std::to_string(h.LiczbaWezlowSolvera));
  LabelPretow.SetCaption(std::to_string(h.LiczbaPretowSolvera));
  LabelPlyt.SetCaption(std::to_string(h.LiczbaPlaskichSolvera));
  if (TypModelu(h) == TypModeluZadania::Powloka) {
    Label3.SetCaption("Powłok : ");
    Label3.SetLeft(LabelPlyt.Left() - Label3.Width());
  }
  LabelPodpor.SetCaption(std::to_string(h.LiczbaPodpor));
  PlikZadania egr(s_.Plik("EGR"), 16);
  LabelPodlozy.SetCaption(std::to_string(egr.LiczbaRekordow()));
  LabelObc.SetCaption(std::to_string(dynamika ? h.LiczbaCzestosci : h.LiczbaSchematow));
  LabelRownan.SetCaption(std::to_string(h.LiczbaRownan));
  LabelPasmo.SetCaption("");
  LabelBlok.SetCaption("");

  przebieg_.Start = Teraz();
  LabelTStart.SetCaption(CzasTekst(przebieg_.Start));
  LabelTKoniec.SetCaption("");
  if (rodzaj == RodzajObliczenZadania::StatykaLiniowa && h.RodzajPodloza != 1) PaintBoxNrWar.Hide();

  std::string folder;
  if (CzytajTekstRejestru(KluczModulu(h.TypModelu), "Miejsce", folder)) s_.FolderProgramu = folder;
  LabelData.SetCaption(std::string("Wersja 6.") + "24" + " z: " + "2024-02-15");
  bool kropka = false;
  if (!CzytajFlageRejestru(kKluczClose, "Kropka", kropka)) kropka = false;
  s_.KropkaDziesietna = kropka;
  s_.Liczby.KropkaDziesietna = kropka;
  s_.Liczby.LiczbaMinimalna = h.LiczbaMinimalna;

  auto Licz = [&](const char* r, std::size_t rozmiar) {
    return static_cast<int>(PlikZadania(s_.Plik(r), rozmiar).LiczbaRekordow());
  };
  s_.LiczbaPTX = Licz("PTX", 152);
  s_.LiczbaMAT = Licz("MAT", 180);
  s_.LiczbaPRZ = Licz("PRZ", 320);
  s_.LiczbaGRU = Licz("GRU", 48);
}

bool TFormSolver::ZajmijBlokade() {
  if (s_.Blokada.Zajeta()) return true;
  if (s_.Blokada.Zajmij(s_.DyskTymczasowy, s_.SciezkaZadania())) {
    if (s_.Blokada.Zajeta()) UsunPozostalosciPrzebiegu(s_.DyskTymczasowy, s_.SciezkaZadania());
    return true;
  }
  // A live run holds it: "Tak" ends this program; "Nie" goes on without
  // the lock, and nothing of the other run's is touched.
  return !Komunikat({KomunikatPytanie, "Czy trwają już inne obliczenia?", "Folder: " + platform::GetCurrentFolder(),
                    "Tak", "Nie"});
}

void TFormSolver::ButtonLiczClick() {
  // A run needs the lock: while the other run holds it, "Licz" asks again
  // and computes nothing.
  if (!s_.Blokada.Zajeta()) {
    if (!ZajmijBlokade()) {
      Zakoncz();
      return;
    }
    if (s_.Blokada.Obca()) return;
  }
  liczy_ = true;
  const ZakonczeniePrzebiegu z = WykonajPrzebieg(s_, przebieg_, *this);
  liczy_ = false;
  UsunKrokiEdytora();
  ui::Screen().SetCursor(ui::crDefault);
  switch (z) {
    case ZakonczeniePrzebiegu::Gotowe: {
      const RodzajObliczenZadania rodzaj = RodzajObliczen(s_.Naglowek());
      if (rodzaj == RodzajObliczenZadania::StatykaLiniowa || rodzaj == RodzajObliczenZadania::StatykaWielokrotna ||
          rodzaj == RodzajObliczenZadania::SkurczPlyty)
        ButtonWynikiClick();
      break;
    }
    case ZakonczeniePrzebiegu::Dane:
      LabelDaneClick();
      break;
    case ZakonczeniePrzebiegu::Zamknij:
      s_.UsunPlikiTymczasowe();
      Zakoncz();
      break;
    case ZakonczeniePrzebiegu::Niedostepne:
      // A run happens once per start: "Licz" goes; "Dane" and "Koniec" stay.
      ButtonLicz.Hide();
      SpeedButtonDane.Show();
      SpeedButtonKoniec.Show();
      break;
  }
}

void TFormSolver::ButtonLiczKeyPress(ui::KeyChar& klawisz) {
  if (klawisz == 27) Close();
}

void TFormSolver::ButtonWynikiClick() {
  const TNaglowekZadania& h = s_.Naglowek();
  s_.FolderProgramu.clear();
  std::string folder;
  if (CzytajTekstRejestru(KluczModulu(h.TypModelu), "Miejsce", folder)) s_.FolderProgramu = folder;
  const std::string sciezka = s_.SciezkaZadania();
  const std::string argument = sciezka + (h.Dynamika != 0 ? ".PRD" : ".PRS");
  std::string powod;
  if (!platform::Shell::execute(ProgramWFolderze(s_.FolderProgramu, "Varnel6.exe"), {argument}, FolderSciezki(sciezka), &powod))
    Komunikat({KomunikatBlad, powod.empty() ? "Varnel6" : powod, ""});
  Zakoncz();
}

void TFormSolver::LabelDaneClick() {
  s_.UsunPlikiTymczasowe();
  std::string folder;
  if (!CzytajTekstRejestru(KluczModulu(s_.Naglowek().TypModelu), "Miejsce", folder)) folder.clear();
  s_.FolderProgramu = folder;
  std::string powod;
  if (!platform::Shell::execute(ProgramWFolderze(folder, "Tobrin6.exe"), {s_.SciezkaZadania()}, platform::GetCurrentFolder(),
                                &powod))
    Komunikat({KomunikatBlad, powod.empty() ? "Tobrin6" : powod, ""});
  Zakoncz();
}

void TFormSolver::LabelKoniecClick() {
  ui::App().ProcessMessages();
  if (!Komunikat({KomunikatPytanie, "Przerwać obliczenia?", "", "Tak", "Nie"})) return;
  s_.UsunPlikiTymczasowe();
  if (liczy_) {
    UsunKrokiEdytora();
    // The run is inside "Licz": the result files it has begun to write go
    // (the general record keeps the set marked unfinished), and the
    // program ends at once.
    if (przebieg_.WynikiRozpoczete) UsunWynikiPrzebiegu(s_, przebieg_);
    zakonczony_ = true;
    if (ZakonczProgram) ZakonczProgram();
    return;
  }
  Zakoncz();
}

void TFormSolver::UsunKrokiEdytora() {
  // The editor ends its undo history before it starts the solver; steps
  // still beside the task belong to no open editor (one killed, or closed
  // before its cleaning) and go with the run. An editor open meanwhile
  // keeps them: they are its undo.
  if (!platform::FindWindow("TFormDane"))
    UsunPlikiKrokowCofania(FolderSciezki(s_.SciezkaZadania()));
}

void TFormSolver::Zakoncz() {
  zakonczony_ = true;
  Close();
}

std::string TFormSolver::TekstLiniiPostepu() const {
  if (s_.Naglowek().Dynamika != 0) return "Iteracja: " + std::to_string(iteracja_);
  if (iteracja_ == 0) return "Schemat: " + std::to_string(schemat_);
  return "Schemat: " + std::to_string(schemat_) + "         Iteracja: " + std::to_string(iteracja_);
}

void TFormSolver::PaintBoxNrWarPaint() {
  // Pending messages are let through by the run before it paints (see
  // LiniaPostepu), not here: this is also the control's paint handler.
  ui::Canvas& c = PaintBoxNrWar.Canvas();
  c.Pen.Color = ui::clBtnFace;
  c.Brush.Color = EffectiveColor();
  c.Brush.Style = ui::bsSolid;
  c.Rectangle(0, 0, std::min(Width(), PaintBoxNrWar.Width()), std::min(Height(), PaintBoxNrWar.Height()));
  c.Font = PaintBoxNrWar.EffectiveFont();
  c.TextOut(0, 4, TekstLiniiPostepu());
}

ui::Panel& TFormSolver::PanelEtapu(EtapObliczen etap) {
  switch (etap) {
    case EtapObliczen::MacierzeElementow: return PanelElem;
    case EtapObliczen::Agregacja: return PanelAgreg;
    case EtapObliczen::Rozklad: return PanelRozklad;
    case EtapObliczen::Przemieszczenia: return PanelDisp;
    case EtapObliczen::SilyWewnetrzne: break;
  }
  return PanelSW;
}

ui::Label& TFormSolver::LabelEtapu(EtapObliczen etap) {
  switch (etap) {
    case EtapObliczen::MacierzeElementow: return LabelMacElem;
    case EtapObliczen::Agregacja: return LabelAgreg;
    case EtapObliczen::Rozklad: return LabelRozklad;
    case EtapObliczen::Przemieszczenia: return LabelPrzem;
    case EtapObliczen::SilyWewnetrzne: break;
  }
  return LabelSilyWew;
}

void TFormSolver::Postep(EtapObliczen etap, double ulamek) {
  const double u = std::clamp(ulamek, 0.0, 1.0);
  PanelEtapu(etap).SetWidth(static_cast<int>(std::lround(u * pelnaSzerokosc_)));
}

void TFormSolver::WlaczEtap(EtapObliczen etap, const std::string& tekst) {
  ui::Label& l = LabelEtapu(etap);
  l.SetEnabled(true);
  if (!tekst.empty()) l.SetCaption(tekst);
}

void TFormSolver::NumerRownania(const std::string& tekst) { LabelNumer.SetCaption(tekst); }
void TFormSolver::Pasmo(int pasmo) { LabelPasmo.SetCaption(std::to_string(pasmo)); }
void TFormSolver::WierszeBloku(int wiersze) { LabelBlok.SetCaption(std::to_string(wiersze)); }
void TFormSolver::PrzetworzKomunikaty() {
  // The stages call this for every element, block and bar: the window is
  // brought up to date and answers the user (repaint, "Koniec") once an
  // interval has passed since the last turn, at a cost the run does not
  // feel.
  const auto teraz = std::chrono::steady_clock::now();
  if (teraz - ostatniaTura_ < kOdstepTur) return;
  ostatniaTura_ = teraz;
  ui::App().ProcessMessages();
}

void TFormSolver::PoczatekObliczen() {
  ui::Screen().SetCursor(ui::crHourGlass);
  LabelMacElem.SetEnabled(true);
  LabelTStart.SetCaption(CzasTekst(Teraz()));
  ButtonLicz.Hide();
  SpeedButtonDane.Hide();
}

void TFormSolver::LiniaPostepu(int schemat, int iteracja) {
  ui::App().ProcessMessages();
  schemat_ = schemat;
  iteracja_ = iteracja;
  PaintBoxNrWarPaint();
  PaintBoxNrWar.Invalidate();
}

void TFormSolver::ZerujPostep(bool tezElementy) {
  if (tezElementy) PanelElem.SetWidth(0);
  for (ui::Panel* p : {&PanelAgreg, &PanelRozklad, &PanelDisp, &PanelSW}) p->SetWidth(0);
}

void TFormSolver::PokazIteracje(int numer, const std::vector<double>& historia) {
  if (historia.empty()) return;
  ui::Label* etykiety[5] = {&LabelIter1, &LabelIter2, &LabelIter3, &LabelIter4, &LabelIter5};
  const double ostatnia = historia.back();
  const int miejsca = ostatnia > 10 ? 0 : ostatnia > 1 ? 1 : 2;
  const UstawieniaLiczbObliczen& u = s_.Liczby;
  auto Tekst = [&](std::size_t nr, double wartosc) {
    return std::to_string(nr) + ". " + FormatujLiczbeObliczen(u, 2, 4, wartosc, miejsca) + "%";
  };
  const std::size_t L = historia.size();
  if (L <= 5) {
    // The iteration's own line; the earlier ones stay as they were shown.
    etykiety[L - 1]->SetCaption(Tekst(static_cast<std::size_t>(numer), ostatnia));
    etykiety[L - 1]->Show();
    if (L <= 2) LabelIter0.Show();
  } else {
    // The last five, each numbered by its place in the history.
    for (std::size_t k = 0; k < 5; ++k) {
      const std::size_t poz = L - 4 + k;
      etykiety[k]->SetCaption(Tekst(poz, historia[poz - 1]));
    }
  }
}

void TFormSolver::UkryjIteracje() {
  for (ui::Label* l : {&LabelIter0, &LabelIter1, &LabelIter2, &LabelIter3, &LabelIter4, &LabelIter5}) l->Hide();
}

void TFormSolver::KoniecObliczen() {
  SpeedButtonDane.Show();
  SpeedButtonKoniec.Show();
  LabelTKoniec.SetCaption(CzasTekst(Teraz()));
  ui::Screen().SetCursor(ui::crDefault);
  SpeedButtonKoniec.Hide();
  ButtonWyniki.Show();
}

int UruchomKalder6(int argc, char** argv) {
  ui::Application& app = ui::App();
  app.SetProgramName("Kalder6");
  app.SetTitle("Kalder6");
  app.OnException = [](const std::string& tekst) {
    PokazKomunikatObliczen({KomunikatBlad, tekst, ""});
  };
  std::vector<std::string> argumenty;
  for (int i = 1; i < argc; ++i) argumenty.emplace_back(argv[i]);
  platform::RegisterWindowClass("TFormSolver");
  int kod = 0;
  {
    TFormSolver forma(StanSolvera(), std::move(argumenty));
    if (!forma.ZakonczonyPrzyStarcie()) {
      app.SetMainForm(&forma);
      app.Run();
    }
    // A run that had no task to compute ends as a failed start.
    if (forma.BladStartu()) kod = 1;
    app.SetMainForm(nullptr);
  }
  StanSolvera().Blokada.Zwolnij();
  platform::UnregisterWindowClass("TFormSolver");
  return kod;
}

namespace {

// The window as a run starts: "Licz" shown, "Wyniki" in its place hidden
// until the run ends.
const ui::FormRegistration kRejestracjaOknaSolvera{"Kalder6", "TFormSolver", [] {
  return ui::MakeSample<Solver>([](Solver& s) {
    auto f = std::make_unique<TFormSolver>(s, std::vector<std::string>{});
    f->ButtonWyniki.Hide();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::kalder
