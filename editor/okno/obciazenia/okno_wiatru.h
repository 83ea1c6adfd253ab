#pragma once
// "Wiatr na walcu" / "Wiatr na kopułę": the wind data by the European or
// the Polish code, the direction of the wind and the outer side of the
// shell.
#include <functional>

#include "editor/obciazenia/wiatr.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// The height of the model (its extent in Z) as the cylinder's height and
// the first thickness group's as the wall's, which the dialog offers.
void DomyslneWymiaryWiatru(Edytor& e, obciazenia::DaneWiatru& d);

class TFormWiatr : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label2{&GroupBox1, "Label2"};
  ui::Edit EditQk{&GroupBox1, "EditQk"};
  ui::UpDown UpDownQk{&GroupBox1, "UpDownQk"};
  ui::ComboBox ComboBoxStrefa{&GroupBox1, "ComboBoxStrefa"};
  ui::Label LabelWys{&GroupBox1, "LabelWys"}, LabelPodst{&GroupBox1, "LabelPodst"}, LabelNpm{&GroupBox1, "LabelNpm"};
  ui::Edit EditH{&GroupBox1, "EditH"};
  ui::UpDown UpDownH{&GroupBox1, "UpDownH"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::ComboBox ComboBoxTeren{&GroupBox2, "ComboBoxTeren"};
  ui::Label LabelCe{&GroupBox2, "LabelCe"};
  ui::Edit EditCe{&GroupBox2, "EditCe"};
  ui::UpDown UpDownCe{&GroupBox2, "UpDownCe"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::Label Label6{&GroupBox3, "Label6"};
  ui::Edit EditBeta{&GroupBox3, "EditBeta"};
  ui::UpDown UpDownBeta{&GroupBox3, "UpDownBeta"};
  ui::Label LabelGr{this, "LabelGr"}, LabelScianki{this, "LabelScianki"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonW{&GroupBox4, "RadioButtonW"};
  ui::Label LabelZgodny{&GroupBox4, "LabelZgodny"}, LabelPrzeciwny{&GroupBox4, "LabelPrzeciwny"};
  ui::RadioButton RadioButtonXp{&GroupBox4, "RadioButtonXp"}, RadioButtonYp{&GroupBox4, "RadioButtonYp"},
      RadioButtonZp{&GroupBox4, "RadioButtonZp"};
  ui::RadioButton RadioButtonXm{&GroupBox4, "RadioButtonXm"}, RadioButtonYm{&GroupBox4, "RadioButtonYm"},
      RadioButtonZm{&GroupBox4, "RadioButtonZm"};
  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::RadioButton RadioButtonYellow{&GroupBox5, "RadioButtonYellow"};
  ui::RadioButton RadioButtonBlue{&GroupBox5, "RadioButtonBlue"};
  ui::CheckBox CheckBoxPNB{this, "CheckBoxPNB"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The cylinder dialog, or with `kopula` the dome's; filled from `dane`
  // (the last accepted data); `klawisz` takes the keys of OK other than
  // Backspace.
  TFormWiatr(Edytor& e, bool kopula, const obciazenia::DaneWiatru& dane, std::function<void(ui::KeyChar&)> klawisz);
  // At OK: the data of the boxes.
  obciazenia::DaneWiatru Dane;

 private:
  void UstawKod();
  void ZmianaStrefy();
  void QkStrefyIII();
  void ButtonOKClick();
  Edytor& e_;
};

}  // namespace qd6::edytor
