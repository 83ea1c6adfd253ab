#include "editor/widocznosc.h"

#include <algorithm>

#include "editor/edytor.h"

namespace qd6::edytor {

bool PretWidoczny(const Edytor& e, std::int32_t n) {
  const StanWidoku& w = e.Widok;
  if (e.Rysunek.TylkoPlyty || e.WidocznePrety.empty() || e.WidoczneWezly.empty() || w.PunktyWezlow.empty()) return false;
  if (n < 1 || n > e.LiczbaPretow() || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return false;
  const TPret& p = e.ElementyPretowe[n - 1];
  const auto lw = static_cast<std::int32_t>(std::min(e.WidoczneWezly.size(), w.PunktyWezlow.size()));
  if (p.Wezel1 <= 0 || p.Wezel1 > lw || p.Wezel2 < 1 || p.Wezel2 > lw) return false;
  if (static_cast<std::size_t>(n) > e.WidocznePrety.size() || !e.WidocznePrety[n - 1]) return false;
  return e.WidoczneWezly[p.Wezel1 - 1] && e.WidoczneWezly[p.Wezel2 - 1];
}

bool ElementPlaskiWidoczny(const Edytor& e, std::int32_t n) {
  if (e.Rysunek.TylkoBelki) return false;
  if (n < 1 || n > e.LiczbaPlaskich() || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return false;
  const TElementPlaski& p = e.ElementyPlaskie[n - 1];
  if (p.Wezly[0] < 0) return false;
  if (static_cast<std::size_t>(n) > e.WidocznePlaskie.size() || !e.WidocznePlaskie[n - 1]) return false;
  for (std::int32_t w : p.Wezly)
    if (w > 0 && w <= e.LiczbaWezlow() &&
        (static_cast<std::size_t>(w) > e.WidoczneWezly.size() || !e.WidoczneWezly[w - 1]))
      return false;
  return true;
}

}  // namespace qd6::edytor
