#pragma once
// "Własne zbrojenie" (TFormWlasnePreta) of a beam place: the own top bars,
// bottom bars (pieces) or stirrup spacing (cm) given to the place, over its
// whole length or at places picked afterwards. The caption names the kind:
// "Górne", "Dolne" or "Strzemiona".
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWlasnePreta : public ui::Form {
 public:
  ui::Label LabelWlasne{this, "LabelWlasne"};
  ui::Edit EditZad{this, "EditZad"};
  ui::UpDown UpDownZad{this, "UpDownZad"};
  ui::RadioButton RadioButtonAll{this, "RadioButtonAll"};
  ui::RadioButton RadioButtonWybor{this, "RadioButtonWybor"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `rodzaj`: 1 top bars, 2 bottom bars, 3 stirrups; `wartosc` the count or
  // spacing shown first.
  TFormWlasnePreta(Wyniki& w, int rodzaj, int wartosc);
  // After OK: the value given (rounded, never 0) and whether it holds over
  // the whole place.
  int Wartosc() const { return wartosc_; }
  bool NaCalejDlugosci() const { return RadioButtonAll.Checked(); }

 private:
  std::string Jednostka() const { return rodzaj_ == 3 ? " cm" : " szt."; }
  void ButtonOKClick();
  Wyniki& w_;
  int rodzaj_;
  int wartosc_ = 0;
};

}  // namespace qd6::wyniki
