// The read-out dialog of plate moments and membrane forces.
#include "results/listy/odczyt_momentow.h"

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/listy/odczyty_plaskie.h"

namespace qd6::wyniki {

void SkladoweZMenuMomentow(const Wyniki& w, bool tarczowe, TOpcjeOdczytu& o) {
  for (int k = 1; k <= 5; ++k)
    if (o.Pole(k)) return;
  // The menu's items mX (nx), mY (ny), mS (nxy), m1, m2 are codes 1, 2, 3
  // (4 for nxy), 5, 6 of the layer's component.
  const int c = tarczowe ? w.Plaskie.Menu.SkladowaTarczowa : w.Plaskie.Menu.SkladowaMomentu;
  const int pole = c == 1 ? 1 : c == 2 ? 2 : (c == 3 || c == 4) ? 3 : c == 5 ? 4 : c == 6 ? 5 : 1;
  o.Pole(pole) = 1;
}

TOpcjeOdczytu& OpcjeListyPlaskich(Wyniki& w, bool tarczowe) {
  return tarczowe ? w.Listy.OpcjeListySilTarczowych : w.Listy.OpcjeListyMomentow;
}

void SkladoweListyZMenu(Wyniki& w, bool tarczowe) {
  TOpcjeOdczytu& o = OpcjeListyPlaskich(w, tarczowe);
  for (int k = 1; k <= 6; ++k) o.Pole(k) = 0;
  SkladoweZMenuMomentow(w, tarczowe, o);
}

TFormOdczytMom::TFormOdczytMom(Wyniki& w, OknoOdczytu okno, RodzajMiejsca rodzaj, bool lista)
    : Form("TFormOdczytMom"), w_(w), okno_(std::move(okno)), rodzaj_(rodzaj), lista_(lista) {
  const bool tarczowe = rodzaj == kOdczytSilTarczowych;
  SetCaption(lista ? (tarczowe ? "Lista sił tarczowych" : "Lista momentów")
                   : (tarczowe ? "Odczyt sił tarczowych" : "Odczyt momentów"));
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TPolaUkladuOdczytu uklad{GroupBox1,   RadioButtonElem, RadioButtonKat,   RadioButtonWspolny,
                                 EditKat,     UpDownKat,       CheckBoxUklad,    GroupBoxKolor,
                                 RadioButtonBialy, RadioButtonCzarny, RadioButtonSzary};
  // "wspolny" as the dialog has always written it.
  UstawPolaUkladuOdczytu(w, uklad, "obrócony o", "wspolny", true, LabelEnter, ButtonOK);
  EditKat.SetText("0 st");
  const TPrzyciskiOdczytu przyciski{SpeedButtonHelp, SpeedButtonUsun, SpeedButtonAnuluj, ButtonOK};
  // "Usuń" removes the moment read-outs, also in the membrane-force dialog.
  PodlaczPrzyciskiOdczytu(*this, w_, okno_, przyciski, kOdczytMomentow, true, [this] { ButtonOKClick(); });
  GroupBox2.SetCaption(" Skład. ");
  const auto b = Boksy();
  static const char* const napisy[6] = {"mX", "mY", "mS", "m1", "m2", "alfa"};
  for (int k = 0; k < 6; ++k) b[k]->SetCaption(napisy[k]);
  SpeedButtonZ1.SetCaption("Z");
  SpeedButtonZ1.SetHint("Zmiana ustaleń");
  SpeedButtonZ2.SetCaption("Z");
  SpeedButtonZ2.SetHint("Zmiana ustaleń");
  GroupBox3.SetCaption(" Do odczytu ");
  CheckBoxRazem.SetCaption("Razem Max i Min");
  RadioButtonSklad.SetCaption("Składowe");
  RadioButtonSklad.SetChecked(true);
  RadioButtonPelnaLista.SetCaption("Pełna lista");
  RadioButtonPelnyOdczyt.SetCaption("Pełny odczyt");
  RadioButtonZmienne.SetCaption("Składniki obwiedni");
  CheckBoxExtrem.SetCaption("Wariant ekstremalny");
  CheckBoxOdl.SetCaption("Odległość");
  CheckBoxOdl.SetVisible(lista);
  // The system and its colour at the top; the components with the kind of
  // values under them beside what is read; the buttons at the right. The
  // extreme variant and the list's distance share one place; the captions
  // of shells and membrane forces are measured too.
  ui::Describe(
      *this,
      {ui::Row{
          ui::Column{
              ui::Row{OpisUkladuOdczytu(uklad, false), OpisKoloruOdczytu(uklad)},
              ui::Row{ui::Column{ui::Group(GroupBox2,
                                           {ui::Grid(2, {ui::Item(&CheckBoxMX).Texts({"mx`", "nx`"}), &CheckBoxM1,
                                                         ui::Item(&CheckBoxMY).Texts({"my`", "ny`"}), &CheckBoxM2,
                                                         ui::Item(&CheckBoxMS).Texts({"nx`y`"}), &CheckBoxAlfa,
                                                         &SpeedButtonZ1, &SpeedButtonZ2})}),
                                 OpisRodzajuWartosciOdczytu(GroupBox4, RadioButtonChar, RadioButtonObl)},
                      ui::Column{ui::Group(GroupBox3, {&CheckBoxRazem, &RadioButtonSklad, &RadioButtonPelnaLista,
                                                       &RadioButtonPelnyOdczyt, &RadioButtonZmienne,
                                                       ui::Stack{&CheckBoxExtrem, &CheckBoxOdl}}),
                                 &LabelEnter}}},
          OpisPrzyciskowOdczytu(przyciski)}});

  // The angle edit set up above as in the stress and strain dialogs; unlike
  // them, a typed or stepped angle here
  // ticks "obrócony o" itself: Enter keeps the text as typed with "°", the
  // arrows show two digits.
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditKat.SetText(EditKat.Text() + "°");
      RadioButtonKat.SetChecked(true);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    LabelEnter.SetVisible(true);
  };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double x = TekstNaLiczbe(w_.Liczby, EditKat.Text()) + (b == ui::btNext ? 10 : -10);
    EditKat.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, x) + "°");
    RadioButtonKat.SetChecked(true);
  };
  const std::string haslo = rodzaj == kOdczytMomentow && !lista ? "Momenty/Profil odczytu" : "Momenty/Profil listy";
  SpeedButtonHelp.OnClick = [this, haslo](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, haslo); };
  for (ui::RadioButton* r : {&RadioButtonElem, &RadioButtonKat, &RadioButtonWspolny})
    r->OnClick = [this](ui::Component*) { UkladClick(); };
  auto kolor = [this](ui::Component*) { GroupBoxKolor.SetVisible(CheckBoxUklad.Visible() && CheckBoxUklad.Checked()); };
  for (ui::CheckBox* c : {&CheckBoxUklad, &CheckBoxRazem, &CheckBoxExtrem, &CheckBoxOdl}) c->OnClick = kolor;
  RadioButtonSklad.OnClick = [this](ui::Component*) {
    CheckBoxRazem.SetVisible(w_.BiezacyWariant <= 0);
    for (ui::CheckBox* c : {&CheckBoxMX, &CheckBoxMY, &CheckBoxMS}) c->SetEnabled(true);
    PokazGlowne();
  };
  RadioButtonPelnaLista.OnClick = [this](ui::Component*) {
    CheckBoxRazem.SetVisible(false);
    for (ui::CheckBox* c : {&CheckBoxMX, &CheckBoxMY, &CheckBoxMS}) c->SetEnabled(true);
    PokazGlowne();
    if (SaOdczytyRodzaju(w_, kOdczytMomentow) || SaOdczytyRodzaju(w_, kOdczytSilTarczowych)) SpeedButtonUsun.Click();
  };
  RadioButtonPelnyOdczyt.OnClick = [this](ui::Component*) {
    CheckBoxRazem.SetVisible(false);
    for (ui::CheckBox* c : {&CheckBoxMX, &CheckBoxMY, &CheckBoxMS}) {
      c->SetChecked(true);
      c->SetEnabled(false);
    }
    for (ui::CheckBox* c : {&CheckBoxM1, &CheckBoxM2, &CheckBoxAlfa}) c->SetVisible(false);
  };
  RadioButtonZmienne.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(true); };
  SpeedButtonZ1.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : {&CheckBoxMX, &CheckBoxMY, &CheckBoxMS}) c->SetChecked(!c->Checked());
  };
  SpeedButtonZ2.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : {&CheckBoxM1, &CheckBoxM2, &CheckBoxAlfa}) c->SetChecked(!c->Checked());
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 6> TFormOdczytMom::Boksy() {
  return {&CheckBoxMX, &CheckBoxMY, &CheckBoxMS, &CheckBoxM1, &CheckBoxM2, &CheckBoxAlfa};
}

TOpcjeOdczytu& TFormOdczytMom::Rekord() {
  if (lista_) return OpcjeListyPlaskich(w_, rodzaj_ == kOdczytSilTarczowych);
  return rodzaj_ == kOdczytSilTarczowych ? w_.Listy.OpcjeOdczytuTarczowych : w_.Listy.OpcjeOdczytuMomentow;
}

// The principal values are offered for a variant, and for the envelope
// only when the moment envelope has a leading component.
void TFormOdczytMom::PokazGlowne() {
  const bool glowne =
      w_.BiezacyWariant > 0 || BajtNaglowka(w_.NaglowekZadania, OgWiodacaMomentow) > 0;
  for (ui::CheckBox* c : {&CheckBoxM1, &CheckBoxM2, &CheckBoxAlfa}) c->SetVisible(glowne);
  SpeedButtonZ2.SetVisible(glowne);
}

// The angle edit goes with "obrócony o"; the axes may be drawn for the
// element's own or a turned system.
void TFormOdczytMom::UkladClick() {
  const bool kat = RadioButtonKat.Checked();
  EditKat.SetVisible(kat);
  UpDownKat.SetVisible(kat);
  CheckBoxUklad.SetVisible(!lista_ && (kat || RadioButtonElem.Checked()));
  GroupBoxKolor.SetVisible(CheckBoxUklad.Visible() && CheckBoxUklad.Checked());
  ButtonOK.SetFocus();
}

void TFormOdczytMom::FormActivate() {
  if (w_.Sufler.PokazSuflera)
    PokazOpisHasla(w_.Sufler, 1, rodzaj_ == kOdczytMomentow && !lista_ ? "Momenty/Profil odczytu" : "Momenty/Profil listy");
  const bool obwiednia = w_.BiezacyWariant <= 0;
  const TypModeluZadania t = w_.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka || t == TypModeluZadania::PowlokaZebra;
  RodzajWartosciOdczytuNaWejsciu(w_, GroupBox4, RadioButtonChar, RadioButtonObl);
  // The variant of the extreme is offered in a read-out of the envelope
  // chosen among the permanent loads or the EN combinations.
  CheckBoxExtrem.SetVisible(!lista_ && obwiednia && (w_.Menu.WyborObw || w_.Menu.WyborKombEN));
  if (powloka) {
    CheckBoxMX.SetCaption("mx`");
    CheckBoxMY.SetCaption("my`");
  }
  if (rodzaj_ == kOdczytSilTarczowych) {
    static const char* const napisy[5] = {"nx`", "ny`", "nx`y`", "n1", "n2"};
    const auto b = Boksy();
    for (int k = 0; k < 5; ++k) b[k]->SetCaption(napisy[k]);
  }
  // A list takes the element's own axes (or a turned system) and has no
  // full list, full read-out or envelope components of its own.
  GroupBox3.SetCaption(lista_ ? " Do listy " : " Do odczytu ");
  RadioButtonPelnaLista.SetVisible(!lista_ && w_.LiczbaWariantow() > 1);
  RadioButtonPelnyOdczyt.SetVisible(!lista_ && obwiednia && (w_.Menu.SumujObw || w_.Menu.AutomatEN));
  RadioButtonZmienne.SetVisible(!lista_ && obwiednia);
  CheckBoxRazem.SetVisible(obwiednia && (w_.Menu.MaxObw || w_.Menu.MinObw));
  // The record of the kind, the components from the menu when it has none.
  TOpcjeOdczytu o = Rekord();
  if (lista_) RadioButtonElem.SetChecked(true);
  else RadioButtonKat.SetChecked(o.Pole(21) != 0);
  (o.Pole(13) == 1 ? RadioButtonBialy : o.Pole(13) == 2 ? RadioButtonCzarny : RadioButtonSzary).SetChecked(true);
  SkladoweZMenuMomentow(w_, rodzaj_ == kOdczytSilTarczowych, o);
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) b[k]->SetChecked(o.Pole(k + 1) != 0);
  PokazGlowne();
  EditKat.SetText(TekstKataOdczytu(w_, o.Kat));
  CheckBoxRazem.SetChecked(o.Pole(24) != 0);
  if (o.Pole(14) && RadioButtonPelnaLista.Visible()) RadioButtonPelnaLista.SetChecked(true);
  else if (o.Pole(23) && RadioButtonPelnyOdczyt.Visible()) RadioButtonPelnyOdczyt.Click();
  else if (o.Pole(15) && RadioButtonZmienne.Visible() && !CheckBoxExtrem.Visible()) RadioButtonZmienne.SetChecked(true);
  CheckBoxExtrem.SetChecked(CheckBoxExtrem.Visible() && o.Pole(15) != 0);
  CheckBoxUklad.SetChecked(o.Pole(17) != 0);
  CheckBoxOdl.SetChecked(o.Pole(14) != 0);
  SpeedButtonUsun.SetVisible(!lista_ &&
                             (SaOdczytyRodzaju(w_, kOdczytMomentow) || SaOdczytyRodzaju(w_, kOdczytSilTarczowych)));
  // The coordinate system: a plate's own axes are its main XY; a shell's
  // common system when one is set and the record does not ask for the
  // element's own.
  if (t == TypModeluZadania::Plyta) RadioButtonElem.SetCaption("główny XY");
  const bool wspolny = powloka && !w_.Plaskie.WspolnyUklad.empty();
  RadioButtonWspolny.SetVisible(wspolny);
  if (wspolny && !RadioButtonKat.Checked() && o.Pole(19) == 0) RadioButtonWspolny.SetChecked(true);
  if (!RadioButtonKat.Checked() && !RadioButtonWspolny.Checked()) RadioButtonElem.SetChecked(true);
  UkladClick();
  ButtonOK.SetFocus();
}

void TFormOdczytMom::ButtonOKClick() {
  RodzajWartosciOdczytuNaOK(okno_, GroupBox4, RadioButtonChar);
  const double kat = TekstNaLiczbe(w_.Liczby, EditKat.Text());
  TOpcjeOdczytu o{};
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) o.Pole(k + 1) = ZaznaczonyWidoczny(*b[k], b[k]->Checked());
  o.Pole(19) = RadioButtonElem.Checked() ? 1 : 0;
  o.Pole(14) = ZaznaczonyWidoczny(RadioButtonPelnaLista, RadioButtonPelnaLista.Checked());
  o.Pole(23) = ZaznaczonyWidoczny(RadioButtonPelnyOdczyt, RadioButtonPelnyOdczyt.Checked());
  o.Pole(15) = CheckBoxExtrem.Visible() ? ZaznaczonyWidoczny(CheckBoxExtrem, CheckBoxExtrem.Checked())
                                        : ZaznaczonyWidoczny(RadioButtonZmienne, RadioButtonZmienne.Checked());
  o.Pole(24) = ZaznaczonyWidoczny(CheckBoxRazem, CheckBoxRazem.Checked());
  o.Pole(21) = RadioButtonKat.Checked() ? 1 : 0;
  o.Kat = RadioButtonKat.Checked() ? kat : 0;
  o.Pole(17) = ZaznaczonyWidoczny(CheckBoxUklad, CheckBoxUklad.Checked());
  o.Pole(13) = RadioButtonBialy.Checked() ? 1 : RadioButtonCzarny.Checked() ? 2 : 0;
  if (lista_) {
    // A list keeps its turned angle in real 1 alone; its distance column
    // and, for membrane forces, its minimum lines in their own fields. The
    // moment list reads its minimum lines from field 24.
    o.Pole(21) = 0;
    o.Pole(17) = 0;
    o.Pole(13) = 0;
    o.Pole(14) = CheckBoxOdl.Checked() ? 1 : 0;
    if (rodzaj_ == kOdczytSilTarczowych) o.Pole(16) = o.Pole(24);
  }
  Rekord() = o;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
