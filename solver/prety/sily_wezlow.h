#pragma once
// The end of a load case: forces of a rotating structure on its lumped
// masses, the case's nodal loads written to "SilWez.$$$" in each node's own
// axes, and the load sums of all cases (.SUM).
#include "common/rekordy_obciazen.h"
#include "solver/plik_roboczy.h"
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

// Centrifugal (speed in rpm at 64) or tangential (angular acceleration at
// 68) forces of case v on the masses of bars, plane elements and .MAS.
void WektorObciazenMasami(Solver& s, ObciazeniaSchematu& o, int v, const TSchematObciazen& schemat);

// Appends a record per node with a non-zero load of case v to `silWez`
// (and `silWe0` when given), turned into the node's own axes; counts them
// in o.LiczbaSilWezlowych.
bool ZapiszSilyWezlow(Solver& s, ObciazeniaSchematu& o, int v, PlikRoboczy& silWez, PlikRoboczy* silWe0 = nullptr);

// Writes .SUM, one 24-byte record per load case: the sums along X, Y and Z,
// the moment sum about X that the line loads add to, and two zeros.
bool ZapiszSumySchematow(const Solver& s, const ObciazeniaSchematu& o, int liczbaSchematow);

}  // namespace qd6::kalder
