#pragma once
// "Obciążenia węzłowe": the six components of a nodal load (PX, PY, PZ in kN,
// MX, MY, MZ in kNm) of the point-force command, started from the point-force
// menu; the forces are then laid on the nodes the user picks on the sketch.
#include <array>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class TFormSilyS : public ui::Form {
 public:
  ui::Label LabelPx{this, "LabelPx"}, LabelPy{this, "LabelPy"}, LabelPz{this, "LabelPz"};
  ui::Label LabelMx{this, "LabelMx"}, LabelMy{this, "LabelMy"}, LabelMz{this, "LabelMz"};
  ui::Edit EditPX{this, "EditPX"}, EditPY{this, "EditPY"}, EditPZ{this, "EditPZ"};
  ui::Edit EditMX{this, "EditMX"}, EditMY{this, "EditMY"}, EditMZ{this, "EditMZ"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The fields start from the template; the components the model type has
  // not are disabled.
  TFormSilyS(Edytor& e, const std::array<float, 6>& wzor);
  // The six values read at "Zadaj".
  std::array<float, 6> Wartosci{};

 private:
  void ButtonOKClick();
};

// "Siła węzłowa..": the dialog, then node picks on the sketch; each pick
// lays the template on the picked nodes of the open case (one force a node,
// a second force at a node replaces the first) and saves the case. False
// when no case is open, the dialog was cancelled or all six values are 0.
bool ZadajSilySkupione(TFormDane& okno, Edytor& e);

}  // namespace qd6::edytor
