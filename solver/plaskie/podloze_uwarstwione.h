#pragma once
// The layered subsoil: its springs found by iteration. After every solution
// the pressures of the subsoil elements give, through the Boussinesq stress
// of each in the layered soil down to an active depth, the settlement of
// every element, and pressure over settlement its new spring.
#include <vector>

#include "common/podloze_warstwowe.h"
#include "common/rekordy_podpor.h"
#include "solver/solver.h"

namespace qd6::kalder {

// The soil profiles, the Boussinesq integral and the self-weight stress
// are shared with the results program (common/podloze_warstwowe.h).


// The step after solution `iteracja` (1, 2, ...) of a case: the new springs
// of "MacWin.$$$". The first step also writes the active depths
// ("Hmax.$$$") and the influence coefficients ("Apo.$$$") of the pass.
// In the non-linear statics `schemat` is the load case of the pass (0 in
// the linear runs): from the second step on a node of a profile with the
// tension cut-off (or the bearing limit) pulled beyond the lowest pressure
// leaves its spring ("Korekta.$$$"), and a node of a profile with the
// bearing limit pressed beyond the limit pressure leaves it for the
// limit's force, which is added to the loads of the case ("SilWez.$$$"
// after its records of this pass). False on a file error (reported).
bool IteracjaPodlozaUwarstwionego(Solver& s, int iteracja, int schemat = 0);

// How far the springs of the last solution are from the layered soil: for
// each subsoil element the settlement that the pressures of that solution
// give in the soil ("Apo.$$$") against the mean displacement of its nodes
// weighted by their areas (less the part by which the plain mean, which
// the spring update takes, differs from it where node shares differ), the
// largest difference over the largest of these settlements and
// displacements. Springs that have settled give nearly 0; an element whose
// spring has shrunk to nothing while the soil under it still settles gives
// about 1. In the non-linear statics (`nieliniowa`) an element with a node
// let go by the tension cut-off or held at the bearing limit is left out
// of the comparison (its pressure still counts in the others' settlement). `niezgodnosc` is 0
// without subsoil elements or influence coefficients. False on a file
// error (reported).
bool NiezgodnoscPodlozaUwarstwionego(Solver& s, double& niezgodnosc, bool nieliniowa = false);

}  // namespace qd6::kalder
