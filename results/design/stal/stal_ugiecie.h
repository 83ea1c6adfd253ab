#pragma once
// The deflection of a steel member from characteristic loads: the largest
// distance of the displaced member from the chord through its displaced
// ends, or for a cantilever the difference of its end displacements; from
// the variants chosen for the serviceability check, or from the
// characteristic envelope of all variants when none is chosen.
#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The deflection (m) of the member (the bars of ZbiorWyboru from
// WezelPoczatkowy to WezelKoncowy) by its cantilever switch; 0 when the
// displacements cannot be read.
double PoliczUgiecieElementu(Wyniki& w);
double StrzalkaUgiecia(Wyniki& w);
double UgiecieWspornika(Wyniki& w);

}  // namespace qd6::wyniki
