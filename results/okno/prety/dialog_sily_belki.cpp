#include "results/okno/prety/dialog_sily_belki.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

bool Sciana(TypModeluZadania t) { return t == TypModeluZadania::Tarcza || t == TypModeluZadania::OsiowaSymetria; }

// The leading-component code of the radio button i (0 "Osobno", 1..6 N ..
// Mz) in the model type, and back.
int KodWiodacej(TypModeluZadania t, int i) {
  if (t == TypModeluZadania::Plyta) return i == 3 ? 1 : i == 4 ? 2 : i == 5 ? 3 : 0;
  if (Sciana(t)) return i == 1 ? 1 : i == 2 ? 2 : i == 6 ? 3 : 0;
  return i;
}
int WiodacaKodu(TypModeluZadania t, int kod) {
  for (int i = 1; i <= 6; ++i)
    if (KodWiodacej(t, i) == kod) return i;
  return 0;
}

}  // namespace

TFormSilyBelki::TFormSilyBelki(Wyniki& w, TOpcjeSilWBelce& opcje, bool ostatnie, int regulaObwiedni, bool charakterystyczne,
                               bool obliczeniowe)
    : Form("TFormSilyBelki"), opcje_(opcje), ostatnie_(ostatnie), w_(w) {
  SetCaption("Siły w belce");
  SetColor(KolorTlaOkien());
  RegulaObwiedni = regulaObwiedni;
  GroupBox2.SetCaption(" Liczba pasm ");
  const char* pasma[6] = {"2", "4", "6", "8", "10", "12"};
  for (int i = 0; i < 6; ++i) {
    Pasma()[static_cast<std::size_t>(i)]->SetCaption(pasma[i]);
  }
  RadioButton2.SetChecked(true);
  GroupBox3.SetCaption(" Oś belki ");
  RadioButtonProsta.SetCaption("Belka prosta");
  RadioButtonLukowa.SetCaption("Belka łukowa");
  RadioButtonProsta.SetChecked(true);
  GroupBox4.SetCaption(" Składowa ");
  const char* skladowe[6] = {"Osiowe N", "Tnące Vy", "Tnące Vz", "Skręcanie T", "Zginanie My", "Zginanie Mz"};
  for (int i = 0; i < 6; ++i) {
    Skladowe()[static_cast<std::size_t>(i)]->SetCaption(skladowe[i]);
    Skladowe()[static_cast<std::size_t>(i)]->SetChecked(true);
  }
  GroupBoxObw.SetCaption(" Obwiednia ");
  const char* wiodace[7] = {"Osobno", "Wg N", "Wg Vy", "Wg Vz", "Wg T", "Wg My", "Wg Mz"};
  for (int i = 0; i < 7; ++i) {
    Wiodace()[static_cast<std::size_t>(i)]->SetCaption(wiodace[i]);
  }
  RadioButtonOs.SetChecked(true);
  GroupBox1.SetCaption(" Wartości ");
  RadioButtonChar.SetCaption("charakterystyczne");
  RadioButtonObl.SetCaption("obliczeniowe");
  if (charakterystyczne)
    RadioButtonChar.SetChecked(true);
  else
    RadioButtonObl.SetChecked(true);
  (void)obliczeniowe;  // neither kind ticked gives "obliczeniowe" too
  RadioButtonWar.SetCaption("Wariant");
  ComboBoxWar.Style = ui::csDropDownList;
  RadioButtonObw.SetCaption("Obwiednia");
  ComboBoxObw.Style = ui::csDropDownList;
  SpeedButtonOstatnie.SetCaption("Ostatnie belki");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wybór osi dla belki");
  CheckBoxGrubosci.SetCaption("Opis grubości");
  for (ui::SpeedButton* b : {&SpeedButtonWar, &SpeedButtonObw}) {
    b->SetCaption("Lista");
    b->SetVisible(false);
  }
  // The strips with the thickness box under them, the axis over the
  // components, the values under both and the envelope's leading
  // component beside all; the variant or envelope under them and the
  // buttons in their panel at the foot.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{ui::Column{ui::Group(GroupBox2, {&RadioButton2, &RadioButton4, &RadioButton6, &RadioButton8,
                                                                   &RadioButton10, &RadioButton12}),
                                             ui::Item(&CheckBoxGrubosci).Collapse()},
                                  ui::Column{ui::Group(GroupBox3, {&RadioButtonProsta, &RadioButtonLukowa}),
                                             ui::Group(GroupBox4, {&CheckBoxN, &CheckBoxVy, &CheckBoxVz, &CheckBoxT,
                                                                   &CheckBoxMy, &CheckBoxMz})}},
                          ui::Group(GroupBox1, ui::Row{&RadioButtonChar, &RadioButtonObl})},
               ui::Group(GroupBoxObw, {&RadioButtonOs, &RadioButtonN, &RadioButtonVy, &RadioButtonVz, &RadioButtonT,
                                       &RadioButtonMy, &RadioButtonMz})},
       ui::Group(GroupBox5, ui::Grid(3, {&RadioButtonWar, ui::Chars(ComboBoxWar, 30).Fill(), &SpeedButtonWar,
                                         &RadioButtonObw, ui::Chars(ComboBoxObw, 30).Fill(), &SpeedButtonObw})),
       ui::Group(Panel1, ui::Buttons{&SpeedButtonOstatnie, ui::Stretch(), ui::Item(&SpeedButtonHelp).MinWidth(25),
                                     ui::Item(&SpeedButtonAnuluj).MinWidth(80), ui::Item(&ButtonOK).MinWidth(88)})});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonOstatnie.OnClick = [this](ui::Component*) { SpeedButtonOstatnieClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Siły w belce/Liczba pasm");
    ButtonOK.SetFocus();
  };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonWarClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxWar.OnChange = [this](ui::Component*) { ComboBoxWarChange(); };
  SpeedButtonWar.OnClick = [this](ui::Component*) { SpeedButtonWarClick(); };
  SpeedButtonObw.OnClick = [this](ui::Component*) { SpeedButtonObwClick(); };
  CheckBoxGrubosci.OnClick = [this](ui::Component*) { CheckBoxGrubosciClick(); };
}

std::array<ui::RadioButton*, 6> TFormSilyBelki::Pasma() {
  return {&RadioButton2, &RadioButton4, &RadioButton6, &RadioButton8, &RadioButton10, &RadioButton12};
}
std::array<ui::RadioButton*, 7> TFormSilyBelki::Wiodace() {
  return {&RadioButtonOs, &RadioButtonN, &RadioButtonVy, &RadioButtonVz, &RadioButtonT, &RadioButtonMy, &RadioButtonMz};
}
std::array<ui::CheckBox*, 6> TFormSilyBelki::Skladowe() {
  return {&CheckBoxN, &CheckBoxVy, &CheckBoxVz, &CheckBoxT, &CheckBoxMy, &CheckBoxMz};
}

void TFormSilyBelki::FormActivate() {
  // Set up once: a list opened from the dialog activates it again when it
  // closes, and the user's choices must stay.
  if (aktywowany_) return;
  aktywowany_ = true;
  const Wyniki& w = w_;
  const TypModeluZadania t = w.TypModelu();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły w belce/Liczba pasm");
  // The variants: an added one shows its number among the added ones too.
  ComboBoxWar.Items().Clear();
  const int b = w.LiczbaBazowych();
  for (int n = 1; n <= w.LiczbaWariantow(); ++n) {
    const std::string nazwa =
        n - 1 < static_cast<int>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(n - 1)] : "";
    ComboBoxWar.Items().Add(n > b ? std::to_string(n) + "." + std::to_string(n - b) + "." + nazwa
                                  : std::to_string(n) + "." + nazwa);
  }
  if (w.BiezacyWariant >= 1) ComboBoxWar.SetItemIndex(w.BiezacyWariant - 1);
  ComboBoxObw.Items().Clear();
  for (const char* r : {"Automat wg EN", "Wybór z komb.EN", "Sumowanie", "Wybór ze stałych"}) ComboBoxObw.Items().Add(r);
  ComboBoxObw.SetItemIndex(RegulaObwiedni >= 0 && RegulaObwiedni <= 3 ? RegulaObwiedni : 0);
  RadioButtonObw.SetVisible(w.LiczbaWariantow() > 1);
  ComboBoxObw.SetVisible(w.LiczbaWariantow() > 1);
  if (w.BiezacyWariant >= 1 || w.LiczbaWariantow() <= 1)
    RadioButtonWar.SetChecked(true), RadioButtonWarClick();
  else
    RadioButtonObw.SetChecked(true), RadioButtonObwClick();
  // The thickness zones are worth describing where the plate has two
  // thicknesses or more and no beams of it are chosen.
  CheckBoxGrubosci.SetVisible(LiczbaGrubosci >= 2 && !ListaBelekPlyty);
  // The last choice.
  const auto& o = opcje_.Bajty;
  if (o[4] != 0) {
    for (int i = 0; i < 6; ++i)
      if (o[4] == 2 * (i + 1)) Pasma()[static_cast<std::size_t>(i)]->SetChecked(true);
    if (o[1] != 0)
      RadioButtonLukowa.SetChecked(true);
    else
      RadioButtonProsta.SetChecked(true);
    CheckBoxGrubosci.SetChecked(o[2] != 0);
  }
  if (BelkiPlyty) {
    // A beam of the plate is summed over the two elements beside its axis.
    RadioButton2.SetChecked(true);
    for (ui::RadioButton* r : {&RadioButton4, &RadioButton6, &RadioButton8, &RadioButton10, &RadioButton12})
      r->SetVisible(false);
  }
  Wiodace()[static_cast<std::size_t>(o[5] == 0 ? 0 : WiodacaKodu(t, o[5]))]->SetChecked(true);
  SpeedButtonOstatnie.SetVisible(ostatnie_);
  if (opcje_.Skladowe.size() >= 6)
    for (int i = 0; i < 6; ++i)
      Skladowe()[static_cast<std::size_t>(i)]->SetChecked(opcje_.Skladowe[static_cast<std::size_t>(i)] != 0);
  // Walls have N, V, M in their plane; plates V, T, M out of it.
  if (Sciana(t)) {
    CheckBoxVy.SetCaption("Tnące V");
    RadioButtonVy.SetCaption("Wg V");
    CheckBoxMz.SetCaption("Zginanie M");
    RadioButtonMz.SetCaption("Wg M");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxVz, &CheckBoxT, &CheckBoxMy, &RadioButtonVz,
                                                             &RadioButtonT, &RadioButtonMy})
      c->SetVisible(false);
  } else if (t == TypModeluZadania::Plyta) {
    CheckBoxVz.SetCaption("Tnące V");
    RadioButtonVz.SetCaption("Wg V");
    CheckBoxMy.SetCaption("Zginanie M");
    RadioButtonMy.SetCaption("Wg M");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&CheckBoxN, &CheckBoxVy, &CheckBoxMz, &RadioButtonN, &RadioButtonVy,
                                             &RadioButtonMz})
      c->SetVisible(false);
  }
  ButtonOK.SetFocus();
}

void TFormSilyBelki::RadioButtonWarClick() {
  ComboBoxWar.SetVisible(true);
  if (ComboBoxWar.ItemIndex() < 0 && ComboBoxWar.Items().Count() > 0) ComboBoxWar.SetItemIndex(0);
  ComboBoxObw.SetVisible(false);
  SpeedButtonObw.SetVisible(false);
  GroupBoxObw.SetVisible(false);
  // Only an added variant has components to list.
  SpeedButtonWar.SetVisible(w_.BiezacyWariant > w_.LiczbaBazowych());
}

void TFormSilyBelki::RadioButtonObwClick() {
  ComboBoxWar.SetVisible(false);
  SpeedButtonWar.SetVisible(false);
  ComboBoxObw.SetVisible(true);
  SpeedButtonObw.SetVisible(true);
  GroupBoxObw.SetVisible(true);
}

void TFormSilyBelki::ComboBoxWarChange() {
  SpeedButtonWar.SetVisible(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  ButtonOK.SetFocus();
}

void TFormSilyBelki::SpeedButtonWarClick() {
  // The components of the variant chosen in the box, that variant shown for
  // the time of the list.
  Wyniki& w = w_;
  const std::int32_t v = ComboBoxWar.ItemIndex() + 1;
  if (v <= w.LiczbaBazowych() || v > w.LiczbaWariantow()) return;
  const std::int32_t byl = w.BiezacyWariant;
  w.BiezacyWariant = v;
  if (ListaSkladowychWariantu) ListaSkladowychWariantu(v);
  w.BiezacyWariant = byl;
  ButtonOK.SetFocus();
}

void TFormSilyBelki::SpeedButtonObwClick() {
  Wyniki& w = w_;
  // Analysis kinds 2 and up list the PN-B attributes whatever the rule.
  const int regula = ComboBoxObw.ItemIndex() < 0 ? 0 : ComboBoxObw.ItemIndex();
  if (w.NaglowekZadania.RodzajObliczen >= 2 || regula >= 2) {
    (void)ListaAtrybutowPNB(w, false);  // the list's modal result is not needed
  } else if (regula == 0) {
    CzytajMnoznikiEN(w);
    (void)ListaAtrybutowPNEN(w, false);  // the list's modal result is not needed
  } else if (!w.Plik("DEN", 1).Istnieje()) {
    Komunikat(w_, KomunikatUwaga, "Nie ma definicji kombinacji wg PN-EN");
  } else if (ListaKombinacjiEN) {
    ListaKombinacjiEN();
  }
  ButtonOK.SetFocus();
}

void TFormSilyBelki::CheckBoxGrubosciClick() {
  opcje_.Bajty[2] = CheckBoxGrubosci.Checked() ? 1 : 0;
  if (PokazGrubosci) PokazGrubosci();
  ButtonOK.SetFocus();
}

void TFormSilyBelki::ZapiszOpcjeSilWBelce() {
  const TypModeluZadania t = w_.TypModelu();
  opcje_.Skladowe.assign(7, 0);
  for (int i = 0; i < 6; ++i) {
    // A component the model type does not draw stays off.
    const ui::CheckBox* c = Skladowe()[static_cast<std::size_t>(i)];
    opcje_.Skladowe[static_cast<std::size_t>(i)] = c->Visible() && c->Checked() ? 1 : 0;
  }
  auto& o = opcje_.Bajty;
  o[0] = RadioButtonProsta.Checked() ? 1 : 0;
  o[1] = RadioButtonLukowa.Checked() ? 1 : 0;
  o[2] = CheckBoxGrubosci.Visible() && CheckBoxGrubosci.Checked() ? 1 : 0;
  o[4] = 2;
  for (int i = 0; i < 6; ++i)
    if (Pasma()[static_cast<std::size_t>(i)]->Checked()) o[4] = static_cast<std::uint8_t>(2 * (i + 1));
  o[5] = 0;
  for (int i = 1; i <= 6; ++i)
    if (Wiodace()[static_cast<std::size_t>(i)]->Checked()) o[5] = static_cast<std::uint8_t>(KodWiodacej(t, i));
  Charakterystyczne = RadioButtonChar.Checked();
}

void TFormSilyBelki::ButtonOKClick() {
  if (RadioButtonObw.Checked() && RadioButtonObw.Visible()) {
    Wariant = 0;
    RegulaObwiedni = ComboBoxObw.ItemIndex() < 0 ? 0 : ComboBoxObw.ItemIndex();
  } else {
    Wariant = ComboBoxWar.ItemIndex() < 0 ? 1 : ComboBoxWar.ItemIndex() + 1;
  }
  ZapiszOpcjeSilWBelce();
  opcje_.Bajty[3] = 0;
  SetModalResult(ui::mrOk);
}

void TFormSilyBelki::SpeedButtonOstatnieClick() {
  if (RadioButtonObw.Checked() && RadioButtonObw.Visible()) {
    Wariant = 0;
    RegulaObwiedni = ComboBoxObw.ItemIndex() < 0 ? 0 : ComboBoxObw.ItemIndex();
  } else {
    Wariant = ComboBoxWar.ItemIndex() < 0 ? 1 : ComboBoxWar.ItemIndex() + 1;
  }
  ZapiszOpcjeSilWBelce();
  opcje_.Bajty[3] = 1;
  SetModalResult(ui::mrOk);
}

namespace {

// The dialog of a shell's strip with three variants, the envelope shown.
struct StanSilBelki {
  Wyniki w;
  TOpcjeSilWBelce opcje;
};

const ui::FormRegistration kRejestracjaSilBelki{"Varnel6", "TFormSilyBelki", [] {
  return ui::MakeSample<StanSilBelki>([](StanSilBelki& s) {
    s.w.NaglowekZadania.TypModelu = TypModeluZadania::Powloka;
    s.w.Sufler.PokazSuflera = false;
    auto f = std::make_unique<TFormSilyBelki>(s.w, s.opcje, true, 0, true, false);
    f->LiczbaGrubosci = 2;
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
