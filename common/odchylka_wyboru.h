#pragma once
// The pick tolerance checked against the mesh: the shortest edge from a
// plane element's first corner node (to its second and to its last corner,
// the fourth or, in a triangle, the third) over every element whose first
// node is set, and the tolerance proposed when the task's one is larger.
// The editor and the results program ask the same question with it, each
// through its own message dialog.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6 {

// `xyz(n)` gives the point of node n (1-based) as something indexable by
// 0, 1, 2; node numbers outside 1..liczbaWezlow are passed over. 1e10 when
// no element has an edge.
template <class Xyz>
double NajkrotszaKrawedzElementow(const std::vector<TElementPlaski>& elementy, std::int32_t liczbaWezlow, Xyz xyz) {
  double l = 1e10;
  for (const TElementPlaski& p : elementy) {
    if (p.Wezly[0] <= 0 || p.Wezly[0] > liczbaWezlow) continue;
    const std::int32_t ostatni = p.Wezly[3] > 0 ? p.Wezly[3] : p.Wezly[2];
    const auto a = xyz(p.Wezly[0]);
    for (std::int32_t drugi : {p.Wezly[1], ostatni}) {
      if (drugi < 1 || drugi > liczbaWezlow) continue;
      const auto b = xyz(drugi);
      l = std::min(l, std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                (a[2] - b[2]) * (a[2] - b[2])));
    }
  }
  return l;
}

}  // namespace qd6
