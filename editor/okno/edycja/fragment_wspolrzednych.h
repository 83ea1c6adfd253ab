#pragma once
// "W&spółrzędne.." of the Fragment menu: the dialog TFormWyborXYZ asks for
// a range of x, y and z (r in axisymmetric models), each widened by its
// tolerance; the nodes inside all three ranges are kept or removed. Equal
// bounds make a plane, cut out within the tolerance.
#include <array>
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormWyborXYZ : public ui::Form {
 public:
  // One axis: its two bounds with labels and arrows, the four buttons of
  // the extent and the copies, the tolerance row.
  struct Os {
    ui::Label* LabelMin;
    ui::Edit* EditMin;
    ui::UpDown* UpDownMin;
    ui::SpeedButton* ZakresMin;  // min := the extent
    ui::SpeedButton* KopiaMin;   // min := max
    ui::Label* LabelMax;
    ui::Edit* EditMax;
    ui::UpDown* UpDownMax;
    ui::SpeedButton* ZakresMax;  // max := the extent
    ui::SpeedButton* KopiaMax;   // max := min
    ui::Label* LabelOdch;
    ui::Edit* EditOdch;
    ui::UpDown* UpDownOdch;
  };

  ui::Label LabelXmin{this, "LabelXmin"}, LabelXmax{this, "LabelXmax"};
  ui::Label LabelYmin{this, "LabelYmin"}, LabelYmax{this, "LabelYmax"};
  ui::Label LabelZmin{this, "LabelZmin"}, LabelZmax{this, "LabelZmax"};
  ui::Edit EditXmin{this, "EditXmin"}, EditXmax{this, "EditXmax"};
  ui::Edit EditYmin{this, "EditYmin"}, EditYmax{this, "EditYmax"};
  ui::Edit EditZmin{this, "EditZmin"}, EditZmax{this, "EditZmax"};
  ui::UpDown UpDownXmin{this, "UpDownXmin"}, UpDownXmax{this, "UpDownXmax"};
  ui::UpDown UpDownYmin{this, "UpDownYmin"}, UpDownYmax{this, "UpDownYmax"};
  ui::UpDown UpDownZmin{this, "UpDownZmin"}, UpDownZmax{this, "UpDownZmax"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"}, SpeedButtonXmin{this, "SpeedButtonXmin"};
  ui::SpeedButton SpeedButtonXmax{this, "SpeedButtonXmax"}, SpeedButton2{this, "SpeedButton2"};
  ui::SpeedButton SpeedButton3{this, "SpeedButton3"}, SpeedButtonYmin{this, "SpeedButtonYmin"};
  ui::SpeedButton SpeedButtonYmax{this, "SpeedButtonYmax"}, SpeedButton4{this, "SpeedButton4"};
  ui::SpeedButton SpeedButton5{this, "SpeedButton5"}, SpeedButtonZmin{this, "SpeedButtonZmin"};
  ui::SpeedButton SpeedButtonZmax{this, "SpeedButtonZmax"}, SpeedButton6{this, "SpeedButton6"};
  ui::Label LabelOdchX{this, "LabelOdchX"}, LabelOdchY{this, "LabelOdchY"}, LabelOdchZ{this, "LabelOdchZ"};
  ui::Edit EditOdchX{this, "EditOdchX"}, EditOdchY{this, "EditOdchY"}, EditOdchZ{this, "EditOdchZ"};
  ui::UpDown UpDowndX{this, "UpDowndX"}, UpDowndY{this, "UpDowndY"}, UpDowndZ{this, "UpDowndZ"};
  ui::RadioButton RadioButtonZos{this, "RadioButtonZos"};
  ui::RadioButton RadioButtonUsu{this, "RadioButtonUsu"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // usun: "Usunąć" is the choice so far; klawisze: the main window's key
  // table for the keys typed on OK.
  TFormWyborXYZ(Edytor& e, bool usun, std::function<void(ui::KeyChar&)> klawisze);

  // After OK: xmin, xmax, ymin, ymax, zmin, zmax and dx, dy, dz as typed.
  std::array<double, 6> Zakres() const;
  std::array<double, 3> Odchylki() const;

 private:
  void FormActivate();
  void PodlaczOs(int k);
  void ButtonOKClick();
  double Wartosc(const ui::Edit& p) const;
  // A value written by a button or an arrow (2 digits) or confirmed with
  // Enter (4 digits), in metres; written by the program, not typed.
  void Pisz(ui::Edit& p, double v, int cyfry);
  void PokazOdchylke(Os& o, bool pokaz);
  Edytor& e_;
  std::array<Os, 3> osie_;
  std::array<double, 6> zakres_{};
  bool pisze_ = false;
  bool aktywowany_ = false;
};

}  // namespace qd6::edytor
