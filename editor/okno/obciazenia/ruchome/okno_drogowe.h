#pragma once
// "Obciążenie drogowe": a standard road vehicle for the moving-load
// generator (type K or S in a load class A..E, a special vehicle of class
// 100 or 150, or trams) filled into the definition on OK.
#include "editor/okno/obciazenia/ruchome/okno_pojazdu.h"

namespace qd6::edytor {

class TFormDrogowe : public TFormPojazdu {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonK{&GroupBox1, "RadioButtonK"};
  ui::RadioButton RadioButtonS{&GroupBox1, "RadioButtonS"};
  ui::RadioButton RadioButton100{&GroupBox1, "RadioButton100"};
  ui::RadioButton RadioButton150{&GroupBox1, "RadioButton150"};
  ui::RadioButton RadioButtonTr{&GroupBox1, "RadioButtonTr"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonA{&GroupBox2, "RadioButtonA"};
  ui::RadioButton RadioButtonB{&GroupBox2, "RadioButtonB"};
  ui::RadioButton RadioButtonC{&GroupBox2, "RadioButtonC"};
  ui::RadioButton RadioButtonD{&GroupBox2, "RadioButtonD"};
  ui::RadioButton RadioButtonE{&GroupBox2, "RadioButtonE"};
  ui::CheckBox CheckBoxTenSam{this, "CheckBoxTenSam"};

  // `d` is the definition held in memory: shown when the task has a .DRU
  // file (`zPliku`), and on OK replaced by the new vehicle.
  TFormDrogowe(Edytor& e, TObcDrogowe& d, bool zPliku);

 private:
  void RadioButtonKClick();
  void ButtonOKClick();
  TObcDrogowe& d_;
};

}  // namespace qd6::edytor
