#pragma once
// Turning bar sections and setting the bars' local axes: quarter turns,
// turning the local axes by an angle through new reference points, the
// 180° turns that reverse a bar, and pointing y′ along a global direction
// or toward a node.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct Edytor;

// The bars whose first (`ktore` 0 or 1) or second (2) section is `n`,
// among the visible ones.
std::vector<std::int32_t> PretyPrzekroju(const Edytor& e, std::int32_t n, int ktore);

// One quarter turn more for every listed bar, 4 becoming 0.
void ObrocPrzekrojeO90(Edytor& e, const std::vector<std::int32_t>& prety);

// Turns the local axes of the listed bars (in their order) by `kat` radians
// about x′. A bar with a direction code turned by a right angle steps its
// code on; any other bar gets a reference point first node + cos·y′ +
// sin·z′, one point shared by consecutive connected bars with equal axes.
// Bars whose axes cannot be formed are left as they are.
void ObrocUkladyWybranych(Edytor& e, const std::vector<std::int32_t>& prety, double kat);

// Exchanges the bar's end nodes together with its end hinge types.
void OdwrocPret(TPret& p);

// The 180° turn about y′ (`osY`) or z′: the bars are reversed; with the
// EN axis convention (`en`) the turn about y′, otherwise the one about z′,
// also turns the axes by π.
void ObrocO180(Edytor& e, const std::vector<std::int32_t>& prety, bool osY, bool en);

// Direction code 1..6 for every listed bar; its reference point and quarter
// turns are cleared.
void UstawKodOsiPretow(Edytor& e, const std::vector<std::int32_t>& prety, std::uint8_t kod);

// Reference point at the coordinates of `wezel` for the listed bars.
void UstawWezelKierunkowy(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t wezel);

// Which of "osi ±X", "Osi ±Y", "Osi ±Z" are offered for the listed bars: a
// global direction along which all of them lie is not (spreads of their end
// nodes' coordinates above 0,001).
struct KierunkiOsi {
  bool X = false, Y = false, Z = false;
};
KierunkiOsi DozwoloneKierunki(const Edytor& e, const std::vector<std::int32_t>& prety);

}  // namespace qd6::edytor
