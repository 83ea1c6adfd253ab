#pragma once
// The start of a straight-beam task: the dialog "Belka prosta" that collects
// the scheme, the lengths and the division of each segment into bars, and the
// template that builds the beam model from it (nodes along X, bars, support
// types and supports of the scheme, the hinge of the hinged cantilevers).
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormStartBelki : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonB1{this, "SpeedButtonB1"};
  ui::SpeedButton SpeedButtonB2{this, "SpeedButtonB2"};
  ui::SpeedButton SpeedButtonW3{this, "SpeedButtonW3"};
  ui::SpeedButton SpeedButtonB3{this, "SpeedButtonB3"};
  ui::SpeedButton SpeedButtonB4{this, "SpeedButtonB4"};
  ui::SpeedButton SpeedButtonB5{this, "SpeedButtonB5"};
  ui::SpeedButton SpeedButtonD{this, "SpeedButtonD"};
  ui::SpeedButton SpeedButtonW4{this, "SpeedButtonW4"};
  ui::SpeedButton SpeedButtonW2{this, "SpeedButtonW2"};
  ui::SpeedButton SpeedButtonW1{this, "SpeedButtonW1"};
  ui::Label LabelL{this, "LabelL"};
  ui::Label LabelA{this, "LabelA"};
  ui::Label LabelB{this, "LabelB"};
  ui::Label LabelC{this, "LabelC"};
  ui::Label LabelPa{this, "LabelPa"};
  ui::Label LabelPb{this, "LabelPb"};
  ui::Label LabelPc{this, "LabelPc"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Edit EditL{this, "EditL"};
  ui::Edit EditA{this, "EditA"};
  ui::Edit EditB{this, "EditB"};
  ui::Edit EditC{this, "EditC"};
  ui::Edit EditPa{this, "EditPa"};
  ui::Edit EditPb{this, "EditPb"};
  ui::Edit EditPc{this, "EditPc"};
  ui::UpDown UpDownL{this, "UpDownL"};
  ui::UpDown UpDownA{this, "UpDownA"};
  ui::UpDown UpDownB{this, "UpDownB"};
  ui::UpDown UpDownC{this, "UpDownC"};
  ui::UpDown UpDownPa{this, "UpDownPa"};
  ui::UpDown UpDownPb{this, "UpDownPb"};
  ui::UpDown UpDownPc{this, "UpDownPc"};
  ui::CheckBox CheckBoxNotka{this, "CheckBoxNotka"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonNotka{this, "SpeedButtonNotka"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // okno: the main window whose view-axis panel the dialog hides (none in
  // tests of the dialog alone).
  explicit TFormStartBelki(Edytor& e, TFormDane* okno = nullptr);

  // Segments of the scheme that is down: 1, 2 or 3.
  int LiczbaOdcinkow() const;

 private:
  void FormCreate();
  void FormActivate();
  // The start hint opens with the first activation only (closing it
  // activates the dialog again).
  bool PoradaPokazana = false;
  void Schemat(int odcinki, const char* a, const char* b, const char* c, const char* pa, const char* pb,
               const char* pc);
  void EnterWDlugosci();
  void EnterWOdcinku();
  void StrzalkaL(ui::UDBtnType przycisk);
  void StrzalkaOdcinka(ui::Edit& pole, ui::UDBtnType przycisk);
  void StrzalkaPodzialu(ui::Edit& pole, ui::UDBtnType przycisk);
  void ButtonOKClick();
  double Wartosc(const ui::Edit& pole) const;
  void Pokaz(ui::Edit& pole, double metry);
  double SumaOdcinkow() const;
  Edytor& e_;
};

// The template: shows the dialog and, after "OK", writes the beam model into
// the task files and shows it. A dialog closed otherwise sets the window's
// PrzerwanyStart and writes nothing.
void UtworzBelkeZSzablonu(Edytor& e, TFormDane& okno);

}  // namespace qd6::edytor
