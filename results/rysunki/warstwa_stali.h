#pragma once
// The steel design layer of the results picture: the utilisation of the
// designed bars (or their section classes) as a colour map or as ordinate
// diagrams, limited by the sign of the bars' axial forces, and the capacity
// read-outs at picked places.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The layer: the plasticity marks, else the colour map or the diagrams of
// the design values, the bars of the member in design, the title.
void RysujWarstweStaliWymiarowania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// Whether bar `pret` (1-based) is drawn under the force-sign filters of the
// layer: every designed bar, or only those marked compressed or tensioned.
bool PretWFiltrzeStali(const Wyniki& w, std::int32_t pret);

// The design value of bar `pret` at the fraction `polozenie` of its length,
// interpolated between its ends and its inner result points.
double WartoscNosnosciWMiejscu(const Wyniki& w, std::int32_t pret, double polozenie);

// The capacity values the design layer shows, two per bar then the inner
// points: the timber utilisation in the timber layer, else the steel
// layer's values.
const std::vector<double>& WartosciNosnosci(const Wyniki& w);

// The timber design layer: the utilisation of the checked bars as a colour
// map or as diagrams, limited by the force-sign filters and the interval
// chosen in "Przedziały nośności".
void RysujWarstweDrewnaWymiarowania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Whether bar `pret` is drawn in the timber layer: a checked timber bar
// that passes the force-sign filters.
bool PretWFiltrzeDrewna(const Wyniki& w, std::int32_t pret);
// The bars the force-sign filter of the steel or timber layer keeps,
// named at the picture's top right: "Pręty ściskane" or "Pręty
// rozciągane"; nothing without a filter.
void RysujLegendePretow(Wyniki& w, ui::Canvas& c, int szerokosc);

// The bars of the timber design's old object, thick in fuchsia, with the
// note "Miejsca starego obiektu" at the frame's corner.
void RysujStareMiejsca(Wyniki& w, ui::Canvas& c);

// The capacity labels of the picked places (kind 14).
void RysujOdczytyNosnosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
