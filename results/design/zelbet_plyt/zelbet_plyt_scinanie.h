#pragma once
// "Dane do ścinania": whether the bottom bars carried to the supports are
// at least half of the span's, per direction; the shear data of the
// current design set for the shear view of the plate reinforcement.
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;
enum class TRodzajOdczytuScinania : std::uint8_t;

class TFormScinanie : public ui::Form {
 public:
  ui::GroupBox GroupBoxDoprowadzone{this, "GroupBoxDoprowadzone"};
  ui::Label Label1{&GroupBoxDoprowadzone, "Label1"};
  ui::CheckBox CheckBoxX{&GroupBoxDoprowadzone, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxDoprowadzone, "CheckBoxY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormScinanie(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// "Odczyt ścinania": which transverse force the read-out at picked places
// takes and whether it designs stirrups for it, with their steel, diameter,
// legs and the long-term load variant.
class TFormOdczytScinania : public ui::Form {
 public:
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::GroupBox GroupBoxObliczeniowe{this, "GroupBoxObliczeniowe"};
  ui::RadioButton RadioButtonMax{&GroupBoxObliczeniowe, "RadioButtonMax"};
  ui::RadioButton RadioButtonQ{&GroupBoxObliczeniowe, "RadioButtonQ"};
  ui::RadioButton RadioButtonQSred{&GroupBoxObliczeniowe, "RadioButtonQSred"};
  ui::RadioButton RadioButtonT{&GroupBoxObliczeniowe, "RadioButtonT"};
  ui::RadioButton RadioButtonTSred{&GroupBoxObliczeniowe, "RadioButtonTSred"};
  ui::RadioButton RadioButtonTb{&GroupBoxObliczeniowe, "RadioButtonTb"};
  ui::CheckBox CheckBoxStrzem{this, "CheckBoxStrzem"};
  ui::Label LabelDlug{this, "LabelDlug"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::ComboBox ComboBoxLiczba{this, "ComboBoxLiczba"};
  ui::Label LabelFy{this, "LabelFy"};
  ui::Edit EditFy{this, "EditFy"};
  ui::Label LabelFiS{this, "LabelFiS"};
  ui::ComboBox ComboBoxFiS{this, "ComboBoxFiS"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormOdczytScinania(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  void RodzajClick(bool strzemiona);
  void CheckBoxStrzemClick();
  Wyniki& w_;  // the results state the dialog works on
};

// The dialog with the result buttons locked; after its OK the read-out of
// reinforcement takes the shear quantity (6) and the answer is true.
bool DaneOdczytuScinania(Wyniki& w);
// The forces T at an element's centre lines ("Siła T w środku elementu",
// "Siła T średnia z obszaru") and the long-term forces of the stirrups are
// not read: says "W opracowaniu" and answers true for those options.
bool OdczytScinaniaWOpracowaniu(Wyniki& w);
// The prompt of the shear read-out pick in mode `tryb`.
const char* KomunikatOdczytuScinania(TRodzajOdczytuScinania tryb);

// Fills the shear data from the current set (fcd, fck, or 0.8 of the
// class number when the set has no fck, and ν = 0.6 (1 − fck/250)), then
// shows the dialog with the result buttons locked; true after its OK.
bool DaneDoScinania(Wyniki& w);

}  // namespace qd6::wyniki
