// The carriageway slab's plan grid, worked by hand: the row count, the rows
// of a straight axis square to it or parallel to global Y, an arc's rows on
// its circle and the direction it leaves for the next segment, and the
// transition's axis against the clothoid's Fresnel integrals.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "editor/siatka/jezdnia.h"

namespace qd6::edytor::test {
namespace {

constexpr double kPiJezdni = std::numbers::pi;

TParametryJezdni Odcinek(double L, double krok, double W, int d, double wejscie = 90, double zejscie = 90) {
  TParametryJezdni p{};
  p.OdcinekProsty = true;
  p.Dlugosc = L, p.PodzialOsi = krok, p.Szerokosc = W, p.Podzial = d;
  p.KatWejscia = wejscie, p.KatZejscia = zejscie;
  p.Material = p.PierwszaGrubosc = p.OstatniaGrubosc = 1;
  return p;
}

TEST(Jezdnia, RowsAreTheLengthOverTheStepWithOneMoreForARest) {
  EXPECT_EQ(RzedyJezdni(20, 0.5), 40);
  EXPECT_EQ(RzedyJezdni(20, 0.6), 34);  // 33 x 0,6 = 19,8 < 20
  EXPECT_EQ(RzedyJezdni(20, 0), 0);
}

// A 20 m axis along X from (2, 1, 3) in steps of 0,6 m, 10 m wide in 20
// strips: 35 rows of 21 points, row k at x = 2 + 20k/34, the points from
// y = 1 − 5 to 1 + 5 every 0,5 m, all at the height of the first point.
TEST(Jezdnia, StraightAxisAlongXGivesSquareRows) {
  TParametryJezdni p = Odcinek(20, 0.6, 10, 20);
  SiatkaJezdni s;
  ASSERT_TRUE(SiatkaJezdniNaPunktach(p, {{2, 1, 3}, {3, 1, 3}}, s));
  ASSERT_EQ(s.rzedy.size(), 35u);
  EXPECT_FALSE(s.odwrocone);
  for (std::size_t k = 0; k < s.rzedy.size(); ++k) {
    ASSERT_EQ(s.rzedy[k].size(), 21u);
    for (std::size_t j = 0; j < 21; ++j) {
      EXPECT_NEAR(s.rzedy[k][j].x, 2 + 20.0 * k / 34, 1e-9);
      EXPECT_NEAR(s.rzedy[k][j].y, -4 + 0.5 * j, 1e-9);
      EXPECT_NEAR(s.rzedy[k][j].z, 3, 1e-12);
    }
  }
}

// Entry and exit 90° on an axis at 30° to X: every row is parallel to
// global Y, W / cos 30° long, centred on the axis. 60° to 120°: the row's
// angle to X runs from 60° to 120° (k = 0, n/2, n).
TEST(Jezdnia, RowsKeepTheirAngleToGlobalXOnASkewAxis) {
  const double c = std::cos(kPiJezdni / 6), s30 = std::sin(kPiJezdni / 6);
  struct Przypadek {
    double wejscie, zejscie;
    double katy[3];
  };
  for (const Przypadek& q : {Przypadek{90, 90, {90, 90, 90}}, Przypadek{60, 120, {60, 90, 120}}}) {
    SCOPED_TRACE(q.wejscie);
    TParametryJezdni p = Odcinek(10, 1, 4, 4, q.wejscie, q.zejscie);
    SiatkaJezdni s;
    ASSERT_TRUE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}, {c, s30, 0}}, s));
    ASSERT_EQ(s.rzedy.size(), 11u);
    const std::size_t ks[3] = {0, 5, 10};
    for (int i = 0; i < 3; ++i) {
      const auto& r = s.rzedy[ks[i]];
      const double dx = r.back().x - r.front().x, dy = r.back().y - r.front().y;
      EXPECT_NEAR(std::atan2(dy, dx) * 180 / kPiJezdni, q.katy[i], 1e-9);
      // The middle point lies on the axis, k metres along it.
      EXPECT_NEAR(r[2].x, ks[i] * c, 1e-9);
      EXPECT_NEAR(r[2].y, ks[i] * s30, 1e-9);
    }
    if (q.wejscie == 90) {
      const auto& r = s.rzedy[7];
      EXPECT_NEAR(std::hypot(r.back().x - r.front().x, r.back().y - r.front().y), 4 / c, 1e-9);
    }
  }
}

// An arc of R = 100 m over 30° (L = 100π/6) from (0, 0), its first radius
// at 90° (the centre below at (0, −100) since the second point is lower),
// turning clockwise towards the third point: 11 rows (52,36 / 5), the
// middle of row k at 100 (sin θ, cos θ − 1), θ = k·30°/11, every row
// parallel to global Y (entry and exit 90°) and W / cos θ long. The
// direction left for the next segment is 90° − 30° = 60°.
TEST(Jezdnia, ArcRowsFollowTheCircleAndLeaveTheEndDirection) {
  TParametryJezdni p = Odcinek(100 * kPiJezdni / 6, 5, 10, 2);
  p.OdcinekProsty = false;
  p.OdcinekLukowy = true;
  p.Promien = 100;
  p.KatPromienia = 90;
  SiatkaJezdni s;
  ASSERT_TRUE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}, {1, -1, 0}, {10, -1, 0}}, s));
  ASSERT_EQ(s.rzedy.size(), 12u);
  EXPECT_FALSE(s.odwrocone);  // clockwise in plan
  for (std::size_t k = 0; k < s.rzedy.size(); ++k) {
    const double th = k * (kPiJezdni / 6) / 11;
    const auto& r = s.rzedy[k];
    EXPECT_NEAR(r[1].x, 100 * std::sin(th), 1e-9);
    EXPECT_NEAR(r[1].y, 100 * (std::cos(th) - 1), 1e-9);
    EXPECT_NEAR(r[2].x - r[0].x, 0, 1e-9);
    EXPECT_NEAR(std::fabs(r[2].y - r[0].y), 10 / std::cos(th), 1e-9);
  }
  EXPECT_NEAR(p.KatPromienia, 60, 1e-9);
}

// "Prosty-->Łuk" of L = 20 m into R = 100 m from (0, 0) with the second
// point above and the third to the right (clockwise frame, p = −1): the
// axis points are the clothoid's, x = ∫cos(s²/2RL), y = ∫sin(s²/2RL) over
// 0..l (Simpson's rule here); the direction left is 90 − p·(L/2R)·180/π.
TEST(Jezdnia, TransitionAxisIsTheClothoid) {
  TParametryJezdni p = Odcinek(20, 2, 4, 2);
  p.OdcinekProsty = false;
  p.OdcinekProstyLuk = true;
  p.Promien = 100;
  SiatkaJezdni s;
  ASSERT_TRUE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}, {0, 1, 0}, {10, 0, 0}}, s));
  ASSERT_EQ(s.rzedy.size(), 11u);
  auto fresnel = [](double l, bool sinus) {
    const int m = 2000;
    double suma = 0;
    for (int i = 0; i <= m; ++i) {
      const double t = l * i / m, f = sinus ? std::sin(t * t / 4000) : std::cos(t * t / 4000);
      suma += f * (i == 0 || i == m ? 1 : i % 2 ? 4 : 2);
    }
    return suma * l / m / 3;
  };
  for (std::size_t k = 0; k < s.rzedy.size(); ++k) {
    const double l = 2.0 * k;
    EXPECT_NEAR(s.rzedy[k][1].x, fresnel(l, false), 1e-6) << k;
    EXPECT_NEAR(s.rzedy[k][1].y, fresnel(l, true), 1e-6) << k;
  }
  EXPECT_NEAR(p.KatPromienia, 90 + 0.1 * 180 / kPiJezdni, 1e-9);
}

// Both transitions of L = 100 m into R = 100 m (a sharp one: the axis turns
// by half a radian), 4 m wide, rows every 2 m at entry and exit 70°: every
// row keeps its angle of 70° to global X and spans the whole width measured
// square to the axis there, W, whose direction is taken from the middle
// points of the neighbouring rows (central differences, exact to 1e-4 rad
// on this curve). A row turned with a frame that leads the curve would lose
// up to 2,4 % of the width at mid-length.
TEST(Jezdnia, TransitionRowsSpanTheWidthSquareToTheAxis) {
  for (const bool wejscie : {true, false}) {
    SCOPED_TRACE(wejscie ? "Prosty-->Łuk" : "Łuk-->Prosty");
    TParametryJezdni p = Odcinek(100, 2, 4, 2, 70, 70);
    p.OdcinekProsty = false;
    (wejscie ? p.OdcinekProstyLuk : p.OdcinekLukProsty) = true;
    p.Promien = 100;
    p.KatPromienia = 90;
    SiatkaJezdni s;
    ASSERT_TRUE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}, {0, 1, 0}, {10, 0, 0}}, s));
    ASSERT_EQ(s.rzedy.size(), 51u);
    for (std::size_t k = 1; k + 1 < s.rzedy.size(); ++k) {
      const auto& r = s.rzedy[k];
      const double tx = s.rzedy[k + 1][1].x - s.rzedy[k - 1][1].x, ty = s.rzedy[k + 1][1].y - s.rzedy[k - 1][1].y;
      const double dx = r[2].x - r[0].x, dy = r[2].y - r[0].y;
      // The row's angle to X as a line, and its span across the axis.
      double kat = std::atan2(dy, dx) * 180 / kPiJezdni;
      if (kat < 0) kat += 180;
      EXPECT_NEAR(kat, 70, 1e-9) << "row " << k;
      EXPECT_NEAR(std::fabs(tx * dy - ty * dx) / std::hypot(tx, ty), 4, 4e-3) << "row " << k;
    }
  }
}

TEST(Jezdnia, TooFewPointsMakeNothing) {
  TParametryJezdni p = Odcinek(20, 1, 10, 4);
  SiatkaJezdni s;
  EXPECT_FALSE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}}, s));
  p.OdcinekProsty = false, p.OdcinekLukowy = true, p.Promien = 50;
  EXPECT_FALSE(SiatkaJezdniNaPunktach(p, {{0, 0, 0}, {1, 0, 0}}, s));
}

}  // namespace
}  // namespace qd6::edytor::test
