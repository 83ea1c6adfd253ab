#pragma once
// Shrinkage in a load case over bars and plane elements together.
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// Shrinkage in case v: the bars of .SKB (N = -E A s/100 per set) and the
// plane elements of .SKP (a free strain -s/100 in the element's plane: the
// nodal loads of walls, axisymmetric solids and shells, and the initial
// stresses in .SWP). False after "Zerowy wyznacznik w" (a degenerate plane
// element; temp files deleted).
bool WektorObciazenSkurczu(Solver& s, ObciazeniaSchematu& o, int v);

}  // namespace qd6::kalder
