#pragma once
// The local axes of the plane elements drawn at their centres ("[V] Układy
// wsp.płaskich", "Oś z` płaskich").
#include <cstdint>

#include "results/wyniki.h"

namespace ui {
class Canvas;
}

namespace qd6::wyniki {

// Walls and axisymmetric models: the global x and y; plates: x and y along
// the global X and Y (left out with "Oś z` płaskich") and z along Z; shells:
// x`, y` (left out with "Oś z` płaskich") and z` of each element's own
// axes, the section plane set aside. In the reinforcement layer only the
// elements with steel in the face and direction shown.
void RysujUkladyPlaskich(Wyniki& w, ui::Canvas& c);

// At each place of that kind on a shown element: the element's own axes
// x`, y` and, outside the reinforcement and crack layers, z`, arrows of 20
// pixels times the symbol size.
void RysujOsieMiejscOdczytu(Wyniki& w, ui::Canvas& c);

}  // namespace qd6::wyniki
