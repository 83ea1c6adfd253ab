#pragma once
// The bar-section record (.PRZ) of a section description written by the
// section program, as the editor and the results program build it.
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"

namespace qd6 {

// The fields every reader takes from the header record of a description:
// the name, the outline flag, the variable flag (a taper rate not zero),
// the timber flag, the areas, the moments (the description's strong-axis
// Jx is the record's Jz′), the torsional modulus, the extreme values, the
// perimeter in cm, the centroid, the principal-axis angle, the taper rate
// and the description value. Points are left to the caller.
TPrzekroj PrzekrojZOpisu(const TRekordPrzekrojuPlik& opis);

}  // namespace qd6
