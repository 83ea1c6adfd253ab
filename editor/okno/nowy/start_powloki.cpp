#include "editor/okno/nowy/start_powloki.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <numbers>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/komunikaty.h"
#include "editor/cofanie.h"
#include "editor/okno/nowy/dane_skrzyni.h"
#include "editor/okno/nowy/dane_stozka.h"
#include "editor/okno/siatka/dane_kuli.h"
#include "editor/okno/siatka/dane_walca.h"
#include "editor/okno/siatka/drogowy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/siatka/bryly.h"
#include "editor/siatka/obiekty.h"
#include "editor/siatka/siatka.h"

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
  GroupBoxXYZ.SetCaption(" Płaszczyzna ");
  RadioButtonXY.SetCaption("XY");
  RadioButtonXZ.SetCaption("XZ");
  RadioButtonYZ.SetCaption("YZ");
  RadioButtonXY.SetChecked(true);
  for (ui::RadioButton* r : {&RadioButtonXY, &RadioButtonXZ, &RadioButtonYZ})
    r->OnClick = [this](ui::Component*) {
      EtykietyPlaszczyzny();
      ButtonOK.SetFocus();
    };
  SpeedButtonTarcza.SetCaption("Tarcza");
  SpeedButtonTarcza.GetFont().Color = ui::clBlue;
  SpeedButtonTarcza.OnClick = [this](ui::Component*) { Tarcza(!e_.StartTylkoTarcze); };
  SpeedButtonRama.SetCaption("Rama3D");
  SpeedButtonRama.SetHint("Model ramy przestrzennej");
  SpeedButtonRama.OnClick = [this](ui::Component*) {
    if (okno_) {
      okno_->TylkoBelki.SetChecked(true);
      okno_->SpeedButtonElem.SetCaption("Pręty");
    }
    SetModalResult(ui::mrAbort);
  };
  CheckBoxZebra.SetCaption("Powłoki i pręty");
  RadioButtonDr.SetCaption("Drogowy");
  RadioButtonDr.SetVisible(false);
  RadioButtonDr.OnClick = [this](ui::Component*) {
    if (!RadioButtonDr.Checked()) return;
    Drogowy = true;
    Zatwierdz();
    if (GetModalResult() != ui::mrOk) Drogowy = false;
  };
  GroupBox3D.SetCaption(" Obiekty 3D ");
  GroupBox3D.SetVisible(false);
  const struct {
    ui::RadioButton* r;
    const char* opis;
    KodObszaru k;
  } obiekty[] = {{&RadioButtonWal, "Walec", KodObszaru::Walec},
                 {&RadioButtonSto, "Stożek", KodObszaru::Stozek},
                 {&RadioButtonKul, "Kula", KodObszaru::Kula},
                 {&RadioButtonSkr, "Skrzynia", KodObszaru::Skrzynia}};
  for (int i = 0; i < 4; ++i) {
    ui::RadioButton* r = obiekty[i].r;
    r->SetCaption(obiekty[i].opis);
    const KodObszaru k = obiekty[i].k;
    r->OnClick = [this, r, k](ui::Component*) {
      if (r->Checked()) Obiekt3D(k);
    };
  }
  SpeedButtonCAD.SetCaption("CAD");
  Porady();
  // "Drogowy" after the region kinds; the plane with the walls-only and
  // space-frame buttons and the mixed model under the regions; the objects
  // under "M".
  Opisz({.Obszary = {&RadioButtonDr, PoradaPola(RadioButtonDr)},
         .Pod = {ui::Row{ZPorada(ui::Group(GroupBoxXYZ, ui::Row{&RadioButtonXY, &RadioButtonXZ, &RadioButtonYZ}), GroupBoxXYZ),
                         ui::Column{ui::Row{&SpeedButtonTarcza, ZPorada(SpeedButtonRama)}, ZPorada(CheckBoxZebra)}}},
         .Prawa = {ui::Group(GroupBox3D, ui::Grid(2, {&RadioButtonWal, &RadioButtonSto, &RadioButtonKul, &RadioButtonSkr}))}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

// The shell's hints: its own keywords for the plane, the files, the
// underlay, the material, the thickness, the mixed model and "Rama3D"; the
// "?" of the other region kinds and of "Drogowy" stay hidden.
void TFormStartPowloki::Porady() {
  HasloStartowe = "Obiekt3D";
  auto stale = [](const char* haslo) { return [h = std::string(haslo)] { return h; }; };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioCzworokat, &RadioTrojkat, &RadioLuk, &RadioKolo,
                                                            &RadioElipsa})
    ZmienPorade(*c, stale(""));
  ZmienPorade(RadioPliki, stale("Obiekt z plików"));
  ZmienPorade(SpeedButtonCAD, stale("Podkład DXF 3D"));
  ZmienPorade(GroupBoxMaterial, [this] { return std::string(Stal() ? "Stal w modelu" : "Beton w modelu"); });
  ZmienPorade(EditGr, stale("Grubość powłoki"));
  DodajPorade(GroupBoxXYZ, "SpeedButtonXYZ", stale("Płaszczyzna modelu"));
  PrzyciskPorady(GroupBoxXYZ)->SetHint("Początkowa płaszczyzna");
  DodajPorade(RadioButtonDr, "SpeedButtonDr", stale(""));
  DodajPorade(CheckBoxZebra, "SpeedButtonZebra", stale("Model mieszany"));
  DodajPorade(SpeedButtonRama, "SpeedButtonRama3D", stale("Rama3D jako Obiekt"));
}

void TFormStartPowloki::FormActivate() {
  PokazPorady();
  if (!PierwszaAktywacja()) return;
  std::string notka;
  CzytajTekstRejestru(kKluczPowloki, "Notka", notka);
  CheckBoxNotka.SetChecked(notka > "0");
  PoradaStartowa(e_, "Obiekt3D");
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
  GroupBox3D.SetVisible(!wlacz && SpeedButtonMax.Down() && SpeedButtonCAD.Enabled());
  if (okno_) okno_->SpeedButtonElem.SetCaption(wlacz ? "Tarcze" : "Powłoki");
  PokazPorady();
  ButtonOK.SetFocus();
}

void TFormStartPowloki::ZakresOpcji() {
  TFormStartObszaru::ZakresOpcji();
  RadioButtonDr.SetVisible(SpeedButtonMax.Down() && !e_.StartTylkoTarcze);
  if (!RadioButtonDr.Visible() && RadioButtonDr.Checked()) RadioProsty.SetChecked(true);
  const bool m = SpeedButtonMax.Down();
  GroupBox3D.SetVisible(m && SpeedButtonCAD.Enabled() && !e_.StartTylkoTarcze);
  if (!m) {
    // The groups an object hid come back with "Prosty".
    PokazPolaObszaru(true, true);
    RadioProsty.SetChecked(true);
    for (ui::RadioButton* r : {&RadioButtonWal, &RadioButtonSto, &RadioButtonKul, &RadioButtonSkr})
      r->SetChecked(false);
  }
  // The material again from the family's setting: steel applied, or the
  // concrete list at its fourth class.
  bool stal = false;
  CzytajFlageRejestru(kKluczPowloki, "Mater", stal);
  if (stal) {
    SpeedButtonStal.SetDown(true);
    Material();
  } else {
    ComboBoxBeton.SetItemIndex(3);
  }
}

void TFormStartPowloki::PokazPolaObszaru(bool pokaz, bool zGruboscia) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxXYZ, &GroupBoxObszar, &GroupBoxOczko,
                                                            &GroupBoxKsztalt})
    c->SetVisible(pokaz);
  if (zGruboscia)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGr, &EditGr, &UpDownGr}) c->SetVisible(pokaz);
}

// The underlay: the solids cannot stand on it, the objects, the road slab
// and the space frame are disabled.
void TFormStartPowloki::PodkladPrzyjety() {
  RadioButtonDr.SetEnabled(false);
  for (ui::RadioButton* r : {&RadioButtonWal, &RadioButtonSto, &RadioButtonKul}) r->SetVisible(false);
  GroupBox3D.SetEnabled(false);
  SpeedButtonRama.SetEnabled(false);
}

// An object: the region groups and the thickness hidden, its dialog at the
// generators' place; its OK runs the start's OK at once. After "Skrzynia"
// the thickness field comes back.
void TFormStartPowloki::Obiekt3D(KodObszaru k) {
  PokazPolaObszaru(false, true);
  std::unique_ptr<ui::Form> d;
  switch (k) {
    case KodObszaru::Walec: d = std::make_unique<TFormDaneWalca>(e_); break;
    case KodObszaru::Stozek: d = std::make_unique<TFormDaneStozka>(e_); break;
    case KodObszaru::Kula: d = std::make_unique<TFormDaneKuli>(e_); break;
    default: d = std::make_unique<TFormDaneBoxa>(e_); break;
  }
  if (okno_) {
    d->SetLeft(okno_->PozycjaOkna.X);
    d->SetTop(okno_->PozycjaOkna.Y);
  }
  const int wynik = d->ShowModal();
  if (okno_) okno_->PozycjaOkna = {d->Left(), d->Top()};
  d.reset();
  if (wynik == ui::mrOk) {
    Obiekt = k;
    Zatwierdz();
    if (GetModalResult() != ui::mrOk) Obiekt = KodObszaru::Prosty;
  }
  // Not taken: the object can be chosen again.
  if (Obiekt == KodObszaru::Prosty)
    for (ui::RadioButton* r : {&RadioButtonWal, &RadioButtonSto, &RadioButtonKul, &RadioButtonSkr})
      r->SetChecked(false);
  if (k == KodObszaru::Skrzynia)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGr, &EditGr, &UpDownGr}) c->SetVisible(true);
  PokazPorady();
  ButtonOK.SetFocus();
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
  const double dx = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdX.Text()), dy = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdY.Text());
  h.OczkoX = static_cast<float>(dx);
  h.OczkoY = static_cast<float>(dy);
  h.Odchylka = OdchylkaWyboru(e_, dx, dy);
  h.TylkoTarcza = e_.StartTylkoTarcze ? 1 : 0;
  return true;
}

void TFormStartPowloki::ZapiszWybor(TNaglowekZadania& h) const {
  h.PretyIPowloki = CheckBoxZebra.Checked() ? 1 : 0;
}

// ------------------------------------------------------------- the command

namespace {

// The object of the start: the single material and thickness group of the
// start with the general record, then the object's surface from the
// record its dialog wrote. A surface refused leaves the task empty again.
bool ModelObiektu3D(Edytor& e, const WyborObszaru& w) {
  if (!ZapiszMaterialyStartu(e, w) ||
      !ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{w.Grubosc})))
    return false;
  e.LiczbaGrubosci = 1;
  if (!ZapiszNaglowekZadania(e)) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  bool zrobiony = false;
  switch (w.kod) {
    case KodObszaru::Walec: zrobiony = GenerujWalec(e, e.Obszary.Bryla, e.Obszary.ProfilPobocznicy); break;
    case KodObszaru::Stozek: zrobiony = GenerujStozek(e, e.Obszary.Bryla); break;
    case KodObszaru::Kula: zrobiony = GenerujKule(e, e.Obszary.Bryla); break;
    case KodObszaru::Skrzynia: zrobiony = GenerujSkrzynie(e, e.Obszary.Skrzynia); break;
    default: break;
  }
  if (zrobiony && e.LiczbaPlaskich() > 0) return true;
  if (e.LiczbaPlaskich() == 0) WyczyscSiatke(e);
  static_cast<void>(ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.Usun()));  // its message is shown
  static_cast<void>(ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.Usun()));  // its message is shown
  e.LiczbaMaterialow = e.LiczbaGrubosci = 0;
  return false;
}

}  // namespace

bool TFormDane::NowyModelPowloki(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  Druciany.SetChecked(false);
  TylkoBelki.SetChecked(false);
  TFormStartPowloki d(e, this);
  const bool zrobiony = StartObszaru(e, *this, d, [&](WyborObszaru& w) {
    w = d.Wybor(h);
    w.Plaszczyzna = static_cast<PlaszczyznaObszaru>(d.Plaszczyzna());
    if (d.Obiekt != KodObszaru::Prosty) {
      // An object from its dialog's record: the model's material and the
      // start's thickness first, then the object's generator.
      w.kod = std::exchange(d.Obiekt, KodObszaru::Prosty);
      // Should the surface be refused, the dialog comes back with the
      // object to be chosen again.
      for (ui::RadioButton* r : {&d.RadioButtonWal, &d.RadioButtonSto, &d.RadioButtonKul, &d.RadioButtonSkr})
        r->SetChecked(false);
      h.RzutPlaski = static_cast<std::uint8_t>(d.Plaszczyzna());
      d.ZapiszWybor(h);
      w.Model = [w](Edytor& e) { return ModelObiektu3D(e, w); };
      return true;
    }
    if (d.Drogowy) {
      // The carriageway slab in plan: the model's material and thickness
      // first, for the dialog "Jezdnia" to offer them.
      d.Drogowy = false;
      d.RadioProsty.SetChecked(true);
      h.RzutPlaski = 3;
      d.ZapiszWybor(h);
      w.Model = [this, w](Edytor& e) {
        if (!ZapiszMaterialyStartu(e, w) ||
            !ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{w.Grubosc})))
          return false;
        e.LiczbaGrubosci = 1;
        if (ZapiszNaglowekZadania(e) && NowaJezdnia(e, *this)) return true;
        // "Jezdnia" cancelled: the empty task as it was, the start dialog
        // again.
        static_cast<void>(ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.Usun()));  // its message is shown
        static_cast<void>(ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.Usun()));  // its message is shown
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

namespace {

// The full range of options: "Drogowy" and the objects shown.
const ui::FormRegistration kRejestracjaStartuPowloki{"Tobrin6", "TFormStartPowloki",
                                                     [] { return ProbkaStartu<TFormStartPowloki>(); }};

}  // namespace

}  // namespace qd6::edytor
