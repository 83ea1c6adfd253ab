#pragma once
// "Zmienna grubość": the start and end thickness of a variable thickness,
// the number of levels (or one level per value) and the way the elements
// are picked.
#include "editor/przekroje/stan_przekrojow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

class TFormZmiennaGr : public ui::Form {
 public:
  ui::Label LabelGrubosc{this, "LabelGrubosc"};
  ui::Label LabelP{this, "LabelP"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelK{this, "LabelK"};
  ui::Edit EditK{this, "EditK"};
  ui::UpDown UpDownK{this, "UpDownK"};
  ui::RadioButton RadioButtonLiczba{this, "RadioButtonLiczba"};
  ui::Edit EditNg{this, "EditNg"};
  ui::UpDown UpDownNg{this, "UpDownNg"};
  ui::RadioButton RadioButtonWybor{this, "RadioButtonWybor"};
  ui::Label LabelSposob{this, "LabelSposob"};
  ui::RadioButton RadioButtonOdcinek{this, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonLinia{this, "RadioButtonLinia"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // `ostatnia`: h of the last thickness group, the start value when P is 0.
  TFormZmiennaGr(ParametryGruboscZmiennej& p, double ostatnia);

 private:
  ParametryGruboscZmiennej& p_;
  void Sposob();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
