#pragma once
// The number-format dialog "Format liczb dziesiętnych i liczba minimalna"
// (TFormFormat) that the editor and the results program share: fixed or
// variable decimals of one decimals byte of the task header, the decimal
// sign and the zero threshold given by its exponent. Each program names the
// byte it edits and writes the header after "OK".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/naglowek_zadania.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6 {

class TFormFormatLiczb : public ui::Form {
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

  // `miejsca` picks the decimals byte of `h` the dialog edits. "OK" stores
  // it, the threshold (byte 444) and the decimal sign (in `kropka` and the
  // setting "Kropka"), then calls `zapisz`, which copies the header into
  // the program's number settings and writes the header. `liczba` reads a
  // field by the program's number settings.
  TFormFormatLiczb(TNaglowekZadania& h, std::function<std::int8_t&()> miejsca, bool& kropka,
                   std::function<double(std::string_view)> liczba, std::function<void()> zapisz);

  void FormActivate();
  void ButtonOKClick();

 protected:
  TNaglowekZadania& h_;
  std::function<std::int8_t&()> miejsca_;
  bool& kropka_;
  std::function<double(std::string_view)> liczba_;
  std::function<void()> zapisz_;

 private:
  int Wykladnik(const std::string& tekst) const;
};

// The exponent the field shows for a zero threshold: the count of tenfold
// steps that bring it to 1 or above (0 is taken as 1e-6).
int WykladnikZera(float prog);
// The threshold of an exponent e: 1 divided by 10 |e| - 1 times, each
// quotient rounded to a single-precision real (just below 10^-(|e|-1)).
float ProgZera(int wykladnik);

}  // namespace qd6
