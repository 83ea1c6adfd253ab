#pragma once
// "Rura..": the pipe dialog "Rura" (TFormRura): the length along the
// contour's normal, its division, the material and thickness of the new
// elements. OK writes the pipe record.
#include "editor/siatka/rura.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormRura : public ui::Form {
 public:
  ui::Label LabelL{this, "LabelL"};
  ui::Edit EditL{this, "EditL"};
  ui::UpDown UpDownL{this, "UpDownL"};
  ui::Label LabelP{this, "LabelP"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last confirmed values, shown when its length is above 0.
  TFormRura(Edytor& e, TParametryRury& p);

 private:
  Edytor& e_;
  TParametryRury& p_;
  void ButtonOKClick();
};

// The thickness number of a fitting dialog's box: in a plate of kind 3 its
// list position; otherwise the first record of exactly the typed value, or
// a record of it alone appended. 0 after the message when .GRU cannot be
// read or written.
std::int32_t GruboscOkuciaZPola(Edytor& e, const ui::ComboBox& gr);

}  // namespace qd6::edytor
