// The vertical stress of point forces on an elastic half-space and the
// primary stress line of a soil profile, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "results/linie_gruntu.h"

namespace qd6::wyniki {
namespace {

// Below one force of 100 kN, 2 m down: 3·100 / (2π·2²) = 11,9366 kPa; 2 m
// down and 2 m aside (R = 2√2): 3·100·8 / (2π·(2√2)⁵) = 2,1101 kPa. A
// force of 0 adds nothing; at depth 0 even the force right above gives 0.
TEST(NaprezenieOdSilSkupionych, BoussinesqBelowAndBesideAForce) {
  const std::vector<TObciazenieGruntu> sily{{0, 0, 100}, {1, 1, 0}};
  EXPECT_NEAR(NaprezenieOdSilSkupionych(sily, 0, 0, 2), 300 / (2 * std::numbers::pi * 4), 1e-9);
  EXPECT_NEAR(NaprezenieOdSilSkupionych(sily, 2, 0, 2), 2400 / (2 * std::numbers::pi * std::pow(std::sqrt(8.0), 5)),
              1e-9);
  EXPECT_EQ(NaprezenieOdSilSkupionych(sily, 0, 0, 0), 0.0);
  EXPECT_EQ(NaprezenieOdSilSkupionych(sily, 1, 1, 0), 0.0);
}

// Ratio 0,3, D = 2 m, layers to 3 m (γ 18) and 7 m (γ 20): 0,3·2·18 =
// 10,8 at 0; + 0,3·18·3 = 27 at 3 m; + 0,3·20·2 = 39 at zmax = 5 m, where
// the line stops inside the second layer. No layer: no line.
TEST(LiniaNaprezenPierwotnych, StopsAtTheLastDepthInsideALayer) {
  const std::vector<TPunktWykresu> p = LiniaNaprezenPierwotnych({{3, 18}, {7, 20}}, 2, 0.3, 5);
  ASSERT_EQ(p.size(), 3u);
  const double s[3] = {10.8, 27, 39}, z[3] = {0, -3, -5};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(p[i].Stacja, s[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(p[i].Wartosc, z[i]) << i;
  }
  EXPECT_TRUE(LiniaNaprezenPierwotnych({}, 2, 0.3, 5).empty());
}

}  // namespace
}  // namespace qd6::wyniki
