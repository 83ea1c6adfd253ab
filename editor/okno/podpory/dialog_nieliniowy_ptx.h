#pragma once
// "Cechy nieliniowe podpór": a one-sided or limited behaviour in one
// translation of the supports given by their stiffnesses (.PTX) at the
// picked nodes: the plus limit and, for a limited support, the minus limit
// in kN. Two zero limits are put right at OK (the minus one becomes
// 100 kN) after a warning.
#include <array>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormNielinPdpTx : public ui::Form {
 public:
  ui::RadioButton RadioButtonJedno{this, "RadioButtonJedno"};
  ui::RadioButton RadioButtonOgran{this, "RadioButtonOgran"};
  ui::GroupBox GroupBoxSkl{this, "GroupBoxSkl"};
  ui::RadioButton RadioButtonX{&GroupBoxSkl, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxSkl, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxSkl, "RadioButtonZ"};
  ui::Label LabelPlus{this, "LabelPlus"};
  ui::Edit EditPlus{this, "EditPlus"};
  ui::UpDown UpDownPlus{this, "UpDownPlus"};
  ui::Label LabelMinus{this, "LabelMinus"};
  ui::Edit EditMinus{this, "EditMinus"};
  ui::UpDown UpDownMinus{this, "UpDownMinus"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // kierunki: the translations X, Y, Z offered; the first of them is
  // checked.
  explicit TFormNielinPdpTx(Edytor& e, const std::array<bool, 3>& kierunki);
  // The checked translation (0 X, 1 Y, 2 Z; -1 none).
  int Kierunek() const;
  double Plus() const;
  double Minus() const;
  bool Ograniczona() const { return RadioButtonOgran.Checked(); }
  Edytor& e_;
};

}  // namespace qd6::edytor
