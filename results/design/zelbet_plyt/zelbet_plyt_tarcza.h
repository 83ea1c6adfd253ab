#pragma once
// The membrane design of one point, shared by the wall and the shell runs:
// the stresses of a variant in the axes of the bars, the design by the load
// basis of the set, the PN-B restraint minimum and the PN-EN crack-driven
// bars.
#include <cstdint>

#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"

namespace qd6::wyniki {

struct Wyniki;

// σx, σy, τxy (kN/m²) of element j in variant v, turned into the bar axes.
bool NaprezeniaTarczy(Wyniki& w, std::int32_t v, std::int32_t j, double& sx, double& sy, double& txy);
// The membrane areas X and Y and the concrete mark of element j
// (thickness h) into R: one variant, the variants of one attribute, or the
// envelope; false when the results cannot be read.
bool ZaprojektujTarczePunktu(Wyniki& w, std::int32_t j, TZbrojeniePlyty& R, double h, double ni);
// The PN-B minimum for restraint in X and/or Y; false when a direction's
// bar has no admissible steel stress in the table (nothing is raised).
bool MinimumWymuszeniaTarczy(Wyniki& w, TZbrojeniePlyty& R, double h, bool wX, bool wY);
// The PN-EN crack-driven bars of element j for the crack variant: bars
// added to a copy of R until both widths fit RysaTarczy, the areas reached
// kept as R's crack areas; `niepelne` set when a direction reached 4 % with
// its width still above the limit. False when the results cannot be read.
bool DozbrojTarczeEN(Wyniki& w, std::int32_t j, TZbrojeniePlyty& R, std::int32_t wariant, double h, std::int32_t grupa,
                     bool& niepelne);

}  // namespace qd6::wyniki
