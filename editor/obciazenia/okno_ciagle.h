#pragma once
// The full dialog of continuous loads and pressures ("Obciążenia ciągłe"):
// a description, the start value, and for a value that varies along a
// segment, an arc, from a reference line or from a reference plane its end
// value and the distance over which it goes from start to end. OK stores
// the values in the input state it was given.
#include <string>

#include "editor/obciazenia/zmienne.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormCiagle : public ui::Form {
 public:
  ui::Label Label6{this, "Label6"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelPocz{&GroupBox1, "LabelPocz"};
  ui::Edit EditPocz{&GroupBox1, "EditPocz"};
  ui::UpDown UpDownPocz{&GroupBox1, "UpDownPocz"};
  ui::Label LabelWar{&GroupBox1, "LabelWar"};
  ui::Edit EditWar{&GroupBox1, "EditWar"};
  ui::UpDown UpDownWar{&GroupBox1, "UpDownWar"};
  ui::Label LabelOdl{&GroupBox1, "LabelOdl"};
  ui::Edit EditOdl{&GroupBox1, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBox1, "UpDownOdl"};
  ui::Label Label7{&GroupBox1, "Label7"};
  ui::Label Label8{&GroupBox1, "Label8"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonStale{&GroupBox2, "RadioButtonStale"};
  ui::RadioButton RadioButtonOdc{&GroupBox2, "RadioButtonOdc"};
  ui::RadioButton RadioButtonLuk{&GroupBox2, "RadioButtonLuk"};
  ui::RadioButton RadioButtonLinia{&GroupBox2, "RadioButtonLinia"};
  ui::RadioButton RadioButtonPlaszcz{&GroupBox2, "RadioButtonPlaszcz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // Shows the state's values (a start of 0 offered as -1) and its rule;
  // the rule of a reference plane only in 3-D objects.
  TFormCiagle(const std::string& podpis, obciazenia::StanObcCiaglego& stan, bool obiekt3D);

 private:
  ui::RadioButton& PrzyciskReguly(std::uint8_t regula);
  void UstawRegule(std::uint8_t regula);
  void ButtonOKClick();
  obciazenia::StanObcCiaglego& stan_;
};

}  // namespace qd6::edytor
