#pragma once
// Snapping of picked points to the grid of the sketch's working plane.
#include "common/naglowek_zadania.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// The grid crossing nearest to the model point p of the working plane:
// the plane's horizontal and vertical coordinates (y, z for the YZ view;
// x, z for XZ; x, y for XY) rounded to multiples of the grid steps
// (halves to even), the third coordinate the plane's level. False, p
// unchanged, in a spatial view or without positive grid steps.
bool PunktSiatki(const TNaglowekZadania& h, TPunkt3& p);

}  // namespace qd6::edytor
