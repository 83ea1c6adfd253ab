#pragma once
// The stress points of a composite section ("Zespolony" in its name) from
// its section description file: the corner points of each part of the
// section in the section's principal axes, each with the part's weight.
#include <cstdint>

#include "common/rekordy_przekroju.h"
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

// Reads the description file of the current section (BiezacyPrzekroj of
// the bar layers) into `przekroj` (its record 0) and refills ZarysPrzekroju
// with the outline of every part in the principal axes turned further by
// the first picked bar's section rotation (quarter turns): each part's
// outer points (without the closing point, but for family 6) tagged with
// the part's count and marked outer, then its opening's points, if any,
// tagged with the next count and marked inner; family 6 of type -1 tags
// with each part's own number. False with no current section; a missing
// file also gives "Brak pliku: " with the name and "Zadaj na nowo
// przekrój".
bool SprawdzPrzekrojPreta(Wyniki& w, TRekordPrzekrojuPlik& przekroj);

}  // namespace qd6::wyniki
