#pragma once
// The axes of plane elements on the sketch while their local systems are
// turned ("Obróć układ"): at every shown element's centre, in shells its
// local x`, y` and z`, in the other models the global x, y and z.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujOsiePlaskich(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
