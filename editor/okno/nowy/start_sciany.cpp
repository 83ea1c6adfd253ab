#include "editor/okno/nowy/start_sciany.h"

#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

const char* kKluczTarczy = "SOFTWARE\\QD6\\Setup\\PLANE";

}  // namespace

TFormStartTarczy::TFormStartTarczy(Edytor& e)
    : TFormStartObszaru(e, "TFormStartTarczy",
                        {"RadioButtonRB", "RadioButtonCz", "RadioButtonTk", "RadioButtonLuk", "RadioButtonKolo",
                         "RadioButtonElipsa", "RadioButtonDysk"},
                        kKluczTarczy) {
  SetCaption("Tarcza (PSN)");
  LabelPr.SetCaption("Promień");
  EditR.SetText("0,0 m");
  EditR.SetHint("Wstępna grubość modelu");
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelPr), static_cast<ui::Control*>(&EditR),
                         static_cast<ui::Control*>(&UpDownR)})
    c->SetVisible(false);
  CheckBoxPSO.SetCaption("Płaski Stan Odkształcenia");
  CheckBoxOS.SetCaption("Osiowa Symetria");
  CheckBoxOS.SetHint("Model Osiowo-Symetryczny");
  for (ui::RadioButton* r : {&RadioCzworokat, &RadioTrojkat, &RadioLuk, &RadioKolo, &RadioElipsa}) r->SetVisible(false);
  CheckBoxPSO.SetVisible(false);
  CheckBoxOS.SetVisible(false);
  RadioProsty.SetChecked(true);
  EditX.SetText("9 m");
  EditY.SetText("3 m");
  EditKat.SetText("90 st");
  ComboBoxPodz.Items().Clear();
  for (const char* n : {"8", "16", "32", "64", "128", "256", "512"}) ComboBoxPodz.Items().Add(n);
  ComboBoxPodz.SetItemIndex(3);
  CheckBoxPSO.OnClick = [this](ui::Component*) { Odksztalcenie(); };
  CheckBoxOS.OnClick = [this](ui::Component*) { Symetria(); };
  EditR.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(EditR, k, false, false, " m"); };
  UpDownR.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditR, b, 0.1, 0, " m", 4); };
  HasloStartowe = "Tarcza";
  DodajPorade(CheckBoxOS, "SpeedButtonOS", [] { return std::string("Osiowa symetria"); });
  DodajPorade(CheckBoxPSO, "SpeedButtonPSO", [] { return std::string("Płaski Stan Odkształcenia"); });
  // The thickness field holds the least radius of an axisymmetric model.
  ZmienPorade(EditGr, [this] { return std::string(CheckBoxOS.Checked() ? "Promień minimalny" : "Grubość tarczy"); });
  // The least radius in the thickness's place; axisymmetry and plane
  // strain under the regions.
  Opisz({.Grubosci = {&LabelPr, ui::Spin(EditR, UpDownR, 7), ui::Empty()},
         .Pod = {ui::Row{ZPorada(CheckBoxOS), ZPorada(CheckBoxPSO)}}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormStartTarczy::FormActivate() {
  PokazPorady();
  if (!PierwszaAktywacja()) return;
  std::string notka;
  CzytajTekstRejestru(kKluczTarczy, "Notka", notka);
  CheckBoxNotka.SetChecked(notka > "0");
  PoradaStartowa(e_, "Tarcza");
  std::string beton;
  CzytajTekstRejestru(kKluczTarczy, "Beton", beton);
  int n = beton.empty() ? 3 : static_cast<int>(TekstNaLiczbe(e_.Liczby, beton));
  if (n < 1 || n > 14) n = 3;
  ComboBoxBeton.SetItemIndex(n - 1);
  e_.Beton.BetonWgEN = true;
  ButtonOK.SetFocus();
}

void TFormStartTarczy::ZakresOpcji() {
  TFormStartObszaru::ZakresOpcji();
  CheckBoxPSO.SetVisible(SpeedButtonMax.Down());
  CheckBoxOS.SetVisible(SpeedButtonMax.Down());
}

void TFormStartTarczy::WybierzTypKola(int typ) {
  PokazWiersz(Label1, EditdX, UpDowndX, typ != 0);
  PokazWiersz(Label2, EditdY, UpDowndY, typ != 1);
  ComboBoxPodz.SetVisible(typ == 1);
  const bool katSrodkowy = typ >= 2;
  ComboBoxKat.SetVisible(!katSrodkowy);
  EditKat.SetVisible(katSrodkowy);
  UpDownKat.SetVisible(katSrodkowy);
  if (typ == 0) EditdY.SetText("36");
  if (typ == 1) EditdX.SetText("10"), ComboBoxPodz.SetItemIndex(3);
  if (katSrodkowy) EditdX.SetText("10"), EditdY.SetText("10"), EditKat.SetText("60°");
}

void TFormStartTarczy::Odksztalcenie() {
  if (CheckBoxPSO.Checked()) {
    if (CheckBoxOS.Checked()) CheckBoxOS.SetChecked(false);
    SetCaption("Tarcza (PSO)");
    EditGr.SetText("1,0 m");
    EditGr.SetReadOnly(true);
    EditGr.SetColor(ui::clYellow);
    UpDownGr.SetVisible(false);
  } else {
    SetCaption("Tarcza (PSN)");
    EditGr.SetReadOnly(false);
    EditGr.SetColor(ui::clWindow);
    EditGr.SetText(Stal() ? "0,01 m" : "0,25 m");
    UpDownGr.SetVisible(true);
  }
}

void TFormStartTarczy::Symetria() {
  const bool os = CheckBoxOS.Checked();
  if (os && CheckBoxPSO.Checked()) CheckBoxPSO.SetChecked(false);
  SetCaption(os ? "Osiowa Symetria" : "Tarcza (PSN)");
  if (Obszar() != KodObszaru::Lukowy && Obszar() != KodObszaru::Kolowy) {
    Label1.SetCaption(os ? "Promieniowo" : "Poziomo X");
    Label2.SetCaption(os ? "Poosiowo" : "Pionowo Y");
  }
  PokazWiersz(LabelGr, EditGr, UpDownGr, !os);
  PokazWiersz(LabelPr, EditR, UpDownR, os);
}

bool TFormStartTarczy::ZatwierdzWlasne() {
  TNaglowekZadania& h = e_.Naglowek();
  h.TarczaPSO = CheckBoxPSO.Checked() ? 1 : 0;
  h.Temat.Ustaw(CheckBoxOS.Checked() ? "Osiowa symetria" : CheckBoxPSO.Checked() ? "Tarcza PSO" : "Tarcza PSN");
  const bool podzialy = Podzialy();
  const double dx = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdX.Text()), dy = podzialy ? 0.3 : TekstNaLiczbe(e_.Liczby, EditdY.Text());
  h.OczkoX = static_cast<float>(dx);
  h.OczkoY = static_cast<float>(dy);
  h.Odchylka = OdchylkaWyboru(e_, dx, dy);
  if (CheckBoxOS.Checked()) h.TypModelu = 7;
  h.PlaszczyznaCAD = 3;  // the wall is drawn in XY
  static_cast<void>(ZapiszTekstRejestru(kKluczTarczy, "Beton", std::to_string(KlasaBetonu())));  // a setting: a failed write keeps the stored one
  return true;
}

// ------------------------------------------------------------- the command

bool TFormDane::NowyModelTarczy(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  Druciany.SetChecked(true);
  TFormStartTarczy d(e);
  const bool zrobiony = StartObszaru(e, *this, d, [&](WyborObszaru& w) {
    h.RzutPlaski = 3;
    w = d.Wybor(h);
    return true;
  });
  if (zrobiony) UstawKierunekWidoku(e_, false, 3);
  return zrobiony;
}

namespace {

// The full range of options ("M" down): every region kind, plane strain and
// axisymmetry with their "?".
const ui::FormRegistration kRejestracjaStartuTarczy{"Tobrin6", "TFormStartTarczy", [] { return ProbkaStartu<TFormStartTarczy>(); }};

}  // namespace

}  // namespace qd6::edytor
