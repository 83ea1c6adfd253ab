#pragma once
// The local axes on the sketch. Plane elements: at every shown element's
// centre, in shells its local x`, y` and z` (z` as long as the axis size
// of the "+"/"-" keys makes it), in the other models the global x, y and
// z. Bars: at the middle of every shown bar of the current bar list (all
// bars without one) that has a local system, x`, y` and z` (y` and z`
// exchanged under the European naming), 20 pixels times the axis size.
// Each axis is drawn by its switch.
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujOsiePlaskich(Edytor& e, ui::Canvas& c);
void RysujOsiePretow(Edytor& e, ui::Canvas& c);

// For every kind-46 read-out of a shown element: its local x`, y` and z`,
// arrows of 20 pixels from the element's sketch point, in the scheme's
// second colour.
void RysujOsiePlaskichWybranych(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
