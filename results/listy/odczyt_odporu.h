#pragma once
// The subgrade read-out dialog TFormOdczytO ("Odczyt odporu"): the normal
// and tangential subgrade components the read-out shows, the full list of
// every variant or the envelope's components, kept in OpcjeOdczytuOdporu;
// and the subgrade list's dialog TFormProfilOdp ("Lista odporów"): the
// components listed, the distance column and both extremes, kept in
// OpcjeListyOdporow.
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

class TFormProfilOdp : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxNormal{&GroupBox1, "CheckBoxNormal"};
  ui::CheckBox CheckBoxStx{&GroupBox1, "CheckBoxStx"};
  ui::CheckBox CheckBoxSty{&GroupBox1, "CheckBoxSty"};
  ui::CheckBox CheckBoxOdl{this, "CheckBoxOdl"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::CheckBox CheckBoxRazem{this, "CheckBoxRazem"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonChar{&GroupBox2, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox2, "RadioButtonObl"};

  TFormProfilOdp(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu);
  void FormActivate();
  void ButtonOKClick();

 private:
  // The fields (1 to 3, 0 none) of the boxes normal, first and second
  // tangential, by the model type and the shell's display.
  std::array<int, 3> Pola() const;
  Wyniki& w_;
  OknoOdczytu okno_;
  MenuOdporuOdczytu menu_;
};

// The subgrade list's dialog at the dialogs' place; true after OK.
bool PokazProfilOdporow(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu);

}  // namespace qd6::wyniki
