#pragma once
// The centre of the circle through three points in space, in the plane of
// the points: the editor's continuous-load axes and the results program's
// arc-centre read-out.
#include <array>

namespace qd6 {

// False (centre untouched) when the points are coincident or lie on one
// line (the cross product of P1P2 and P1P3 below 1e-12 of their lengths).
bool SrodekOkregu(const std::array<double, 3>& p1, const std::array<double, 3>& p2, const std::array<double, 3>& p3,
                  std::array<double, 3>& srodek);

}  // namespace qd6
