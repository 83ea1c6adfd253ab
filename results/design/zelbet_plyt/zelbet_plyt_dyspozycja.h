#pragma once
// The RC design of plates, walls and shells entered from the design
// dispatch of the results window: the view settings of the RC layer, the
// thickness table, the consistency of the stored design sets with the
// element results, the crack data of plates, and the computation of the
// reinforcement anew when the task marks it out of date. A task without
// design sets goes to the RC design command, which starts them.
#include <cstdint>

namespace qd6::wyniki {

struct Wyniki;

// `material` is the one concrete material of the shown plane elements
// (1-based .MAT record).
void WymiarujPlaskieZelbetowe(Wyniki& w, std::uint8_t material);

// The ribbed-slab distances of the thickness groups of a ribbed plate
// (header byte 384 = 1, .GRW present): reals 3 to 6 of each entry of
// GrubosciElementow become tX, bX, tY, bY of the group's .GRW record.
void WczytajGrubosciZebrowane(Wyniki& w);

}  // namespace qd6::wyniki
