#pragma once
// The steel-shell design (PN-EN 1993-1-6): the plane elements of a shell
// grouped into design places, each with one record of .STP (the grade and
// its yield strength, γM0, a variant with its multiplier or the EN
// envelope); for every element the equivalent stress of each face by the
// task's strength hypothesis against fy/γM0. The data dialog
// "Wymiarowanie stalowej powloki (PN-EN 1993-1-6)" edits one place.
#include <cstdint>
#include <string>
#include <vector>

#include "results/design/stal/stal_rekordy.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

// The steel-shell design place of plane element record `e` (its byte 24,
// also byte 28 of the element's .PLS record); 0 none.
std::uint8_t& MiejsceStaliPowloki(TElementPlaski& e);
std::uint8_t MiejsceStaliPowloki(const TElementPlaski& e);

// The utilisation of every plane element (index e − 1) for the faces
// chosen: the equivalent stress σ·γM0/fy of its place's record, 0 for an
// element without a place. False after a message when the results or the
// place file cannot be read (a .STP of a wrong size is erased: the caller
// opens the data dialog).
bool PoliczWykorzystanieStalPow(Wyniki& w, std::vector<double>& wykorzystanie);

class TFormStalPow : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxGatunek{this, "GroupBoxGatunek"};
  ui::ComboBox ComboBoxStal{&GroupBoxGatunek, "ComboBoxStal"};
  ui::Label Label_fy{&GroupBoxGatunek, "Label_fy"};
  ui::Label LabelOpisFy{&GroupBoxGatunek, "LabelOpisFy"};
  ui::Edit EditOpisFy{&GroupBoxGatunek, "EditOpisFy"};
  ui::Label LabelFy{&GroupBoxGatunek, "LabelFy"};
  ui::Edit EditFy{&GroupBoxGatunek, "EditFy"};
  ui::UpDown UpDownFy{&GroupBoxGatunek, "UpDownFy"};
  ui::Label LabelM0{this, "LabelM0"};
  ui::Edit EditM0{this, "EditM0"};
  ui::GroupBox GroupBoxSgn{this, "GroupBoxSgn"};
  ui::RadioButton RadioButtonWar{&GroupBoxSgn, "RadioButtonWar"};
  ui::ComboBox ComboBoxWar{&GroupBoxSgn, "ComboBoxWar"};
  ui::RadioButton RadioButtonObw{&GroupBoxSgn, "RadioButtonObw"};
  ui::ComboBox ComboBoxObw{&GroupBoxSgn, "ComboBoxObw"};
  ui::Label LabelMn_1{&GroupBoxSgn, "LabelMn_1"};
  ui::Edit EditMnoz{&GroupBoxSgn, "EditMnoz"};
  ui::UpDown UpDownMnoz{&GroupBoxSgn, "UpDownMnoz"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormStalPow(Wyniki& w);
  void FormActivate();
  void ComboBoxStalChange();
  void RadioButtonWarClick();
  void RadioButtonObwClick();
  void SpeedButtonListaClick();
  void ButtonOKClick();

  // The record edited, all zero at activation but for what .STP gives.
  TDaneStaliPowloki DaneStaliPowloki{};

 private:
  void UstawEtykieteFy();
  double gruboscMin_ = 1e10, gruboscMax_ = 0;  // m, over the plane elements
  Wyniki& w_;
};

}  // namespace qd6::wyniki
