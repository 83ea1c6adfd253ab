// "Ugięcia od skurczu": the data of the shrinkage deflection task.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_skurcz.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kPomocSkurczu = "Żelbet/Ugięcia od skurczu";
constexpr int kTsMaks = 14, kTMaks = 25500;

}  // namespace

TFormUgSkurcz::TFormUgSkurcz(Wyniki& w, std::string sciezkaZadania, std::function<void()> listaSkladowych)
    : Form("TFormUgSkurcz"), w_(w), sciezka_(std::move(sciezkaZadania)), listaSkladowych_(std::move(listaSkladowych)) {
  Zbuduj();
  Podlacz();
  Wypelnij();
}

// The controls of the whole dialog and their description.
void TFormUgSkurcz::Zbuduj() {
  SetCaption("Ugięcia od skurczu");
  SetBorderStyle(ui::bsDialog);
  LabelWar.SetCaption("Wariant przyjęty dla ugięć");
  ComboBoxWar.Style = ui::csDropDownList;
  SpeedButtonLista.SetCaption("Lista");
  GroupBoxRH.SetCaption(" Wilgotność powietrza ");
  RadioButtonWew.SetCaption("Wewnątrz");
  RadioButtonZew.SetCaption("Zewnątrz");
  LabelRH.SetCaption("Wilgotność powietrza");
  LabelTs.SetCaption("Wiek betonu  na końcu okresu pielęgnacji");
  LabelT.SetCaption("Wiek betonu w rozważanej chwili");
  LabelOpis.SetCaption("Opis zadania");
  LabelZadanie.SetCaption("Nazwa zadania");
  SpeedButtonPrzeglad.SetCaption("Przeglądaj");
  SpeedButtonDomyslne.SetCaption("Przywróć domyślne");
  SpeedButtonDomyslne.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButton2.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // "Przywróć domyślne" stands where the Enter label shows.
  ui::Describe(*this, {&LabelWar, ui::Row{ui::Chars(ComboBoxWar, 36), &SpeedButtonLista},
                       ui::Group(GroupBoxRH, ui::Row{&RadioButtonWew, &RadioButtonZew}),
                       ui::Grid(2, {&LabelRH, ui::Spin(EditRH, UpDownRH, 11), &LabelTs, ui::Spin(EditTs, UpDownTs, 11), &LabelT,
                                    ui::Spin(EditT, UpDownT, 11)}),
                       &LabelOpis, ui::Fill(EditOpis), &LabelZadanie,
                       ui::Row{ui::Chars(EditZadanie, 34), &SpeedButtonPrzeglad},
                       ui::Row{ui::Stack{&SpeedButtonDomyslne, &LabelEnter}, ui::Stretch(), &SpeedButtonHelp, &SpeedButton2,
                               &ButtonOK}});
  OpenDialogZadanie.Title = "Katalog";
  OpenDialogZadanie.Filter = "Szkice zadań|*.bmp";
}

int TFormUgSkurcz::Liczba(const ui::Edit& e) const {
  return static_cast<int>(std::lround(TekstNaLiczbe(w_.Liczby, e.Text())));
}

void TFormUgSkurcz::UstawLiczbe(ui::Edit& e, int v, const char* jednostka) { e.SetText(std::to_string(v) + jednostka); }

void TFormUgSkurcz::PoleLiczby(ui::Edit& e, const std::function<void()>& poEnter) {
  e.OnKeyPress = [this, poEnter](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      poEnter();
      return;
    }
    char c = static_cast<char>(k);
    FiltrujZnakLiczby(true, false, c);
    k = static_cast<unsigned char>(c);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormUgSkurcz::Podlacz() {
  ComboBoxWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    const std::int32_t v = ComboBoxWar.ItemIndex() + 1;
    if (v <= w_.LiczbaBazowych()) {
      SpeedButtonLista.SetEnabled(false);
      return;
    }
    const std::int32_t pokazany = w_.BiezacyWariant;
    w_.BiezacyWariant = v;
    if (listaSkladowych_) listaSkladowych_();
    w_.BiezacyWariant = pokazany;
  };
  RadioButtonWew.OnClick = [this](ui::Component*) {
    EditRH.SetText("40%");
    ButtonOK.SetFocus();
  };
  RadioButtonZew.OnClick = [this](ui::Component*) {
    EditRH.SetText("80%");
    ButtonOK.SetFocus();
  };
  PoleLiczby(EditRH, [this] {
    UstawLiczbe(EditRH, std::min(100, Liczba(EditRH)), "%");
    ButtonOK.SetFocus();
  });
  PoleLiczby(EditTs, [this] {
    UstawLiczbe(EditTs, std::min(kTsMaks, Liczba(EditTs)), " dni");
    ButtonOK.SetFocus();
  });
  PoleLiczby(EditT, [this] {
    UstawLiczbe(EditT, std::clamp(Liczba(EditT), std::min(Liczba(EditTs), kTMaks), kTMaks), " dni");
    ButtonOK.SetFocus();
  });
  // The arrows step within their ranges and give OK the focus.
  auto strzalka = [this](ui::Edit& e, int krok, int od, int dO, const char* jednostka, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    UstawLiczbe(e, std::clamp(Liczba(e) + (b == ui::btNext ? krok : -krok), od, dO), jednostka);
    ButtonOK.SetFocus();
  };
  UpDownRH.OnClick = [this, strzalka](ui::Component*, ui::UDBtnType b) { strzalka(EditRH, 10, 0, 100, "%", b); };
  UpDownTs.OnClick = [this, strzalka](ui::Component*, ui::UDBtnType b) { strzalka(EditTs, 1, 0, kTsMaks, " dni", b); };
  UpDownT.OnClick = [this, strzalka](ui::Component*, ui::UDBtnType b) {
    const int ts = std::min(Liczba(EditTs), kTsMaks);
    UstawLiczbe(EditTs, ts, " dni");
    strzalka(EditT, 30, ts, kTMaks, " dni", b);
  };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    EditZadanie.SetFocus();
  };
  EditZadanie.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  // A task chosen by its sketch: its folder with the name of the box.
  SpeedButtonPrzeglad.OnClick = [this](ui::Component*) {
    if (!OpenDialogZadanie.Execute()) return;
    std::string nazwa = EditZadanie.Text();
    const std::size_t k = nazwa.find_last_of('/');
    if (k != std::string::npos) nazwa = nazwa.substr(k + 1);
    std::string folder = OpenDialogZadanie.FileName;
    const std::size_t f = folder.find_last_of('/');
    folder = f == std::string::npos ? std::string() : folder.substr(0, f);
    EditZadanie.SetText(folder.empty() ? nazwa : folder + "/" + nazwa);
  };
  // The start values again. The stored record is the .USK of a shrinkage
  // task, which its run reads: it stays on disk.
  SpeedButtonDomyslne.OnClick = [this](ui::Component*) {
    Domyslne();
    SpeedButtonDomyslne.SetVisible(false);
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, kPomocSkurczu);
    ButtonOK.SetFocus();
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, kPomocSkurczu); };
  SpeedButton2.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormUgSkurcz::Wypelnij() {
  WypelnijListeWariantow(w_, ComboBoxWar, ".");
  Domyslne();
  WczytajZapisane();
  SetActiveControl(&ButtonOK);
}

void TFormUgSkurcz::Domyslne() {
  // The first load case marked for serviceability, none when none is.
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);
  int wybrany = -1;
  for (std::size_t i = 0; i < war.size() && static_cast<int>(i) < ComboBoxWar.Items().Count(); ++i)
    if (war[i].Rysy != 0) {
      wybrany = static_cast<int>(i);
      break;
    }
  ComboBoxWar.SetItemIndex(wybrany);
  SpeedButtonLista.SetEnabled(wybrany + 1 > w_.LiczbaBazowych());
  RadioButtonWew.SetChecked(true);
  EditRH.SetText("40%");
  EditTs.SetText("5 dni");
  EditT.SetText("25500 dni");
  EditOpis.SetText("Ugięcia od skurczu");
  EditZadanie.SetText(sciezka_ + "_Sk");
}

void TFormUgSkurcz::WczytajZapisane() {
  const PlikZadania usk(sciezka_ + "_Sk.USK", sizeof(TUstawieniaSkurczu));
  TUstawieniaSkurczu u{};
  if (!usk.Istnieje() || usk.Czytaj(0, u) != StanPliku::Ok) return;
  if (u.WariantUgiec >= 1 && u.WariantUgiec <= ComboBoxWar.Items().Count()) ComboBoxWar.SetItemIndex(u.WariantUgiec - 1);
  SpeedButtonLista.SetEnabled(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  (u.Wilgotnosc != 40 ? RadioButtonZew : RadioButtonWew).SetChecked(true);
  UstawLiczbe(EditRH, std::clamp(u.Wilgotnosc, 0, 100), "%");
  const int ts = std::clamp(u.KoniecPielegnacji, 0, kTsMaks);
  UstawLiczbe(EditTs, ts, " dni");
  UstawLiczbe(EditT, std::clamp(u.WiekBetonu, ts, kTMaks), " dni");
  EditOpis.SetText(u.OpisZadania.Tekst());
  SpeedButtonDomyslne.SetVisible(true);
}

void TFormUgSkurcz::ButtonOKClick() {
  // The run takes the moments of one variant: without one it would give a
  // task without shrinkage deflections.
  if (ComboBoxWar.ItemIndex() < 0) {
    Komunikat(w_, "UWAGA", "Wybierz wariant przyjęty dla ugięć");
    ComboBoxWar.SetFocus();
    return;
  }
  // Blanks, points and commas of the name become "_"; the folder before it
  // stays as typed, so a folder with a point in its name is still found.
  std::string nazwa = EditZadanie.Text();
  const std::size_t od = nazwa.find_last_of('/');
  for (std::size_t i = od == std::string::npos ? 0 : od + 1; i < nazwa.size(); ++i)
    if (nazwa[i] == ' ' || nazwa[i] == '.' || nazwa[i] == ',') nazwa[i] = '_';
  EditZadanie.SetText(nazwa);
  // A task of that name: replaced only when the user agrees, every file of
  // its name going first.
  if (platform::FileExists(nazwa + ".BMP")) {
    if (!Komunikat(w_, "PYTANIE", "Takie zadanie już jest", "Podstawić na nowo?", "Tak", "Nie")) {
      EditZadanie.SetFocus();
      return;
    }
    const std::string& sciezka = nazwa;
    const std::size_t k = sciezka.find_last_of('/');
    const std::string folder = k == std::string::npos ? std::string() : sciezka.substr(0, k + 1);
    for (const std::string& plik : platform::FindFiles(sciezka + ".*")) (void)platform::RemoveFile(folder + plik);
  }
  TUstawieniaSkurczu& d = DaneUgiecSkurczu;
  d = TUstawieniaSkurczu{};
  d.OpisZadania.Ustaw(EditOpis.Text());
  d.NazwaZadania.Ustaw(nazwa);
  d.WariantUgiec = ComboBoxWar.ItemIndex() + 1;
  d.Wilgotnosc = Liczba(EditRH);
  d.WiekBetonu = Liczba(EditT);
  d.PoczatekWysychania = d.KoniecPielegnacji = Liczba(EditTs);
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaUgiecOdSkurczu{"Varnel6", "TFormUgSkurcz", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormUgSkurcz>(w, "zadanie", nullptr); });
}};

}  // namespace

}  // namespace qd6::wyniki
