#pragma once
// "Promień": a new node typed as a vector of a length and turns about the
// global axes, or of the length of its projection on an axis tilted by the
// two other angles, from (0; 0; 0) or from the last picked point.
#include <optional>

#include "editor/edycja/wektor_promienia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormPromien : public ui::Form {
 public:
  ui::Label LabelR{this, "LabelR"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label Label2{this, "Label2"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::Label LabelPrzyrost{this, "LabelPrzyrost"};
  ui::Label LabelKata{this, "LabelKata"};
  ui::ComboBox ComboBoxKat{this, "ComboBoxKat"};
  ui::Label Label3{this, "Label3"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonX{&GroupBoxOs, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxOs, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxOs, "RadioButtonZ"};
  ui::GroupBox GroupBoxTryb{this, "GroupBoxTryb"};
  ui::RadioButton RadioButtonPr{&GroupBoxTryb, "RadioButtonPr"};
  ui::RadioButton RadioButtonRz{&GroupBoxTryb, "RadioButtonRz"};
  ui::GroupBox GroupBoxDodac{this, "GroupBoxDodac"};
  ui::RadioButton RadioButtonZero{&GroupBoxDodac, "RadioButtonZero"};
  ui::RadioButton RadioButtonOst{&GroupBoxDodac, "RadioButtonOst"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonMin{this, "SpeedButtonMin"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // ostatni: the model point of the last picked point, when there is one.
  TFormPromien(Edytor& e, std::optional<TPunkt3> ostatni);
  // After "OK": the point of the new node.
  TPunkt3 Punkt{};

 private:
  void UstawOs();
  int Os() const;
  void ButtonOKClick();
  Edytor& e_;
  std::optional<TPunkt3> ostatni_;
  double krokKata_ = 10;
};

}  // namespace qd6::edytor
