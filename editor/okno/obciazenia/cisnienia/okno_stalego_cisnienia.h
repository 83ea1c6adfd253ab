#pragma once
// The one-value dialog of a constant continuous load or pressure (kPa) on
// plane elements: its caption and label are the caller's (" Płyta" /
// "Ciągłe" in plates, " Obiekt3D" / " Ciśnienie" in shells), the value is
// read at OK.
#include <string>

#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"
#include "editor/obciazenia/okno_ciagle.h"

namespace qd6::edytor {

struct Edytor;

class TFormStaleCis : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditCis{this, "EditCis"};
  ui::UpDown UpDownCis{this, "UpDownCis"};
  // The z` axes of plane elements (3-D objects only).
  ui::Label LabelZ{this, "LabelZ"};
  ui::CheckBox CheckBoxOsZ{this, "CheckBoxOsZ"};
  // How the window shows pressures (not in axisymmetric models).
  GrupaPokazuCisnien Pokaz{this, "GroupBoxCis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The start value shown: -1 in place of 0.
  TFormStaleCis(Edytor& e, const std::string& podpis, const std::string& etykieta, double wartosc);

  // At OK: the value typed.
  double Wartosc = 0;
  // The window's display of pressures and its keys (before showing).
  void Okno(const PokazCisnienOkna& okno);

 private:
  void ButtonOKClick();
  bool pokaz_ = true;
  Edytor& e_;
};

}  // namespace qd6::edytor
