#pragma once
// "Dane do ścinania": whether the bottom bars carried to the supports are
// at least half of the span's, per direction; the shear data of the
// current design set for the shear view of the plate reinforcement.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

class TFormScinanie : public ui::Form {
 public:
  ui::GroupBox GroupBoxDoprowadzone{this, "GroupBoxDoprowadzone"};
  ui::Label Label1{&GroupBoxDoprowadzone, "Label1"};
  ui::CheckBox CheckBoxX{&GroupBoxDoprowadzone, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxDoprowadzone, "CheckBoxY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormScinanie();
  void FormActivate();
  void ButtonOKClick();
};

// Fills the shear data from the current set (fcd, fck, or 0.8 of the
// class number when the set has no fck, and ν = 0.6 (1 − fck/250)), then
// shows the dialog with the result buttons locked; true after its OK.
bool DaneDoScinania();

}  // namespace qd6::wyniki
