#pragma once
// The tangential load of a viscous liquid turning about a global axis
// inside a shell of revolution: a continuous-load type of kind 7 holding
// the load and the three points of the picked arc across the axis, laid
// with the value 0 on every drawn plane element of the open case.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

namespace obciazenia {

enum class WynikLepkosci {
  Zadano,  // the type made current and laid
  Nic,     // fewer than three points
  Ukosna,  // the arc's points give no global axis: message, nothing written
};

// The three first picked points `punkty` give the axis of rotation: the
// global axis along which they do not spread (X first, then Y, then Z).
// `typ` holds the tangential load (kPa) in its first real; the run names it
// "Oś X p=" (Y, Z) with the load and "kPa", fills the two coordinates
// across the axis of each point, makes it a type of the task (`numer`) and
// lays it on every drawn plane element. The message is shown here.
WynikLepkosci LiczLepkoscCieczy(Edytor& e, const std::vector<TPunkt3>& punkty, TTypObcCiaglego& typ,
                                std::int32_t& numer);

}  // namespace obciazenia
}  // namespace qd6::edytor
