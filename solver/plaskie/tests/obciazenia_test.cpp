// Continuous-load helpers against hand values: the liquid pressure on a
// ring swept by a segment, and the bulk-material pressures on a wall.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/plaskie/obciazenia_plaskie.h"

namespace qd6::kalder {
namespace {

// A vertical segment at radius R from the bottom (depth H) to the surface
// carries pi gamma R H^2 (the integral of gamma (H - y) 2 pi R dy); a
// segment above the surface carries nothing; one half in the liquid carries
// the part below the surface.
TEST(ObciazeniaCiagle, ParcieHydrostatyczneOdcinka) {
  const long double pi = std::numbers::pi_v<long double>;
  const double R = 2, H = 3, g = 10;
  EXPECT_NEAR(static_cast<double>(ParcieHydrostatyczneOdcinka(H, g, R, 0, R, H)), static_cast<double>(pi * g * R * H * H),
              1e-9);
  EXPECT_EQ(ParcieHydrostatyczneOdcinka(H, g, R, H + 1, R, H + 2), 0);
  EXPECT_NEAR(static_cast<double>(ParcieHydrostatyczneOdcinka(H, g, R, 0, R, 2 * H)),
              static_cast<double>(pi * g * R * H * H), 1e-9);
}

// A vertical wall (normal along X) in a bulk material of unit weight 18 with
// phi = 30 degrees, 6 m below its level: pv = -108, ph = pv tan^2(30) = -36;
// the normal pressure is ph and there is no slope component.
TEST(ObciazeniaCiagle, ParcieMaterialuSypkiego) {
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcSypkie;
  t.P[0] = 10;   // level
  t.P[1] = 18;   // unit weight
  t.P[2] = 30;   // friction angle
  t.P[3] = 1;    // sign selector
  t.P[6] = 1;    // gravity along -Z
  const long double n[3] = {1, 0, 0};
  long double pn, pt, S[3][3];
  ParcieMaterialuSypkiego(t, 4, n, pn, pt, S);
  EXPECT_NEAR(static_cast<double>(pn), -36, 1e-9);
  EXPECT_NEAR(static_cast<double>(pt), 0, 1e-9);
  // A floor whose normal points along gravity is not pressed (Q = 0 <= phi).
  const long double dol[3] = {0, 0, -1};
  ParcieMaterialuSypkiego(t, 4, dol, pn, pt, S);
  EXPECT_EQ(pn, 0);
  // With the sign selector below 0 the same floor takes the full pv.
  t.P[3] = -1;
  ParcieMaterialuSypkiego(t, 4, dol, pn, pt, S);
  EXPECT_NEAR(static_cast<double>(pn), 108, 1e-9);
}

}  // namespace
}  // namespace qd6::kalder
