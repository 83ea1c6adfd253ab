#pragma once
// A continuous load acting on an opening of a plate, wall or shell (a hole
// with no elements), carried as point forces to the nodes round it.
#include <cstdint>
#include <vector>

namespace qd6::edytor {

struct Edytor;

namespace obciazenia {

enum class WynikOtworu {
  Zadano,     // the forces added
  Nic,        // fewer than three nodes
  BrakOtworu, // "Nie wybrano otworu": the nodes span no plane
  Przerwano,  // "Otwór nie jest płaski" answered "Nie"
};

// The load p (kPa) over the opening whose perimeter nodes are `wezly` in
// order (the first again at the end for a closed perimeter): q = p·S/P per
// length of perimeter, S the area in the plane of the first nodes and P
// the perimeter; each segment's q·L goes half to each end node along the
// plane's normal. The case is named "Obciążenie otworu". The messages and
// the question are shown here.
WynikOtworu LiczObciazenieOtworu(Edytor& e, const std::vector<std::int32_t>& wezly, double p);

// The forces of the open case at `wezly` turned the other way.
void OdwrocSilyOtworu(Edytor& e, const std::vector<std::int32_t>& wezly);

}  // namespace obciazenia
}  // namespace qd6::edytor
