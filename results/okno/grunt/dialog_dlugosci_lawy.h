#pragma once
// "Ława" (TFormDlLawy) of the strip-footing hand-off: the picked length of
// the strip and the length to add to it (m), which OK keeps in
// DlugoscDodatkowaLawy for this and the next strips.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormDlLawy : public ui::Form {
 public:
  ui::Label LabelDl{this, "LabelDl"};
  ui::Label LabelDodaj{this, "LabelDodaj"};
  ui::Edit EditDl{this, "EditDl"};
  ui::UpDown UpDownDl{this, "UpDownDl"};
  ui::SpeedButton SpeedButtonZero{this, "SpeedButtonZero"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // L (m): the length between the two picked points.
  TFormDlLawy(Wyniki& w, double L);

 private:
  // "Z" is offered while the field holds a length other than 0.
  void PokazZero();
  Wyniki& w_;
};

}  // namespace qd6::wyniki
