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

// The axes of the common coordinate system, arrows "x`" and "y`" of 20
// pixels at the node chosen when it was set (or at the screen point kept
// for it); in the reinforcement layer of a set with directions, "xZb" and
// "yZb" at the lowest of the leftmost shown nodes. Nothing when the
// system's three points give no axes.
void RysujKierunkiZbrojenia(Wyniki& w, ui::Canvas& c);

}  // namespace qd6::wyniki
