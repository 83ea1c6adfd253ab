#pragma once
// "Punkt" (TFormWspWezla): a new point typed instead of clicked, as
// coordinates X, Y, Z or as increments dX, dY, dZ from the last picked
// point, optionally snapped ("Pion/Poziom") so that the segment from the
// previous typed point is vertical or horizontal. "M" asks for the point
// as a vector of a length and angles instead. A point in the place of the
// last picked one is refused and the dialog stays open.
#include <array>
#include <functional>
#include <optional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormWspWezla : public ui::Form {
 public:
  ui::RadioButton RadioButtonWsp{this, "RadioButtonWsp"};
  ui::RadioButton RadioButtonDodaj{this, "RadioButtonDodaj"};
  ui::Label Label1{this, "Label1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::SpeedButton SpeedButtonX{&GroupBox1, "SpeedButtonX"};
  ui::Edit EditX{&GroupBox1, "EditX"};
  ui::UpDown UpDownX{&GroupBox1, "UpDownX"};
  ui::SpeedButton SpeedButtonY{&GroupBox1, "SpeedButtonY"};
  ui::Edit EditY{&GroupBox1, "EditY"};
  ui::UpDown UpDownY{&GroupBox1, "UpDownY"};
  ui::SpeedButton SpeedButtonZ{&GroupBox1, "SpeedButtonZ"};
  ui::Edit EditZ{&GroupBox1, "EditZ"};
  ui::UpDown UpDownZ{&GroupBox1, "UpDownZ"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtondX{&GroupBox2, "SpeedButtondX"};
  ui::Edit EditdX{&GroupBox2, "EditdX"};
  ui::UpDown UpDowndX{&GroupBox2, "UpDowndX"};
  ui::SpeedButton SpeedButtondY{&GroupBox2, "SpeedButtondY"};
  ui::Edit EditdY{&GroupBox2, "EditdY"};
  ui::UpDown UpDowndY{&GroupBox2, "UpDowndY"};
  ui::SpeedButton SpeedButtondZ{&GroupBox2, "SpeedButtondZ"};
  ui::Edit EditdZ{&GroupBox2, "EditdZ"};
  ui::UpDown UpDowndZ{&GroupBox2, "UpDowndZ"};
  ui::CheckBox CheckBoxPP{this, "CheckBoxPP"};
  ui::CheckBox CheckBoxNie{this, "CheckBoxNie"};
  // "M": the point given as a vector of a length and angles instead
  // (WpisPromieniem set, the dialog closed with abort).
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The point the command starts from (the clicked place or the last
  // picked point, m). `tylkoWspolrzedne`: the joining of nodes, which takes
  // the three coordinates alone (no increments, "M" or "Pion/Poziom").
  TFormWspWezla(Edytor& e, double x, double y, double z, bool tylkoWspolrzedne = false);
  // The point accepted (m).
  double X = 0, Y = 0, Z = 0;

 private:
  Edytor& e_;
  const bool tylkoWspolrzedne_;
  std::array<double, 3> punkt_{};
  // The last picked point; none before the first pick.
  std::optional<std::array<double, 3>> ostatni_;
  bool aktywowany_ = false;
  void FormActivate();
  void PokazTryb();
  void PionPoziom();
  void ButtonOKClick();
};

// Which of X, Y, Z the point dialog lets the user type in a model type:
// no Y in plane trusses and plane frames (types 1 and 4), no Z in beams,
// grillages, axisymmetric models, walls and plates (3, 5, 7, 8, 9).
std::array<bool, 3> AktywneWspolrzedne(int typModelu);

}  // namespace qd6::edytor
