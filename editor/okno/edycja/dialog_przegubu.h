#pragma once
// The hinge description dialog: the freedoms a hinge releases, its distance
// from the bar end and the stiffness change of the segment between them.
#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormOpisPrg : public ui::Form {
 public:
  ui::GroupBox GroupBoxPrg{this, "GroupBoxPrg"};
  ui::CheckBox CheckBoxX{&GroupBoxPrg, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxPrg, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBoxPrg, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBoxPrg, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBoxPrg, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBoxPrg, "CheckBoxZz"};
  ui::GroupBox GroupBoxParam{this, "GroupBoxParam"};
  ui::Label LabelOdl{&GroupBoxParam, "LabelOdl"};
  ui::Edit EditOdl{&GroupBoxParam, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBoxParam, "UpDownOdl"};
  ui::Label LabelSzt{&GroupBoxParam, "LabelSzt"};
  ui::Edit EditSzt{&GroupBoxParam, "EditSzt"};
  ui::UpDown UpDownSzt{&GroupBoxParam, "UpDownSzt"};
  ui::CheckBox CheckBoxXYZ{this, "CheckBoxXYZ"};
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // The description of OpisPrzegubu's kind: its freedoms can be chosen
  // for a defined hinge (kind 7) only. "OK" reads the dialog back into
  // OpisPrzegubu after the questions about all or no freedoms released.
  TFormOpisPrg(Edytor& e, const char* naglowek);

 private:
  Edytor& e_;
  // The boxes of y and z (and of the rotations about them) stand for the
  // record's z and y: the EN axis convention.
  bool zamiana_ = false;
  // The box (in the order x, y, z, xx, yy, zz) that stands for a freedom.
  int PoleDla(int swoboda) const;
  ui::CheckBox* Pole(int swoboda);
  void PokazMax();
  void WlaczMnoznik();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
