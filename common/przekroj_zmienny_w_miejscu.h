#pragma once
// A section whose depth grows along the bar ("Zmienna wysokość") at one
// place of a bar: its section record recomputed from the parametric
// description of its description file. The editor shows it for a picked
// bar, the results program uses it for the stresses at each place.
#include <array>
#include <vector>

#include "common/opis_przekroju_zmiennego.h"
#include "common/rekordy_modelu.h"

namespace qd6 {

// The section record of description `o` grown by the half growth s (mm;
// the depth is the description's plus 2s): area, shear areas, torsion
// constant, the second moments about the vertical axis (Jy, 80) and the
// horizontal centroidal axis (Jz, 88), the torsion modulus, the perimeter
// of the outer outline, and the stress points (mm, at most 8) into the
// record and into `punkty` (x, y, weight 1). The record is zeroed first;
// its taper rate is kept. False, the record zeroed and the rate with it,
// when an outline section has no area.
bool CharakterystykiPrzekroju(const TOpisPrzekrojuParam& o, TPrzekroj& p, double s,
                              std::vector<std::array<double, 3>>& punkty);

}  // namespace qd6
