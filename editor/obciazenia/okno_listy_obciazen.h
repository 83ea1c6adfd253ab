#pragma once
// "Obciążenia w zadaniu nieliniowym" (TFormListaObc): read-only, the load
// cases of a non-linear task, each with its primary cases and their
// multipliers, the kinds of load it holds and the resultant of each kind.
// The case chosen becomes the current case; no task file changes.
#include <array>
#include <cstdint>
#include <functional>

#include "editor/obciazenia/obciazenia_nieliniowe.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormListaObc : public ui::Form {
 public:
  ui::ComboBox ComboBoxObc{this, "ComboBoxObc"};
  ui::UpDown UpDownObc{this, "UpDownObc"};
  ui::Label Label3{this, "Label3"};
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxCW{&GroupBox1, "CheckBoxCW"};
  ui::CheckBox CheckBoxSs{&GroupBox1, "CheckBoxSs"};
  ui::CheckBox CheckBoxSp{&GroupBox1, "CheckBoxSp"};
  ui::CheckBox CheckBoxSl{&GroupBox1, "CheckBoxSl"};
  ui::CheckBox CheckBoxSc{&GroupBox1, "CheckBoxSc"};
  ui::CheckBox CheckBoxT{&GroupBox1, "CheckBoxT"};
  ui::CheckBox CheckBoxSk{&GroupBox1, "CheckBoxSk"};
  ui::CheckBox CheckBoxMo{&GroupBox1, "CheckBoxMo"};
  ui::CheckBox CheckBoxW{&GroupBox1, "CheckBoxW"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label6{this, "Label6"};
  // The rows of the sums: self weight, point forces, field forces, line
  // loads, continuous loads, the total.
  ui::Label LabelCW{this, "LabelCW"};
  ui::Label LabelSs{this, "LabelSs"};
  ui::Label LabelSp{this, "LabelSp"};
  ui::Label LabelSl{this, "LabelSl"};
  ui::Label LabelSc{this, "LabelSc"};
  ui::Label LabelSuma{this, "LabelSuma"};
  ui::Edit EditCWx{this, "EditCWx"}, EditCWY{this, "EditCWY"}, EditCWZ{this, "EditCWZ"};
  ui::Edit EditSsX{this, "EditSsX"}, EditSsY{this, "EditSsY"}, EditSsZ{this, "EditSsZ"};
  ui::Edit EditSpX{this, "EditSpX"}, EditSpY{this, "EditSpY"}, EditSpZ{this, "EditSpZ"};
  ui::Edit EditSlX{this, "EditSlX"}, EditSlY{this, "EditSlY"}, EditSlZ{this, "EditSlZ"};
  ui::Edit EditScX{this, "EditScX"}, EditScY{this, "EditScY"}, EditScZ{this, "EditScZ"};
  ui::Edit EditSumax{this, "EditSumax"}, EditSumaY{this, "EditSumaY"}, EditSumaZ{this, "EditSumaZ"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormListaObc(Edytor& e);
  // A task of accidental loads: the per-case support changes of the case
  // the arrows or OK leave current are loaded for the drawing.
  std::function<void(std::int32_t)> ZmianyPodpor;
  // The cases listed, the first chosen (or the current case of a task of
  // accidental loads), its summary shown.
  void FormActivate();
  // The summary of the case chosen in the list; it becomes the current case.
  void PokazSumyObciazeniaNieliniowego();

 private:
  Edytor& e_;
  void WczytajZmianyPodpor();
  std::array<std::array<ui::Edit*, 3>, 6> sumy_;
  bool aktywowany_ = false;
};

// The "Obciążenia" button of a read-only task with a .DEF: the dialog at the
// shared position (captioned "Obciążenia w zadaniu iteracyjnym" for
// non-linear statics on a layered subgrade); `pozycja` is stored back.
// `zmianyPodpor` loads a case's support changes (accidental loads).
void PokazObciazeniaNieliniowe(Edytor& e, ui::TPoint& pozycja, std::function<void(std::int32_t)> zmianyPodpor);

}  // namespace qd6::edytor
