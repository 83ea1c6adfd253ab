#pragma once
// "Wybór wariantu" (TFormWyborWariantu): the in-plane shrinkage and
// temperature stresses of a shell's middle surface taken from the results
// of one variant: the normal in-plane forces of every shown plane element,
// characteristic or scaled by the variant's EN partial factor, stored
// negated and divided by 1000 as the element's σx and σy in .SIP.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyborWariantu : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"};
  ui::ComboBox ComboBoxNrWar{this, "ComboBoxNrWar"};
  ui::RadioButton RadioButtonChar{this, "RadioButtonChar"}, RadioButtonObl{this, "RadioButtonObl"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormWyborWariantu(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

// The dialog at the mouse and 50 pixels lower, shown modally; the modal result.
int PokazWyborWariantuNaprezen(Wyniki& w);

}  // namespace qd6::wyniki
