#pragma once
// The reference place of the punching tests: a 0,4 × 0,4 m column at
// (2, 3) in a 0,25 m plate, covers 40 mm and φ20 bars both ways (so
// d = 0,20 m), fctd = 0,87 MPa, the strength number 25; row 1 of the load
// given, the other rows 0.
#include "results/design/zelbet/przebicie.h"

namespace qd6::zelbet::test {

inline Przebicie MiejsceWzorcowe(double Rz = 500, double Mx = 0, double My = 0) {
  Przebicie p;
  p.Rodzaj = RodzajPrzebicia::Slup;
  DanePrzebicia& d = p.Dane;
  d.Bx = d.By = 0.4;
  d.h = 0.25;
  d.cX = d.cY = 40;
  d.FiX = d.FiY = 20;
  d.fctd = 0.87;
  d.WytrzymaloscBetonu = 25;
  d.X = 2.0;
  d.Y = 3.0;
  p.Sily[0] = {Rz, Mx, My};
  return p;
}

}  // namespace qd6::zelbet::test
