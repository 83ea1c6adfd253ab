#pragma once
// The subsoil elements of the run: one "MacWin.$$$" record per .EGR record
// (a blank record for one that gets no springs, so that the subsoil results
// keep the order of .EGR): Winkler springs of bars, of element sides of
// walls and axisymmetric solids, of plates and shells; the springs of a
// unit modulus of the layered subsoil; the springs of the homogeneous
// elastic half-space.
#include "solver/solver.h"

namespace qd6::kalder {

// False after a stopping error (message shown, temp files deleted).
bool MacierzeElementowPodloza(Solver& s);

}  // namespace qd6::kalder
