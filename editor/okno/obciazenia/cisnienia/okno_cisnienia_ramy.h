#pragma once
// "Ciśnienie w Ramie3D": a pressure on a plane of bars, its value on the
// line IJ and at the far side, which bars carry it (perpendicular or
// parallel to IJ), its kind and direction, the limits of the picked area
// and whether it adds to the bars' loads.
#include "editor/obciazenia/cisnienie_ramy.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormCisRama : public ui::Form {
 public:
  ui::GroupBox GroupBoxParcie{this, "GroupBoxParcie"};
  ui::Label LabelTp{&GroupBoxParcie, "LabelTp"};
  ui::Edit EditTp{&GroupBoxParcie, "EditTp"};
  ui::UpDown UpDownTp{&GroupBoxParcie, "UpDownTp"};
  ui::Label LabelTk{&GroupBoxParcie, "LabelTk"};
  ui::Edit EditTk{&GroupBoxParcie, "EditTk"};
  ui::UpDown UpDownTk{&GroupBoxParcie, "UpDownTk"};
  ui::GroupBox GroupBoxPrety{this, "GroupBoxPrety"};
  ui::CheckBox CheckBoxPro{&GroupBoxPrety, "CheckBoxPro"};
  ui::CheckBox CheckBoxRow{&GroupBoxPrety, "CheckBoxRow"};
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonCX{&GroupBoxTyp, "RadioButtonCX"}, RadioButtonCY{&GroupBoxTyp, "RadioButtonCY"},
      RadioButtonCZ{&GroupBoxTyp, "RadioButtonCZ"};
  ui::RadioButton RadioButtonSX{&GroupBoxTyp, "RadioButtonSX"}, RadioButtonSY{&GroupBoxTyp, "RadioButtonSY"},
      RadioButtonSZ{&GroupBoxTyp, "RadioButtonSZ"};
  ui::RadioButton RadioButtonWY{&GroupBoxTyp, "RadioButtonWY"}, RadioButtonWZ{&GroupBoxTyp, "RadioButtonWZ"};
  ui::CheckBox CheckBoxZ{&GroupBoxTyp, "CheckBoxZ"};
  ui::GroupBox GroupBoxWybor{this, "GroupBoxWybor"};
  ui::CheckBox CheckBoxIJ{&GroupBoxWybor, "CheckBoxIJ"};
  ui::CheckBox CheckBoxJK{&GroupBoxWybor, "CheckBoxJK"};
  ui::CheckBox CheckBoxDodac{this, "CheckBoxDodac"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The last values when a pressure was given before; `saLiniowe`: the
  // open case has line loads on bars (the add choice is offered), ticked
  // when `dodac` (the kept or the task's add choice) is set.
  TFormCisRama(Edytor& e, const obciazenia::ParametryCisnieniaRamy& ostatnie, bool saLiniowe, bool dodac);

  // At OK: the values, the template type and the description.
  obciazenia::ParametryCisnieniaRamy Parametry;

 private:
  void PorownajKoniec();
  void ButtonOKClick();
  Edytor& e_;
};

// "Ciśnienie w Ramie3D" during the pick ("Nowa wartość"): the pressure on
// IJ and at the far side; the far value is fixed to the first when
// parallel bars carry the load.
class TFormNowyCis : public ui::Form {
 public:
  ui::Label LabelP{this, "LabelP"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelK{this, "LabelK"};
  ui::Edit EditK{this, "EditK"};
  ui::UpDown UpDownK{this, "UpDownK"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormNowyCis(Edytor& e, const obciazenia::ParametryCisnieniaRamy& p);

  // At OK: the two pressures (kPa).
  double Poczatek = 0, Koniec = 0;
  Edytor& e_;
};

}  // namespace qd6::edytor
