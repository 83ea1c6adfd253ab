#pragma once
// A square plate of n x n four-node elements of 0,5 m put straight into the
// results program's state, as the task reading leaves it: a plate model
// of V variants, its nodes row by row from the origin, its elements of
// material 1 and thickness group 1, everything shown.
#include "results/wyniki.h"

namespace qd6::bench {

inline void PlytaWStanie(wyniki::Wyniki& w, int n, int V) {
  TNaglowekZadania& h = w.NaglowekZadania;
  h.TypModelu = 9;
  h.LiczbaSchematow = V;
  h.LiczbaMinimalna = 1e-6f;
  const int E = n * n, N = (n + 1) * (n + 1);
  h.LiczbaWezlowSolvera = N;
  h.LiczbaPlaskichSolvera = E;
  w.WspolrzedneWezlow.clear();
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) w.WspolrzedneWezlow.push_back({0.5 * i, 0.5 * j, 0});
  w.ElementyPlaskie.assign(static_cast<std::size_t>(E), TElementPlaski{});
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      TElementPlaski& e = w.ElementyPlaskie[static_cast<std::size_t>(j * n + i)];
      const int a = j * (n + 1) + i + 1;
      e.Wezly[0] = a, e.Wezly[1] = a + 1, e.Wezly[2] = a + n + 2, e.Wezly[3] = a + n + 1;
      e.Material = 1;
      e.Grubosc = 1;
    }
  w.WidocznePlaskie.assign(static_cast<std::size_t>(E), 1);
  w.WidoczneWezly.assign(static_cast<std::size_t>(N), 1);
}

}  // namespace qd6::bench
