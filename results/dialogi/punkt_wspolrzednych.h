#pragma once
// "Punkt" (TFormWspWezla): a point of space that need not be a node, typed
// as its coordinates X, Y, Z or as increments dX, dY, dZ added to the last
// point entered.
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

// The point record the dialog shows on opening and writes on OK; it lives
// for the whole run. Tryb: 0 the coordinates were typed, 1 the increments.
struct TPunktWspolrzednych {
  double X = 0, Y = 0, Z = 0;
  double dX = 0, dY = 0, dZ = 0;
  std::uint8_t Tryb = 0;
};
TPunktWspolrzednych& PunktWspolrzednych();

class TFormWspWezla : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::RadioButton RadioButtonWsp{this, "RadioButtonWsp"};
  ui::RadioButton RadioButtonDodaj{this, "RadioButtonDodaj"};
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
  ui::GroupBox GroupBoxOK{this, "GroupBoxOK"};
  ui::SpeedButton SpeedButtonHelp{&GroupBoxOK, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&GroupBoxOK, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&GroupBoxOK, "ButtonOK"};

  explicit TFormWspWezla(Wyniki& w);
  void FormActivate();
  void RadioButtonWspClick();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

// Shows the dialog at the dialogs' place; on OK appends the point to the
// entered points (PunktyWyboru, no node). True when a point was added.
bool DodajPunktWspolrzednymi(Wyniki& w);

}  // namespace qd6::wyniki
