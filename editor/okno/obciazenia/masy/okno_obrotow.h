#pragma once
// Mass forces of rotating motion ("Obroty" of the load panel): the dialog
// "Siły ruchu obrotowego" with the speed or the angular acceleration, the
// division length of the bars and the moment of inertia of the model about
// the axis; OK divides the bars and starts the pick of the axis (one node,
// the axis across the model's plane, or two nodes), whose end stores the
// parameters in the open case's record.
#include <cstdint>

#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormObroty : public ui::Form {
 public:
  ui::GroupBox GroupBoxObr{this, "GroupBoxObr"};
  ui::RadioButton RadioButtonObr{&GroupBoxObr, "RadioButtonObr"};
  ui::Edit EditObr{&GroupBoxObr, "EditObr"};
  ui::UpDown UpDownObr{&GroupBoxObr, "UpDownObr"};
  ui::RadioButton RadioButtonEps{&GroupBoxObr, "RadioButtonEps"};
  ui::Edit EditEps{&GroupBoxObr, "EditEps"};
  ui::UpDown UpDownEps{&GroupBoxObr, "UpDownEps"};
  ui::Label Label1{&GroupBoxObr, "Label1"};
  ui::Label Label2{&GroupBoxObr, "Label2"};
  ui::Edit EditDl{&GroupBoxObr, "EditDl"};
  ui::UpDown UpDownDl{&GroupBoxObr, "UpDownDl"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonXY{&GroupBoxOs, "RadioButtonXY"};
  ui::RadioButton RadioButtonZ{&GroupBoxOs, "RadioButtonZ"};
  ui::GroupBox GroupBoxMB{this, "GroupBoxMB"};
  ui::Label Label3{&GroupBoxMB, "Label3"};
  ui::Edit EditMBC{&GroupBoxMB, "EditMBC"};
  ui::Label Label4{&GroupBoxMB, "Label4"};
  ui::Edit EditMBF{&GroupBoxMB, "EditMBF"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `pokaz`: the stored data shown read-only; otherwise they are defined.
  // The working values: speed (obr/min), acceleration (1/s²), division
  // length (m).
  TFormObroty(Edytor& e, bool pokaz, double obroty, double eps, double dlugosc);

  double Obroty() const;
  double Przyspieszenie() const;
  double Dlugosc() const;

 private:
  Edytor& e_;
  bool pokaz_;
  void UstawRodzaj();
  void PokazMomenty();
};

// "Zadaj nowe" (`definiuj`) or "Pokaż dane" of the rotating motion of the
// open case.
void ZadajSilyObrotowe(TFormDane& okno, Edytor& e, bool definiuj);
// The axis picked (the pick's nodes, or the Y axis of an axisymmetric
// model) stored with the working values in the open case; false when
// nothing was picked.
bool PrzyjmijSilyObrotowe(Edytor& e, int punktyOsi, const TPunkt3& A, const TPunkt3& B, double obroty, double eps,
                          double dlugosc);

}  // namespace qd6::edytor
