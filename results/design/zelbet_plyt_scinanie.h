#pragma once
// "Dane do ścinania": whether the bottom bars carried to the supports are
// at least half of the span's, per direction; the shear data of the
// current design set for the shear view of the plate reinforcement.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormScinanie : public ui::Form {
 public:
  ui::GroupBox GroupBoxDoprowadzone{this, "GroupBoxDoprowadzone"};
  ui::Label Label1{&GroupBoxDoprowadzone, "Label1"};
  ui::CheckBox CheckBoxX{&GroupBoxDoprowadzone, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxDoprowadzone, "CheckBoxY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormScinanie(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// Fills the shear data from the current set (fcd, fck, or 0.8 of the
// class number when the set has no fck, and ν = 0.6 (1 − fck/250)), then
// shows the dialog with the result buttons locked; true after its OK.
bool DaneDoScinania(Wyniki& w);

}  // namespace qd6::wyniki
