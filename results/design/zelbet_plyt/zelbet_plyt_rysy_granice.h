#pragma once
// "Zarysowanie": the limit crack width of the crack pattern and whether the
// cracks wider and the cracks narrower than it are drawn (the display
// filter of the crack map's largest widths).
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormGranRysy : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditMax{this, "EditMax"};
  ui::UpDown UpDownMax{this, "UpDownMax"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxWieksze{&GroupBox1, "CheckBoxWieksze"};
  ui::CheckBox CheckBoxMniejsze{&GroupBox1, "CheckBoxMniejsze"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormGranRysy(Wyniki& w);
  void FormActivate();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

// "Graniczne..": the dialog at the saved place with the result buttons
// locked; on OK the limit and the two ticks are in force; the picture is
// painted again.
void UstawGraniczneRysy(Wyniki& w);

}  // namespace qd6::wyniki
