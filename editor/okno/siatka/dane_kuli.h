#pragma once
// "Kulę..": the dialog "Kula i formy kuliste" (TFormDaneKuli) of the sphere,
// hemisphere, dome, zone and elliptic dished head: radius, height,
// divisions along the meridian and round the angle, the constant division,
// centre, axis, material and a constant or height-varying thickness. OK
// writes the editor's solid record for the sphere generator.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormDaneKuli : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::RadioButton RadioButtonKula{this, "RadioButtonKula"};
  ui::RadioButton RadioButtonPKula{this, "RadioButtonPKula"};
  ui::RadioButton RadioButtonOdc{this, "RadioButtonOdc"};
  ui::RadioButton RadioButtonWar{this, "RadioButtonWar"};
  ui::RadioButton RadioButtonDen{this, "RadioButtonDen"};
  ui::Label LabelEliptyczna{this, "LabelEliptyczna"};
  ui::Label LabelR{this, "LabelR"};
  ui::Label LabelPodstawy{this, "LabelPodstawy"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelPp1{this, "LabelPp1"};
  ui::Label LabelPp2{this, "LabelPp2"};
  ui::Edit EditPp{this, "EditPp"};
  ui::UpDown UpDownPp{this, "UpDownPp"};
  ui::Label LabelKat1{this, "LabelKat1"};
  ui::Label LabelKat2{this, "LabelKat2"};
  ui::ComboBox ComboBoxKat{this, "ComboBoxKat"};
  ui::Label LabelPo{this, "LabelPo"};
  ui::ComboBox ComboBoxPodz{this, "ComboBoxPodz"};
  ui::Edit EditPo{this, "EditPo"};
  ui::UpDown UpDownPo{this, "UpDownPo"};
  ui::Label LabelSt1{this, "LabelSt1"};
  ui::Label LabelSt2{this, "LabelSt2"};
  ui::Edit EditSt{this, "EditSt"};
  ui::UpDown UpDownSt{this, "UpDownSt"};
  ui::CheckBox CheckBoxStaly{this, "CheckBoxStaly"};
  ui::GroupBox GroupBoxSrodek{this, "GroupBoxSrodek"};
  // The axes' names beside the centre's three fields.
  ui::Label LabelX0{&GroupBoxSrodek, "LabelX0"};
  ui::Label LabelY0{&GroupBoxSrodek, "LabelY0"};
  ui::Label LabelZ0{&GroupBoxSrodek, "LabelZ0"};
  ui::Edit EditX0{&GroupBoxSrodek, "EditX0"};
  ui::UpDown UpDownX0{&GroupBoxSrodek, "UpDownX0"};
  ui::Edit EditY0{&GroupBoxSrodek, "EditY0"};
  ui::UpDown UpDownY0{&GroupBoxSrodek, "UpDownY0"};
  ui::Edit EditZ0{&GroupBoxSrodek, "EditZ0"};
  ui::UpDown UpDownZ0{&GroupBoxSrodek, "UpDownZ0"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonPX{&GroupBoxOs, "RadioButtonPX"};
  ui::RadioButton RadioButtonPY{&GroupBoxOs, "RadioButtonPY"};
  ui::RadioButton RadioButtonPZ{&GroupBoxOs, "RadioButtonPZ"};
  ui::RadioButton RadioButtonMX{&GroupBoxOs, "RadioButtonMX"};
  ui::RadioButton RadioButtonMY{&GroupBoxOs, "RadioButtonMY"};
  ui::RadioButton RadioButtonMZ{&GroupBoxOs, "RadioButtonMZ"};
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::CheckBox CheckBoxZm{this, "CheckBoxZm"};
  ui::GroupBox GroupBoxGr{this, "GroupBoxGr"};
  ui::Edit EditGrP{&GroupBoxGr, "EditGrP"};
  ui::UpDown UpDownGrP{&GroupBoxGr, "UpDownGrP"};
  ui::Label LabelGrH{&GroupBoxGr, "LabelGrH"};
  ui::Edit EditGrH{&GroupBoxGr, "EditGrH"};
  ui::UpDown UpDownGrH{&GroupBoxGr, "UpDownGrH"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneKuli(Edytor& e);

 private:
  Edytor& e_;
  void UlozPola();
  void PodlaczPola();
  void PodlaczPrzyciski();
  void Otworz();
  // The boxes each kind and "Stały podział" show.
  void Widocznosc();
  // A kind chosen: the variable thickness offered and its height shown.
  void Rodzaj();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
