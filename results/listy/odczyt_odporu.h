#pragma once
// The subgrade read-out dialog TFormOdczytO ("Odczyt odporu"): the normal
// and tangential subgrade components the read-out shows, the full list of
// every variant or the envelope's components, kept in OpcjeOdczytuOdporu.
#include "results/listy/odczyty.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

// The main window's subgrade menu as the dialog sees it: whether its
// tangential items are shown.
struct MenuOdporuOdczytu {
  bool StycznyX = false, StycznyY = false;
};

class TFormOdczytO : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonPelnaLista{&GroupBox1, "RadioButtonPelnaLista"};
  ui::RadioButton RadioButtonNumZmienne{&GroupBox1, "RadioButtonNumZmienne"};
  ui::RadioButton RadioButtonSklad{&GroupBox1, "RadioButtonSklad"};
  ui::CheckBox CheckBoxRazem{&GroupBox1, "CheckBoxRazem"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::CheckBox CheckBoxNormal{&GroupBox2, "CheckBoxNormal"};
  ui::CheckBox CheckBoxStx{&GroupBox2, "CheckBoxStx"};
  ui::CheckBox CheckBoxSty{&GroupBox2, "CheckBoxSty"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonChar{&GroupBox3, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox3, "RadioButtonObl"};

  TFormOdczytO(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu);
  void FormActivate();
  void ButtonOKClick();

 private:
  // The fields (1 to 3, 0 none) of the boxes normal, first and second
  // tangential, by the model type and the shell's display.
  std::array<int, 3> Pola() const;
  void SkladowaClick();
  Wyniki& w_;
  OknoOdczytu okno_;
  MenuOdporuOdczytu menu_;
};

}  // namespace qd6::wyniki
