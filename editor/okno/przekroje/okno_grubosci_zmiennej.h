#pragma once
// "Zmienna grubość": the start and end thickness of a variable thickness,
// the number of levels (or one level per value) and the way the elements
// are picked.
#include "editor/przekroje/stan_przekrojow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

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
  // The ways of picking are a group of their own, apart from the two
  // level options.
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonOdcinek{&GroupBoxSposob, "RadioButtonOdcinek"};
  ui::RadioButton RadioButtonLinia{&GroupBoxSposob, "RadioButtonLinia"};
  ui::RadioButton RadioButtonLuk{&GroupBoxSposob, "RadioButtonLuk"};
  ui::RadioButton RadioButtonPlaszczyzna{&GroupBoxSposob, "RadioButtonPlaszczyzna"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // `ostatnia`: h of the last thickness group, the start value when P is 0;
  // `powloka`: a shell model, which offers the reference plane.
  TFormZmiennaGr(Edytor& e, ParametryGruboscZmiennej& p, double ostatnia, bool powloka = false);

 private:
  ParametryGruboscZmiennej& p_;
  void Sposob();
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
