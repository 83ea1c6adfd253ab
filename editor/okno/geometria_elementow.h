#pragma once
// Element geometry of the sketch: centres of bars and plane elements, local
// axes of plane elements and of node systems, the default axis codes of bars
// and projected areas of plane elements.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The centre of plane element n (1-based): the mean of its corners in shells,
// the area centroid in the x-y plane otherwise (the mean of the corners when
// the area is below the zero threshold). False when a node number exceeds the
// node count or fewer than three corners are given.
bool SrodekPlaskiegoZKontrola(const Edytor& e, std::int32_t n, TPunkt3& srodek);

// Midpoints of the listed bars (1-based) into SrodkiPretow.
void ObliczSrodkiPretow(Edytor& e, const std::vector<std::int32_t>& prety);

// Centres of the listed plane elements into SrodkiPlaskich; an element whose
// centre cannot be found is marked faulty (its first node number negated).
void ObliczSrodkiPlaskich(Edytor& e, const std::vector<std::int32_t>& elementy);

// Local axes of plane element n; false (axes untouched) when degenerate.
bool OsieLokalnePlaskiego(const Edytor& e, std::int32_t n, TMacierz3& osie);


// The default axis code of every bar that is not removed: 3 when a vertical
// reference point fixes its axes, 1 when one along x does, 2 otherwise.
void UstawOsiePretow(Edytor& e);

// Area of plane element n projected on the plane perpendicular to global
// axis k (1: y-z, 2: x-z, 3: x-y); 0 for any other k.
double WymiarElementu(const Edytor& e, std::int32_t n, int k);

// The reference point beside the segment A→B (see common/przeksztalc_punkt.h).
TPunkt3 PrzeksztalcPunkt(const TPunkt3& a, const TPunkt3& b);

}  // namespace qd6::edytor
