#pragma once
// Load routines of one load case for bar models: self-weight of bars and
// point masses, point forces and moments at nodes, and line loads along
// bars and plane-element edges. Each adds into the case's nodal loads
// (global axes) and sums, and the bar routines into the case's .SWB block
// (distributed loads and fixed-end forces in bar axes).
#include "common/przeksztalc_punkt.h"
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// Self-weight of every bar (and, with `dodajMasy`, of the point masses of
// .MAS) along the gravity factors gx, gy, gz of case v; `jednostkiMas`
// divides the element weights by 9.81. False after "Nie ma danych
// materiałowych" (a bar without a material; temp files deleted).
bool WektorCiezaruWlasnego(Solver& s, ObciazeniaSchematu& o, bool dodajMasy, bool jednostkiMas, double gx,
                           double gy, double gz, int v);

// The point forces and moments of .SKU for case v.
void WektorSilSkupionych(Solver& s, ObciazeniaSchematu& o, int v);

// The line loads of .LIB (.LIS in its place) and .LIP for case v.
void WektorObciazenLiniowych(Solver& s, ObciazeniaSchematu& o, int v);

}  // namespace qd6::kalder
