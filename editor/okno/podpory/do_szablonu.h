#pragma once
// "Do szablonu": what a new support template takes from a model that has
// both single-node supports and wall supports, the columns (taken at once)
// and the walls (picked on the sketch by their start and end).
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

class TFormDoSzablonu : public ui::Form {
 public:
  ui::CheckBox CheckBoxSlupy{this, "CheckBoxSlupy"};
  ui::CheckBox CheckBoxSciany{this, "CheckBoxSciany"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // Both boxes checked; OK closes with OK while one of them is checked,
  // with Abort when neither is.
  TFormDoSzablonu();
};

}  // namespace qd6::edytor
