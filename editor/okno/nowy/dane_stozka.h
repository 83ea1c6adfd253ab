#pragma once
// The dialog "Stożek" (TFormDaneStozka) of a free-standing cone or truncated
// cone: its base centre, axis, radii, height, angle and divisions, the
// material and a constant or height-varying thickness. OK writes the
// editor's solid record (cleared first) for the cone generator.
#include "editor/okno/siatka/dane_walca.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormDaneStozka : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxSrodek{this, "GroupBoxSrodek"};
  ui::Label LabelX0{&GroupBoxSrodek, "LabelX0"};
  ui::Edit EditX0{&GroupBoxSrodek, "EditX0"};
  ui::UpDown UpDownX0{&GroupBoxSrodek, "UpDownX0"};
  ui::Label LabelY0{&GroupBoxSrodek, "LabelY0"};
  ui::Edit EditY0{&GroupBoxSrodek, "EditY0"};
  ui::UpDown UpDownY0{&GroupBoxSrodek, "UpDownY0"};
  ui::Label LabelZ0{&GroupBoxSrodek, "LabelZ0"};
  ui::Edit EditZ0{&GroupBoxSrodek, "EditZ0"};
  ui::UpDown UpDownZ0{&GroupBoxSrodek, "UpDownZ0"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonPX{&GroupBoxOs, "RadioButtonPX"};
  ui::RadioButton RadioButtonPY{&GroupBoxOs, "RadioButtonPY"};
  ui::RadioButton RadioButtonPZ{&GroupBoxOs, "RadioButtonPZ"};
  ui::RadioButton RadioButtonMX{&GroupBoxOs, "RadioButtonMX"};
  ui::RadioButton RadioButtonMY{&GroupBoxOs, "RadioButtonMY"};
  ui::RadioButton RadioButtonMZ{&GroupBoxOs, "RadioButtonMZ"};
  ui::Label LabelR1{this, "LabelR1"}, LabelR2{this, "LabelR2"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label LabelH1{this, "LabelH1"}, LabelH2{this, "LabelH2"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelPh1{this, "LabelPh1"}, LabelPh2{this, "LabelPh2"};
  ui::Edit EditPh{this, "EditPh"};
  ui::UpDown UpDownPh{this, "UpDownPh"};
  ui::CheckBox CheckBoxSc{this, "CheckBoxSc"};
  ui::Label LabelRr1{this, "LabelRr1"}, LabelRr2{this, "LabelRr2"};
  ui::Edit EditRr{this, "EditRr"};
  ui::UpDown UpDownRr{this, "UpDownRr"};
  ui::Label LabelKat1{this, "LabelKat1"}, LabelKat2{this, "LabelKat2"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::Label LabelPo1{this, "LabelPo1"}, LabelPo2{this, "LabelPo2"};
  ui::Edit EditPo{this, "EditPo"};
  ui::UpDown UpDownPo{this, "UpDownPo"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::CheckBox CheckBoxZm{this, "CheckBoxZm"};
  ui::GroupBox GroupBoxGr{this, "GroupBoxGr"};
  ui::Label LabelGrP1{&GroupBoxGr, "LabelGrP1"}, LabelGrP2{&GroupBoxGr, "LabelGrP2"};
  ui::Edit EditGrP{&GroupBoxGr, "EditGrP"};
  ui::UpDown UpDownGrP{&GroupBoxGr, "UpDownGrP"};
  ui::Label LabelGrH1{&GroupBoxGr, "LabelGrH1"}, LabelGrH2{&GroupBoxGr, "LabelGrH2"};
  ui::Edit EditGrH{&GroupBoxGr, "EditGrH"};
  ui::UpDown UpDownGrH{&GroupBoxGr, "UpDownGrH"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAbort{this, "SpeedButtonAbort"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneStozka(Edytor& e);

 private:
  Edytor& e_;
  void UlozPola();
  void PodlaczPola();
  void Otworz();
  void Sciety();
  void ButtonOKClick();
  PolaGrubosciBryly Grubosci() {
    return {LabelMat,  ComboBoxMat, LabelGr, ComboBoxGr, CheckBoxZm, GroupBoxGr, LabelGrP1, LabelGrP2,
            EditGrP,   UpDownGrP,   LabelGrH1, LabelGrH2, EditGrH,  UpDownGrH,  EditH};
  }
};

}  // namespace qd6::edytor
