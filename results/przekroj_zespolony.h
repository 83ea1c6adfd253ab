#pragma once
// The stress points of a composite section ("Zespolony" in its name) from
// its section description file: the corner points of each part of the
// section in the section's principal axes, each with the part's weight.
#include <cstdint>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Refills PunktyNaprezen from the description file of section `numer`: for
// each part its outer outline turned into the principal axes (about the
// centroid, by the angle of record 0), and in each quadrant in turn ((+,+),
// (−,+), (−,−), (+,−)) the corner farthest out along u, then along v,
// each once (a point at the centroid is left out); each point takes the
// part's weight (0 counts as 1). A missing file gives "Brak pliku z opisem
// przekroju: " and the number, and leaves the points as they were.
void CzytajOpisPrzekroju(Wyniki& w, std::int32_t numer);

}  // namespace qd6::wyniki
