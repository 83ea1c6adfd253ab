#include "editor/widocznosc.h"

#include <algorithm>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

// A flag of the list; an empty list (nothing hidden yet) shows everything
// when `pusteWidoczne`.
bool Flaga(const std::vector<std::uint8_t>& flagi, std::int32_t n, bool pusteWidoczne) {
  if (flagi.empty()) return pusteWidoczne;
  return n >= 1 && static_cast<std::size_t>(n) <= flagi.size() && flagi[n - 1];
}

bool Pret(const Edytor& e, std::int32_t n, bool pusteWidoczne) {
  if (e.Rysunek.TylkoPlyty) return false;
  if (n < 1 || n > e.LiczbaPretow() || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return false;
  const TPret& p = e.ElementyPretowe[n - 1];
  if (p.Wezel1 <= 0 || p.Wezel1 > e.LiczbaWezlow() || p.Wezel2 < 1 || p.Wezel2 > e.LiczbaWezlow()) return false;
  return Flaga(e.WidocznePrety, n, pusteWidoczne) && Flaga(e.WidoczneWezly, p.Wezel1, pusteWidoczne) &&
         Flaga(e.WidoczneWezly, p.Wezel2, pusteWidoczne);
}

bool Plaski(const Edytor& e, std::int32_t n, bool pusteWidoczne) {
  if (e.Rysunek.TylkoBelki) return false;
  if (n < 1 || n > e.LiczbaPlaskich() || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return false;
  const TElementPlaski& p = e.ElementyPlaskie[n - 1];
  if (p.Wezly[0] < 0 || !Flaga(e.WidocznePlaskie, n, pusteWidoczne)) return false;
  for (std::int32_t w : p.Wezly)
    if (w > 0 && w <= e.LiczbaWezlow() && !Flaga(e.WidoczneWezly, w, pusteWidoczne)) return false;
  return true;
}

}  // namespace

bool PretWidoczny(const Edytor& e, std::int32_t n) {
  // The sketch draws only the bars whose nodes it has placed.
  const std::size_t lw = std::min(e.WidoczneWezly.size(), e.Widok.PunktyWezlow.size());
  if (lw == 0 || n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return false;
  const TPret& p = e.ElementyPretowe[n - 1];
  if (static_cast<std::size_t>(std::max(p.Wezel1, p.Wezel2)) > lw) return false;
  return Pret(e, n, false);
}

bool ElementPlaskiWidoczny(const Edytor& e, std::int32_t n) { return Plaski(e, n, false); }

bool PretPokazany(const Edytor& e, std::int32_t n) { return Pret(e, n, true); }

bool ElementPlaskiPokazany(const Edytor& e, std::int32_t n) { return Plaski(e, n, true); }

bool JestWidocznyPret(const Edytor& e) {
  for (std::int32_t n = 1; n <= e.LiczbaPretow(); ++n)
    if (PretWidoczny(e, n)) return true;
  return false;
}

bool JestWidocznyPlaski(const Edytor& e) {
  for (std::int32_t n = 1; n <= e.LiczbaPlaskich(); ++n)
    if (ElementPlaskiWidoczny(e, n)) return true;
  return false;
}

}  // namespace qd6::edytor
