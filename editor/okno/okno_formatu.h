#pragma once
// The number-format dialog "Format liczb dziesiętnych i liczba minimalna"
// (TFormFormat): fixed or variable decimals of the sketch's numbers (or of
// the sums of forces), the decimal sign and the zero threshold given by its
// exponent. "OK" stores them in the general record and the settings.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::edytor {

struct Edytor;

class TFormFormat : public ui::Form {
 public:
  ui::GroupBox GroupBoxFormat{this, "GroupBoxFormat"};
  ui::Label LabelFormat{&GroupBoxFormat, "LabelFormat"};
  ui::RadioButton RadioButtonSt{&GroupBoxFormat, "RadioButtonSt"};
  ui::RadioButton RadioButtonZm{&GroupBoxFormat, "RadioButtonZm"};
  ui::GroupBox GroupBoxMiejsc{this, "GroupBoxMiejsc"};
  ui::Label LabelMiejsc{&GroupBoxMiejsc, "LabelMiejsc"};
  ui::ComboBox ComboBoxMiejsc{&GroupBoxMiejsc, "ComboBoxMiejsc"};
  ui::GroupBox GroupBoxZnak{this, "GroupBoxZnak"};
  ui::Label LabelZnak{&GroupBoxZnak, "LabelZnak"};
  ui::RadioButton RadioButtonKr{&GroupBoxZnak, "RadioButtonKr"};
  ui::RadioButton RadioButtonPr{&GroupBoxZnak, "RadioButtonPr"};
  ui::GroupBox GroupBoxZero{this, "GroupBoxZero"};
  ui::Label Label10{&GroupBoxZero, "Label10"};
  ui::Label LabelZero{&GroupBoxZero, "LabelZero"};
  ui::Edit EditZero{&GroupBoxZero, "EditZero"};
  ui::UpDown UpDownZero{&GroupBoxZero, "UpDownZero"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // sumy: the format of the sums of forces (byte 405) instead of the
  // sketch's (byte 406). Skroty: the main window's key handler for the keys
  // typed on "OK".
  TFormFormat(Edytor& e, bool sumy, std::function<void(char32_t&)> skroty);

 private:
  void FormActivate();
  void ButtonOKClick();
  std::int8_t& Miejsca();
  Edytor& e_;
  bool sumy_;
};

// The exponent the field shows for a zero threshold: the count of tenfold
// steps that bring it to 1 or above (0 is taken as 1e-6).
int WykladnikZera(float prog);
// The threshold of an exponent e: 1 divided by 10 |e| - 1 times, each
// quotient rounded to a single-precision real (just below 10^-(|e|-1)).
float ProgZera(int wykladnik);

}  // namespace qd6::edytor
