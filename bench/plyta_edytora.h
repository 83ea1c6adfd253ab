// The plate the editor benchmarks build: a model of type 9 of bok x bok
// nodes 0.5 m apart in the x-y plane and the first `elementow` of its
// quadrilaterals row by row, all of material 1 and thickness 1, with the
// counts in the general record.
#pragma once

#include <cstdint>

#include "editor/edytor.h"

namespace qd6::edytor {

inline void ZbudujSiatkePlyty(Edytor& e, int bok, int elementow) {
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 9;
  for (int j = 0; j < bok; ++j)
    for (int i = 0; i < bok; ++i) e.WspolrzedneWezlow.push_back({0.5 * i, 0.5 * j, 0});
  h.LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (int j = 0; j + 1 < bok && static_cast<int>(e.ElementyPlaskie.size()) < elementow; ++j)
    for (int i = 0; i + 1 < bok && static_cast<int>(e.ElementyPlaskie.size()) < elementow; ++i) {
      TElementPlaski el{};
      const std::int32_t a = j * bok + i + 1;
      el.Wezly[0] = a;
      el.Wezly[1] = a + 1;
      el.Wezly[2] = a + bok + 1;
      el.Wezly[3] = a + bok;
      el.Material = 1;
      el.Grubosc = 1;
      e.ElementyPlaskie.push_back(el);
    }
  h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
}

}  // namespace qd6::edytor
