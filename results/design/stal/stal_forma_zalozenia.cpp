#include "results/sily_pretow.h"
#include "results/design/stal/stal_forma_zalozenia.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const char* const GatunkiPNZalozen[29] = {"St0S",     "St3SX",     "St3SY",     "St3S",      "St3V",       "St3W",
                                   "St4VX",    "St4VY",     "St4V",      "St4W",      "18G2",       "18G2A",
                                   "18G2AV",   "10H",       "10HA (z)",  "10HA (g)",  "10HAV (z)",  "10HAV (g)",
                                   "10HAVP (z)", "10HAVP (g)", "10HNAP", "R",         "R35",        "R45",
                                   "12X",      "L400",      "L450",      "L500",      "Inna"};
const char* const GatunkiENZalozen[8] = {"S235", "S275", "S355", "S420", "S450", "S460M", "S460Q", "Inna"};

std::uint8_t& Bajt(Wyniki& w, int o) { return BajtNaglowka(w.NaglowekZadania, o); }
std::int32_t WariantWymiarowania(const Wyniki& w) {
  return PoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania);
}
void UstawWariantWymiarowania(Wyniki& w, std::int32_t v) {
  UstawPoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania, v);
}
std::int32_t Atrybut(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
}

void UstawMenuObwiedni(Wyniki& w) {
  const std::uint8_t t = Bajt(w, OgTrybObwiedniStali);
  if (t == 0) return;
  w.Menu.AutomatEN = t == StalObwAutomatEN;
  w.Menu.WyborKombEN = t == StalObwKombinacjeEN;
  w.Menu.SumujObw = t == StalObwSumowanie;
  w.Menu.WyborObw = t == StalObwWyborStalych;
}

}  // namespace

std::vector<std::string> PozycjeObwiedniStali(Wyniki& w, std::uint8_t& tryb) {
  std::vector<std::string> p;
  const TypModeluZadania t = w.TypModelu();
  if (w.Stal.NormaStaliEN && RodzajObliczen(w.NaglowekZadania) < RodzajObliczenZadania::DrugiRzad &&
      (t < TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Powloka)) {
    p.push_back("Automat wg EN");
    if (w.Plik("DEN", 1).Istnieje()) p.push_back("Wybór z kombinacji EN");
    tryb = StalObwAutomatEN;
    return p;
  }
  bool wszystkieStale = true;
  for (std::int32_t v = 1; v <= w.LiczbaWariantow(); ++v)
    if (!KodStaly(Atrybut(w, v))) wszystkieStale = false;
  if (!wszystkieStale) p.push_back("Sumowanie");
  p.push_back("Wybór ze stałych");
  tryb = wszystkieStale ? StalObwWyborStalych : StalObwSumowanie;
  return p;
}

bool SprawdzTrybObwiedniStali(Wyniki& w) {
  const std::uint8_t tryb = Bajt(w, OgTrybObwiedniStali);
  if (tryb == StalObwKombinacjeEN && !w.Plik("DEN", 1).Istnieje()) {
    Komunikat(w, "UWAGA", "Zdefiniuj najpier kombinacje EN", "Menu Obwiednia");
    return true;
  }
  if (WariantWymiarowania(w) != 0) return false;
  if (tryb == StalObwSumowanie || tryb == StalObwWyborStalych) {
    int zmienne = 0, stale = 0;
    for (std::int32_t v = 1; v <= w.LiczbaWariantow(); ++v) {
      const std::int32_t k = std::abs(Atrybut(w, v));
      if (k == 2 || k == 3 || k == 4) ++zmienne;
      if (Atrybut(w, v) == AtrStaly) ++stale;
    }
    if (tryb == StalObwSumowanie && zmienne == 0) Komunikat(w, "UWAGA", "Nie ma obciążeń zmiennych");
    if (tryb == StalObwWyborStalych && stale < 2) {
      Komunikat(w, "UWAGA", "Za mało obciążeń stałych (" + std::to_string(stale) + ")");
      return true;
    }
  }
  return false;
}

TFormStaleSt::TFormStaleSt(Wyniki& wyniki) : Form("TFormStaleSt"), w_(wyniki) {
  SetCaption("Zalożenia do wymiarowania stali");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxPlik.SetCaption(" Plik dokumentacji ");
  CheckBoxPelna.SetCaption("Pełna lista");
  RadioButtonOdNowa.SetCaption("Od nowa");
  RadioButtonDopisac.SetCaption("Dopisać");
  RadioButtonOdNowa.SetEnabled(false);
  RadioButtonDopisac.SetEnabled(false);
  LabelLiczba.SetVisible(false);
  SpeedButtonUsun.SetCaption("Usuń dane");

  GroupBoxGatunek.SetCaption(" Gatunek ");
  LabelStal.SetCaption("Stal");
  ComboBoxStal.Style = ui::csDropDownList;
  for (const char* g : GatunkiPNZalozen) ComboBoxStal.Items().Add(g);
  LabelWalc.SetVisible(false);
  LabelWytrzym.SetVisible(false);
  LabelOpis.SetVisible(false);
  LabelRoznaStal.SetCaption("Różne gatunki stali");
  LabelRoznaStal.SetVisible(false);
  CheckBoxPlast.SetCaption("Rezerwa plastyczna");
  CheckBoxPlast.SetChecked(true);
  LabelRoznaPlast.SetCaption("Różne warunki rez.plast.");
  LabelRoznaPlast.SetVisible(false);
  GroupBoxGamma.SetCaption(" gamma ");
  EditM0.SetText("1,0");
  EditM1.SetText("1,0");
  EditM2.SetText("1,25");
  for (ui::Button* b : {&SpeedButtonM0, &SpeedButtonM1, &SpeedButtonm2}) b->SetCaption("?");
  LabelM0.SetCaption("γM0");
  LabelM1.SetCaption("γM1");
  LabelM2.SetCaption("γM2");
  GroupBoxGamma.SetVisible(false);

  GroupBoxSGN.SetCaption(" SGN ");
  RadioButtonObw.SetCaption("Obwiednia");
  ComboBoxObw.Style = ui::csDropDownList;
  RadioButtonWar.SetCaption("Wariant");
  ComboBoxWar.Style = ui::csDropDownList;
  EditMn.SetHint("Mnożnik obciążenia");
  UpDownMn.Min = -10000;
  UpDownMn.Max = 10000;
  SpeedButtonNowy.SetCaption("Nowy wariant");
  SpeedButtonLista.SetCaption("Lista");

  GroupBoxSGU.SetCaption(" SGU ");
  RadioButtonWarU.SetCaption("Warianty");
  RadioButtonObwU.SetCaption("Obwiednia");

  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // The documentation file over the serviceability variants; the steel
  // grade with its texts (captions the activation writes) and the partial
  // factors, each named beside its field; the ultimate limit state's envelope or variant with the
  // buttons under it.
  const auto tekst = [](ui::Label& l, std::initializer_list<std::string> t) { return ui::Item(&l).Texts(t).Fill(); };

  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxPlik, {tekst(LabelPlik, {"Nazwa zadania.WST"}), &CheckBoxPelna,
                                                   ui::Row{&RadioButtonOdNowa, &RadioButtonDopisac},
                                                   tekst(LabelLiczba, {"Liczba analiz: 99999"}), &SpeedButtonUsun}),
                          ui::Group(GroupBoxSGU, {ui::Row{&RadioButtonWarU, &RadioButtonObwU},
                                                  ui::Item(&CheckListBox).Fill().Lines(6)})},
               ui::Group(GroupBoxGatunek,
                         {&LabelStal, ui::Chars(ComboBoxStal, 18),
                          tekst(LabelWalc, {"(g) - Walcowana na gorąco", "(z) - Walcowana na zimno"}),
                          tekst(LabelWytrzym, {"f=1234/1234 MPa", "fd= 1234 MPa"}), tekst(LabelOpis, {"S355J2+N wg EN 10025"}),
                          &LabelRoznaStal, &CheckBoxPlast, &LabelRoznaPlast,
                          ui::Group(GroupBoxGamma, ui::Grid(3, {&LabelM0, ui::Chars(EditM0, 6), &SpeedButtonM0, &LabelM1,
                                                                ui::Chars(EditM1, 6), &SpeedButtonM1, &LabelM2,
                                                                ui::Chars(EditM2, 6), &SpeedButtonm2}))}),
               ui::Column{ui::Group(GroupBoxSGN, {&RadioButtonObw, ui::Chars(ComboBoxObw, 18), &RadioButtonWar,
                                                  ui::Chars(ComboBoxWar, 18),
                                                  ui::Row{ui::Spin(EditMn, UpDownMn, 5), &SpeedButtonNowy},
                                                  ui::Row{ui::Item(&SpeedButtonKrok).Texts({"Krok: 10,00 m"}),
                                                          &SpeedButtonLista}}),
                          ui::Stretch(), &LabelEnter,
                          ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}}}});

  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { LabelAnulujClick(); };
  ComboBoxStal.OnChange = [this](ui::Component*) { ComboBoxStalChange(); };
  CheckBoxPlast.OnClick = [this](ui::Component*) { CheckBoxPlastClick(); };
  SpeedButtonKrok.OnClick = [this](ui::Component*) { LabelKrokClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { LabelListaClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxObw.OnChange = [this](ui::Component*) { ComboBoxObwChange(); };
  ComboBoxWar.OnChange = [this](ui::Component*) { ComboBoxWarChange(); };
  SpeedButtonNowy.OnClick = [this](ui::Component*) { SpeedButtonNowyClick(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditMnKeyPress(k); };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownMnClick(b); };
  RadioButtonObwU.OnClick = [this](ui::Component*) { RadioButtonObwUClick(); };
  RadioButtonWarU.OnClick = [this](ui::Component*) { RadioButtonWarUClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  RadioButtonOdNowa.OnClick = [this](ui::Component*) { RadioButtonOdNowaClick(); };
  CheckBoxPelna.OnClick = [this](ui::Component*) { CheckBoxPelnaClick(); };
  RadioButtonDopisac.OnClick = [this](ui::Component*) { CheckBoxPelnaClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  for (ui::Edit* e : {&EditM0, &EditM1, &EditM2})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditM0KeyPress(k); };
  SpeedButtonM0.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Stal/M0");
    ButtonOK.SetFocus();
  };
  SpeedButtonM1.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Stal/M1");
    ButtonOK.SetFocus();
  };
  SpeedButtonm2.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Stal/M2");
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { SpeedButtonHelpClick(); };
}

void TFormStaleSt::WypelnijListyWariantow() {
  Wyniki& w = w_;
  CzytajSchematyWariantow(w);
  ComboBoxWar.Items().Clear();
  CheckListBox.Items().Clear();
  const std::int32_t B = w.LiczbaBazowych();
  bool zaznaczony = false;
  wszystkieStale_ = true;
  for (std::size_t i = 0; i < w.SchematyWariantow.size(); ++i) {
    const TSchematObciazen& r = w.SchematyWariantow[i];
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    const std::string t = n <= B ? std::to_string(n) + "." + r.Nazwa.Tekst()
                                 : std::to_string(n) + "/" + std::to_string(n - B) + "." + r.Nazwa.Tekst();
    ComboBoxWar.Items().Add(t);
    const int k = CheckListBox.Items().Add(t);
    if (r.WymiarowanieStali) {
      CheckListBox.SetChecked(k, true);
      zaznaczony = true;
    }
    if (!KodStaly(Atrybut(w, n))) wszystkieStale_ = false;
  }
  if (zaznaczony)
    RadioButtonWarU.SetChecked(true);
  else
    RadioButtonObwU.SetChecked(true);
}

void TFormStaleSt::EtykietyGatunkuPN(int g) {
  LabelStal.SetCaption(g >= 26 && g <= 28 ? "Staliwo" : "Stal");
  LabelWalc.SetVisible((g >= 15 && g <= 20) || g == GatunekInnyPN);
  if (g == 16 || g == 18 || g == 20) LabelWalc.SetCaption("(g) - Walcowana na gorąco");
  if (g == 15 || g == 17 || g == 19) LabelWalc.SetCaption("(z) - Walcowana na zimno");
}

void TFormStaleSt::FormActivate() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  aktywowany_ = true;
  wypelnianie_ = true;
  // The designed bars forgotten; "Usuń dane" while records exist; the step.
  s.PretyZwymiarowane.clear();
  SpeedButtonUsun.SetEnabled(w.Plik("DST", sizeof(TDaneStaliPN)).Istnieje() ||
                             w.Plik("DSE", sizeof(TDaneStaliEN)).Istnieje());
  SpeedButtonKrok.SetCaption("Krok: " + G4(w, w.OdlegloscRobocza) + " m");
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Założenia");
  LabelPlik.SetCaption(w.NazwaZadania + ".WST");
  // Variants and the envelope mode.
  WypelnijListyWariantow();
  if (w.LiczbaBazowych() == 1 && w.LiczbaDodanych() == 0) {
    UstawWariantWymiarowania(w, 1);
    Bajt(w, OgTrybObwiedniStali) = 0;
  }
  std::uint8_t tryb = 0;
  ComboBoxObw.Items().Clear();
  for (const std::string& p : PozycjeObwiedniStali(w, tryb)) ComboBoxObw.Items().Add(p);
  Bajt(w, OgTrybObwiedniStali) = tryb;
  ComboBoxObw.SetItemIndex(0);
  // The grade list of the code.
  if (s.NormaStaliEN) {
    ComboBoxStal.Items().Clear();
    for (const char* g : GatunkiENZalozen) ComboBoxStal.Items().Add(g);
    LabelWalc.SetCaption("Walcowana na gorąco");
    LabelWalc.SetVisible(true);
  }
  GroupBoxGamma.SetVisible(s.NormaStaliEN && (tryb == StalObwAutomatEN || tryb == StalObwKombinacjeEN));
  // The variant or the envelope.
  const std::int32_t wariant = WariantWymiarowania(w);
  if (wariant != 0 || w.LiczbaBazowych() < 2)
    RadioButtonWar.SetChecked(true);
  else
    RadioButtonObw.SetChecked(true);
  RadioButtonObwClick();
  w.BiezacyWariant = WariantWymiarowania(w);
  if (w.BiezacyWariant != 0) {
    w.Menu.ObliczenWar = true;
    w.Menu.CharakterWar = false;
  } else {
    w.Menu.ObliczenObw = true;
    w.Menu.CharakterObw = false;
  }
  if (WariantWymiarowania(w) >= 1) ComboBoxWar.SetItemIndex(WariantWymiarowania(w) - 1);
  RadioButtonObw.SetVisible(w.LiczbaBazowych() > 1);
  // The envelope mode in the window's menu (a mode that cannot run was
  // refused before the dialog opened).
  UstawMenuObwiedni(w);
  // The documentation file.
  CheckBoxPelna.SetChecked(Bajt(w, OgPelnaListaStali) != 0);
  const std::string wst = w.Sciezka("WST");
  if (platform::FileExists(wst)) {
    bool uszkodzony = false;
    const int liczba = LiczbaAnaliz(wst, uszkodzony);
    if (uszkodzony) {
      Komunikat(w_, "INFORMACJA", "Plik .WST jest uszkodzony");
      RadioButtonOdNowa.SetChecked(true);
    }
    if (platform::FileExists(wst)) {
      RadioButtonOdNowa.SetEnabled(true);
      RadioButtonDopisac.SetEnabled(true);
      RadioButtonDopisac.SetChecked(true);
      LabelLiczba.SetCaption("Liczba analiz: " + std::to_string(liczba));
      LabelLiczba.SetVisible(true);
    }
  }
  // The grade and the records.
  const int gatunek = Bajt(w, OgGatunekStali);
  ComboBoxStal.SetItemIndex(gatunek >= 1 && gatunek <= ComboBoxStal.Items().Count() ? gatunek - 1 : 0);
  poprzedniGatunek_ = ComboBoxStal.ItemIndex() + 1;
  CzytajDaneStali(w);
  if (!s.NormaStaliEN) {
    for (const TDaneStaliPN& d : s.DaneStaliPN)
      if (d.WytrzymaloscUzytkownika > 0) {
        s.DaneStaliUzytkownika.fd = d.WytrzymaloscUzytkownika;
        break;
      }
  } else if (!s.DaneStaliEN.empty()) {
    for (const TDaneStaliEN& d : s.DaneStaliEN)
      if (d.Fy.dlugosc > 0) {
        s.DaneStaliUzytkownika.Fy = d.Fy.Tekst();
        s.DaneStaliUzytkownika.Fu = d.Fu.Tekst();
        break;
      }
    EditM0.SetText(s.DaneStaliEN[0].GammaM0.Tekst());
    EditM1.SetText(s.DaneStaliEN[0].GammaM1.Tekst());
    EditM2.SetText(s.DaneStaliEN[0].GammaM2.Tekst());
  }
  // Labels of the grade.
  if (!s.NormaStaliEN) {
    EtykietyGatunkuPN(gatunek);
    if (gatunek == GatunekInnyPN) {
      const double fd = s.DaneStaliPN.empty() ? 0 : s.DaneStaliPN[0].WytrzymaloscUzytkownika;
      LabelWytrzym.SetCaption(fd == 0 ? "fd= 200 MPa" : "fd=" + G4(w, fd) + " MPa");
      LabelWytrzym.SetVisible(true);
      if (!s.DaneStaliPN.empty())
        LabelWalc.SetCaption(s.DaneStaliPN[0].ZimnoGiety ? "Walcowana na zimno" : "Walcowana na gorąco");
    }
  } else if (gatunek == GatunekInnyEN && !s.DaneStaliEN.empty()) {
    LabelOpis.SetCaption(s.DaneStaliEN[0].Opis.Tekst());
    LabelOpis.SetVisible(true);
    LabelWytrzym.SetCaption("f=" + s.DaneStaliEN[0].Fy.Tekst() + "/" + s.DaneStaliEN[0].Fu.Tekst() + " MPa");
    LabelWytrzym.SetVisible(true);
  }
  // Different grades in the records.
  auto rozne = [&](const auto& dane) {
    for (const auto& d : dane)
      if (d.Gatunek != dane[0].Gatunek) return true;
    return false;
  };
  if ((!s.DaneStaliPN.empty() && rozne(s.DaneStaliPN)) || (!s.DaneStaliEN.empty() && rozne(s.DaneStaliEN))) {
    LabelRoznaStal.SetVisible(true);
    ComboBoxStal.SetItemIndex(-1);
  }
  for (const TDaneStaliEN& d : s.DaneStaliEN)
    if (d.ZimnoGiety) LabelWalc.SetCaption("(z) - Walcowana na zimno");
  // The plastic reserve.
  int wzor = -1;
  bool roznaPlast = false;
  auto plast = [&](const auto& dane) {
    for (const auto& d : dane) {
      if (d.Klasa >= 3) continue;
      if (wzor < 0)
        wzor = d.RezerwaPlastyczna ? 1 : 0;
      else if ((d.RezerwaPlastyczna ? 1 : 0) != wzor)
        roznaPlast = true;
    }
  };
  if (s.NormaStaliEN)
    plast(s.DaneStaliEN);
  else
    plast(s.DaneStaliPN);
  if (wzor < 0) wzor = 1;
  if (roznaPlast) {
    LabelRoznaPlast.SetCaption("Różne warunki rez.plast.");
    LabelRoznaPlast.SetVisible(true);
  } else if (wzor == 0) {
    LabelRoznaPlast.SetCaption("Bez rezerwy plastycznej");
    LabelRoznaPlast.SetVisible(true);
    CheckBoxPlast.SetChecked(false);
  }
  // Trusses have no step between sections.
  SpeedButtonKrok.SetVisible(w.TypModelu() > TypModeluZadania::Krata3D);
  wypelnianie_ = false;
  ButtonOK.SetFocus();
}

void TFormStaleSt::UstawDomyslneDaneStali() {
  ::qd6::wyniki::UstawDomyslneDaneStali(w_, EditM0.Text(), EditM1.Text(), EditM2.Text());
}

void TFormStaleSt::ComboBoxStalChange() {
  if (wypelnianie_) return;
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const int poprzedni = poprzedniGatunek_;
  LabelWytrzym.SetVisible(false);
  LabelOpis.SetVisible(false);
  const int inna = s.NormaStaliEN ? GatunekInnyEN : GatunekInnyPN;
  const int wybrany = ComboBoxStal.ItemIndex() + 1;
  if (wybrany != inna) {
    Bajt(w, OgGatunekStali) = static_cast<std::uint8_t>(wybrany);
  } else {
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
    TFormDaneStali d(w_);
    d.NormaStaliEN = s.NormaStaliEN ? 1 : 0;
    PrzygotujDialog(w_, d, -50, -50);
    if (s.NormaStaliEN && !s.DaneStaliEN.empty() && s.DaneStaliEN[0].Fy.dlugosc > 0) {
      const TDaneStaliEN& r = s.DaneStaliEN[0];
      d.EditFy.SetText(r.Fy.Tekst() + " MPa");
      d.EditFu.SetText(r.Fu.Tekst() + " MPa");
      if (r.ZimnoGiety) d.RadioButtonZimno.SetChecked(true);
      d.EditOpis.SetText(r.Opis.Tekst());
    } else if (!s.NormaStaliEN) {
      const double fd = !s.DaneStaliPN.empty() && s.DaneStaliPN[0].WytrzymaloscUzytkownika > 0
                            ? s.DaneStaliPN[0].WytrzymaloscUzytkownika
                            : 200;
      d.EditFu.SetText(G4(w, fd) + " MPa");
      if (!s.DaneStaliPN.empty() && s.DaneStaliPN[0].ZimnoGiety) d.RadioButtonZimno.SetChecked(true);
    }
    if (d.ShowModal() == ui::mrOk) {
      const bool zimno = d.RadioButtonZimno.Checked();
      LabelWalc.SetCaption(zimno ? "Walcowana na zimno" : "Walcowana na gorąco");
      LabelWalc.SetVisible(true);
      // The reserve goes to the shown bars also when the box keeps its tick.
      if (CheckBoxPlast.Checked() == !zimno)
        CheckBoxPlastClick();
      else
        CheckBoxPlast.SetChecked(!zimno);
      s.DaneStaliUzytkownika.Opis = PierwszeZnaki(d.EditOpis.Text(), 10);
      s.DaneStaliUzytkownika.Zimno = zimno;
      if (s.NormaStaliEN) {
        Bajt(w, OgGatunekStali) = GatunekInnyEN;
        s.DaneStaliUzytkownika.Fy = PierwszeZnaki(d.EditFy.Text(), 3);
        s.DaneStaliUzytkownika.Fu = PierwszeZnaki(d.EditFu.Text(), 3);
        for (TDaneStaliEN& r : s.DaneStaliEN) {
          r.Gatunek = GatunekInnyEN;
          r.Opis.Ustaw(s.DaneStaliUzytkownika.Opis);
          r.Fy.Ustaw(s.DaneStaliUzytkownika.Fy);
          r.Fu.Ustaw(s.DaneStaliUzytkownika.Fu);
          r.ZimnoGiety = zimno;
        }
      } else {
        Bajt(w, OgGatunekStali) = GatunekInnyPN;
        s.DaneStaliUzytkownika.fd = TekstNaLiczbe(w.Liczby, d.EditFu.Text());
        if (s.DaneStaliPN.empty())
          s.DaneStaliPN.assign(static_cast<std::size_t>(std::max(0, w.LiczbaPretow())), DomyslnyRekordPN(s, GatunekInnyPN));
        for (TDaneStaliPN& r : s.DaneStaliPN) {
          r.Gatunek = GatunekInnyPN;
          r.WytrzymaloscUzytkownika = s.DaneStaliUzytkownika.fd;
          r.ZimnoGiety = zimno;
        }
      }
    } else {
      Bajt(w, OgGatunekStali) = static_cast<std::uint8_t>(poprzedni);
      wypelnianie_ = true;
      ComboBoxStal.SetItemIndex(poprzedni - 1);
      wypelnianie_ = false;
    }
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  }
  const int gatunek = Bajt(w, OgGatunekStali);
  poprzedniGatunek_ = gatunek;
  if (s.NormaStaliEN)
    UstawWytrzymalosciEN(w, s, gatunek, 1);
  else
    UstawWytrzymalosciPN(s, gatunek, 1);
  UstawDomyslneDaneStali();
  // The new grade for the bars shown in the fragment.
  const std::int32_t n = std::max(0, w.LiczbaPretow());
  for (std::int32_t p = 1; p <= n; ++p) {
    if (!PretWidoczny(w, p)) continue;
    RekordStali r = Rekord(s, p);
    if (r) r.Gatunek() = static_cast<std::uint8_t>(gatunek);
  }
  if (gatunek == inna) {
    if (s.NormaStaliEN) {
      LabelOpis.SetCaption(s.DaneStaliEN.empty() ? s.DaneStaliUzytkownika.Opis : s.DaneStaliEN[0].Opis.Tekst());
      LabelOpis.SetVisible(true);
      LabelWytrzym.SetCaption("f= " + s.DaneStaliUzytkownika.Fy + "/" + s.DaneStaliUzytkownika.Fu + " MPa");
    } else {
      LabelWytrzym.SetCaption("fd= " + N0(w, s.DaneStaliPN.empty() ? s.DaneStaliUzytkownika.fd
                                                                : s.DaneStaliPN[0].WytrzymaloscUzytkownika) +
                              " MPa");
    }
    LabelWytrzym.SetVisible(true);
  }
  ZapiszNaglowekZadania(w);
  if (!s.NormaStaliEN && gatunek != inna) EtykietyGatunkuPN(gatunek);
  LabelRoznaStal.SetVisible(false);
  auto rozne = [&](const auto& dane) {
    for (const auto& d : dane)
      if (d.Gatunek != dane[0].Gatunek) return true;
    return false;
  };
  if ((!s.DaneStaliPN.empty() && rozne(s.DaneStaliPN)) || (!s.DaneStaliEN.empty() && rozne(s.DaneStaliEN))) {
    LabelRoznaStal.SetCaption("Różne garunki stali");
    LabelRoznaStal.SetVisible(true);
  }
  ButtonOK.SetFocus();
}

void TFormStaleSt::CheckBoxPlastClick() {
  if (wypelnianie_) return;
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  UstawDomyslneDaneStali();
  bool wszystkie = true;
  const std::int32_t n = std::max(0, w.LiczbaPretow());
  for (std::int32_t p = 1; p <= n; ++p) {
    if (!PretWidoczny(w, p)) {
      wszystkie = false;
      continue;
    }
    RekordStali r = Rekord(s, p);
    if (r) r.Rezerwa() = CheckBoxPlast.Checked() ? 1 : 0;
  }
  LabelRoznaPlast.SetCaption("Różne warunki rez.plast.");
  LabelRoznaPlast.SetVisible(!wszystkie);
}

void TFormStaleSt::RadioButtonObwClick() {
  Wyniki& w = w_;
  const bool obwiednia = RadioButtonObw.Checked();
  for (ui::RadioButton* r : {&RadioButtonObw, &RadioButtonWar}) {
    ui::Font f = r->GetFont();
    const bool wybrany = r->Checked();
    f.Size = wybrany ? 10 : 8;
    f.Color = wybrany ? ui::clRed : ui::clBlack;
    f.Style = wybrany ? static_cast<ui::FontStyles>(ui::fsBold) : ui::FontStyles{0};
    r->SetFont(f);
  }
  if (obwiednia) {
    RadioButtonWar.SetCaption("Wariant");
    SpeedButtonNowy.SetVisible(false);
    SpeedButtonLista.SetVisible(true);
    SpeedButtonLista.SetHint("Lista wariantów");
    ComboBoxObw.SetVisible(true);
    if (ComboBoxObw.ItemIndex() < 0) ComboBoxObw.SetItemIndex(0);
    ComboBoxWar.SetVisible(false);
    EditMn.SetVisible(false);
    UpDownMn.SetVisible(false);
    RadioButtonObwU.SetChecked(true);
    RadioButtonObwUClick();
    // Back from a variant the envelope has no mode: the shown one is taken and checked, so the design does not
    // run on whatever envelope the window had last.
    if (!wypelnianie_ && Bajt(w, OgTrybObwiedniStali) == 0) ComboBoxObwChange();
  } else {
    ComboBoxObw.SetVisible(false);
    ComboBoxWar.SetVisible(true);
    if (WariantWymiarowania(w) == 0) UstawWariantWymiarowania(w, 1);
    ComboBoxWar.SetItemIndex(WariantWymiarowania(w) - 1);
    SpeedButtonNowy.SetVisible(RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaLiniowa);
    const bool dodany = WariantWymiarowania(w) > w.LiczbaBazowych();
    SpeedButtonLista.SetVisible(dodany);
    SpeedButtonLista.SetHint("Lista składników dodatkowego wariantu");
    const int k = WariantWymiarowania(w) - 1;
    if (k >= 0 && k < CheckListBox.Items().Count()) CheckListBox.SetChecked(k, true);
    RadioButtonWarU.SetChecked(true);
    ComboBoxWarChange();
  }
}

void TFormStaleSt::PokazMnoznik() {
  Wyniki& w = w_;
  EditMn.SetText(G4(w, BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) / 100.0));
}

void TFormStaleSt::ComboBoxWarChange() {
  Wyniki& w = w_;
  const int v = ComboBoxWar.ItemIndex() + 1;
  if (v < 1) return;
  UstawWariantWymiarowania(w, v);
  w.BiezacyWariant = v;
  Bajt(w, OgTrybObwiedniStali) = 0;
  ZapiszNaglowekZadania(w);
  const bool dodany = v > w.LiczbaBazowych();
  SpeedButtonLista.SetVisible(dodany);
  RadioButtonWar.SetCaption("Wariant");
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, i == v - 1);
  EditMn.SetVisible(true);
  std::uint8_t& m = Bajt(w, OgMnoznikWariantuStali);
  if (dodany) {
    EditMn.SetText(TekstJedynki(w));
    EditMn.SetReadOnly(true);
    EditMn.SetColor(ui::clYellow);
    UpDownMn.SetVisible(false);
    m = 100;
  } else {
    const bool staly = KodStaly(Atrybut(w, v));
    if (m == 0 || m == 100)
      m = staly ? 135 : 150;
    else if (m == 135 && !staly)
      m = 150;
    else if (m == 150 && staly)
      m = 135;
    PokazMnoznik();
    EditMn.SetReadOnly(false);
    EditMn.SetColor(ui::clWhite);
    UpDownMn.SetVisible(true);
  }
}

void TFormStaleSt::EditMnKeyPress(ui::KeyChar& k) {
  FiltrujKlawiszStali(k, false);
  LabelEnter.SetVisible(true);
  if (k != KlawiszEnter) return;
  k = 0;
  LabelEnter.SetVisible(false);
  Wyniki& w = w_;
  double v = TekstNaLiczbe(w.Liczby, EditMn.Text());
  if (v > 2.55) {
    Komunikat(w_, "INFORMACJA", "Przyjęto mnożnik obciążenia: 2,55");
    v = 2.55;
  }
  BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) = static_cast<std::uint8_t>(std::lround(v * 100));
  PokazMnoznik();
  ButtonOK.SetFocus();
}

void TFormStaleSt::UpDownMnClick(ui::UDBtnType b) {
  Wyniki& w = w_;
  double v = TekstNaLiczbe(w.Liczby, EditMn.Text()) + (b == ui::btNext ? 0.01 : -0.01);
  v = std::clamp(v, 0.10, 2.55);
  BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) = static_cast<std::uint8_t>(std::lround(v * 100));
  PokazMnoznik();
  LabelEnter.SetVisible(false);
}

void TFormStaleSt::ComboBoxObwChange() {
  Wyniki& w = w_;
  const std::string t = ComboBoxObw.ItemIndex() >= 0 ? ComboBoxObw.Items()[ComboBoxObw.ItemIndex()] : "";
  std::uint8_t tryb = 0;
  if (t == "Automat wg EN") tryb = StalObwAutomatEN;
  if (t == "Wybór z kombinacji EN") tryb = StalObwKombinacjeEN;
  if (t == "Sumowanie") tryb = StalObwSumowanie;
  if (t == "Wybór ze stałych") tryb = StalObwWyborStalych;
  Bajt(w, OgTrybObwiedniStali) = tryb;
  // The mode is checked for the envelope it is chosen for, also while the header still holds the variant the
  // dialog opened on (OK clears it).
  const std::int32_t wariant = WariantWymiarowania(w);
  if (RadioButtonObw.Checked()) UstawWariantWymiarowania(w, 0);
  const bool odmowa = SprawdzTrybObwiedniStali(w);
  UstawWariantWymiarowania(w, wariant);
  if (odmowa) {
    Bajt(w, OgTrybObwiedniStali) = 0;
    ZapiszNaglowekZadania(w);
    SetModalResult(ui::mrAbort);
    return;
  }
  UstawMenuObwiedni(w);
  ZapiszNaglowekZadania(w);
}

void TFormStaleSt::RadioButtonObwUClick() {
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
  CheckListBox.ClearSelection();
}

void TFormStaleSt::RadioButtonWarUClick() {
  bool jest = false;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) jest = jest || CheckListBox.Checked(i);
  if (!jest && !wypelnianie_) Komunikat(w_, "INFORMACJA", "Wybierz warianty do SGU");
}

void TFormStaleSt::CheckListBoxClick() {
  Wyniki& w = w_;
  wypelnianie_ = true;
  RadioButtonWarU.SetChecked(true);
  wypelnianie_ = false;
  bool jest = false;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
    const bool z = CheckListBox.Checked(i);
    if (i < static_cast<int>(w.SchematyWariantow.size())) w.SchematyWariantow[i].WymiarowanieStali = z ? 1 : 0;
    jest = jest || z;
  }
  if (!jest) RadioButtonObwU.SetChecked(true);
}

void TFormStaleSt::SpeedButtonNowyClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  s.TrybStali = true;
  if (!s.Okno.NowyWariant || !s.Okno.NowyWariant()) return;
  WypelnijListyWariantow();
  if (RadioButtonWar.Checked()) ComboBoxWar.SetItemIndex(w.LiczbaWariantow() - 1);
  ComboBoxWarChange();
}

// The step between analysed sections changed in the window's dialog; the bars are read again along their length
// at the new step.
void TFormStaleSt::LabelKrokClick() {
  TStanStali& s = w_.Stal;
  if (s.Okno.UstawOdlegloscRobocza) s.Okno.UstawOdlegloscRobocza();
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  SpeedButtonKrok.SetCaption("Krok: " + G4(w_, w_.OdlegloscRobocza) + " m");
  // A damaged force file is reported by the reading itself.
  (void)SprawdzPretyWzdluz(w_);  // its message is shown
}

void TFormStaleSt::LabelListaClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (RadioButtonWar.Checked()) {
    w.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    if (s.Okno.ListaSkladowychWariantu) s.Okno.ListaSkladowychWariantu();
  } else if (s.Okno.ListaAtrybutow) {
    s.Okno.ListaAtrybutow();
  }
  if (s.Okno.UkryjPanelSklad) s.Okno.UkryjPanelSklad();
}

void TFormStaleSt::RadioButtonOdNowaClick() {
  Wyniki& w = w_;
  if (Komunikat(w_, "PYTANIE", "Usunąć plik z dokumentacją", "", "Nie", "Tak")) return;
  (void)UsunPlik(w, w.Plik("WST", 1));  // its message is shown
  LabelLiczba.SetVisible(false);
  RadioButtonOdNowa.SetEnabled(false);
  RadioButtonDopisac.SetEnabled(false);
}

void TFormStaleSt::CheckBoxPelnaClick() { ButtonOK.SetFocus(); }

void TFormStaleSt::SpeedButtonUsunClick() {
  TStanStali& s = w_.Stal;
  if (s.Okno.UsunDaneWymiarowania) s.Okno.UsunDaneWymiarowania();
  SpeedButtonUsun.SetEnabled(false);
  FormActivate();
}

void TFormStaleSt::EditM0KeyPress(ui::KeyChar& k) {
  FiltrujKlawiszStali(k, false);
  LabelEnter.SetVisible(true);
  if (k == KlawiszEnter) {
    k = 0;
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  }
}

void TFormStaleSt::SpeedButtonHelpClick() {
  PokazOpisHasla(w_.Sufler, 2, "Stal/Założenia");
  ButtonOK.SetFocus();
}

void TFormStaleSt::ButtonOKKeyPress(ui::KeyChar& k) {
  KlawiszPrzyciskuOK(w_, k, [this] { SpeedButtonHelpClick(); });
}

void TFormStaleSt::LabelAnulujClick() { SetModalResult(ui::mrAbort); }

void TFormStaleSt::ButtonOKClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  // The EN factor set in force.
  if (s.NormaStaliEN) {
    const int zestaw = Bajt(w, OgZestawEN);
    const std::string ext = zestaw >= 1 && zestaw <= 5 ? "AE" + std::to_string(zestaw) : "AEN";
    std::vector<TWspolczynnikiEN> en;
    static_cast<void>(CzytajPlik(w, w.Plik(ext, sizeof(TWspolczynnikiEN)), en));  // its message is shown
    if (!en.empty()) w.MnoznikiWariantowEN = en;
  }
  // The grade chosen.
  if (ComboBoxStal.ItemIndex() >= 0) Bajt(w, OgGatunekStali) = static_cast<std::uint8_t>(ComboBoxStal.ItemIndex() + 1);
  // The variants of the deflection check.
  s.WariantySGU.clear();
  const bool warianty = RadioButtonWarU.Checked();
  for (std::size_t i = 0; i < w.SchematyWariantow.size(); ++i) {
    const bool z = warianty && static_cast<int>(i) < CheckListBox.Items().Count() && CheckListBox.Checked(static_cast<int>(i));
    w.SchematyWariantow[i].WymiarowanieStali = z ? 1 : 0;
    if (z) s.WariantySGU.push_back(static_cast<std::int32_t>(i + 1));
  }
  if (!w.SchematyWariantow.empty()) ZapiszPlikiWariantow(w, false);
  // The design records.
  UstawDomyslneDaneStali();
  if (s.NormaStaliEN)
    for (TDaneStaliEN& r : s.DaneStaliEN) {
      r.GammaM0.Ustaw(EditM0.Text());
      r.GammaM1.Ustaw(EditM1.Text());
      r.GammaM2.Ustaw(EditM2.Text());
    }
  ZapiszDaneStali(w);
  // "Pełna lista", then the envelope or the design variant with its factors.
  Bajt(w, OgPelnaListaStali) = CheckBoxPelna.Checked() ? 1 : 0;
  s.RaportPelny = CheckBoxPelna.Checked();
  if (RadioButtonObw.Checked()) {
    UstawWariantWymiarowania(w, 0);
    w.BiezacyWariant = 0;
    if (s.Okno.PokazNumerWariantu) s.Okno.PokazNumerWariantu(false);
    // A damaged force file is reported by the reading itself.
    (void)SprawdzPretyWzdluz(w);  // its message is shown
  } else {
    const int v = ComboBoxWar.ItemIndex() + 1;
    UstawWariantWymiarowania(w, v);
    w.BiezacyWariant = v;
    const double m = BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) / 100.0;
    if (v >= 1) {
      if (w.MnoznikiDodatnie.size() < static_cast<std::size_t>(v)) w.MnoznikiDodatnie.resize(v, 1.0);
      if (w.MnoznikiUjemne.size() < static_cast<std::size_t>(v)) w.MnoznikiUjemne.resize(v, 1.0);
      w.MnoznikiDodatnie[v - 1] = m;
      w.MnoznikiUjemne[v - 1] = m;
    }
    // The multiplier acts through the variant's design values: they are
    // ticked as the dialog ticks them when it opens on a variant, so a
    // variant chosen here after opening on the envelope is not taken with
    // the window's characteristic values, or with no values at all.
    w.Menu.ObliczenWar = true;
    w.Menu.CharakterWar = false;
  }
  ZapiszNaglowekZadania(w);
  if (s.Okno.UkryjPanelSklad) s.Okno.UkryjPanelSklad();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaZalozenStali = RejestracjaFormy<TFormStaleSt>("TFormStaleSt");
// To the European code: the partial factors shown with the envelope "Automat
// wg EN" of a linear analysis.
const ui::FormRegistration kRejestracjaZalozenStaliEN{"Varnel6", "TFormStaleSt/EN", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.Stal.NormaStaliEN = true;
    return std::make_unique<TFormStaleSt>(w);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
