#pragma once
// "Obciążenie ciągłe": how the variable continuous loads take their value
// along a load's relative place r. "Stary sposób": p1 + p2·r; "Nowy
// sposób": p1 + (p2 − p1)·r. A click on either choice rewrites .TYC at
// once; "OK" and "Anuluj" only close the dialog.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormStareNowe : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::RadioButton RadioButtonStary{this, "RadioButtonStary"};
  ui::RadioButton RadioButtonNowy{this, "RadioButtonNowy"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `zmieniono` runs after each rewrite (the sketch and the load sums);
  // `klawisz` takes the keys typed on "OK" other than Backspace.
  TFormStareNowe(Edytor& e, std::function<void()> zmieniono, std::function<void(ui::KeyChar&)> klawisz);

 private:
  Edytor& e_;
  std::function<void()> zmieniono_;
  void Wybrano(bool stary);
};

// Sets the way of computing of the variable continuous-load types: those
// the case opener listed, or else every weight type (kind 1) with a p2 other
// than 0, get p4 = 2 (`stary`) or 1; .TYC is written whole in its order
// and the model is marked changed. False when .TYC cannot be read or
// written (nothing changed).
bool UstawSposobZmiennych(Edytor& e, bool stary);

// "Zamień obc.ciągłe ": every continuous-load type with a p2 other than 0
// becomes constant (p2 = 0, p4 = 2, so its pressure is p1 everywhere), and
// the pressures of .CIS of those types get the parameter 1; the other
// pressures keep theirs. A missing .CIS leaves the types changed all the
// same. The model is marked changed. False when a file cannot be read or
// written.
[[nodiscard]] bool ZamienZmienneNaStale(Edytor& e);

}  // namespace qd6::edytor
