// Plane tensor routines and the plate-rigidity helpers, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/tensory.h"

namespace qd6::kalder {
namespace {

TEST(Tensory, NaprezeniaGlowne) {
  struct P {
    double sx, sy, txy, s1, s2, kat;
  };
  const double pi = std::numbers::pi;
  for (const P& p : {P{3, 1, 0, 3, 1, pi / 2}, P{1, 3, 0, 3, 1, 0}, P{2, 2, 5, 7, -3, pi / 4 * 3}}) {
    double s1, s2, kat;
    NaprezeniaGlowneElementu(s1, s2, p.sy, p.sx, p.txy, kat);
    EXPECT_NEAR(s1, p.s1, 1e-4);
    EXPECT_NEAR(s2, p.s2, 1e-4);
    // The principal direction: the stress along it is S1.
    const double wzdluz = p.sx * std::cos(kat) * std::cos(kat) + p.sy * std::sin(kat) * std::sin(kat) +
                          2 * p.txy * std::sin(kat) * std::cos(kat);
    EXPECT_TRUE(std::fabs(wzdluz - s1) < 1e-3 || std::fabs(wzdluz - s2) < 1e-3) << p.sx;
    if (p.txy == 0) {
      EXPECT_NEAR(kat, p.kat, 1e-12);
    }
  }
}

// Wood-Armer without the twisting weight: mx = 10, my = 4, mxy = 3 gives
// bottom (13, 7), top (0, 4 - 9/10); the mirrored state gives top (-13, -7),
// bottom (0, -4 + 9/10). The split of principal moments sends a negative
// contribution to the top face and a positive one to the bottom.
TEST(Tensory, MomentyWymiaroweIKierunki) {
  double xd, yd, xg, yg;
  MomentyWymiarowe(0, xd, 0, 4, 10, 3, yd, xg, yg);
  EXPECT_DOUBLE_EQ(xd, 13);
  EXPECT_DOUBLE_EQ(yd, 7);
  EXPECT_DOUBLE_EQ(xg, 0);
  EXPECT_DOUBLE_EQ(yg, 3.1);
  MomentyWymiarowe(0, xd, 0, -4, -10, 3, yd, xg, yg);
  EXPECT_DOUBLE_EQ(xd, 0);
  EXPECT_DOUBLE_EQ(yd, -3.1);
  EXPECT_DOUBLE_EQ(xg, -13);
  EXPECT_DOUBLE_EQ(yg, -7);
  // Principal directions within 15 degrees of the bars: the twisting weight
  // removes mxy (here a pure bending state turned by 10 degrees).
  const double k = 10 * std::numbers::pi / 180;
  const double Mx = 10 * std::cos(k) * std::cos(k), My = 10 * std::sin(k) * std::sin(k), Mxy = 10 * std::sin(k) * std::cos(k);
  MomentyWymiarowe(2, xd, 0, My, Mx, Mxy, yd, xg, yg);
  EXPECT_NEAR(xd, Mx, 1e-12);
  EXPECT_NEAR(yd, My, 1e-12);
  TransformujDoKierunku(xd, yd, 10, -4, 0, xg, yg);
  EXPECT_DOUBLE_EQ(xd, 0);
  EXPECT_DOUBLE_EQ(xg, -4);
  EXPECT_DOUBLE_EQ(yd, 10);
  EXPECT_DOUBLE_EQ(yg, 0);
}

TEST(Tensory, NaprezenieZastepcze) {
  struct P {
    int h;
    double sx, sy, txy, k, wzor;
  };
  const double r3 = std::sqrt(3.0);
  for (const P& p : {P{6, 100, 0, 0, 0, 100}, P{6, 0, 0, 50, 0, 50 * r3}, P{2, 0, 0, 50, 0, 100},
                     P{4, 0, 0, 50, 0, 100}, P{5, 100, 0, 0, 0, 100}, P{7, 0, 0, 50, 1, 50 * r3},
                     P{3, 100, -100, 0, 2, 150}, P{9, 100, 0, 0, 0, 0}}) {
    EXPECT_NEAR(static_cast<double>(NaprezenieZastepczeObliczen(p.h, p.sx, p.sy, 0, p.txy, 0.3, p.k)), p.wzor,
                1e-3 * std::max(1.0, p.wzor))
        << p.h;
  }
}

// The T-section ratio: a flange as wide as the web is the web's rectangle
// (1); a 1 m flange 0.2 m thick on a 0.3 m web, 0.6 m deep in all, against
// the web's rectangle 0.3 * 0.6^3 / 12 = 0.0054 m4. The torsion exponent
// from its table, with the width and the depth ratio clamped.
TEST(Tensory, TeownikIWykladnikSkretu) {
  TDaneSolveraPLS e{};
  e.Dane.SzerokoscPolki = 30;
  e.Dane.SzerokoscBelki = 30;
  EXPECT_NEAR(static_cast<double>(StosunekSztywnosciTeownika(e, 0.2L, 0.6L)), 1.0, 1e-12);
  e.Dane.SzerokoscPolki = 100;
  // Area 0.2 + 0.12 = 0.32; centroid (0.4^2 0.3 / 2 + 0.2 (0.6 - 0.1)) / 0.32
  // = 0.3875 from the bottom; I = 1 0.2^3/12 + 0.2 (0.5 - 0.3875)^2
  // + 0.3 0.4^3 / 12 + 0.12 (0.3875 - 0.2)^2 = 0.0090166667.
  EXPECT_NEAR(static_cast<double>(StosunekSztywnosciTeownika(e, 0.2L, 0.6L)), 0.0090166667 / 0.0054, 1e-8);
  EXPECT_NEAR(static_cast<double>(WykladnikSkretuBelki(50, 2)), 0.35, 1e-12);
  EXPECT_NEAR(static_cast<double>(WykladnikSkretuBelki(50, 1)), 1.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(WykladnikSkretuBelki(10, 3)), 1.55, 1e-12);   // width clamped to 20 cm
  EXPECT_NEAR(static_cast<double>(WykladnikSkretuBelki(70, 40)), 0.85, 1e-12);  // x clamped to 10
  EXPECT_NEAR(static_cast<double>(WykladnikSkretuBelki(60, 2.5)), (0.35 + 0.23 + 0.56 + 0.34) / 4, 1e-12);
}

}  // namespace
}  // namespace qd6::kalder
