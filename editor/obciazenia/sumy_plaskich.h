#pragma once
// The shares of plane elements in the load sums of the current case: their
// own weight with that of the lumped masses, the line loads on their edges
// and the continuous loads on them (the edges of an axisymmetric model, the
// elements of walls, plates and shells). Each adds its resultant forces
// (kN) and moments (kNm) along the global axes to the sums.
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

// Self weight along the case's gravity vector of every live plane element:
// area × unit weight × the weight thickness of its group (of an
// axisymmetric ring: × 2π × the radius of its centre), its second material
// and group added when both are given, divided by 9,81 for a seismic
// case; then the lumped masses of .MAS when the case adds their weight.
void DodajCiezarPlaskich(Edytor& e, SumyObciazen& s);

// Line loads on plane-element edges of the open case by the trapezoid rule
// on the edge's length (global kinds by length or by projected length,
// the edge's own axes for kinds 4 and 5).
void DodajObciazeniaKrawedzi(Edytor& e, SumyObciazen& s);

// Continuous loads of the open case: the edge loads of an axisymmetric
// model integrated round its axis, the pressures of plates, walls and
// shells by their kinds.
void DodajObciazeniaCiagle(Edytor& e, SumyObciazen& s);

}  // namespace qd6::edytor::obciazenia
