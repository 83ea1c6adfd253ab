#pragma once
// The plate under the soil grid as its solver files hold it: node plan
// positions (.WES) and the five node positions of each plane element
// (.PLS), read with the plate's own counts while the grid is shown.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

struct TPlytaGruntu {
  std::vector<std::array<double, 2>> Wezly;
  std::vector<std::array<std::int32_t, 5>> Elementy;
  std::vector<std::int32_t> Numery;  // model number of each element
};

// The plate's own counts: those kept by the grid while it is shown, the
// task record's otherwise.
std::int32_t WezlyPlyty(const Wyniki& w);
std::int32_t ElementyPlyty(const Wyniki& w);

// False, after "Zadanie zniszczone", when a file is damaged or short.
bool CzytajPlyteGruntu(const Wyniki& w, TPlytaGruntu& p);

}  // namespace qd6::wyniki
