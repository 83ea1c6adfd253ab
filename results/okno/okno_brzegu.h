#pragma once
// "Narożniki modelu" (TFormBrzeg), opened by Ctrl+B in a shell while the
// model edges are shown: whether the folds where two plane elements meet
// at more than the angle given are drawn with the free edges, the angle
// (typed in degrees, kept in the task header in radians), and "Nie
// pokazuj więcej tego okna", after which Ctrl+B only toggles the edges.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormBrzeg : public ui::Form {
 public:
  ui::GroupBox GroupBoxNaroza{this, "GroupBoxNaroza"};
  ui::CheckBox CheckBoxNar{&GroupBoxNaroza, "CheckBoxNar"};
  ui::Label LabelKat{&GroupBoxNaroza, "LabelKat"};
  ui::Edit EditKat{&GroupBoxNaroza, "EditKat"};
  ui::UpDown UpDownKat{&GroupBoxNaroza, "UpDownKat"};
  ui::CheckBox CheckBoxNiePokazuj{this, "CheckBoxNiePokazuj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormBrzeg(Wyniki& w);

 private:
  void ButtonOKClick();
  Wyniki& w_;
};

}  // namespace qd6::wyniki
