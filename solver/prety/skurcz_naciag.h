#pragma once
// Shrinkage and pretension of bars and forced displacements of supported
// nodes: nodal loads of the case and the initial end forces (.SWB) or
// spring forces (.SWR) that the results of the case start from.
#include <cstdint>
#include <vector>

#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// Shrinkage of the bars of .SKB in case v (N = -E A s/100 per set); the
// plane elements' share is added by WektorObciazenSkurczu
// (solver/plaskie/skurcz_plaskich.h).
void WektorObciazenSkurczuPretow(Solver& s, ObciazeniaSchematu& o, int v);

// What the iterating analyses add to a pretension pass: the list of kind 3,
// or in kind 4 the change of the force of each .MON record (in record
// order), which alone is then applied.
struct OpcjeNaciagu {
  const std::vector<double>* przyrosty = nullptr;
  std::vector<WpisNaciagu>* lista = nullptr;
};

// Pretension of the bars of .MON in case v: a force (kN) or an elongation
// (mm) of each record; with `przyrosty` only the records of a force, each
// by its change. Its nodal loads go to `o`, its force to the bars' initial
// end forces in the case's .SWB block.
void WektorObciazenMON(Solver& s, ObciazeniaSchematu& o, int v, const OpcjeNaciagu& opcje = {});

// Forced displacements (mm) and rotations (degrees) of .PRW at supported
// nodes in case v: the support springs push the node, and the spring
// forces go to the case's .SWR block.
void WektorPrzemieszczenWymuszonych(Solver& s, ObciazeniaSchematu& o, int v);

}  // namespace qd6::kalder
