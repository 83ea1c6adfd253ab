#pragma once
// The working-area dialog "Obszar roboczy" (TFormObszar) of the editor and
// the results program: the part of the sketch's width or height that a
// fitted model fills, in percent, and the switch "Dla wszystkich" that makes
// it the default of the model family. The caller fills the edit, shows the
// dialog and reads the edit back after "OK".
#include <functional>

#include "ui/canvas.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

class TFormObszar : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditObszar{this, "EditObszar"};
  ui::UpDown UpDown1{this, "UpDown1"};
  ui::CheckBox CheckBoxWszystkie{this, "CheckBoxWszystkie"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The main window's key handler: the keys typed on "OK" other than
  // Backspace go there.
  std::function<void(char32_t& klawisz)> Skroty;
  // The advice of the dialog: "?" and Backspace on "OK".
  std::function<void()> Porada;
  TFormObszar();
};

// The present work area drawn under the dialog: a dotted silver frame of
// the part f of the sketch's width w and height h, centred.
void RysujObszarRoboczy(ui::Canvas& c, int w, int h, double f);

}  // namespace qd6
