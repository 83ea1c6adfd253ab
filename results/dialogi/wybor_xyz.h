#pragma once
// "Wybor współrzędnymi": the dialog of the fragment by coordinates. The
// user types the minimum and maximum of each global coordinate in metres
// (the radius for axisymmetric models) and keeps or removes the nodes
// inside the box; the opener builds the fragment. The dialog only edits
// and checks the six bounds.
#include <array>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyborXYZ : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"}, Label5{this, "Label5"}, Label6{this, "Label6"};
  ui::Edit EditXmin{this, "EditXmin"}, EditXmax{this, "EditXmax"};
  ui::Edit EditYmin{this, "EditYmin"}, EditYmax{this, "EditYmax"};
  ui::Edit EditZmin{this, "EditZmin"}, EditZmax{this, "EditZmax"};
  ui::UpDown UpDownXmin{this, "UpDownXmin"}, UpDownXmax{this, "UpDownXmax"};
  ui::UpDown UpDownYmin{this, "UpDownYmin"}, UpDownYmax{this, "UpDownYmax"};
  ui::UpDown UpDownZmin{this, "UpDownZmin"}, UpDownZmax{this, "UpDownZmax"};
  ui::SpeedButton SpeedButtonXmin{this, "SpeedButtonXmin"}, SpeedButtonXmax{this, "SpeedButtonXmax"};
  ui::SpeedButton SpeedButton3{this, "SpeedButton3"}, SpeedButtonYmax{this, "SpeedButtonYmax"};
  ui::SpeedButton SpeedButton5{this, "SpeedButton5"}, SpeedButtonZmax{this, "SpeedButtonZmax"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::RadioButton RadioButtonZos{this, "RadioButtonZos"};
  ui::RadioButton RadioButtonUsu{this, "RadioButtonUsu"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::SpeedButton SpeedButtonHelp{&GroupBox1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&GroupBox1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&GroupBox1, "ButtonOK"};

  // `zakres`: the model's extents xmin, xmax, ymin, ymax, zmin, zmax;
  // `zostaw`: the main window's keep/remove switch.
  TFormWyborXYZ(Wyniki& w, std::array<double, 6> zakres, bool zostaw);

  // After "OK": the six bounds as typed, and the keep choice.
  std::array<double, 6> Zakres() const;
  bool Zostaw() const { return RadioButtonZos.Checked(); }

  void ButtonZamknijClick();

 private:
  struct Pole {
    ui::Edit* Edit;
    ui::UpDown* UpDown;
    ui::SpeedButton* Przycisk;
    ui::Label* Etykieta;
  };
  double Wartosc(int k) const;
  void Pisz(int k, double v, int cyfry);
  void Strzalka(int k, bool wGore);
  Wyniki& w_;
  std::array<double, 6> zakres_;
  std::array<Pole, 6> pola_;
};

}  // namespace qd6::wyniki
