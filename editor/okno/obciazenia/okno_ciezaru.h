#pragma once
// "Ciężar własny": the gravity vector of the open load case (or, in the
// full option range, its seismic accelerations), the components the model
// type has, a turn of the vertical about an axis, and the weight of the
// lumped masses; and the command of the load panel's "Ciężar" that stores
// the result in the case.
#include <array>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class TFormCW : public ui::Form {
 public:
  ui::Panel PanelCW{this, "PanelCW"};
  ui::Label Label1{&PanelCW, "Label1"};
  ui::Label LabelX{&PanelCW, "LabelX"}, LabelY{&PanelCW, "LabelY"}, LabelZ{&PanelCW, "LabelZ"};
  ui::Edit EditX{&PanelCW, "EditX"}, EditY{&PanelCW, "EditY"}, EditZ{&PanelCW, "EditZ"};
  ui::UpDown UpDownX{&PanelCW, "UpDownX"}, UpDownY{&PanelCW, "UpDownY"}, UpDownZ{&PanelCW, "UpDownZ"};
  ui::Label Label2{&PanelCW, "Label2"};
  ui::Label LabeldX{&PanelCW, "LabeldX"}, LabeldY{&PanelCW, "LabeldY"}, LabeldZ{&PanelCW, "LabeldZ"};
  ui::Edit EditdX{&PanelCW, "EditdX"}, EditdY{&PanelCW, "EditdY"}, EditdZ{&PanelCW, "EditdZ"};
  ui::UpDown UpDowndX{&PanelCW, "UpDowndX"}, UpDowndY{&PanelCW, "UpDowndY"}, UpDowndZ{&PanelCW, "UpDowndZ"};
  ui::Label Label3{&PanelCW, "Label3"};
  ui::ComboBox ComboBoxKrok{&PanelCW, "ComboBoxKrok"};
  ui::CheckBox CheckBoxMS{&PanelCW, "CheckBoxMS"};
  ui::CheckBox CheckBoxDyn{&PanelCW, "CheckBoxDyn"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // pelnyZakres: the main window's "M" is down ("Obciążenia sejsmiczne"
  // offered).
  TFormCW(Edytor& e, bool pelnyZakres);

  // The three components typed (at OK).
  std::array<float, 3> Wektor{};

 private:
  void PokazSkladowe();
  void Obrot(int os, double stopnie);
  void ButtonOKClick();
  Edytor& e_;
  bool sejsmiczny_ = false;
};

// "Ciężar" of the load panel: the dialog at the dialog place; OK stores the
// vector, the seismic and lumped-mass flags in the open case and names an
// unnamed one; "Usuń"/"Anuluj" clears the vector. A plate whose first
// element faces the other way than the gravity gets "Ciężar własny
// niezgodny z grawitacją". False when no case is open or the dialog was
// closed by its close box.
bool ZadajCiezarWlasnyOknem(TFormDane& okno, Edytor& e, bool pelnyZakres);

}  // namespace qd6::edytor
