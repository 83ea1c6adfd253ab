// The shaded model: every shown plane element filled in the colour of the
// side it turns to the viewer, the farthest drawn first so that the nearer
// ones cover them.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

namespace {

// The fill of a side whose normal has the depth component z in the view:
// the face seen square on, then the front and the back shaded by z.
ui::Color KolorStrony(double z) {
  if (std::fabs(z - 1) < 1e-6) return ui::RGB(255, 255, 115);
  if (std::fabs(z + 1) < 1e-6) return ui::RGB(155, 255, 0);
  if (z > 0) return ui::RGB(255, 255, static_cast<int>(155 * z));
  return ui::RGB(static_cast<int>(55 - 100 * z), 255, 0);
}

}  // namespace

void RysujModelWypelniony(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const std::vector<Punkt3>& S = w.SrodkiPlaskich;
  if (S.empty()) return;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const int n = std::min(static_cast<int>(S.size()), static_cast<int>(w.ElementyPlaskie.size()));
  std::vector<std::pair<double, int>> kolejnosc;
  for (int e = 1; e <= n; ++e) {
    const Punkt3& s = S[static_cast<std::size_t>(e - 1)];
    kolejnosc.push_back({V[6] * s[0] + V[7] * s[1] + V[8] * s[2], e});
  }
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  c.Pen.Mode = ui::pmCopy;
  for (const auto& [glebokosc, e] : kolejnosc) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    // The element's own axes, whatever common system is set.
    std::array<double, 9> osie{};
    if (!OsieElementuWUkladzie(w, e, {}, osie)) continue;
    const double z = V[6] * osie[6] + V[7] * osie[7] + V[8] * osie[8];
    std::array<ui::TPoint, 5> punkty{};
    int ile = 0;
    if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, punkty, ile) || ile < 3) continue;
    c.Brush.Color = KolorStrony(z);
    c.Brush.Style = ui::bsSolid;
    c.Polygon(std::vector<ui::TPoint>(punkty.begin(), punkty.begin() + ile));
  }
}

}  // namespace qd6::wyniki
