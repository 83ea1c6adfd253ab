#include "results/grunt/plyta_gruntu.h"

#include <algorithm>

#include "common/rekordy_solvera.h"

namespace qd6::wyniki {

std::int32_t WezlyPlyty(const Wyniki& w) { return w.SiatkaGruntu ? w.Grunt.WezlyPlyty : w.LiczbaWezlow(); }
std::int32_t ElementyPlyty(const Wyniki& w) { return w.SiatkaGruntu ? w.Grunt.ElementyPlyty : w.LiczbaPlaskich(); }

bool CzytajPlyteGruntu(const Wyniki& w, TPlytaGruntu& p) {
  p = {};
  const std::int32_t N = std::max(0, WezlyPlyty(w)), E = std::max(0, ElementyPlyty(w));
  const PlikZadania wes = w.Plik("WES", sizeof(TDaneSolveraWES)), pls = w.Plik("PLS", sizeof(TDaneSolveraPLS));
  std::vector<TDaneSolveraWES> W(static_cast<std::size_t>(N));
  std::vector<TDaneSolveraPLS> P(static_cast<std::size_t>(E));
  if (N > 0 && !OdczytUdany(w, wes, wes.CzytajZakres(0, N, W.data()))) return false;
  if (E > 0 && !OdczytUdany(w, pls, pls.CzytajZakres(0, E, P.data()))) return false;
  for (const TDaneSolveraWES& r : W) p.Wezly.push_back({r.x, r.y});
  for (const TDaneSolveraPLS& r : P) {
    std::array<std::int32_t, 5> n{};
    // A node outside the plate's nodes is no node.
    for (int j = 0; j < 5; ++j) n[j] = r.Dane.Wezly[j] >= 1 && r.Dane.Wezly[j] <= N ? r.Dane.Wezly[j] : 0;
    p.Elementy.push_back(n);
    p.Numery.push_back(r.Element);
  }
  return true;
}

}  // namespace qd6::wyniki
