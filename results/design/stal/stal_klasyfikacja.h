#pragma once
// The classification pass of steel design: every bar of the design material
// gets the classes of its section and, when it can be designed, the
// utilisation values the steel layer of the drawing shows at its places.
#include <cstdint>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// Classifies every bar of the design material (the sections read once per
// run of bars with the same section) and fills PretWymiarowany,
// ZnakiSilPretow, WartosciWyswietlane and the classes of the design records.
void KlasyfikujPrzekroje(Wyniki& w);

// The display values of bar `pret`: its start, its end and its intermediate
// points from the running index `j` of intermediate points (advanced past
// the bar's points); L the bar length (m).
bool WartosciPreta(Wyniki& w, std::int32_t pret, std::int32_t& j, double L);

// The largest section utilisation of the place in hand over both lists.
double PoliczWytezeniePrzekroju(Wyniki& w);

// Whether any bar of the store uses the design material as its second one
// (then every bar is designed by its second material and section).
bool DrugaParaPretow(const Wyniki& w);
// The (material, section) pair of a bar that design uses.
std::uint8_t MaterialPreta(const Wyniki& w, std::int32_t pret);
std::uint8_t PrzekrojPreta(const Wyniki& w, std::int32_t pret);

}  // namespace qd6::wyniki
