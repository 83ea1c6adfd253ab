#pragma once
// The read-out dialog of plate moments and of membrane forces
// (TFormOdczytMom, "Odczyt momentów" / "Odczyt sił tarczowych"): the
// components read at picked places, the coordinate system they are given
// in and its drawing, and the envelope's forms. Its list form ("Lista
// momentów" / "Lista sił tarczowych") chooses the columns of the list of
// picked places, their turned axes, the distance column and the envelope's
// minimum lines. "OK" stores the choices in the kind's read-out or list
// record and closes with mrOk; "Anuluj" changes nothing.
#include <array>
#include <cstdint>

#include "results/listy/odczyty.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

// The component fields 1 to 5 of a moment (`tarczowe` false) or membrane
// record taken from the layer's component item when the record holds none.
void SkladoweZMenuMomentow(const Wyniki& w, bool tarczowe, TOpcjeOdczytu& o);

// The list record of moments (`tarczowe` false) or membrane forces.
TOpcjeOdczytu& OpcjeListyPlaskich(Wyniki& w, bool tarczowe);

// The list with "M" up: its one column the layer's component item.
void SkladoweListyZMenu(Wyniki& w, bool tarczowe);

class TFormOdczytMom : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Edit EditKat{&GroupBox1, "EditKat"};
  ui::UpDown UpDownKat{&GroupBox1, "UpDownKat"};
  ui::RadioButton RadioButtonKat{&GroupBox1, "RadioButtonKat"};
  ui::RadioButton RadioButtonElem{&GroupBox1, "RadioButtonElem"};
  ui::RadioButton RadioButtonWspolny{&GroupBox1, "RadioButtonWspolny"};
  ui::CheckBox CheckBoxUklad{&GroupBox1, "CheckBoxUklad"};
  ui::GroupBox GroupBoxKolor{this, "GroupBoxKolor"};
  ui::RadioButton RadioButtonBialy{&GroupBoxKolor, "RadioButtonBialy"};
  ui::RadioButton RadioButtonCzarny{&GroupBoxKolor, "RadioButtonCzarny"};
  ui::RadioButton RadioButtonSzary{&GroupBoxKolor, "RadioButtonSzary"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtonZ1{&GroupBox2, "SpeedButtonZ1"};
  ui::SpeedButton SpeedButtonZ2{&GroupBox2, "SpeedButtonZ2"};
  ui::CheckBox CheckBoxMX{&GroupBox2, "CheckBoxMX"};
  ui::CheckBox CheckBoxMY{&GroupBox2, "CheckBoxMY"};
  ui::CheckBox CheckBoxMS{&GroupBox2, "CheckBoxMS"};
  ui::CheckBox CheckBoxM1{&GroupBox2, "CheckBoxM1"};
  ui::CheckBox CheckBoxM2{&GroupBox2, "CheckBoxM2"};
  ui::CheckBox CheckBoxAlfa{&GroupBox2, "CheckBoxAlfa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::CheckBox CheckBoxRazem{&GroupBox3, "CheckBoxRazem"};
  ui::RadioButton RadioButtonSklad{&GroupBox3, "RadioButtonSklad"};
  ui::RadioButton RadioButtonPelnaLista{&GroupBox3, "RadioButtonPelnaLista"};
  ui::RadioButton RadioButtonPelnyOdczyt{&GroupBox3, "RadioButtonPelnyOdczyt"};
  ui::RadioButton RadioButtonZmienne{&GroupBox3, "RadioButtonZmienne"};
  ui::CheckBox CheckBoxExtrem{&GroupBox3, "CheckBoxExtrem"};
  ui::CheckBox CheckBoxOdl{&GroupBox3, "CheckBoxOdl"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonChar{&GroupBox4, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox4, "RadioButtonObl"};

  // `rodzaj`: kOdczytMomentow or kOdczytSilTarczowych; `lista` the list
  // form of the kind.
  TFormOdczytMom(Wyniki& w, OknoOdczytu okno, RodzajMiejsca rodzaj, bool lista = false);
  void FormActivate();
  void ButtonOKClick();

 private:
  std::array<ui::CheckBox*, 6> Boksy();
  TOpcjeOdczytu& Rekord();
  void PokazGlowne();
  void UkladClick();
  Wyniki& w_;
  OknoOdczytu okno_;
  RodzajMiejsca rodzaj_;
  bool lista_;
};

}  // namespace qd6::wyniki
