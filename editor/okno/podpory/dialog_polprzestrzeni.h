#pragma once
// "Podłoże jednorodne": the homogeneous elastic half-space under plates and
// shells, its compressibility modulus, Poisson ratio and unit weight, and
// for shells the tangential stiffness ratio. Dane() gives what the shown
// fields hold.
#include "editor/okno/podpory/grupa_nieliniowa.h"
#include "editor/podpory/podloze_plaskich.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

class TFormBusines : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelE{this, "LabelE"};
  ui::Edit EditE{this, "EditE"};
  ui::UpDown UpDownE{this, "UpDownE"};
  ui::Label LabelNi{this, "LabelNi"};
  ui::Edit EditNi{this, "EditNi"};
  ui::UpDown UpDownNi{this, "UpDownNi"};
  ui::Label LabelGa{this, "LabelGa"};
  ui::Edit EditGa{this, "EditGa"};
  ui::UpDown UpDownGa{this, "UpDownGa"};
  ui::Label LabelStyczne{this, "LabelStyczne"};
  ui::Edit EditStyczne{this, "EditStyczne"};
  ui::UpDown UpDownStyczne{this, "UpDownStyczne"};
  // "M": the " Nieliniowe " group (full option range only); friction in
  // shells.
  GrupaNieliniowaPodloza Nielin{this, "SpeedButtonUsun"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // Starts from biezace when its first value is above 0; powloka: a shell
  // model (the tangential ratio is asked); pelne: the full option range;
  // zmiana: the task's description is being changed (in a shell the
  // friction field's value is then taken with "M" down, ticked or not).
  TFormBusines(Edytor& e, const TPodloze& biezace, bool powloka, bool pelne, bool zmiana = false);
  DanePolprzestrzeni Dane() const;
  Edytor& e_;

 private:
  // The group follows "M", and the window's height with it.
  void Uklad();
  bool tarcieBezPola_ = false;
};

}  // namespace qd6::edytor
