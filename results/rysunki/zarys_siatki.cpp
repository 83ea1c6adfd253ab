// The faint outline of the whole mesh, drawn under a picture that colours
// only part of the model: every bar and every edge of every plane element
// between the undeformed screen points of their nodes, hidden ones too.
#include <cstddef>

#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

void RysujZarysSiatki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsClear);
  const auto& P = w.Rysunek.PunktyEkranu;
  auto odcinek = [&](std::int32_t a, std::int32_t b) {
    if (a < 1 || b < 1 || static_cast<std::size_t>(a) > P.size() || static_cast<std::size_t>(b) > P.size()) return;
    const ui::TPoint pa = P[static_cast<std::size_t>(a - 1)], pb = P[static_cast<std::size_t>(b - 1)];
    if (!OdcinekWRamce(w, szerokosc, wysokosc, pa, pb)) return;
    c.MoveTo(pa.X, pa.Y);
    c.LineTo(pb.X, pb.Y);
  };
  // The soil pictures show no bars.
  if (!w.Warstwa.ZalozeniaGruntu && !w.Warstwa.NaprezeniaGruntu)
    for (const TPret& p : w.ElementyPretowe) odcinek(p.Wezel1, p.Wezel2);
  for (const TElementPlaski& e : w.ElementyPlaskie) {
    // A removed element has its first node negative.
    if (e.Wezly[0] <= 0) continue;
    std::int32_t n[5];
    int ile = 0;
    for (std::int32_t k : e.Wezly)
      if (k > 0) n[ile++] = k;
    for (int i = 0; i < ile; ++i) odcinek(n[i], n[(i + 1) % ile]);
  }
}

}  // namespace qd6::wyniki
