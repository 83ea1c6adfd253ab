// The circle, cylinder, cone and plane that choose the fragments by picked
// nodes, against points placed by hand on and off each surface.
#include <gtest/gtest.h>

#include <cmath>

#include "common/geometria_fragmentu.h"

namespace qd6 {
namespace {

// Three points a quarter of the circle apart (centre (1, 2, 3), R = 2, in
// the plane z = 3), and a right angle at A (B and C at the ends of a
// diameter, so m = 0): both give the centre and the radius exactly; the
// axis is along ±z.
TEST(GeometriaFragmentu, KoloTrzechPunktow) {
  const struct {
    const char* nazwa;
    PunktFragmentu A, B, C;
  } przypadki[] = {
      {"cwiartki", {3, 2, 3}, {1, 4, 3}, {-1, 2, 3}},
      {"katProstyWA", {3, 2, 3}, {1, 4, 3}, {1, 0, 3}},
  };
  for (const auto& p : przypadki) {
    KoloFragmentu k;
    ASSERT_TRUE(KoloTrzechPunktow(p.A, p.B, p.C, k)) << p.nazwa;
    EXPECT_NEAR(k.O[0], 1, 1e-12) << p.nazwa;
    EXPECT_NEAR(k.O[1], 2, 1e-12) << p.nazwa;
    EXPECT_NEAR(k.O[2], 3, 1e-12) << p.nazwa;
    EXPECT_NEAR(k.R, 2, 1e-12) << p.nazwa;
    EXPECT_NEAR(std::fabs(k.a[2]), 1, 1e-12) << p.nazwa;
    EXPECT_NEAR(k.Promien({1, 5, 40}), 3, 1e-12) << p.nazwa;
  }
  KoloFragmentu k;
  EXPECT_FALSE(KoloTrzechPunktow({0, 0, 0}, {1, 1, 1}, {3, 3, 3}, k));
  EXPECT_FALSE(KoloTrzechPunktow({0, 0, 0}, {0, 0, 0}, {3, 1, 3}, k));
}

std::vector<std::uint8_t> Flagi(const std::vector<PunktFragmentu>& wezly,
                                const std::function<bool(std::size_t, const WezelFragmentu&, std::vector<std::uint8_t>&)>& f) {
  std::vector<std::uint8_t> w;
  EXPECT_TRUE(f(wezly.size(), [&wezly](std::size_t i) { return wezly[i]; }, w));
  return w;
}

// The cylinder of R = 2 about the z axis with t = 0.01: 2.009 and 1.991 m
// from the axis are on it at any height, 2.011 and 1.989 m are not.
TEST(GeometriaFragmentu, WalecWTolerancji) {
  const std::vector<PunktFragmentu> wezly{{2.009, 0, 7}, {0, -2.011, 0}, {-1.991, 0, -3}, {0, 1.989, 1}};
  const auto w = Flagi(wezly, [](std::size_t n, const WezelFragmentu& q, std::vector<std::uint8_t>& f) {
    return WezlyNaWalcu({2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, n, q, 0.01, f);
  });
  EXPECT_EQ(w, (std::vector<std::uint8_t>{1, 0, 1, 0}));
}

// The cone on the circle R = 2 at z = 0 whose generatrix passes the apex
// (0, 0, 2) on the axis: the radius at height z is 2 − z; at z = 1 a point
// 1 m from the axis is on it, 1.2 m is not; at z = 1.5, 0.5 m is. A fourth
// point in the circle's plane leaves no cone.
TEST(GeometriaFragmentu, StozekZWierzcholkiem) {
  const std::vector<PunktFragmentu> wezly{{1, 0, 1}, {0, 1.2, 1}, {0, -0.5, 1.5}, {2, 0, 0}, {2, 0, 1}};
  const auto w = Flagi(wezly, [](std::size_t n, const WezelFragmentu& q, std::vector<std::uint8_t>& f) {
    return WezlyNaStozku({2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, 0, 2}, n, q, 0.01, f);
  });
  EXPECT_EQ(w, (std::vector<std::uint8_t>{1, 0, 1, 1, 0}));
  std::vector<std::uint8_t> f;
  EXPECT_FALSE(WezlyNaStozku({2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {5, 5, 0}, 1,
                             [](std::size_t) { return PunktFragmentu{}; }, 0.01, f));
}

// The plane x + y = 2 through three points: only the nodes admitted count;
// a node 0.005 m off it is taken, 0.02 m off is not. The half-space test
// takes the side of the normal (P2 − P1) × (P3 − P1) and t behind it.
TEST(GeometriaFragmentu, PlaszczyznaIPolprzestrzen) {
  const double s = std::sqrt(0.5);
  const std::vector<PunktFragmentu> wezly{{1, 1, 9}, {1 + 0.005 * s, 1 + 0.005 * s, 0}, {1 + 0.02 * s, 1 + 0.02 * s, 0},
                                          {2, 0, 0}};
  std::vector<std::uint8_t> f;
  ASSERT_TRUE(WezlyNaPlaszczyznie({2, 0, 0}, {0, 2, 0}, {0, 2, 1}, wezly.size(),
                                  [&wezly](std::size_t i) { return wezly[i]; }, [](std::size_t i) { return i != 3; },
                                  0.01, f));
  EXPECT_EQ(f, (std::vector<std::uint8_t>{1, 1, 0, 0}));
  PunktFragmentu n;
  ASSERT_TRUE(NormalnaPlaszczyzny({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, n));
  EXPECT_NEAR(n[2], 1, 1e-12);
  EXPECT_TRUE(PoStroniePlaszczyzny({0, 0, 1}, n, {5, 5, 1.5}, 0.01));
  EXPECT_TRUE(PoStroniePlaszczyzny({0, 0, 1}, n, {5, 5, 0.995}, 0.01));
  EXPECT_FALSE(PoStroniePlaszczyzny({0, 0, 1}, n, {5, 5, 0.98}, 0.01));
  EXPECT_FALSE(NormalnaPlaszczyzny({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, n));
}

}  // namespace
}  // namespace qd6
