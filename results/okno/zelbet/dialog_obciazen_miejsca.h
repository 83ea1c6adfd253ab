#pragma once
// "Obciążenia miejsca" (TFormWarStopy): which loads a design place gets —
// one variant or the envelope, characteristic or design values, the load
// multiplier of a variant, whether the load is for the new place only. OK
// writes the choice into the program's state; the caller then changes to
// the chosen variant. "Usuń", shown by the foundation commands when their
// data of earlier hand-offs exist, deletes those data at once.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWarStopy : public ui::Form {
 public:
  ui::RadioButton RadioButtonWar{this, "RadioButtonWar"};
  ui::RadioButton RadioButtonObw{this, "RadioButtonObw"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::ComboBox ComboBoxObw{this, "ComboBoxObw"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonChar{&GroupBox1, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox1, "RadioButtonObl"};
  ui::Label LabelMnoz{this, "LabelMnoz"};
  ui::Edit EditMnoz{this, "EditMnoz"};
  ui::UpDown UpDownMnoz{this, "UpDownMnoz"};
  ui::GroupBox GroupBoxMiejsce{this, "GroupBoxMiejsce"};
  ui::RadioButton RadioButtonNowe{&GroupBoxMiejsce, "RadioButtonNowe"};
  ui::RadioButton RadioButton2{&GroupBoxMiejsce, "RadioButton2"};
  ui::GroupBox GroupBoxDodaj{this, "GroupBoxDodaj"};
  ui::CheckBox CheckBoxDodaj{&GroupBoxDodaj, "CheckBoxDodaj"};
  ui::CheckBox CheckBox1{this, "CheckBox1"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // The main window's "+Ciężar słupów i ścian" command, run when the
  // weight box is ticked; the item then takes the box's state.
  std::function<void()> CiezarSlupow;

  explicit TFormWarStopy(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonUsunClick();

 private:
  void UstawWyborObciazenia();
  void PokazMnoznik();
  // "Lista": the envelope's multipliers, or the components of the added
  // variant chosen; offered for those two.
  void SpeedButtonListaClick();
  void PokazListe();
  // The factor of variant v (1-based) as the multiplier field shows it.
  std::string MnoznikWariantu(int v) const;
  Wyniki& w_;
  bool aktywacja_ = false;
};

}  // namespace qd6::wyniki
