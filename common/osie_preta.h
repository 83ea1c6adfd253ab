#pragma once
// The reference direction of a bar's local axes when the bar has no
// reference point of its own: the direction of its axis code, or, for a bar
// without a code, the default the editor, the solver and the results program
// all build the bar's axes from. Local x' runs along the bar, z' = x' x r
// and y' = z' x x', so y' lies in the plane of the bar and r, on r's side.
#include <array>

namespace qd6 {

// The axis code of a bar without one (code 0): 1 (+X) for a bar whose two
// ends differ by less than 1 cm in x, a bar parallel to the YZ plane (a
// vertical column, a bar along Y), 3 (+Z) for any other bar. With +Z a
// horizontal bar gets y' up; a bar along Y or Z, for which +Z could be
// parallel, turns its y' towards +X instead.
int KodDomyslnyOsi(double x1, double x2);

// The unit reference direction of axis code `kod` (1 to 6: +X, +Y, +Z,
// -X, -Y, -Z; 0: the default code of the bar from x1 to x2). False for any
// other code, leaving r at zero.
bool KierunekOdniesieniaPreta(int kod, double x1, double x2, std::array<double, 3>& r);

}  // namespace qd6
