#include "editor/okno/nowy/start_plyty.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy.h"
#include "editor/okno/nowy/start_obszaru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

const char* kKluczPlytyStartPlyty = "SOFTWARE\\QD6\\Setup\\PLATE";

}  // namespace

TFormStartPlyty::TFormStartPlyty(Edytor& e)
    : TFormStartObszaru(e, "TFormStartPlyty",
                        {"RadioButtonRB", "RadioButtonCz", "RadioButtonTk", "RadioButtonLuk", "RadioButtonKolo",
                         "RadioButtonElipsa", "RadioButtonDysk"},
                        kKluczPlytyStartPlyty) {
  SetCaption("Płyta");
  for (ui::RadioButton* r : {&RadioCzworokat, &RadioTrojkat, &RadioLuk, &RadioKolo, &RadioElipsa}) r->SetVisible(false);
  RadioProsty.SetChecked(true);
  EditX.SetText("3 m");
  EditY.SetText("3 m");
  EditKat.SetText("90 st");
  SpeedButtonStal.SetVisible(false);
  GroupBoxMaterial.SetCaption(" Grubość ");
  LabelGr.SetCaption("Płyty");
  EditGr.SetText("0,2 m");
  EditGc.SetText("0,2 m");
  LabelRed.SetCaption("grubości");
  GroupBoxTyp.SetCaption(" Typ płyty ");
  RadioButtonZwykla.SetCaption("Krzyżowo zbrojona");
  RadioButtonFili.SetCaption("Filigran");
  RadioButtonFund.SetCaption("Fundament");
  RadioButtonZebra.SetCaption("Ortotropowa");
  LabelGx.SetCaption("Grubość X");
  LabelGy.SetCaption("Grubość Y");
  for (ui::Edit* p : {&EditGx, &EditGy}) {
    p->SetReadOnly(true);
    p->SetColor(ui::clYellow);
  }
  RadioButtonZwykla.SetChecked(true);
  RadioButtonFili.SetVisible(false);
  RadioButtonFund.SetVisible(false);
  RadioButtonZebra.SetVisible(false);
  RadioButtonZebra.OnClick = [this](ui::Component*) {
    Ortotropowa();
    PokazPorady();
    ButtonOK.SetFocus();
  };
  for (ui::RadioButton* r : {&RadioButtonZwykla, &RadioButtonFili, &RadioButtonFund})
    r->OnClick = [this](ui::Component*) {
      Rodzaj();
      PokazPorady();
      ButtonOK.SetFocus();
    };
  Rodzaj();
  EditGr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(EditGr, k, false, false, " m"); };
  UpDownGr.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditGr, b, 0.01, 0.01, " m", 4); };
  EditGc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (RodzajPlyty() == 3 && k == '\r') {
      k = 0;
      EditGc.SetText(FormatujLiczbe(e_.Liczby, 1, std::clamp(TekstNaLiczbe(e_.Liczby, EditGc.Text()), 0.1, 0.9)));
      ButtonOK.SetFocus();
      return;
    }
    KlawiszPola(EditGc, k, false, false, " m");
  };
  UpDownGc.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (RodzajPlyty() != 3) {
      Strzalka(EditGc, b, 0.01, 0.01, " m", 4);
      return;
    }
    double v = std::max(0.1, TekstNaLiczbe(e_.Liczby, EditGc.Text()) + (b == ui::btNext ? 0.1 : -0.1));
    if (v > 0.9 + 1e-9) v = 1;
    EditGc.SetText(FormatujLiczbe(e_.Liczby, 1, v));
  };
  // The arc: Enter in the inner radius divides the middle arc into pieces
  // of about 0.3 m.
  EditY.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r' && Obszar() == KodObszaru::Lukowy) {
      if (TekstNaLiczbe(e_.Liczby, EditY.Text()) == 0) EditY.SetText("60");
      const double s = (TekstNaLiczbe(e_.Liczby, EditX.Text()) / 2 + TekstNaLiczbe(e_.Liczby, EditY.Text())) *
                       TekstNaLiczbe(e_.Liczby, EditKat.Text()) * std::numbers::pi / 180 / 0.3;
      EditdY.SetText(std::to_string(static_cast<int>(std::trunc(s)) + 1));
    }
    KlawiszPola(EditY, k, false, Obszar() != KodObszaru::Prosty, " m");
  };
  RadioButtonProf.SetCaption("Do przebicia");
  RadioButtonProf.SetHint("Fragment płyty wokół słupa");
  RadioButtonProf.OnClick = [this](ui::Component*) {
    TFormDoPrzebicia d(e_);
    if (d.ShowModal() != ui::mrOk) {
      RadioProsty.SetChecked(true);
      return;
    }
    e_.Naglowek().OczkoX = e_.Naglowek().OczkoY = 0.1f;
    Przebicie = d.Wymiary;
    DoPrzebicia = true;
    SetModalResult(ui::mrOk);
  };
  Porady();
  // The second thickness (its second label line under it) and the
  // orthotropic plate's read-outs (room only while shown) under the plate's
  // thickness; the plate
  // kinds under the regions; "Do przebicia" after the region kinds.
  const auto pole = [](ui::Edit& p) { return ui::Chars(p, 7); };
  Opisz({.Obszary = {&RadioButtonProf, ui::Empty()},
         .Grubosci = {ui::Item(&LabelGc).Texts({"Prefabrykat", "Redukcja", "Ciężarowa"}), ui::Spin(EditGc, UpDownGc, 7),
                      PoradaPola(EditGc), &LabelRed, ui::Empty(), ui::Empty(), ui::Item(&LabelGx).Collapse(),
                      pole(EditGx).Collapse(), ui::Empty(), ui::Item(&LabelGy).Collapse(), pole(EditGy).Collapse(), ui::Empty()},
         .Pod = {ui::Group(GroupBoxTyp, ui::Grid(3, {ZPorada(RadioButtonZwykla), ZPorada(RadioButtonFili),
                                                     ZPorada(RadioButtonFund), ZPorada(RadioButtonZebra)}))}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

// The hints of the plate kinds and their thicknesses.
void TFormStartPlyty::Porady() {
  HasloStartowe = "Płyta";
  auto stale = [](const char* haslo) { return [h = std::string(haslo)] { return h; }; };
  DodajPorade(RadioButtonZwykla, "SpeedButtonPlZwykla", stale("Płyta izotropowa"));
  DodajPorade(RadioButtonZebra, "SpeedButtonPlZebrowa", stale("Płyta ortotropowa"));
  DodajPorade(RadioButtonFili, "SpeedButtonPlFili", stale("Płyta filigran"));
  DodajPorade(RadioButtonFund, "SpeedButtonPlFund", stale("Płyta fundamentowa"));
  ZmienPorade(EditGr, [this] {
    static const char* hasla[] = {"Grubość płyty", "Grubości/Ortotropowa", "Grubość płyty filigran",
                                  "Płyta fundamentowa"};
    return std::string(hasla[RodzajPlyty()]);
  });
  DodajPorade(
      EditGc, "SpeedButtonGrC",
      [this] {
        const int r = RodzajPlyty();
        return std::string(r == 2 ? "Grubość prefabrykatu" : r == 3 ? "Redukcja sztywności" : "Grubość ciężarowa");
      },
      &UpDownGc);
}

void TFormStartPlyty::FormActivate() {
  PokazPorady();
  if (!PierwszaAktywacja()) return;
  std::string notka;
  CzytajTekstRejestru(kKluczPlytyStartPlyty, "Notka", notka);
  CheckBoxNotka.SetChecked(notka == "1");
  PoradaStartowa(e_, "Płyta");
  std::string beton;
  CzytajTekstRejestru(kKluczPlytyStartPlyty, "Beton", beton);
  int n = beton.empty() ? 3 : static_cast<int>(TekstNaLiczbe(e_.Liczby, beton));
  if (n < 1) n = 3;
  ComboBoxBeton.SetItemIndex(std::min(n, 9) - 1);
  e_.Beton.BetonWgEN = true;
  EditKat.SetText("90°");
  ButtonOK.SetFocus();
}

void TFormStartPlyty::ZakresOpcji() {
  TFormStartObszaru::ZakresOpcji();
  RadioButtonZwykla.SetChecked(true);
  RadioButtonFili.SetVisible(SpeedButtonMax.Down());
  RadioButtonZebra.SetVisible(SpeedButtonMax.Down());
  RadioButtonFund.SetVisible(SpeedButtonMax.Down());
  RadioProsty.SetChecked(true);
}

void TFormStartPlyty::Rodzaj() {
  const int r = RodzajPlyty();
  PokazWiersz(LabelGc, EditGc, UpDownGc, r != 0);
  LabelRed.SetVisible(r == 3);
  // The fields the orthotropic kind turns into read-outs are fields again.
  LabelGr.SetCaption("Płyty");
  for (ui::Edit* p : {&EditGr, &EditGc}) {
    p->SetReadOnly(false);
    p->SetColor(ui::clWindow);
  }
  UpDownGr.SetVisible(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGx, &EditGx, &LabelGy, &EditGy}) c->SetVisible(false);
  EditGr.SetText("0,2 m");
  if (r == 2) LabelGc.SetCaption("Prefabrykat"), EditGc.SetText("0,05 m");
  if (r == 3) LabelGc.SetCaption("Redukcja"), EditGc.SetText("0,7");
}

void TFormStartPlyty::Ortotropowa() {
  TGrubosc& g = e_.Przekroje.AktualnaGrubosc;
  g = TGrubosc{};
  g.T = g.Y = TekstNaLiczbe(e_.Liczby, EditGr.Text());
  g.C = TekstNaLiczbe(e_.Liczby, EditGc.Text());
  TGruboscZebrowana& z = e_.Przekroje.AktualnaGruboscZebrowana;
  z = TGruboscZebrowana{};
  z.WloknaX[0] = z.WloknaX[1] = z.WloknaY[0] = z.WloknaY[1] = 0.1;
  TFormGrZebro d(e_, false);
  if (d.ShowModal() != ui::mrOk) {
    g = TGrubosc{};
    RadioButtonZwykla.SetChecked(true);
    return;
  }
  Rodzaj();
  LabelGr.SetCaption("Kąt żeber");
  EditGr.SetText(FormatujLiczbe(e_.Liczby, -1, z.KatZeber) + "°");
  LabelGc.SetCaption("Ciężarowa");
  EditGc.SetText(FormatujLiczbe(e_.Liczby, -1, g.C) + " m");
  for (ui::Edit* p : {&EditGr, &EditGc}) {
    p->SetReadOnly(true);
    p->SetColor(ui::clYellow);
  }
  UpDownGr.SetVisible(false);
  UpDownGc.SetVisible(false);
  EditGx.SetText(FormatujLiczbe(e_.Liczby, -1, g.T) + " m");
  EditGy.SetText(FormatujLiczbe(e_.Liczby, -1, g.Y) + " m");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGx, &EditGx, &LabelGy, &EditGy}) c->SetVisible(true);
}

void TFormStartPlyty::WybierzObszar(KodObszaru k) {
  TFormStartObszaru::WybierzObszar(k);
  if (k == KodObszaru::Prosty) EditY.SetText(EditX.Text());
  if (k == KodObszaru::Kolowy) EditdX.SetText("10");
}

void TFormStartPlyty::WybierzTypKola(int typ) {
  // Type B holds its radius in the second shape row, labelled "Promień".
  PokazWiersz(Label1, EditdX, UpDowndX, typ != 1);
  PokazWiersz(LabelX, EditX, UpDownX, typ != 1);
  PokazWiersz(LabelY, EditY, UpDownY, typ == 1);
  PokazWiersz(Label2, EditdY, UpDowndY, typ != 2);
  LabelY.SetCaption("Promień");
  if (typ == 1) EditY.SetText(EditX.Text());
  ComboBoxPodz.SetVisible(typ == 2);
  ComboBoxKat.SetVisible(typ != 3);
  EditKat.SetVisible(typ == 3);
  UpDownKat.SetVisible(typ == 3);
  EditdX.SetText("10");
  EditdY.SetText(typ == 0 ? "36" : typ == 1 ? "36" : "10");
  if (typ == 3) EditKat.SetText("90°");
  if (typ == 2) {
    ComboBoxPodz.Items().Clear();
    for (const char* n : {"8", "16", "32", "64", "128", "256", "512"}) ComboBoxPodz.Items().Add(n);
    ComboBoxPodz.SetItemIndex(3);
  }
}

void TFormStartPlyty::WybierzLuk() {
  if (Obszar() == KodObszaru::Kolowy && TypKola() == 2)
    PodzialyObwodu();
  else
    TFormStartObszaru::WybierzLuk();
}

bool TFormStartPlyty::ZatwierdzWlasne() {
  TNaglowekZadania& h = e_.Naglowek();
  static_cast<void>(ZapiszTekstRejestru(kKluczPlytyStartPlyty, "Beton", std::to_string(KlasaBetonu())));  // a setting: a failed write keeps the stored one
  h.Temat.Ustaw("Płyta");
  h.RodzajPlyty = static_cast<std::uint8_t>(RodzajPlyty());
  const bool podzialy = Podzialy();
  const double dx = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdX.Text()), dy = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdY.Text());
  h.OczkoX = static_cast<float>(dx);
  h.OczkoY = static_cast<float>(dy);
  h.Odchylka = OdchylkaWyboru(e_, dx, dy);
  h.RedukcjaSztywnosci =
      RodzajPlyty() == 3 ? static_cast<std::uint8_t>(std::lround(std::clamp(TekstNaLiczbe(e_.Liczby, EditGc.Text()), 0.1, 0.9) * 10))
                         : 0;
  return true;
}

// ------------------------------------------------------------- the command

bool TFormDane::NowyModelPlyty(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  Druciany.SetChecked(true);
  TFormStartPlyty d(e);
  const bool zrobiony = StartObszaru(e, *this, d, [&](WyborObszaru& w) {
    h.RzutPlaski = 3;
    if (d.DoPrzebicia) {
      // The punching fragment: the default concrete, then the model with
      // its thickness records, supports and the thickness colours shown.
      // The dialog comes back on "Prosty" when the sizes are refused.
      d.DoPrzebicia = false;
      d.RadioProsty.SetChecked(true);
      h.Temat.Ustaw("Płyta");
      static_cast<void>(ZapiszTekstRejestru(kKluczPlytyStartPlyty, "Beton", std::to_string(d.KlasaBetonu())));  // a setting: a failed write keeps the stored one
      w.Model = [this, wymiary = d.Przebicie, beton = DomyslnyBeton(e, NormaBetonu::EN, d.KlasaBetonu())](Edytor& e) {
        if (!WymiaryDoPrzebiciaPoprawne(e, wymiary)) return false;
        if (!ZapiszMaterialyStartu(e, std::vector<TMaterial>{beton})) return false;
        if (!ModelDoPrzebicia(e, wymiary)) return false;
        e.Rysunek.PokazGrubosci = true;
        PrzekrojeIGrubosci->PokazGrub.SetChecked(true);
        PokazIkonyPodpor.SetChecked(true);
        return true;
      };
      return true;
    }
    w = d.Wybor(h);
    if (d.RodzajPlyty() == 2) w.Grubosc.Wartosc32 = TekstNaLiczbe(e.Liczby, d.EditGc.Text());
    // The orthotropic plate's group: the record of its dialog, and its rib
    // record as the single record of .GRW.
    if (d.RodzajPlyty() == 1) {
      w.Grubosc = e.Przekroje.AktualnaGrubosc;
      TGruboscZebrowana z = e.Przekroje.AktualnaGruboscZebrowana;
      z.Grupa = 1;
      w.Model = [z, &w](Edytor& e) {
        return UtworzObszarStartowy(e, w) &&
               ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(std::vector<TGruboscZebrowana>{z}));
      };
    }
    return true;
  });
  if (zrobiony) UstawKierunekWidoku(e_, false, 3);
  return zrobiony;
}

namespace {

// The full range of options with the foundation plate: its reduction field
// and its two-line label shown.
const ui::FormRegistration kRejestracjaStartuPlyty{"Tobrin6", "TFormStartPlyty", [] {
  return ProbkaStartu<TFormStartPlyty>([](TFormStartPlyty& f) { f.RadioButtonFund.SetChecked(true); });
}};
// After the orthotropic plate's dialog: the rib angle and the weight
// thickness read-only, the thicknesses about X and Y under them.
const ui::FormRegistration kRejestracjaStartuPlytyOrtotropowej{"Tobrin6", "TFormStartPlyty/ortotropowa", [] {
  return ProbkaStartu<TFormStartPlyty>([](TFormStartPlyty& f) {
    f.LabelGr.SetCaption("Kąt żeber");
    f.LabelGc.SetCaption("Ciężarowa");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.LabelGc, &f.EditGc, &f.LabelGx, &f.EditGx, &f.LabelGy, &f.EditGy})
      c->SetVisible(true);
  });
}};

}  // namespace

}  // namespace qd6::edytor
