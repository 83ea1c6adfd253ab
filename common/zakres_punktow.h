#pragma once
// A list of plane points fitted into a small square preview (the section
// sketches of the editor and of the results program).
#include <array>
#include <vector>

#include "ui/geometria.h"

namespace qd6 {

// Fits plane points (x, y) into an a × a preview picture, 0.8 a across the
// larger span, centred, y up: entry 0 is the image of the origin, entry
// i + 1 that of point i.
std::vector<ui::TPoint> ObliczZakresPunktow(const std::vector<std::array<double, 2>>& punkty, int a);

}  // namespace qd6
