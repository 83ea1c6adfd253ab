#pragma once
// Forces given at points in space: field forces (.SPR) and moving and
// traffic forces (.SRU with the contact data of .DRU), placed on a node
// near the point, or shared among the nodes of the bar, element edge or
// element triangle that carries it.
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// The area coordinates of (X, Y) in the triangle, each snapped to 0 or 1
// within the tolerance t; true when all three lie in [0, 1]. False with
// l untouched for a triangle of no area.
bool PunktWTrojkacie(double X, double Y, double x1, double y1, double x2, double y2, double x3, double y3,
                     double t, double l[3]);

// The field forces of case v; one message counts those with no carrier.
void WektorSilPolowych(Solver& s, ObciazeniaSchematu& o, int v);

// The moving forces of case v (nothing without .SRU and .DRU).
void WektorObciazenRuchomych(Solver& s, ObciazeniaSchematu& o, int v);

}  // namespace qd6::kalder
