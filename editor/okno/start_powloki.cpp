#include "editor/okno/start_powloki.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/komunikaty.h"
#include "editor/okno/drogowy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

const char* kKluczPowloki = "SOFTWARE\\QD6\\Setup\\SHELL";

}  // namespace

TFormStartPowloki::TFormStartPowloki(Edytor& e, TFormDane* okno)
    : TFormStartObszaru(e, "TFormStartPowloki",
                        {"RadioButtonRow", "RadioButtonCzw", "RadioButtonTro", "RadioButtonLuk", "RadioButtonKolo",
                         "RadioButtonEli", "RadioButtonPliki"},
                        kKluczPowloki),
      okno_(okno) {
  SetCaption("Obiekt3D");
  SetClientSize(470, 380);
  RadioKolo.SetHint("Obszar kołowy o podziale typu A");
  for (ui::RadioButton* r : {&RadioCzworokat, &RadioTrojkat, &RadioLuk, &RadioKolo, &RadioElipsa}) r->SetVisible(false);
  RadioProsty.SetChecked(true);
  GroupBoxOczko.SetCaption(" Przeciętne wymiary oczka ");
  Label1.SetCaption("Po osi X");
  Label2.SetCaption("Po osi Y");
  LabelX.SetCaption("Po osi X");
  LabelY.SetCaption("Po osi Y");
  EditX.SetText("3 m");
  EditY.SetText("3 m");
  EditKat.SetText("90 st");
  GroupBoxXYZ.SetBounds(8, 264, 130, 50);
  GroupBoxXYZ.SetCaption(" Płaszczyzna ");
  RadioButtonXY.SetBounds(8, 20, 36, 20);
  RadioButtonXY.SetCaption("XY");
  RadioButtonXZ.SetBounds(46, 20, 36, 20);
  RadioButtonXZ.SetCaption("XZ");
  RadioButtonYZ.SetBounds(84, 20, 36, 20);
  RadioButtonYZ.SetCaption("YZ");
  RadioButtonXY.SetChecked(true);
  for (ui::RadioButton* r : {&RadioButtonXY, &RadioButtonXZ, &RadioButtonYZ})
    r->OnClick = [this](ui::Component*) {
      EtykietyPlaszczyzny();
      ButtonOK.SetFocus();
    };
  SpeedButtonTarcza.SetBounds(146, 296, 70, 25);
  SpeedButtonTarcza.SetCaption("Tarcza");
  SpeedButtonTarcza.GetFont().Color = ui::clBlue;
  SpeedButtonTarcza.OnClick = [this](ui::Component*) { Tarcza(!e_.StartTylkoTarcze); };
  SpeedButtonRama.SetBounds(222, 296, 70, 25);
  SpeedButtonRama.SetCaption("Rama3D");
  SpeedButtonRama.SetHint("Model ramy przestrzennej");
  SpeedButtonRama.OnClick = [this](ui::Component*) {
    if (okno_) {
      okno_->TylkoBelki.SetChecked(true);
      okno_->SpeedButtonElem.SetCaption("Pręty");
    }
    SetModalResult(ui::mrAbort);
  };
  CheckBoxZebra.SetBounds(146, 326, 150, 20);
  CheckBoxZebra.SetCaption("Powłoki i pręty");
  RadioButtonDr.SetBounds(10, 228, 110, 20);
  RadioButtonDr.SetCaption("Drogowy");
  RadioButtonDr.SetVisible(false);
  RadioButtonDr.OnClick = [this](ui::Component*) {
    if (!RadioButtonDr.Checked()) return;
    Drogowy = true;
    Zatwierdz();
    if (GetModalResult() != ui::mrOk) Drogowy = false;
  };
  SpeedButtonAnuluj.SetBounds(300, 346, 75, 28);
  ButtonOK.SetBounds(384, 346, 75, 28);
  SpeedButtonCAD.SetBounds(146, 346, 110, 28);
  SpeedButtonCAD.SetCaption("CAD");
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormStartPowloki::FormActivate() {
  if (!PierwszaAktywacja()) return;
  std::string notka;
  CzytajTekstRejestru(kKluczPowloki, "Notka", notka);
  CheckBoxNotka.SetChecked(notka > "0");
  PoradaStartowa("Obiekt3D");
  EditKat.SetText("90°");
  bool stal = false;
  CzytajFlageRejestru(kKluczPowloki, "Mater", stal);
  SpeedButtonStal.SetDown(stal);
  Material();
  if (e_.StartTylkoTarcze) Tarcza(true);
  ButtonOK.SetFocus();
}

void TFormStartPowloki::Material() {
  TFormStartObszaru::Material();
  if (!Stal()) ComboBoxBeton.SetItemIndex(3);
}

void TFormStartPowloki::Tarcza(bool wlacz) {
  e_.StartTylkoTarcze = wlacz;
  SpeedButtonTarcza.GetFont().Color = wlacz ? ui::clPurple : ui::clBlue;
  RadioButtonXZ.SetChecked(true);
  GroupBoxXYZ.SetEnabled(!wlacz);
  SpeedButtonRama.SetVisible(!wlacz);
  CheckBoxZebra.SetVisible(!wlacz);
  if (wlacz) CheckBoxZebra.SetChecked(false);
  RadioButtonDr.SetVisible(!wlacz && SpeedButtonMax.Down());
  if (okno_) okno_->SpeedButtonElem.SetCaption(wlacz ? "Tarcze" : "Powłoki");
  ButtonOK.SetFocus();
}

void TFormStartPowloki::ZakresOpcji() {
  TFormStartObszaru::ZakresOpcji();
  RadioButtonDr.SetVisible(SpeedButtonMax.Down() && !e_.StartTylkoTarcze);
  if (!RadioButtonDr.Visible() && RadioButtonDr.Checked()) RadioProsty.SetChecked(true);
}

void TFormStartPowloki::EtykietyPlaszczyzny() {
  const KodObszaru k = Obszar();
  if (k != KodObszaru::Prosty && k != KodObszaru::Czworokat && k != KodObszaru::Trojkat) return;
  const int p = Plaszczyzna();
  const char* a = p == 1 ? "Po osi Y" : "Po osi X";
  const char* b = p == 3 ? "Po osi Y" : "Po osi Z";
  Label1.SetCaption(a), LabelX.SetCaption(a);
  Label2.SetCaption(b), LabelY.SetCaption(b);
}

void TFormStartPowloki::WybierzObszar(KodObszaru k) {
  TFormStartObszaru::WybierzObszar(k);
  const bool elipsa = k == KodObszaru::Eliptyczny;
  if (elipsa) RadioButtonXY.SetChecked(true);
  RadioButtonXZ.SetVisible(!elipsa);
  RadioButtonYZ.SetVisible(!elipsa);
  if (k == KodObszaru::Prosty) EditKat.SetText("90°");
  EtykietyPlaszczyzny();
}

void TFormStartPowloki::WybierzTypKola(int typ) {
  static const char* napisy[4] = {" Kołowy typ A", " Kołowy typ B", " Kołowy typ C", " Kołowy typ D"};
  GroupBoxKsztalt.SetCaption(napisy[typ]);
  PokazWiersz(Label1, EditdX, UpDowndX, typ != 1);
  PokazWiersz(Label2, EditdY, UpDowndY, typ != 2);
  ComboBoxPodz.SetVisible(typ == 2);
  ComboBoxKat.SetVisible(typ != 3);
  EditKat.SetVisible(typ == 3);
  UpDownKat.SetVisible(typ == 3);
  EditdX.SetText("10");
  EditdY.SetText(typ == 3 ? "10" : "36");
  if (typ == 3) EditKat.SetText("90°");
  if (typ == 2) WybierzLuk();
}

void TFormStartPowloki::WybierzLuk() {
  if (Obszar() == KodObszaru::Kolowy && TypKola() == 2)
    PodzialyObwodu();
  else
    TFormStartObszaru::WybierzLuk();
}

bool TFormStartPowloki::ZatwierdzWlasne() {
  TNaglowekZadania& h = e_.Naglowek();
  const bool podzialy = Podzialy();
  const double dx = podzialy ? 0.3 : TekstNaLiczbe(EditdX.Text()), dy = podzialy ? 0.3 : TekstNaLiczbe(EditdY.Text());
  h.OczkoX = static_cast<float>(dx);
  h.OczkoY = static_cast<float>(dy);
  h.Odchylka = OdchylkaWyboru(dx, dy);
  h.TylkoTarcza = e_.StartTylkoTarcze ? 1 : 0;
  return true;
}

void TFormStartPowloki::ZapiszWybor(TNaglowekZadania& h) const {
  h.PretyIPowloki = CheckBoxZebra.Checked() ? 1 : 0;
}

// ------------------------------------------------------------- the command

bool TFormDane::NowyModelPowloki(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  Druciany.SetChecked(false);
  TylkoBelki.SetChecked(false);
  TFormStartPowloki d(e, this);
  const bool zrobiony = StartObszaru(StanEdytora(), *this, d, [&](WyborObszaru& w) {
    w = d.Wybor(h);
    w.Plaszczyzna = static_cast<PlaszczyznaObszaru>(d.Plaszczyzna());
    if (d.Drogowy) {
      // The carriageway slab in plan: the model's material and thickness
      // first, for the dialog "Jezdnia" to offer them.
      d.Drogowy = false;
      d.RadioProsty.SetChecked(true);
      h.RzutPlaski = 3;
      d.ZapiszWybor(h);
      w.Model = [this, w](Edytor& e) {
        if (!ZapisUdany(e.Pliki().MAT, e.Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{w.Material})) ||
            !ZapisUdany(e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{w.Grubosc})))
          return false;
        e.LiczbaMaterialow = 1;
        e.LiczbaGrubosci = 1;
        if (ZapiszNaglowekZadania(e) && NowaJezdnia(StanEdytora(), *this)) return true;
        // "Jezdnia" cancelled: the empty task as it was, the start dialog
        // again.
        ZapisUdany(e.Pliki().MAT, e.Pliki().MAT.Usun());
        ZapisUdany(e.Pliki().GRU, e.Pliki().GRU.Usun());
        e.LiczbaMaterialow = e.LiczbaGrubosci = 0;
        return false;
      };
      return true;
    }
    if (w.kod == KodObszaru::Eliptyczny) {
      w.Plaszczyzna = PlaszczyznaObszaru::XY;
      // Equal semi-axes make the circle of the sweep.
      if (w.X == w.Y) {
        w.kod = KodObszaru::Kolowy;
        w.Kolo.TypB = 1;
        w.Kolo.Promien = w.X;
        const double luk = w.X * d.Luk() * std::numbers::pi / 180, oczko = w.dX > 0 ? w.dX : 0.3;
        w.Kolo.PodzialLuku = w.Kolo.PodzialPromienia =
            d.PodzialKola(std::max(4, static_cast<int>(std::min(1e6, std::round(luk / oczko)))));
      }
    }
    h.RzutPlaski = static_cast<std::uint8_t>(d.Plaszczyzna());
    d.ZapiszWybor(h);
    return true;
  });
  if (!zrobiony && PrzerwanyStart && TylkoBelki.Checked()) return NowyModelRamy(e);
  if (zrobiony) {
    UstawKierunekWidoku(e_, false, h.RzutPlaski);
    ZapiszNaglowekZadania(e);
  }
  return zrobiony;
}

// The circumference list where the chosen circle type shows it.
int TFormStartPowloki::ObwodKolaKuli() const {
  return ComboBoxPodz.Visible() ? static_cast<int>(TekstNaLiczbe(ComboBoxPodz.Text())) : Calkowita(EditdY);
}

}  // namespace qd6::edytor
