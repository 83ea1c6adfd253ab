#pragma once
// "Hipoteza": the strength hypothesis by which the results program reduces
// stresses, kept in the task header, and for the three asymmetric
// hypotheses the ratio C/R of compressive to tensile strength of one
// material, kept in its .MAT record (the real at offset 176).
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormHipoteza : public ui::Form {
 public:
  ui::RadioGroup RadioGroupSym{this, "RadioGroupSym"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonMohr{&GroupBox1, "RadioButtonMohr"};
  ui::RadioButton RadioButtonBurz{&GroupBox1, "RadioButtonBurz"};
  ui::RadioButton RadioButtonBala{&GroupBox1, "RadioButtonBala"};
  ui::ComboBox ComboBoxMat{&GroupBox1, "ComboBoxMat"};
  ui::Label Label1{&GroupBox1, "Label1"};
  ui::Edit EditKapa{&GroupBox1, "EditKapa"};
  ui::UpDown UpDownKapa{&GroupBox1, "UpDownKapa"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::CheckBox CheckBoxPytaj{this, "CheckBoxPytaj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormHipoteza(Wyniki& w);
  void FormActivate();
  void RadioGroupSymClick();
  void NiesymetrycznaClick(ui::RadioButton& b);
  void ComboBoxMatChange();
  void EditKapaKeyPress(ui::KeyChar& k);
  void UpDownKapaClick(bool wGore);
  void ButtonOKClick();

  // Keys on "OK" other than Backspace go to the main window.
  std::function<void(ui::KeyChar&)> KlawiszOkna;

 private:
  void PokazKape(double k);
  void UstawMaterial(bool wlacz);
  Wyniki& w_;
};

// The hypothesis code of the header shown by the dialog's controls and back:
// "St.Venanta" 1, "Coulomba" 2, "Tresci" 4, "Beltramiego" 5, "Hubera" 6 in
// the symmetric group, "Mohra" 3, "Burzyńskiego" 7, "Bałandina" 8.
int KodHipotezySymetrycznej(int pozycja);

}  // namespace qd6::wyniki
