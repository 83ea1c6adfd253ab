// The read-out and list dialogs of transverse forces, stresses and strains
// of plane elements.
#include "results/listy/odczyty_plaskie.h"

#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/listy/odczyt_momentow.h"
#include "results/sily_plaskie.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The angle edit of the coordinate system: reals with a minus, "Zakończ
// klawiszem Enter" while typing, Enter shows the value again with "°" and
// gives the focus to "OK"; the arrows add or take 10 degrees, a result
// within 1e-6 of zero is 0.
std::string TekstKata(const Wyniki& w, double kat) { return FormatujWartosc(w.Liczby, 0, 4, 4, kat) + "°"; }

void EdycjaKata(const Wyniki& w, ui::Edit& e, ui::UpDown& s, ui::Label& enter, ui::Button& ok) {
  e.OnKeyPress = [&w, &e, &enter, &ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      e.SetText(TekstKata(w, TekstNaLiczbe(w.Liczby, e.Text())));
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    enter.SetVisible(true);
  };
  s.Min = -1000;
  s.Max = 1000;
  s.OnClick = [&w, &e, &enter](ui::Component*, ui::UDBtnType b) {
    enter.SetVisible(false);
    double x = TekstNaLiczbe(w.Liczby, e.Text()) + (b == ui::btNext ? 10 : -10);
    if (std::fabs(x) < 1e-6) x = 0;
    e.SetText(TekstKata(w, x));
  };
}

// The characteristic/design buttons from the main window's items; their
// group is shown for the envelope and for a variant not above the load
// cases.
void RodzajWartosciNaWejsciu(const Wyniki& w, ui::GroupBox& g, ui::RadioButton& ch, ui::RadioButton& ob) {
  const bool obwiednia = w.BiezacyWariant <= 0;
  ch.SetChecked(obwiednia ? w.Menu.CharakterObw : w.Menu.CharakterWar);
  ob.SetChecked(obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar);
  g.SetVisible(obwiednia ? !w.Menu.BezStalych : w.BiezacyWariant <= w.LiczbaBazowych());
}

void RodzajWartosciNaOK(const OknoOdczytu& o, const ui::GroupBox& g, const ui::RadioButton& ch) {
  if (g.Visible() && o.UstawRodzajWartosci) o.UstawRodzajWartosci(ch.Checked());
}

bool Powloka(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t == TypModeluZadania::Powloka || t == TypModeluZadania::PowlokaZebra;
}

std::uint8_t Zaznaczony(const ui::Control& c, bool zaznaczony) { return c.Visible() && zaznaczony ? 1 : 0; }

}  // namespace

void SkladoweZMenuPoprzecznych(const Wyniki& w, TOpcjeOdczytu& o) {
  if (o.Pole(1) || o.Pole(2) || o.Pole(3) || o.Pole(18)) return;
  const int k = w.Plaskie.Menu.SkladowaPoprzeczna;
  if (k >= 1 && k <= 3) o.Pole(k) = 1;
}

void SkladoweZMenuNaprezen(const Wyniki& w, TOpcjeOdczytu& o) {
  for (int p = 1; p <= 11; ++p)
    if (o.Pole(p)) return;
  // "Tau Max" (code 7) is field 8, "Sigma red." (code 8) field 9; the
  // angle (field 7) has no item.
  const int k = w.Plaskie.Menu.SkladowaNaprezen;
  const int pole = k <= 6 ? k : k + 1;
  if (pole >= 1 && pole <= 11) o.Pole(pole) = 1;
}

void SkladoweZMenuOdksztalcen(const Wyniki& w, TOpcjeOdczytu& o) {
  for (int p = 1; p <= 9; ++p)
    if (o.Pole(p)) return;
  const int k = w.Plaskie.Menu.SkladowaOdksztalcen;
  if (k >= 1 && k <= 6) o.Pole(k) = 1;
}

// ---------------------------------------------------------------- TFormOdczytTna

TFormOdczytTna::TFormOdczytTna(Wyniki& w, OknoOdczytu okno, bool lista)
    : Form("TFormOdczytTna"), w_(w), okno_(std::move(okno)), lista_(lista) {
  SetCaption("Odczyt sił poprzecznych");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TPrzyciskiOdczytu przyciski{SpeedButtonHelp, SpeedButtonUsun, SpeedButtonAnuluj, ButtonOK};
  PodlaczPrzyciskiOdczytu(*this, w_, okno_, przyciski, kOdczytSilPoprzecznych, true, [this] { ButtonOKClick(); });
  RadioButtonSklad.SetCaption("Składowe");
  RadioButtonSklad.SetChecked(true);
  RadioButtonLista.SetCaption("Pełna lista");
  RadioButtonObw.SetCaption("Składniki obwiedni");
  CheckBoxRazem.SetCaption("Razem Max/Min");
  CheckBoxOdl.SetCaption("Odległość");
  CheckBoxSrednie.SetCaption("Oblicz średnią");
  CheckBoxUklad.SetCaption("Inny układ wsp.");
  GroupBox2.SetCaption(" Skład. ");
  RadioButtonX.SetCaption("qX");
  RadioButtonY.SetCaption("qY");
  RadioButtonXY.SetCaption("qX i qY");
  RadioButtonT.SetCaption("tau");
  RadioButtonS.SetCaption("Siły");
  Label1.SetCaption("węzłowe");
  // The modes and switches at the left, the component with the kind of
  // values under it, the buttons at the right.
  ui::Describe(*this, {ui::Row{
                          ui::Group(GroupBox1, {&RadioButtonSklad, &RadioButtonLista, &RadioButtonObw, &CheckBoxRazem,
                                                &CheckBoxOdl, &CheckBoxSrednie, &CheckBoxUklad}),
                          ui::Column{ui::Group(GroupBox2, {&RadioButtonX, &RadioButtonY, &RadioButtonXY, &RadioButtonT,
                                                           ui::Column{&RadioButtonS, &Label1}.Gap(0)}),
                                     OpisRodzajuWartosciOdczytu(GroupBox3, RadioButtonChar, RadioButtonObl)},
                          OpisPrzyciskowOdczytu(przyciski)}});

  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 0, lista_ ? "Siły poprzeczne/Profil listy" : "Siły poprzeczne/Profil odczytu");
  };
  RadioButtonX.OnClick = [this](ui::Component*) {
    CheckBoxUklad.SetVisible(!w_.Plaskie.WspolnyUklad.empty());
    ButtonOK.SetFocus();
  };
  RadioButtonS.OnClick = [this](ui::Component*) {
    RadioButtonLista.SetChecked(false);
    CheckBoxSrednie.SetVisible(lista_);
    CheckBoxUklad.SetVisible(false);
    ButtonOK.SetFocus();
  };
  // Any other component: the mean belongs to the node forces alone.
  for (ui::RadioButton* r : {&RadioButtonY, &RadioButtonT, &RadioButtonXY})
    r->OnClick = [this](ui::Component*) {
      CheckBoxSrednie.SetVisible(false);
      ButtonOK.SetFocus();
    };
  CheckBoxSrednie.OnClick = [this](ui::Component*) {
    if (CheckBoxSrednie.Checked()) CheckBoxOdl.SetChecked(true);
  };
  RadioButtonLista.OnClick = [this](ui::Component*) {
    RadioButtonXY.SetVisible(true);
    CheckBoxRazem.SetVisible(false);
    if (SaOdczytyRodzaju(w_, kOdczytSilPoprzecznych)) SpeedButtonUsun.Click();
  };
  RadioButtonObw.OnClick = [this](ui::Component*) {
    RadioButtonXY.SetVisible(false);
    CheckBoxRazem.SetVisible(true);
  };
  RadioButtonSklad.OnClick = [this](ui::Component*) {
    CheckBoxRazem.SetVisible(false);
    RadioButtonXY.SetVisible(true);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

TOpcjeOdczytu& TFormOdczytTna::Rekord() {
  return lista_ ? w_.Listy.OpcjeListyPoprzecznych : w_.Listy.OpcjeOdczytuPoprzecznych;
}

void TFormOdczytTna::FormActivate() {
  const std::string haslo = lista_ ? "Siły poprzeczne/Profil listy" : "Siły poprzeczne/Profil odczytu";
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
  if (lista_) SetCaption(w_.Plaskie.Menu.SkladowaPoprzeczna == 3 ? "Lista naprężeń tnących" : "Lista sił poprzecznych");
  const bool obwiednia = w_.BiezacyWariant <= 0;
  RodzajWartosciNaWejsciu(w_, GroupBox3, RadioButtonChar, RadioButtonObl);
  const TOpcjeOdczytu& o = Rekord();
  RadioButtonObw.SetVisible(!lista_ && obwiednia);
  RadioButtonLista.SetVisible(!lista_);
  RadioButtonSklad.SetVisible(!lista_);
  const TypModeluZadania t = w_.TypModelu();
  // The node forces ("Siły", "węzłowe") of plates and shells, in the
  // read-out as in the list.
  const bool wezlowe = t == TypModeluZadania::Plyta || Powloka(w_);
  CheckBoxOdl.SetVisible(lista_);
  RadioButtonS.SetVisible(wezlowe);
  Label1.SetVisible(wezlowe);
  SpeedButtonUsun.SetVisible(SaOdczytyRodzaju(w_, kOdczytSilPoprzecznych));
  // The component: the node forces before anything else, then both
  // transverse forces, then the one of the record.
  if (o.Pole(18) && wezlowe) RadioButtonS.SetChecked(true);
  else if (o.Pole(1) && o.Pole(2)) RadioButtonXY.SetChecked(true);
  else if (o.Pole(3)) RadioButtonT.SetChecked(true);
  else if (o.Pole(2)) RadioButtonY.SetChecked(true);
  else RadioButtonX.SetChecked(true);
  if (o.Pole(14) && RadioButtonLista.Visible()) RadioButtonLista.SetChecked(true);
  else if (o.Pole(15) && RadioButtonObw.Visible()) RadioButtonObw.SetChecked(true);
  CheckBoxOdl.SetChecked(o.Pole(16) != 0);
  CheckBoxSrednie.SetChecked(o.Pole(22) != 0);
  CheckBoxSrednie.SetVisible(lista_ && RadioButtonS.Checked());
  CheckBoxUklad.SetChecked(o.Pole(17) != 0);
  CheckBoxUklad.SetVisible(!w_.Plaskie.WspolnyUklad.empty() && !RadioButtonS.Checked());
  CheckBoxRazem.SetChecked(o.Pole(24) != 0);
  CheckBoxRazem.SetVisible(obwiednia && (lista_ || RadioButtonObw.Checked()));
  ButtonOK.SetFocus();
}

void TFormOdczytTna::ButtonOKClick() {
  RodzajWartosciNaOK(okno_, GroupBox3, RadioButtonChar);
  TOpcjeOdczytu o{};
  const bool oba = RadioButtonXY.Visible() && RadioButtonXY.Checked();
  o.Pole(1) = (RadioButtonX.Checked() || oba) ? 1 : 0;
  o.Pole(2) = (RadioButtonY.Checked() || oba) ? 1 : 0;
  o.Pole(3) = RadioButtonT.Checked() ? 1 : 0;
  o.Pole(14) = Zaznaczony(RadioButtonLista, RadioButtonLista.Checked());
  o.Pole(15) = Zaznaczony(RadioButtonObw, RadioButtonObw.Checked());
  o.Pole(16) = Zaznaczony(CheckBoxOdl, CheckBoxOdl.Checked());
  o.Pole(17) = Zaznaczony(CheckBoxUklad, CheckBoxUklad.Checked());
  o.Pole(18) = Zaznaczony(RadioButtonS, RadioButtonS.Checked());
  o.Pole(22) = Zaznaczony(CheckBoxSrednie, CheckBoxSrednie.Checked());
  o.Pole(24) = Zaznaczony(CheckBoxRazem, CheckBoxRazem.Checked());
  Rekord() = o;
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- TFormOdczytSig

TFormOdczytSig::TFormOdczytSig(Wyniki& w, OknoOdczytu okno, bool lista)
    : Form("TFormOdczytSig"), w_(w), okno_(std::move(okno)), lista_(lista) {
  SetCaption(lista ? "Lista naprężeń" : "Odczyt naprężeń");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Odczyt ");
  RadioButtonSklad.SetCaption("Składowe");
  RadioButtonSklad.SetChecked(true);
  RadioButtonPelnaL.SetCaption(lista ? "Odległość na liście" : "Pełna lista");
  RadioButtonZmienne.SetCaption("Składniki obwiedni");
  CheckBoxRazem.SetCaption("Razem Max/Min");
  CheckBoxGr.SetCaption("Na grubości elementu");
  for (const char* h : {"de St.Venanta", "Coulomba", "Mohra", "Tresci", "Beltramiego", "Hubera", "Burzyńskiego",
                        "Bałandina"})
    ComboBoxHipoteza.Items().Add(h);
  ComboBoxHipoteza.Style = ui::csDropDownList;
  ComboBoxHipoteza.SetHint("Wybór hiotezy wytężeniowej");
  GroupBox2.SetCaption(" Skład. ");
  static const char* const napisy[11] = {"sigX", "sigY", "sigZ", "tauXY", "sig1", "sig2",
                                         "alfa", "tauMax", "Reduk.", "tGruntu", "Poślizg"};
  const auto b = Boksy();
  for (int k = 0; k < 11; ++k) b[k]->SetCaption(napisy[k]);
  SpeedButtonZ1.SetCaption("Z");
  SpeedButtonZ1.SetHint("Zmiana ustaleń");
  SpeedButtonZ2.SetCaption("Z");
  SpeedButtonZ2.SetHint("Zmiana ustaleń");
  const TPolaUkladuOdczytu uklad{GroupBox3,   RadioButtonElem, RadioButtonKat,   RadioButtonWspolny,
                                 EditKat,     UpDownKat,       CheckBoxUklad,    GroupBoxKolor,
                                 RadioButtonBialy, RadioButtonCzarny, RadioButtonSzary};
  UstawPolaUkladuOdczytu(w, uklad, "obrócony o", "wspólny", true, LabelEnter, ButtonOK);
  const TPrzyciskiOdczytu przyciski{SpeedButtonHelp, SpeedButtonUsun, SpeedButtonAnuluj, ButtonOK};
  PodlaczPrzyciskiOdczytu(*this, w_, okno_, przyciski, kOdczytNaprezenPlaskich, true, [this] { ButtonOKClick(); });
  // The mode, the switches and the hypothesis beside the components; the
  // system and its colour under them; the buttons at the right. The
  // captions the model type gives the components are measured too.
  ui::Describe(
      *this,
      {ui::Row{
          ui::Column{
              ui::Row{ui::Column{ui::Group(GroupBox1, {&RadioButtonSklad, &RadioButtonPelnaL, &RadioButtonZmienne}),
                                 &CheckBoxRazem, &CheckBoxGr, ui::Fill(ComboBoxHipoteza)},
                      ui::Group(GroupBox2,
                                {ui::Grid(2, {ui::Item(&CheckBoxSX).Texts({"sig x`", "sigR"}), &CheckBoxS1,
                                              ui::Item(&CheckBoxSY).Texts({"sig y`"}), &CheckBoxS2,
                                              ui::Item(&CheckBoxSZ).Texts({"sigO"}), &CheckBoxAlfa,
                                              ui::Item(&CheckBoxTXY).Texts({"tau x`y`", "tauRY"}), &CheckBoxTMax,
                                              &CheckBoxTGruntu, &CheckBoxReduk, &CheckBoxPGruntu, ui::Empty(),
                                              &SpeedButtonZ1, &SpeedButtonZ2})})},
              ui::Row{OpisUkladuOdczytu(uklad, false),
                      ui::Column{OpisKoloruOdczytu(uklad),
                                 OpisRodzajuWartosciOdczytu(GroupBox4, RadioButtonChar, RadioButtonObl)}},
              &LabelEnter},
          OpisPrzyciskowOdczytu(przyciski)}});

  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 0, lista_ ? "Naprężenia/Profil listy" : "Naprężenia/Profil odczytu");
  };
  CheckBoxGr.OnClick = [this](ui::Component*) { GruboscClick(); };
  for (ui::RadioButton* r : {&RadioButtonElem, &RadioButtonKat, &RadioButtonWspolny})
    r->OnClick = [this](ui::Component*) { UkladClick(); };
  auto kolor = [this](ui::Component*) { GroupBoxKolor.SetVisible(CheckBoxUklad.Visible() && CheckBoxUklad.Checked()); };
  CheckBoxUklad.OnClick = kolor;
  CheckBoxRazem.OnClick = kolor;
  RadioButtonPelnaL.OnClick = [this](ui::Component*) {
    CheckBoxRazem.SetVisible(false);
    if (!lista_ && SaOdczytyRodzaju(w_, kOdczytNaprezenPlaskich)) SpeedButtonUsun.Click();
  };
  RadioButtonZmienne.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(true); };
  RadioButtonSklad.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(false); };
  CheckBoxReduk.OnClick = [this](ui::Component*) { ComboBoxHipoteza.SetEnabled(CheckBoxReduk.Checked()); };
  SpeedButtonZ1.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : {&CheckBoxSX, &CheckBoxSY, &CheckBoxSZ, &CheckBoxTXY}) c->SetChecked(!c->Checked());
  };
  SpeedButtonZ2.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : {&CheckBoxS1, &CheckBoxS2, &CheckBoxAlfa, &CheckBoxTMax, &CheckBoxReduk})
      c->SetChecked(!c->Checked());
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 11> TFormOdczytSig::Boksy() {
  return {&CheckBoxSX, &CheckBoxSY,   &CheckBoxSZ,   &CheckBoxTXY,   &CheckBoxS1,     &CheckBoxS2,
          &CheckBoxAlfa, &CheckBoxTMax, &CheckBoxReduk, &CheckBoxTGruntu, &CheckBoxPGruntu};
}

// "Na grubości elementu": σx and σy in the element's own axes with the
// axes drawn; the component and system groups wait until it is unticked.
void TFormOdczytSig::GruboscClick() {
  const bool gr = CheckBoxGr.Checked();
  if (gr) {
    CheckBoxSX.SetChecked(true);
    CheckBoxSY.SetChecked(true);
    for (ui::CheckBox* c : {&CheckBoxTXY, &CheckBoxS1, &CheckBoxS2, &CheckBoxAlfa, &CheckBoxTMax, &CheckBoxReduk})
      c->SetChecked(false);
    RadioButtonElem.SetChecked(true);
    CheckBoxUklad.SetChecked(true);
  }
  GroupBox3.SetEnabled(!gr);
  GroupBox2.SetEnabled(!gr);
}

void TFormOdczytSig::UkladClick() {
  const bool kat = RadioButtonKat.Checked();
  EditKat.SetVisible(kat);
  UpDownKat.SetVisible(kat);
  CheckBoxUklad.SetVisible(Powloka(w_) || kat || RadioButtonWspolny.Checked());
  GroupBoxKolor.SetVisible(CheckBoxUklad.Visible() && CheckBoxUklad.Checked());
  ButtonOK.SetFocus();
}

void TFormOdczytSig::FormActivate() {
  const std::string haslo = lista_ ? "Naprężenia/Profil listy" : "Naprężenia/Profil odczytu";
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
  const bool obwiednia = w_.BiezacyWariant <= 0;
  const bool wiodaca = BajtNaglowka(w_.NaglowekZadania, OgWiodacaNaprezen) != 0;
  const TypModeluZadania t = w_.TypModelu();
  const bool powloka = Powloka(w_);
  const TOpcjeOdczytu& r = w_.Listy.OpcjeOdczytuNaprezenPlaskich;
  // 1, 2: the kind of values, the colour, the drawn axes and the
  // through-thickness read-out always from the read-out record.
  RodzajWartosciNaWejsciu(w_, GroupBox4, RadioButtonChar, RadioButtonObl);
  (r.Pole(13) == 1 ? RadioButtonBialy : r.Pole(13) == 2 ? RadioButtonCzarny : RadioButtonSzary).SetChecked(true);
  CheckBoxUklad.SetVisible(powloka);
  CheckBoxUklad.SetChecked(r.Pole(17) != 0);
  // 3: over the thickness only in the read-out of a shell, or of a plate
  // with thickness multipliers or of a ribbed kind.
  const bool grubosc = !lista_ && (!obwiednia || wiodaca) &&
                       (powloka || (t == TypModeluZadania::Plyta &&
                                    (w_.Plik("MNG", 1).Istnieje() || w_.NaglowekZadania.RodzajPlyty == 1)));
  CheckBoxGr.SetVisible(grubosc);
  CheckBoxGr.SetChecked(grubosc && r.Pole(16) != 0);
  // 4.
  RadioButtonZmienne.SetVisible(!lista_ && obwiednia);
  // 5: the components of the record of this form.
  TOpcjeOdczytu o = lista_ ? w_.Listy.OpcjeListyNaprezen : r;
  if (lista_ && obwiednia) GroupBox1.SetCaption(" Lista ");
  // 6: the coordinate system.
  EditKat.SetText(TekstKata(w_, r.Kat));
  const bool wspolny = !w_.Plaskie.WspolnyUklad.empty();
  RadioButtonWspolny.SetVisible(wspolny);
  if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta)
    RadioButtonElem.SetCaption("główny");
  if (r.Pole(21)) RadioButtonKat.SetChecked(true);
  else if (r.Pole(19) || !wspolny) RadioButtonElem.SetChecked(true);
  else RadioButtonWspolny.SetChecked(true);
  UkladClick();
  // 7, 8: the components, from the stress menu when the record holds none.
  SkladoweZMenuNaprezen(w_, o);
  const auto b = Boksy();
  for (int k = 0; k < 11; ++k) b[k]->SetChecked(o.Pole(k + 1) != 0);
  CheckBoxRazem.SetChecked((lista_ ? o.Pole(16) : o.Pole(24)) != 0);
  RadioButtonPelnaL.SetChecked(o.Pole(14) != 0);
  if (!lista_ && o.Pole(15) && RadioButtonZmienne.Visible()) RadioButtonZmienne.SetChecked(true);
  CheckBoxRazem.SetVisible(obwiednia && RadioButtonZmienne.Checked());
  // 9: components by model type and shown values; the soil criteria for
  // a variant of a wall with a soil material.
  CheckBoxSZ.SetVisible(t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza);
  const bool glowne = !obwiednia || wiodaca;
  for (ui::CheckBox* c : {&CheckBoxS1, &CheckBoxS2, &CheckBoxAlfa, &CheckBoxTMax, &CheckBoxReduk}) c->SetVisible(glowne);
  const bool grunt = !obwiednia && TarczaZGruntem(w_);
  CheckBoxTGruntu.SetVisible(grunt);
  CheckBoxPGruntu.SetVisible(grunt);
  ComboBoxHipoteza.SetVisible(glowne);
  SpeedButtonZ2.SetVisible(glowne);
  // 10: the hypothesis, Huber's when none was chosen.
  std::uint8_t& h = w_.NaglowekZadania.HipotezaWytezenia;
  if (h == 0 || h > 8) h = 6;
  ComboBoxHipoteza.SetItemIndex(h - 1);
  ComboBoxHipoteza.SetEnabled(CheckBoxReduk.Checked());
  // 11.
  SpeedButtonUsun.SetVisible(!lista_ && SaOdczytyRodzaju(w_, kOdczytNaprezenPlaskich));
  RadioButtonPelnaL.SetVisible(lista_ || w_.LiczbaWariantow() > 1);
  // 12: the captions of axisymmetric models and shells.
  if (t == TypModeluZadania::OsiowaSymetria) {
    CheckBoxSX.SetCaption("sigR");
    CheckBoxSZ.SetCaption("sigO");
    CheckBoxTXY.SetCaption("tauRY");
  } else if (powloka) {
    CheckBoxSX.SetCaption("sig x`");
    CheckBoxSY.SetCaption("sig y`");
    CheckBoxTXY.SetCaption("tau x`y`");
  }
  if (CheckBoxGr.Checked()) GruboscClick();
  ButtonOK.SetFocus();
}

void TFormOdczytSig::ButtonOKClick() {
  RodzajWartosciNaOK(okno_, GroupBox4, RadioButtonChar);
  TOpcjeOdczytu o{};
  const auto b = Boksy();
  for (int k = 0; k < 11; ++k) o.Pole(k + 1) = Zaznaczony(*b[k], b[k]->Checked());
  o.Pole(14) = Zaznaczony(RadioButtonPelnaL, RadioButtonPelnaL.Checked());
  if (lista_) {
    o.Pole(16) = Zaznaczony(CheckBoxRazem, CheckBoxRazem.Checked());
    w_.Listy.OpcjeListyNaprezen = o;
  } else {
    o.Pole(15) = Zaznaczony(RadioButtonZmienne, RadioButtonZmienne.Checked());
    o.Pole(16) = Zaznaczony(CheckBoxGr, CheckBoxGr.Checked());
    o.Pole(24) = Zaznaczony(CheckBoxRazem, CheckBoxRazem.Checked());
    o.Pole(17) = Zaznaczony(CheckBoxUklad, CheckBoxUklad.Checked());
    o.Pole(19) = RadioButtonElem.Checked() ? 1 : 0;
    o.Pole(21) = RadioButtonKat.Checked() ? 1 : 0;
    o.Kat = RadioButtonKat.Checked() ? TekstNaLiczbe(w_.Liczby, EditKat.Text()) : 0;
    o.Pole(13) = RadioButtonBialy.Checked() ? 1 : RadioButtonCzarny.Checked() ? 2 : 0;
    w_.Listy.OpcjeOdczytuNaprezenPlaskich = o;
  }
  // The header takes the hypothesis; it reaches the task file with the
  // header's next write.
  if (ComboBoxHipoteza.ItemIndex() >= 0)
    w_.NaglowekZadania.HipotezaWytezenia = static_cast<std::uint8_t>(ComboBoxHipoteza.ItemIndex() + 1);
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- TFormOdczytEps

TFormOdczytEps::TFormOdczytEps(Wyniki& w, OknoOdczytu okno, bool lista)
    : Form("TFormOdczytEps"), w_(w), okno_(std::move(okno)), lista_(lista) {
  SetCaption(lista ? "Lista odkształceń" : "Odczyt odkształceń");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TPolaUkladuOdczytu uklad{GroupBox1,   RadioButtonElem, RadioButtonKat,   RadioButtonWspolny,
                                 EditKat,     UpDownKat,       CheckBoxUklad,    GroupBoxKolor,
                                 RadioButtonBialy, RadioButtonCzarny, RadioButtonSzary};
  UstawPolaUkladuOdczytu(w, uklad, "obrócony o ", "wspólny", false, LabelEnter, ButtonOK);
  const TPrzyciskiOdczytu przyciski{SpeedButtonHelp, SpeedButtonUsun, SpeedButtonAnuluj, ButtonOK};
  PodlaczPrzyciskiOdczytu(*this, w_, okno_, przyciski, kOdczytOdksztalcen, false, [this] { ButtonOKClick(); });
  GroupBox2.SetCaption(" Odczyt ");
  RadioButtonWar.SetCaption("Składowe");
  RadioButtonWar.SetChecked(true);
  RadioButtonLista.SetCaption("Pełna lista");
  CheckBoxL.SetCaption("Odległość na liście");
  GroupBox3.SetCaption(" Skład ");
  static const char* const napisy[7] = {"epsilon X", "epsilon Y", "epsilon Z", "gam_ XY",
                                        "epsilon 1", "epsilon 2", "alfa"};
  const auto b = Boksy();
  for (int k = 0; k < 7; ++k) b[k]->SetCaption(napisy[k]);
  // The system with its colour and the kind of values at the left, the
  // mode over the components in the middle, the buttons at the right. A
  // shell's components in the element's axes are measured too.
  ui::Describe(*this,
               {ui::Row{ui::Column{OpisUkladuOdczytu(uklad, true),
                                   OpisRodzajuWartosciOdczytu(GroupBox4, RadioButtonChar, RadioButtonObl),
                                   &LabelEnter},
                        ui::Column{ui::Group(GroupBox2, {&RadioButtonWar, &RadioButtonLista, &CheckBoxL}),
                                   ui::Group(GroupBox3, {ui::Item(&CheckBoxX).Texts({"epsilon x`"}),
                                                         ui::Item(&CheckBoxY).Texts({"epsilon y`"}), &CheckBoxZ,
                                                         ui::Item(&CheckBoxXY).Texts({"gam x`y`", "gam XY"}),
                                                         &CheckBox_1, &CheckBox_2, &CheckBoxAlfa})},
                        OpisPrzyciskowOdczytu(przyciski)}});

  // There is no advice for strains: "?" only gives "OK" the focus.
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::RadioButton* r : {&RadioButtonElem, &RadioButtonKat, &RadioButtonWspolny})
    r->OnClick = [this](ui::Component*) { UkladClick(); };
  CheckBoxUklad.OnClick = [this](ui::Component*) { GroupBoxKolor.SetVisible(CheckBoxUklad.Checked()); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 7> TFormOdczytEps::Boksy() {
  return {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXY, &CheckBox_1, &CheckBox_2, &CheckBoxAlfa};
}

void TFormOdczytEps::UkladClick() {
  const bool edycja = RadioButtonKat.Checked() || RadioButtonWspolny.Checked();
  EditKat.SetVisible(edycja);
  UpDownKat.SetVisible(edycja);
  CheckBoxUklad.SetVisible(Powloka(w_) || edycja);
  GroupBoxKolor.SetVisible(edycja && CheckBoxUklad.Checked());
  // A shell names its strains in the element's axes.
  if (Powloka(w_)) {
    const bool el = RadioButtonElem.Checked();
    CheckBoxX.SetCaption(el ? "epsilon x`" : "epsilon X");
    CheckBoxY.SetCaption(el ? "epsilon y`" : "epsilon Y");
    CheckBoxXY.SetCaption(el ? "gam x`y`" : "gam XY");
  }
  ButtonOK.SetFocus();
}

void TFormOdczytEps::FormActivate() {
  const TypModeluZadania t = w_.TypModelu();
  const bool powloka = Powloka(w_);
  // 1, 2.
  RodzajWartosciNaWejsciu(w_, GroupBox4, RadioButtonChar, RadioButtonObl);
  const TOpcjeOdczytu& r = w_.Listy.OpcjeOdczytuOdksztalcen;
  CheckBoxUklad.SetChecked(r.Pole(17) != 0);
  TOpcjeOdczytu o = lista_ ? w_.Listy.OpcjeListyOdksztalcen : r;
  (r.Pole(13) == 1 ? RadioButtonBialy : r.Pole(13) == 2 ? RadioButtonCzarny : RadioButtonSzary).SetChecked(true);
  // 3: the list form has one box in place of the mode buttons.
  if (lista_) {
    GroupBox2.SetCaption(" Lista ");
    RadioButtonWar.SetVisible(false);
    RadioButtonLista.SetVisible(false);
  }
  CheckBoxL.SetVisible(lista_);
  CheckBoxL.SetChecked(lista_ && o.Pole(14) != 0);
  // 4, 5: the coordinate system.
  RadioButtonKat.SetVisible(!powloka);
  EditKat.SetText(TekstKata(w_, o.Kat));
  const bool wspolny = !w_.Plaskie.WspolnyUklad.empty();
  RadioButtonWspolny.SetVisible(wspolny);
  if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) RadioButtonElem.SetCaption("główny");
  if (o.Pole(21) && RadioButtonKat.Visible()) RadioButtonKat.SetChecked(true);
  else if (o.Pole(19) || !wspolny) RadioButtonElem.SetChecked(true);
  else RadioButtonWspolny.SetChecked(true);
  // 6, 7: the components, from the strain menu when the record holds none.
  SkladoweZMenuOdksztalcen(w_, o);
  const auto b = Boksy();
  for (int k = 0; k < 7; ++k) b[k]->SetChecked(o.Pole(k + 1) != 0);
  if (!lista_) RadioButtonLista.SetChecked(o.Pole(14) != 0);
  CheckBoxZ.SetVisible(t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza);
  // 8.
  SpeedButtonUsun.SetVisible(!lista_ && SaOdczytyRodzaju(w_, kOdczytOdksztalcen));
  if (!lista_) RadioButtonLista.SetVisible(w_.LiczbaWariantow() > 1);
  // 9, 10.
  UkladClick();
}

void TFormOdczytEps::ButtonOKClick() {
  RodzajWartosciNaOK(okno_, GroupBox4, RadioButtonChar);
  TOpcjeOdczytu o{};
  const auto b = Boksy();
  for (int k = 0; k < 7; ++k) o.Pole(k + 1) = Zaznaczony(*b[k], b[k]->Checked());
  if (lista_) {
    o.Pole(14) = CheckBoxL.Checked() ? 1 : 0;
    w_.Listy.OpcjeListyOdksztalcen = o;
  } else {
    o.Pole(14) = Zaznaczony(RadioButtonLista, RadioButtonLista.Checked());
    o.Pole(17) = Zaznaczony(CheckBoxUklad, CheckBoxUklad.Checked());
    o.Pole(19) = RadioButtonElem.Checked() ? 1 : 0;
    o.Pole(21) = RadioButtonKat.Checked() ? 1 : 0;
    o.Kat = EditKat.Visible() ? TekstNaLiczbe(w_.Liczby, EditKat.Text()) : 0;
    o.Pole(13) = RadioButtonBialy.Checked() ? 1 : RadioButtonCzarny.Checked() ? 2 : 0;
    w_.Listy.OpcjeOdczytuOdksztalcen = o;
  }
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- shared with the moment dialog

void PodlaczPrzyciskiOdczytu(ui::Form& f, Wyniki& w, const OknoOdczytu& okno, const TPrzyciskiOdczytu& p,
                             RodzajMiejsca rodzaj, bool podpowiedzi, std::function<void()> ok) {
  p.Help.SetCaption("?");
  p.Usun.SetCaption("Usuń");
  p.Anuluj.SetCaption("Anuluj");
  p.OK.SetCaption("OK");
  if (podpowiedzi) {
    p.Help.SetHint("Porada");
    p.Usun.SetHint("Kasowanie wcześniejszych odczytów");
    p.Anuluj.SetHint("Zamykanie okna bez dalszych działań");
    p.OK.SetHint("Zamykanie okna i wybór miejsca");
  }
  p.Anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  p.OK.OnClick = [ok = std::move(ok)](ui::Component*) { ok(); };
  ui::SpeedButton& help = p.Help;
  p.OK.OnKeyPress = [&w, &help](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w.Sufler, k, [&help] { help.Click(); });
  };
  ui::SpeedButton& usun = p.Usun;
  p.Usun.OnClick = [&w, &okno, &usun, rodzaj](ui::Component*) {
    UsunOdczytyRodzaju(w, rodzaj);
    if (okno.Przerysuj) okno.Przerysuj();
    usun.SetVisible(false);
  };
}

void UstawPolaUkladuOdczytu(const Wyniki& w, const TPolaUkladuOdczytu& p, const char* kat, const char* wspolny,
                            bool podpowiedz, ui::Label& enter, ui::Button& ok) {
  p.Grupa.SetCaption(" Układ współrzędnych ");
  p.Elem.SetCaption("elementowy");
  p.Kat.SetCaption(kat);
  p.Wspolny.SetCaption(wspolny);
  if (podpowiedz) p.EditKat.SetHint("Dla kąta 0 układ będzie wybierany przy odczycie");
  p.Uklad.SetCaption("Rysuj układ wsp.");
  p.Kolor.SetCaption(" Kolor ");
  p.Bialy.SetCaption("Biały");
  p.Czarny.SetCaption("Czarny");
  p.Szary.SetCaption("Szary");
  enter.SetCaption("Zakończ klawiszem Enter");
  enter.SetVisible(false);
  EdycjaKata(w, p.EditKat, p.UpDownKat, enter, ok);
}

ui::Group OpisKoloruOdczytu(const TPolaUkladuOdczytu& p) { return ui::Group(p.Kolor, {&p.Bialy, &p.Czarny, &p.Szary}); }

ui::Group OpisUkladuOdczytu(const TPolaUkladuOdczytu& p, bool zKolorem) {
  // The element's own system is "główny" or "główny XY" for plane models.
  const ui::Item elem = ui::Item(&p.Elem).Texts({"główny XY"});
  const ui::Row kat{&p.Kat, ui::Spin(p.EditKat, p.UpDownKat, 8)};
  if (zKolorem) return ui::Group(p.Grupa, {elem, kat, &p.Wspolny, &p.Uklad, OpisKoloruOdczytu(p)});
  return ui::Group(p.Grupa, {elem, kat, &p.Wspolny, &p.Uklad});
}

ui::Group OpisRodzajuWartosciOdczytu(ui::GroupBox& g, ui::RadioButton& ch, ui::RadioButton& ob) {
  ch.SetCaption("Charakterystyczne");
  ob.SetCaption("Obliczeniowe");
  return ui::Group(g, {&ch, &ob});
}

void EdycjaKataOdczytu(const Wyniki& w, ui::Edit& e, ui::UpDown& s, ui::Label& enter, ui::Button& ok) { EdycjaKata(w, e, s, enter, ok); }
std::string TekstKataOdczytu(const Wyniki& w, double kat) { return TekstKata(w, kat); }
void RodzajWartosciOdczytuNaWejsciu(const Wyniki& w, ui::GroupBox& g, ui::RadioButton& ch, ui::RadioButton& ob) {
  RodzajWartosciNaWejsciu(w, g, ch, ob);
}
void RodzajWartosciOdczytuNaOK(const OknoOdczytu& o, const ui::GroupBox& g, const ui::RadioButton& ch) {
  RodzajWartosciNaOK(o, g, ch);
}
std::uint8_t ZaznaczonyWidoczny(const ui::Control& c, bool zaznaczony) { return Zaznaczony(c, zaznaczony); }

bool TarczaZGruntem(const Wyniki& w) {
  if (w.TypModelu() != TypModeluZadania::Tarcza) return false;
  for (const TMaterial& m : CzytajDaneGrubosci(w).Materialy)
    if (m.Rodzaj == kMaterialGruntu) return true;
  return false;
}

namespace {

// A read-out dialog of plane elements as a task of the model type opens
// it: activated, so that it shows the components and captions of that
// type.
template <class F, class Make>
ui::FormRegistration RejestracjaOdczytu(const char* nazwa, TypModeluZadania typ, Make make) {
  return {"Varnel6", nazwa, [typ, make] {
            return ui::MakeSample<Wyniki>([typ, make](Wyniki& w) {
              w.NaglowekZadania.TypModelu = typ;
              std::unique_ptr<F> f = make(w);
              f->FormActivate();
              return f;
            });
          }};
}

template <class F>
ui::FormRegistration RejestracjaOdczytu(const char* nazwa, TypModeluZadania typ, bool lista) {
  return RejestracjaOdczytu<F>(nazwa, typ, [lista](Wyniki& w) { return std::make_unique<F>(w, OknoOdczytu{}, lista); });
}

template <class F = TFormOdczytMom>
ui::FormRegistration RejestracjaMomentow(const char* nazwa, TypModeluZadania typ, RodzajMiejsca rodzaj, bool lista) {
  return RejestracjaOdczytu<F>(nazwa, typ, [rodzaj, lista](Wyniki& w) {
    return std::make_unique<F>(w, OknoOdczytu{}, rodzaj, lista);
  });
}

const ui::FormRegistration kRejestracjaOdczytuMomentow =
    RejestracjaMomentow("TFormOdczytMom/płyta", TypModeluZadania::Plyta, kOdczytMomentow, false);
const ui::FormRegistration kRejestracjaListyTarczowych =
    RejestracjaMomentow("TFormOdczytMom/lista sił tarczowych powłoki", TypModeluZadania::Powloka, kOdczytSilTarczowych, true);
const ui::FormRegistration kRejestracjaOdczytuPoprzecznych =
    RejestracjaOdczytu<TFormOdczytTna>("TFormOdczytTna/płyta", TypModeluZadania::Plyta, false);
const ui::FormRegistration kRejestracjaListyPoprzecznych =
    RejestracjaOdczytu<TFormOdczytTna>("TFormOdczytTna/lista powłoki", TypModeluZadania::Powloka, true);
const ui::FormRegistration kRejestracjaOdczytuNaprezenPlaskich =
    RejestracjaOdczytu<TFormOdczytSig>("TFormOdczytSig/powłoka", TypModeluZadania::Powloka, false);
const ui::FormRegistration kRejestracjaListyNaprezen =
    RejestracjaOdczytu<TFormOdczytSig>("TFormOdczytSig/lista osiowej symetrii", TypModeluZadania::OsiowaSymetria, true);
const ui::FormRegistration kRejestracjaOdczytuOdksztalcen =
    RejestracjaOdczytu<TFormOdczytEps>("TFormOdczytEps/tarcza", TypModeluZadania::Tarcza, false);
const ui::FormRegistration kRejestracjaListyOdksztalcen =
    RejestracjaOdczytu<TFormOdczytEps>("TFormOdczytEps/lista powłoki", TypModeluZadania::Powloka, true);

}  // namespace

}  // namespace qd6::wyniki
