#pragma once
// The plastic-deformation run (analysis kind 8): the step between two
// solutions that softens every plane element whose Huber-Mises stress is
// beyond the yield strength of its material, and the strains of the plane
// elements written after each case.
#include "solver/solver.h"

namespace qd6::kalder {

// From "Disp.$$$" and the strain records of "MacPls.$$$": every plane element
// whose equivalent stress (Huber-Mises, MPa) passes the yield strength fy of
// its material gets its stiffness factor multiplied by 0.9 fy / stress (a
// material of fy 0 has none and stays elastic). The factors stay for the
// rest of the case. False on a file error (reported).
bool IteracjaOdksztalcenPlastycznych(Solver& s);

// The strains (%) of every plane element in case `przebieg` from
// "Disp.$$$": block przebieg - 1 of ".EPS", the file rewritten for case 1.
// An element switched off in the case gets zeros. False on a file error
// (reported).
bool ZapiszOdksztalcenia(Solver& s, int przebieg);

}  // namespace qd6::kalder
