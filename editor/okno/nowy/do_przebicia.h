#pragma once
// The plate fragment round one column for the punching check ("Do
// przebicia" of the new plate's dialog): the dialog of the column's sizes
// and of the control perimeter's distance, and the model built from them.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

struct WymiaryDoPrzebicia {
  double X = 0.4;   // m, the column along x
  double Y = 0.2;   // m, the column along y
  double D = 0.15;  // m, the control perimeter from the column's edge
};

class TFormDoPrzebicia : public ui::Form {
 public:
  ui::Label LabelSlup{this, "LabelSlup"};
  ui::Label LabelX{this, "LabelX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Label LabelD1{this, "LabelD1"};
  ui::Label LabelD2{this, "LabelD2"};
  ui::Label LabelD3{this, "LabelD3"};
  ui::Label LabelUwaga{this, "LabelUwaga"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditD{this, "EditD"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormDoPrzebicia(Edytor& e);
  // The values typed, read at OK.
  WymiaryDoPrzebicia Wymiary;
  Edytor& e_;
};

// Replaces the model by the punching fragment: the column area (thickness
// record 2) in the middle, a band of width D round it (thickness record 1)
// with quarter discs of radius D at the corners, every outline node held in
// Z by the rigid support type "Sztywna"; the mesh, supports and thickness
// records saved. False with a message (model unchanged) for sizes that are
// not positive or a column too small against D to have a row of elements.
bool ModelDoPrzebicia(Edytor& e, const WymiaryDoPrzebicia& w);
// The checks of ModelDoPrzebicia alone, with its messages.
bool WymiaryDoPrzebiciaPoprawne(const Edytor& e, const WymiaryDoPrzebicia& w);

}  // namespace qd6::edytor
