#pragma once
// Sections drawn to scale along the bars: each part of the section outline
// at both ends of a bar, the corresponding points joined into a prism, and
// the bar's local axes at its midpoint.
#include <cstdint>
#include <vector>

#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

// The outline of the current section (ZarysPrzekroju, millimetres) placed at
// the two (possibly shrunk) ends of bar n with the magnification `skala`:
// one closed polyline per part at each end, in the order of the parts.
struct ZarysNaPrecie {
  std::vector<std::vector<ui::TPoint>> Poczatek, Koniec;
  bool Obrocony = false;  // the bar turns its section
};

// False when the bar has no ends on the sketch or no local axes.
bool ZarysPreta(std::int32_t n, int skala, ZarysNaPrecie& z);

// The section layer of the shown section: each bar of `prety` as its
// section's prism (green, blue when turned) when the magnification is
// positive and the section has an outline, else as a thick red line; a bar
// without local axes as a red line marked "Bez układu"; the local axes at
// the midpoints while "Układy wsp.prętów" is on. Bar models of types 1 and
// 2 get red lines only. Without `linie` the bars that get no prism are left
// to the caller's own marking.
void RysujPrzekroje(ui::Canvas& c, const std::vector<std::int32_t>& prety, bool linie);

// Every shown bar with its own first section (all sections together).
void RysujOsiePrzekrojow(ui::Canvas& c);

}  // namespace qd6::edytor
