// Local axes of plane elements, in global coordinates or in the frame of a
// shell's section plane; expected axes worked out by hand from the node
// points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki::testy {
namespace {

using Osie = std::array<double, 9>;

Wyniki& JedenElement(const std::vector<Punkt3>& wezly, std::uint8_t opcjaOsi = 0) {
  NowyStan();
  Wyniki& w = Stan();
  w.NaglowekZadania.TypModelu = 10;
  w.WspolrzedneWezlow = wezly;
  TElementPlaski e{};
  for (std::size_t k = 0; k < wezly.size(); ++k) e.Wezly[k] = static_cast<std::int32_t>(k + 1);
  e.OpcjaOsi = opcjaOsi;
  w.ElementyPlaskie = {e};
  return w;
}

void Porownaj(const Osie& R, const Osie& oczekiwane) {
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(R[k], oczekiwane[k], 1e-12) << "entry " << k;
}

// A 2 × 1 m rectangle turned by 30° about z: without the axis flag the
// midpoint construction puts x′ along the long side (30°); with it x′ runs
// along the diagonal from node 1 to node 3, at 30° + atan(1/2).
TEST(OsiePlaskich, ObroconyProstokatWedlugFlagiOsi) {
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  const std::vector<Punkt3> wezly{{0, 0, 0}, {2 * c, 2 * s, 0}, {2 * c - s, 2 * s + c, 0}, {-s, c, 0}};
  Osie R{};
  ASSERT_TRUE(WezlyWPlaszczyznieCiecia(JedenElement(wezly), 1, R));
  Porownaj(R, {c, s, 0, -s, c, 0, 0, 0, 1});
  const double a = std::numbers::pi / 6 + std::atan(0.5);
  ASSERT_TRUE(WezlyWPlaszczyznieCiecia(JedenElement(wezly, 1), 1, R));
  Porownaj(R, {std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1});
}

// A warped quadrilateral (node 3 lifted by 0.2 m) gets the axes of its
// mid-surface: x′ from the middle of side 1-4 to the middle of side 2-3,
// which rises 0.1 m over 1 m; the normal leans back by the same slope.
TEST(OsiePlaskich, SpaczonyCzworokatMaOsiePowierzchniSrodkowej) {
  Osie R{};
  ASSERT_TRUE(WezlyWPlaszczyznieCiecia(JedenElement({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.2}, {0, 1, 0}}), 1, R));
  // A = (0, 0.5, 0), B = (1, 0.5, 0.1), C = (0.5, 1, 0.1).
  const double l = std::sqrt(1.01);
  EXPECT_NEAR(R[0], 1 / l, 1e-12);
  EXPECT_NEAR(R[1], 0, 1e-12);
  EXPECT_NEAR(R[2], 0.1 / l, 1e-12);
  // n ∥ (B − A) × (C − A) = (1, 0, 0.1) × (0.5, 0.5, 0.1) = (−0.05, −0.05, 0.5).
  const double ln = std::sqrt(0.0025 + 0.0025 + 0.25);
  EXPECT_NEAR(R[6], -0.05 / ln, 1e-12);
  EXPECT_NEAR(R[7], -0.05 / ln, 1e-12);
  EXPECT_NEAR(R[8], 0.5 / ln, 1e-12);
}

// A triangle in a tilted plane, cut by the section plane through its own
// three nodes: in that plane's frame x′ is the frame's first axis and the
// normal its third, so the axes are the unit matrix. A section plane of
// three points on one line gives no frame, and no axes.
TEST(OsiePlaskich, TrojkatWPlaszczyzniePrzekroju) {
  const std::vector<Punkt3> wezly{{1, 2, 3}, {2, 2, 4}, {1, 3, 3}};
  Wyniki& w = JedenElement(wezly);
  w.Plaskie.PlaszczyznaPrzekroju = wezly;
  Osie R{};
  ASSERT_TRUE(WezlyWPlaszczyznieCiecia(w, 1, R));
  Porownaj(R, {1, 0, 0, 0, 1, 0, 0, 0, 1});
  w.Plaskie.PlaszczyznaPrzekroju = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
  EXPECT_FALSE(WezlyWPlaszczyznieCiecia(w, 1, R));
  w.Plaskie.PlaszczyznaPrzekroju.clear();
  // Without the plane, global axes: x′ along node 1 → 2, at 45° down into z.
  ASSERT_TRUE(WezlyWPlaszczyznieCiecia(w, 1, R));
  const double h = std::sqrt(0.5);
  EXPECT_NEAR(R[0], h, 1e-12);
  EXPECT_NEAR(R[2], h, 1e-12);
  EXPECT_FALSE(WezlyWPlaszczyznieCiecia(w, 2, R));
}


// The nodes of a shell element and its centre in the common coordinate
// system: a unit right triangle in the global XY plane and a common system
// whose x runs at 30° from global X (origin elsewhere: only directions
// count). Node (1, 0) reads (cos 30°, -sin 30°), node (0, 1) reads
// (sin 30°, cos 30°); the centre is their mean. Without the common system
// the element's own axes give (0, 0), (1, 0), (0, 1).
TEST(OsiePlaskich, WezlyElementuWeWspolnymUkladzie) {
  Wyniki& w = JedenElement({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  w.Plaskie.WspolnyUklad = {{3, 4, 0}, {3 + c, 4 + s, 0}, {3 - s, 4 + c, 0}, {0, 0, 0}};
  double xc = 0, yc = 0, x[5]{}, y[5]{};
  ASSERT_EQ(SrodekElementu(w, 1, xc, yc, x, y), 3);
  const double ox[3] = {0, c, s}, oy[3] = {0, -s, c};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(x[k], ox[k], 1e-12) << "node " << k + 1;
    EXPECT_NEAR(y[k], oy[k], 1e-12) << "node " << k + 1;
  }
  EXPECT_NEAR(xc, (c + s) / 3, 1e-12);
  EXPECT_NEAR(yc, (c - s) / 3, 1e-12);
  w.Plaskie.WspolnyUklad.clear();
  ASSERT_EQ(SrodekElementu(w, 1, xc, yc, x, y), 3);
  EXPECT_NEAR(x[1], 1, 1e-12);
  EXPECT_NEAR(y[1], 0, 1e-12);
  EXPECT_NEAR(x[2], 0, 1e-12);
  EXPECT_NEAR(y[2], 1, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
