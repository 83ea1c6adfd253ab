#pragma once
// "Obciążenie kolejowe": the railway load (a locomotive of four axles, the
// class of load with its factor, the uniform wagon load and the span over
// which the wagon load is cut into load cases) filled into the definition.
#include "editor/okno/obciazenia/ruchome/okno_pojazdu.h"

namespace qd6::edytor {

class TFormKolej : public TFormPojazdu {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonP3{&GroupBox1, "RadioButtonP3"};
  ui::RadioButton RadioButtonP2{&GroupBox1, "RadioButtonP2"};
  ui::RadioButton RadioButtonP1{&GroupBox1, "RadioButtonP1"};
  ui::RadioButton RadioButton0{&GroupBox1, "RadioButton0"};
  ui::RadioButton RadioButtonM1{&GroupBox1, "RadioButtonM1"};
  ui::RadioButton RadioButtonM2{&GroupBox1, "RadioButtonM2"};
  ui::RadioButton RadioButtonM3{&GroupBox1, "RadioButtonM3"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label LabelLok{&GroupBox2, "LabelLok"};
  ui::Edit EditLok{&GroupBox2, "EditLok"};
  ui::UpDown UpDownLok{&GroupBox2, "UpDownLok"};
  ui::Label LabelWag{&GroupBox2, "LabelWag"};
  ui::Edit EditWag{&GroupBox2, "EditWag"};
  ui::UpDown UpDownWag{&GroupBox2, "UpDownWag"};
  ui::Label LabelDp{this, "LabelDp"};
  ui::Edit EditDp{this, "EditDp"};
  ui::UpDown UpDownDp{this, "UpDownDp"};

  // `d` is the definition held in memory; with a moving load in the task
  // and its .DRU file (`zPliku`) its vehicle is shown and kept, only the
  // step, the span and the track's shape left to change.
  TFormKolej(Edytor& e, TObcDrogowe& d, bool zPliku);

 private:
  void ButtonOKClick();
  ui::RadioButton* Klasa(int i);
  TObcDrogowe& d_;
};

}  // namespace qd6::edytor
