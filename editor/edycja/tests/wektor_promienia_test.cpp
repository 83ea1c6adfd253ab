// The vector of a node typed by a length and angles, worked by hand: the
// turns about X, Y and Z in this order, or the projection on an axis and
// the tangents of the two other angles.
#include <gtest/gtest.h>

#include <string>

#include "editor/edycja/wektor_promienia.h"

namespace qd6::edytor {
namespace {

struct PrzypadekPromienia {
  std::string nazwa;
  TUstawieniaPromienia u;
  double x, y, z;
};

class WektorZPromienia : public ::testing::TestWithParam<PrzypadekPromienia> {};

TEST_P(WektorZPromienia, GivesTheHandVector) {
  const PrzypadekPromienia& c = GetParam();
  TPunkt3 v{};
  ASSERT_EQ(WektorPromienia(c.u, 1e-6, v), 0);
  EXPECT_NEAR(v.x, c.x, 1e-12);
  EXPECT_NEAR(v.y, c.y, 1e-12);
  EXPECT_NEAR(v.z, c.z, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, WektorZPromienia,
    ::testing::Values(
        // R = 2 along X turned 90° about Z: (0, 2, 0).
        PrzypadekPromienia{"AlongXTurnedAboutZ", {0, 1, 2, {0, 0, 90}}, 0, 2, 0},
        // R = 1 along Z turned 90° about X: y′ = −sin 90°·1 = −1.
        PrzypadekPromienia{"AlongZTurnedAboutX", {0, 3, 1, {90, 0, 0}}, 0, -1, 0},
        // R = 1 along X, 90° about Y then 90° about Z: (0, 0, −1) stays.
        PrzypadekPromienia{"TurnsInTheirOrder", {0, 1, 1, {0, 90, 90}}, 0, 0, -1},
        // 450° about Z is 90°: as the first case.
        PrzypadekPromienia{"AngleAbove360", {0, 1, 2, {0, 0, 450}}, 0, 2, 0},
        // Projection 2 on X, 45° about Y: (2, 0, −2·tan 45°).
        PrzypadekPromienia{"ProjectionOnX", {1, 1, 2, {0, 45, 0}}, 2, 0, -2},
        // Projection 3 on Y, 45° about X and about Z: (−3, 3, 3).
        PrzypadekPromienia{"ProjectionOnY", {1, 2, 3, {45, 0, 45}}, -3, 3, 3},
        // Projection 1 on Z, −45° about X and 45° about Y: (1, 1, 1).
        PrzypadekPromienia{"ProjectionOnZ", {1, 3, 1, {-45, 45, 0}}, 1, 1, 1}),
    [](const ::testing::TestParamInfo<PrzypadekPromienia>& i) { return i.param.nazwa; });

// −400° becomes −40°; a projection on X with 90° (or −270°) about Y, or
// 270° about Z, names that angle's axis and leaves the vector.
TEST(WektorZPromienia, NormalisedAnglesAndUnboundedTangents) {
  EXPECT_EQ(NormalizujKat(-400), -40);
  EXPECT_EQ(NormalizujKat(450), 90);
  EXPECT_EQ(NormalizujKat(360), 360);
  TPunkt3 v{7, 7, 7};
  EXPECT_EQ(WektorPromienia({1, 1, 2, {0, 90, 0}}, 1e-6, v), 2);
  EXPECT_EQ(WektorPromienia({1, 1, 2, {0, -270.0005, 0}}, 1e-6, v), 2);
  EXPECT_EQ(WektorPromienia({1, 1, 2, {0, 0, 270}}, 1e-6, v), 3);
  EXPECT_EQ(v.x, 7);
  // The angle about the projection's own axis does not count.
  EXPECT_EQ(WektorPromienia({1, 1, 2, {90, 0, 0}}, 1e-6, v), 0);
}

}  // namespace
}  // namespace qd6::edytor
