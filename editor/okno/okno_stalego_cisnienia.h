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

namespace qd6::edytor {

struct Edytor;

class TFormStaleCis : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditCis{this, "EditCis"};
  ui::UpDown UpDownCis{this, "UpDownCis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The start value shown: -1 in place of 0.
  TFormStaleCis(Edytor& e, const std::string& podpis, const std::string& etykieta, double wartosc);

  // At OK: the value typed.
  double Wartosc = 0;

 private:
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
