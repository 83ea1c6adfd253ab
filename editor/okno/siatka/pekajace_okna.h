#pragma once
// "Pękające" of the plane-element menu of walls and axisymmetric models:
// the cracking elements shown, given by the dialog "Elementy pękające"
// (TFormPekaj: the stress condition and its limit) and a pick, removed,
// read out and their read-outs shown.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The condition chosen last in this run and its limit (MPa); 0: none yet.
struct TWarunekPekania {
  std::uint8_t Warunek = 0;
  double Granica = 0;
};

class TFormPekaj : public ui::Form {
 public:
  ui::GroupBox GroupBoxWarunek{this, "GroupBoxWarunek"};
  ui::RadioButton RadioButtonSx{&GroupBoxWarunek, "RadioButtonSx"};
  ui::RadioButton RadioButtonSy{&GroupBoxWarunek, "RadioButtonSy"};
  ui::RadioButton RadioButtonTxy{&GroupBoxWarunek, "RadioButtonTxy"};
  ui::RadioButton RadioButtonS1{&GroupBoxWarunek, "RadioButtonS1"};
  ui::RadioButton RadioButtonS2{&GroupBoxWarunek, "RadioButtonS2"};
  ui::RadioButton RadioButtonTmax{&GroupBoxWarunek, "RadioButtonTmax"};
  ui::RadioButton RadioButtonRed{&GroupBoxWarunek, "RadioButtonRed"};
  ui::ComboBox ComboBoxHipoteza{&GroupBoxWarunek, "ComboBoxHipoteza"};
  ui::GroupBox GroupBoxGranice{this, "GroupBoxGranice"};
  ui::RadioButton RadioButtonWieksze{&GroupBoxGranice, "RadioButtonWieksze"};
  ui::Edit EditWieksze{&GroupBoxGranice, "EditWieksze"};
  ui::UpDown UpDownWieksze{&GroupBoxGranice, "UpDownWieksze"};
  ui::RadioButton RadioButtonMniejsze{&GroupBoxGranice, "RadioButtonMniejsze"};
  ui::Edit EditMniejsze{&GroupBoxGranice, "EditMniejsze"};
  ui::UpDown UpDownMniejsze{&GroupBoxGranice, "UpDownMniejsze"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  TFormPekaj(Edytor& e, TWarunekPekania& w);

 private:
  TWarunekPekania& w_;
  // The limit pair of the direction: its field and arrows enabled, the
  // other's not.
  void Kierunek(bool wieksze);
  void Otworz(Edytor& e);
};

// A live element marked cracking: its mark byte not a whole hundred (the
// hundreds digit is the plane-strain mark).
bool Pekajacy(const TElementPlaski& el);

// The picked elements made cracking under the condition (a plane-strain
// element keeps its hundreds digit) or, with `zadaj` false, cleared; the
// header's count of cracking live elements, the model-changed mark.
void UstawElementyPekajace(Edytor& e, const std::vector<std::int32_t>& elementy, bool zadaj, const TWarunekPekania& w);

class PekajaceOkna {
 public:
  PekajaceOkna(Edytor& e, TFormDane& okno);
  ui::MenuItem Pekajace;
  ui::MenuItem PokazPek;
  ui::MenuItem ZadajPek;
  ui::MenuItem UsunPek;
  ui::MenuItem OdczytPek;
  ui::MenuItem PokazOdczytyPek;
  // The items the model offers now (`M`: the full option range).
  void Widocznosc(bool M);

 private:
  Edytor& e_;
  TFormDane& okno_;
  TWarunekPekania warunek_;
  void Pokaz(bool pokaz);
  // Only cracking elements may be picked.
  void TylkoPekajace();
  void ZapiszElementy();
};

}  // namespace qd6::edytor
