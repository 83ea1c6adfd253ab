#pragma once
// Temperature loads of one load case: node temperatures (.TEN) on bars and
// plane elements, and the older element-wise temperature differences of
// bars (.TEB) and plates (.TEP). Equivalent nodal loads go to the case's
// load vector (global axes); restraint forces, stresses and moments go to
// the case's .SWB and .SWP blocks. The load sums are not changed.
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

bool WektorObciazenTEN(Solver& s, ObciazeniaSchematu& o, int v);
bool WektorObciazenTEB(Solver& s, ObciazeniaSchematu& o, int v);

// The depths of a bar section for the temperature moments: h1 across the
// second outline coordinate (along y'), h2 across the first (along z'); 1 m
// each with the header's thickness flag, 1e11 m without outline points.
void GlebokosciPrzekroju(const TPrzekroj& p, bool jednostkowe, long double& h1, long double& h2);

}  // namespace qd6::kalder
