#pragma once
// The check of faulty elements before a calculation, drawn on the sketch.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Plane elements of (almost) no area or with a degenerate corner and bars
// of zero length are outlined in red with the label "Zły element" and
// "Złe elementy" in the middle of the sketch; each gets a read-out entry
// (38 for a plane element, 39 for a bar). True when none was found.
bool SprawdzZleElementy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
