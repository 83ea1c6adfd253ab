#pragma once
// The dialogs of the cut of a mesh by a plane: "Płaszczyzna" (TFormPlaszcz),
// the kind of plane, how a plane square to a coordinate plane is picked and
// the distance within which nodes are brought onto it; and the side choice
// after the cut (TFormUsuwanie): undo it, remove the marked side, keep only
// the marked side, or keep everything.
#include "editor/siatka/siatka.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormPlaszcz : public ui::Form {
 public:
  ui::RadioButton RadioButtonXY{this, "RadioButtonXY"};
  ui::RadioButton RadioButtonYZ{this, "RadioButtonYZ"};
  ui::RadioButton RadioButtonZX{this, "RadioButtonZX"};
  ui::RadioButton RadioButtonIJK{this, "RadioButtonIJK"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditOdl{this, "EditOdl"};
  ui::UpDown UpDownOdl{this, "UpDownOdl"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonDwa{&GroupBoxSposob, "RadioButtonDwa"};
  ui::RadioButton RadioButtonKat{&GroupBoxSposob, "RadioButtonKat"};
  ui::Edit EditKat{&GroupBoxSposob, "EditKat"};
  ui::UpDown UpDownKat{&GroupBoxSposob, "UpDownKat"};
  ui::Label Label5{&GroupBoxSposob, "Label5"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the record the dialog shows and OK writes; tolerancja: the task's
  // pick tolerance, the distance of the first use.
  TFormPlaszcz(Edytor& e, TParametryPlaszczyzny& p, double tolerancja);

 private:
  TParametryPlaszczyzny& p_;
  void Wypelnij(double tolerancja);
  void RodzajClick();
  void OKClick();
  Edytor& e_;
};

// The side choice after the cut; `Wybor` is the button pressed (0 none).
class TFormUsuwanie : public ui::Form {
 public:
  enum Wybor { Brak = 0, Cofnij = 1, UsunZaznaczone = 2, ZostawZaznaczone = 3, Zakoncz = 4 };
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
  ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
  ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
  TFormUsuwanie();
  Wybor Wybrany = Brak;
};

}  // namespace qd6::edytor
