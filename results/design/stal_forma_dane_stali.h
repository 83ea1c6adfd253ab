#pragma once
// "Właściwości stali": the user-defined steel of the steel dialogs (grade
// "Inna"): its yield and ultimate strength (European code) or its design
// strength (Polish code), hot or cold rolled, and a description. The caller
// fills the fields and reads them after OK.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

class TFormDaneStali : public ui::Form {
 public:
  ui::Label LabelFy{this, "LabelFy"};
  ui::Edit EditFy{this, "EditFy"};
  ui::Label LabelFu{this, "LabelFu"};
  ui::Edit EditFu{this, "EditFu"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::RadioButton RadioButtonGoraco{this, "RadioButtonGoraco"};
  ui::RadioButton RadioButtonZimno{this, "RadioButtonZimno"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormDaneStali();
  void FormShow();
  void ButtonOKClick();
};

}  // namespace qd6::wyniki
