#pragma once
// A new node typed as a vector: its length along one global axis, turned
// about the global axes ("Promień"), or the length of its projection on
// that axis, tilted by the two other angles ("Rzut na oś").
#include <cstdint>

#include "editor/geometria.h"

namespace qd6::edytor {

// The last accepted settings of the dialog, kept while the editor runs.
struct TUstawieniaPromienia {
  std::uint8_t RzutNaOs = 0;  // 1 "Rzut na oś", 0 "Promień"
  std::uint8_t Os = 1;        // 1 X, 2 Y, 3 Z
  double Promien = 0;         // m; 0 before the first use
  double Katy[3] = {0, 0, 0};  // degrees about X, Y, Z, each in −360..360
};

// An angle above 360° loses 360°, then one below −360° gains 360°.
double NormalizujKat(double stopnie);

// The vector of the settings (angles normalised): "Promień" turns R along
// the axis about X, then Y, then Z by the angles above `prog` in size;
// "Rzut na oś" gives R on the axis and the tangents of the two other
// angles across it. 0, or for a projection whose angle lies within 0,001°
// of ±90° or ±270° the axis (1 X, 2 Y, 3 Z) of that angle, `v` untouched.
int WektorPromienia(const TUstawieniaPromienia& u, double prog, TPunkt3& v);

}  // namespace qd6::edytor
