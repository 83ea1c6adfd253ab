#pragma once
// The dialogs of the buckling analysis: the mode dialog shown after each
// critical-force read-out ("Wyboczenie"), the node dialog by which the
// user says whether a member end restrained by neighbouring bars may sway
// ("Węzeł"), and the footing dialog of a fixed column base ("Sztywność
// stopy"). They set the choices of Wyniki::Wyboczenie and of the drawing;
// the computation is the analysis's own.
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyboczenie : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::SpeedButton SpeedButtonNowe{this, "SpeedButtonNowe"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonX{this, "SpeedButtonX"};
  ui::SpeedButton SpeedButtonY{this, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{this, "SpeedButtonZ"};
  ui::CheckBox CheckBoxPrz{this, "CheckBoxPrz"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonY{&GroupBox1, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBox1, "RadioButtonZ"};

  // What the results window does for the dialog: the repaint, the print
  // of the picture and the view with an axis vertical (1 X, 2 Y, 3 Z).
  std::function<void()> Odrysuj, Rysuj;
  std::function<void(int)> Pionowa;

  explicit TFormWyboczenie(Wyniki& w);
  void FormActivate();

 private:
  void Odswiez();
  Wyniki& w_;
  bool BlokadaZmian = false;  // the controls are being filled: their handlers do nothing
};

class TFormPrzesuwEN : public ui::Form {
 public:
  ui::GroupBox GroupBoxY{this, "GroupBoxY"};
  ui::RadioButton RadioButtonPy{&GroupBoxY, "RadioButtonPy"};
  ui::RadioButton RadioButtonNy{&GroupBoxY, "RadioButtonNy"};
  ui::RadioButton RadioButtonY1{&GroupBoxY, "RadioButtonY1"};
  ui::GroupBox GroupBoxZ{this, "GroupBoxZ"};
  ui::RadioButton RadioButtonPz{&GroupBoxZ, "RadioButtonPz"};
  ui::RadioButton RadioButtonNz{&GroupBoxZ, "RadioButtonNz"};
  ui::RadioButton RadioButtonZ1{&GroupBoxZ, "RadioButtonZ1"};
  ui::SpeedButton SpeedButtonScisle{this, "SpeedButtonScisle"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormPrzesuwEN(Wyniki& w);
  void FormActivate();

 private:
  // A choice in one group closes the dialog when the other is disabled.
  void Wybor(std::uint8_t& przesuwnosc, std::uint8_t wartosc, const ui::GroupBox& inna);
  Wyniki& w_;
  bool wypelnianie_ = false;
};

class TFormStopa : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonTak{this, "SpeedButtonTak"};
  ui::SpeedButton SpeedButtonNie{this, "SpeedButtonNie"};
  ui::CheckBox CheckBoxPytaj{this, "CheckBoxPytaj"};

  explicit TFormStopa(Wyniki& w);

 private:
  void Odpowiedz(bool normowa);
  Wyniki& w_;
};

// The node dialog beside the member node at screen point (x, y), the node
// marked while it is open.
void PytajOPrzesuwnosc(Wyniki& w, int x, int y);
// The footing dialog beside the base node at screen point (x, y).
void PytajOSztywnoscStopy(Wyniki& w, int x, int y);

}  // namespace qd6::wyniki
