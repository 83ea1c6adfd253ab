#pragma once
// The read-outs of soil values at picked nodes of the soil grid.
#include <cstdint>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// While the soil layer is shown: a yellow label at every soil read-out
// place's node, the node's value followed directly by "kPa" or "mm".
void RysujOdczytyGruntu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
