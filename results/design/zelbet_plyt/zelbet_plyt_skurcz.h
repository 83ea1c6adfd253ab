#pragma once
// The shrinkage deflections of a designed reinforced-concrete plate: a
// derived task beside the current one, which the solver computes as its
// analysis kind 6. Here the task is written: its general record, the model
// and design files copied, one load case with a unit temperature load at
// every node, the run's settings (.USK) and one record per plane element
// (.ESK) with its thickness, bars, covers, areas and the principal moments
// of the chosen variant split into their positive and negative parts.
#include <string>

#include "common/rekordy_wynikow.h"

namespace qd6::wyniki {

struct Wyniki;

// The parts of an element's principal moments m1, m2 at angle α (radians,
// from the first reinforcement direction): P1, N1 for the first direction,
// P2, N2 for the second; a positive part goes to P, a negative one to N.
struct CzesciMomentowSkurczu {
  double P1 = 0, P2 = 0, N1 = 0, N2 = 0;
};
[[nodiscard]] CzesciMomentowSkurczu CzesciMomentow(double m1, double m2, double alfa);

// The derived task named by u.NazwaZadania (a path without extension)
// written from the current designed plate task; false, with the system's
// message, when a file could not be written or the design files cannot be
// read. Existing files of that task are overwritten.
[[nodiscard]] bool ZapiszZadanieSkurczu(Wyniki& w, const TUstawieniaSkurczu& u);

}  // namespace qd6::wyniki
