#pragma once
// "Nieliniowa podpora": the non-linear behaviour of the supports at the
// picked nodes, one translation X, Y or Z at a time: one-sided, limited or
// with a gap, friction of the normal component, and behind "M" a
// force-deflection description of two to five points. OK checks the points
// (a refused description gets its message and the dialog stays open);
// Wynik() gives the record and the curve to store.
#include <array>

#include "common/typ_modelu.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/podpory_nieliniowe.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormNielinPdp : public ui::Form {
 public:
  ui::GroupBox GroupBoxSkl{this, "GroupBoxSkl"};
  ui::RadioButton RadioButtonX{&GroupBoxSkl, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxSkl, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxSkl, "RadioButtonZ"};
  ui::GroupBox GroupBoxRodzaj{this, "GroupBoxRodzaj"};
  ui::RadioButton RadioButtonJedno{&GroupBoxRodzaj, "RadioButtonJedno"};
  ui::RadioButton RadioButtonOgran{&GroupBoxRodzaj, "RadioButtonOgran"};
  ui::RadioButton RadioButtonZLuzem{&GroupBoxRodzaj, "RadioButtonZLuzem"};
  ui::Label LabelJedn{&GroupBoxRodzaj, "LabelJedn"};
  ui::Edit EditJedn{&GroupBoxRodzaj, "EditJedn"};
  ui::UpDown UpDownJedn{&GroupBoxRodzaj, "UpDownJedn"};
  ui::Label LabelGranMi{&GroupBoxRodzaj, "LabelGranMi"};
  ui::Edit EditGranMi{&GroupBoxRodzaj, "EditGranMi"};
  ui::UpDown UpDownGranMi{&GroupBoxRodzaj, "UpDownGranMi"};
  ui::Label LabelGranPl{&GroupBoxRodzaj, "LabelGranPl"};
  ui::Edit EditGranPl{&GroupBoxRodzaj, "EditGranPl"};
  ui::UpDown UpDownGranPl{&GroupBoxRodzaj, "UpDownGranPl"};
  ui::Edit EditLuzPl{&GroupBoxRodzaj, "EditLuzPl"};
  ui::UpDown UpDownLuzPl{&GroupBoxRodzaj, "UpDownLuzPl"};
  ui::Edit EditLuzMi{&GroupBoxRodzaj, "EditLuzMi"};
  ui::UpDown UpDownLuzMi{&GroupBoxRodzaj, "UpDownLuzMi"};
  ui::CheckBox CheckBoxZTarciem{&GroupBoxRodzaj, "CheckBoxZTarciem"};
  ui::Edit EditMi{&GroupBoxRodzaj, "EditMi"};
  ui::UpDown UpDownMi{&GroupBoxRodzaj, "UpDownMi"};
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::GroupBox GroupBoxOpis{this, "GroupBoxOpis"};
  ui::CheckBox CheckBoxOpis{&GroupBoxOpis, "CheckBoxOpis"};
  ui::Label LabelUgiecie{&GroupBoxOpis, "LabelUgiecie"};
  ui::Label LabelSila{&GroupBoxOpis, "LabelSila"};
  ui::Edit EditF1{&GroupBoxOpis, "EditF1"}, EditF2{&GroupBoxOpis, "EditF2"}, EditF3{&GroupBoxOpis, "EditF3"},
      EditF4{&GroupBoxOpis, "EditF4"}, EditF5{&GroupBoxOpis, "EditF5"};
  ui::Edit EditS1{&GroupBoxOpis, "EditS1"}, EditS2{&GroupBoxOpis, "EditS2"}, EditS3{&GroupBoxOpis, "EditS3"},
      EditS4{&GroupBoxOpis, "EditS4"}, EditS5{&GroupBoxOpis, "EditS5"};
  ui::SpeedButton SpeedButtonDodaj{&GroupBoxOpis, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonUsun{&GroupBoxOpis, "SpeedButtonUsun"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // b: the record (and curve) of the picked node; podparte: the restrained
  // degrees of freedom of the picked nodes' supports; progZera: the zero
  // threshold of the number settings.
  TFormNielinPdp(Edytor& e, const BiezacaNieliniowa& b, const Skladowe& podparte, TypModeluZadania typ, double progZera);
  const BiezacaNieliniowa& Wynik() const { return b_; }

 private:
  BiezacaNieliniowa b_;
  Skladowe podparte_;
  TypModeluZadania typ_;
  std::uint8_t wybrana_ = 0;  // 0 none, 1 X, 2 Y, 3 Z
  std::array<ui::RadioButton*, 3> skladowe_{};
  std::array<ui::Edit*, 5> ugiecia_{}, sily_{};

  void ZbudujSkladowe();
  void ZbudujRodzaje(double progZera);
  void ZbudujTarcie();
  void ZbudujOpisSztywnosci();
  void PodlaczPrzyciski();
  void UstawStanPoczatkowy();

  // The normal component that may carry friction (0: none) and whether
  // component k (1 X, 2 Y) is tangential in this model type.
  std::uint8_t Normalna() const;
  bool Styczna(int k) const;
  void Zaladuj();
  void Zapamietaj();
  void Przelacz(std::uint8_t c);
  void RodzajClick();
  void Tarcie();
  void PokazOpis();
  int WierszeWidoczne() const;
  void Dodaj();
  void Usun();
  void OK();
  Edytor& e_;
};

}  // namespace qd6::edytor
