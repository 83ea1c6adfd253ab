#pragma once
// The capacity list of the steel and timber design: the utilisation along a
// picked chain of bars, at the bar ends (or a given distance from them), at
// the middle of each bar or at all the inner points that carry values, each
// line with its node (none inside a bar) and its distance from the chain's
// start. Trusses list one value per bar.
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"

namespace qd6::wyniki {

// The node where a chain of picked bars starts: the first bar's node that
// the second bar does not share (the first bar's first node for one bar).
std::int32_t PoczatekLancuchaPretow(const Wyniki& w, const std::vector<std::int32_t>& prety);

// The lines of the list from the design values `wartosci` (two per bar,
// the first then the second end, then the inner points of all bars in bar
// order) for the bars `prety` in chain order, the chain starting at node
// `wezelPoczatkowy`: d.Numery (node, -1 inside a bar; the bar in
// trusses), d.Odleglosci (m) and the utilisation in the first value.
void DaneListyNosnosci(const Wyniki& w, const std::vector<double>& wartosci, const std::vector<std::int32_t>& prety,
                       std::int32_t wezelPoczatkowy, const TProfilListy& p, TDaneListy& d);

// "Nośność elementu" for trusses, else "Nośność przekroju" with the distance
// from the node when it is above 0.
std::string TytulListyNosnosci(const Wyniki& w, const TProfilListy& p);

// The list of the chain in the list window; true when it was closed with
// OK. An empty chain shows nothing.
bool PokazListeNosnosci(Wyniki& w, const std::vector<double>& wartosci, const std::vector<std::int32_t>& prety,
                        std::int32_t wezelPoczatkowy);

}  // namespace qd6::wyniki
