// The size factor kh of the drying shrinkage and the strip characteristics
// of the shrinkage curvatures.
#include <gtest/gtest.h>

#include "solver/plaskie/skurcz_plyty.h"

namespace qd6::kalder {
namespace {

// kh by EN 1992-1-1 Table 3.3: 1.0, 0.85, 0.75, 0.70 at h0 = 100, 200, 300,
// 500 mm, linear between and constant outside.
TEST(SkurczPlyty, WspolczynnikKhZTablicy) {
  const struct {
    double h0, kh;
  } przypadki[] = {{0.05, 1.0}, {0.1, 1.0}, {0.15, 0.925}, {0.2, 0.85}, {0.25, 0.80},
                   {0.3, 0.75}, {0.4, 0.725}, {0.5, 0.70}, {0.6, 0.70}};
  for (const auto& p : przypadki) EXPECT_NEAR(WspolczynnikKh(p.h0), p.kh, 1e-12) << p.h0;
}

// A plain concrete strip (no bars): the neutral axis at mid-depth, I = h^3
// / 12, W = h^2 / 6, no first moment of reinforcement. A strip with one
// layer of As at d, alfa As: the uncracked and cracked axes by hand
// (h = 0.2, d = 0.17, As = 0.001, alfa = 10): x_I = (0.02 + 0.0017) / 0.21
// = 0.1033333, S_I = 0.001 (0.17 - x_I) = 6.66667e-5; x_II = sqrt(0.01^2 +
// 2 x 10 x 0.00017) - 0.01 = 0.0491608, S_II = 1.208392e-4, I_II = x^3 / 3
// + 10 x 0.001 (0.17 - x)^2 = 1.85625e-4.
TEST(SkurczPlyty, CharakterystykiPasmaRecznie) {
  const CharakterystykaPasma beton = CharakterystykiPasma(10, 0.03, 0.17, 0, 0, 0.2);
  EXPECT_NEAR(beton.I_I, 0.008 / 12, 1e-15);
  EXPECT_NEAR(beton.W_I, 0.04 / 6, 1e-14);
  EXPECT_EQ(beton.S_I, 0.0);
  const CharakterystykaPasma p = CharakterystykiPasma(10, 0.03, 0.17, 0, 0.001, 0.2);
  EXPECT_NEAR(p.S_I, 6.66667e-5, 1e-10);
  EXPECT_NEAR(p.S_II, 1.208392e-4, 1e-10);
  EXPECT_NEAR(p.I_II, 1.85625e-4, 1e-9);
}

}  // namespace
}  // namespace qd6::kalder
