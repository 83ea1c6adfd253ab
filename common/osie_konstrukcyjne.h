#pragma once
// The nodes on a construction axis or level: the plane through the record's
// three points holds a node when the node's distance from it is not greater
// than the accuracy of the task. The editor and the results program choose
// their fragments by it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6 {

// `wezly` gets one byte per node (1 on the plane) of the `liczba` nodes whose
// coordinates `wezel` gives by 0-based position. False (every byte 0) when
// the three points lie on one line or coincide, so that they span no plane.
bool WezlyNaOsiKonstrukcyjnej(const TOsKonstrukcyjna& os, std::size_t liczba,
                              const std::function<std::array<double, 3>(std::size_t)>& wezel, double dokladnosc,
                              std::vector<std::uint8_t>& wezly);

// The visible part of an oblique axis drawn in a flat view: the line through
// (hA, vA) and (hB, vB) (hA ≠ hB) in the view's horizontal h and vertical v,
// clipped to the area hmin…hmax, vmin…vmax. It enters at the left edge when
// it crosses that edge within the area's height, otherwise through the top
// or bottom; it leaves at the right edge by the same rule. False when a
// horizontal line misses the area. `konce` gets h, v of both ends.
bool OdcinekOsiWObszarze(double hA, double vA, double hB, double vB, double hmin, double hmax, double vmin,
                         double vmax, std::array<double, 4>& konce);

}  // namespace qd6
