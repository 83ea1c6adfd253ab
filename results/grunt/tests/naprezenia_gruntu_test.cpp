// The soil computations against closed forms worked by hand: the vertical
// stress of a point load on an elastic half-space (Boussinesq), the corner
// stress of a uniformly loaded rectangle (Newmark's integral), the
// half-space's displacement under a point load, the layered settlement
// through the integral of the point-load stress, the primary stress of a
// profile, and the grid's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/grunt/naprezenia_gruntu.h"
#include "results/grunt/siatka_gruntu.h"

namespace qd6::wyniki {
namespace {

constexpr double kPi = std::numbers::pi;

// ∫ z³/(r² + z²)^(5/2) dz has the antiderivative −u^(−1/2) + (r²/3) u^(−3/2),
// u = r² + z² (with z³ dz = (u − r²) du / 2).
double Pierwotna(double z, double r2) {
  const double u = r2 + z * z;
  return -1 / std::sqrt(u) + r2 / (3 * u * std::sqrt(u));
}

TEST(CalkaNaprezen, MatchesTheAntiderivativeOnSmoothRanges) {
  struct Przypadek {
    double z1, z2, r2, tolerancja;
  } przypadki[] = {
      {1, 10, 4, 1e-5},      // 9 m: five panels
      {0.5, 3, 2.25, 1e-5},  // 2,5 m: two panels
      {0, 4, 1, 5e-4},       // from the surface, three panels
      {0.2, 5, 1, 1e-3},     // the layered settlement's range below
  };
  for (const auto& p : przypadki) {
    const double dokladna = Pierwotna(p.z2, p.r2) - Pierwotna(p.z1, p.r2);
    const double c = static_cast<double>(CalkaNaprezenPionowych(p.z1, p.z2, p.r2));
    EXPECT_NEAR(c / dokladna, 1.0, p.tolerancja) << p.z1 << ".." << p.z2 << " r²=" << p.r2;
  }
}

// A profile of layers ending at 2, 4 and 6 m weighing 10, 20 and 30 kN/m³.
ProfilPodloza TrzyWarstwy(double wykop) {
  ProfilPodloza p;
  p.c = wykop;
  p.warstwy = {{1e4, 0.3, 2, 10}, {1e4, 0.3, 4, 20}, {1e4, 0.3, 6, 30}};
  return p;
}

TEST(NaprezeniePierwotne, SumsTheLayersAboveTheDepth) {
  // 10·2 + 20·2 + 30·1 = 90 kPa at 5 m.
  EXPECT_NEAR(NaprezeniePierwotne(TrzyWarstwy(0), 5, 0), 90, 1e-9);
  // The excavation adds its depth to the first layer: 10·(1,5 + 1) = 25.
  EXPECT_NEAR(NaprezeniePierwotne(TrzyWarstwy(1), 1.5, 1), 25, 1e-9);
  // Below the last layer nothing more: 10·2 + 20·2 + 30·2 = 120.
  EXPECT_NEAR(NaprezeniePierwotne(TrzyWarstwy(0), 9, 0), 120, 1e-9);
  // In the second layer with an excavation of 1 m: 10·(1 + 2) + 20·1 = 50.
  EXPECT_NEAR(NaprezeniePierwotne(TrzyWarstwy(1), 3, 1), 50, 1e-9);
}

TEST(NaprezeniaBoussinesqa, PointLoadBelowAndAside) {
  // A plate's load of 100 kN on the soil (P = −100): at 2 m straight below
  // 3·100/(2π·2²) = 11,9366 kPa; 2 m aside, R = √8: 3·100·2³/(2π·8^2,5)
  // = 2400/(2π·181,019) = 2,11011 kPa.
  std::vector<double> v;
  NaprezeniaBoussinesqa({{1, 1, -100}}, {{1, 1}, {3, 1}}, 2, v);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0], 11.9366, 1e-4);
  EXPECT_NEAR(v[1], 2.11011, 1e-5);
}

TEST(NaprezeniaBoussinesqa, UniformRectangleUnderItsCorner) {
  // q = 50 kPa on 2 m × 3 m as 200 × 300 point loads at the centres of
  // squares of 1 cm; under a corner at z = 2 m: m = 1, n = 1,5,
  // s = m² + n² + 1 = 4,25, Newmark:
  // I = [2mn√s/(m²+n²+m²n²+1)·(s+1)/s + atan(2mn√s/(s − m²n²))]/(4π)
  //   = [6,1847/6,5·5,25/4,25 + atan(6,1847/2)]/(4π) = (1,17537 + 1,25870)/(4π)
  //   = 0,19370, σ = 50 I = 9,685 kPa.
  std::vector<TObciazenieGruntu> obc;
  const double h = 0.01, q = 50;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 300; ++j) obc.push_back({(i + 0.5) * h, (j + 0.5) * h, -q * h * h});
  std::vector<double> v;
  NaprezeniaBoussinesqa(obc, {{0, 0}}, 2, v);
  EXPECT_NEAR(v[0], 9.685, 0.005);
}

TEST(OsiadaniaPolprzestrzeni, BoussinesqDisplacementOfAPointLoad) {
  // E = 10 MPa, ν = 0,3, P = −100 kN. At the surface 2 m away:
  // w = P(1 − ν²)/(π E r) = −100·0,91/(π·10·2) = −1,44831 mm. At 2 m
  // straight below: w = P(1 + ν)(3 − 2ν)/(2π E z) = −100·1,3·2,4/(2π·10·2)
  // = −2,48282 mm. At the load's own point it gives nothing.
  std::vector<double> v;
  OsiadaniaPolprzestrzeni({{0, 0, -100}}, {{2, 0}, {0, 0}}, 0, 10, 0.3, v);
  EXPECT_NEAR(v[0], -1.44831, 1e-5);
  EXPECT_EQ(v[1], 0);
  OsiadaniaPolprzestrzeni({{0, 0, -100}}, {{0, 0}}, 2, 10, 0.3, v);
  EXPECT_NEAR(v[0], -2.48282, 1e-5);
}

TEST(OsiadaniaWarstwowe, IntegratesTheStressOverTheConstrainedModulus) {
  // One load of 100 kN 1 m aside of the cell centre (r² = 1); layer 1 ends
  // at 0,15 m (above 0,2 m: nothing), layer 2 at 10 m with E = 12 MPa,
  // ν = 0,25: M = 12000·0,75/(1,25·0,5) = 14400 kPa. Integration depth
  // 5 m, map depth 0: the range 0,2 … 5 m, ∫ = F(5) − F(0,2) =
  // −0,193602 + 0,666292 = 0,472690, s = −100·(3/2π)·0,472690/14400
  // = −1,56732e−3 m.
  ProfilPodloza p;
  p.warstwy = {{50000, 0.3, 0.15, 18}, {12000, 0.25, 10, 19}};
  std::vector<double> v;
  OsiadaniaWarstwowe({{1, 0, -100}}, {{0, 0}}, {1}, {5}, {p}, 0, v);
  EXPECT_NEAR(v[0], -1.56732e-3, 2e-6);
  // A map depth below the integration depth: no layer settles.
  OsiadaniaWarstwowe({{1, 0, -100}}, {{0, 0}}, {1}, {5}, {p}, 6, v);
  EXPECT_EQ(v[0], 0);
}

TEST(SiatkaGruntu, TruncatedCountsSpanTheAreaCentredOnThePlate) {
  // Width 10 m, mesh 3 m: 3 cells of 3,333 m, not 4; height 8 m: 2 cells
  // of 4 m; centred on a plate spanning 0…6 × 0…4, so the grid starts at
  // (3 − 5, 2 − 4) = (−2, −2).
  TGeometriaSiatki g;
  ASSERT_TRUE(GeometriaSiatki(10, 8, 3, {0, 6, 0, 4}, g));
  EXPECT_EQ(g.Nx, 3);
  EXPECT_EQ(g.Ny, 2);
  ASSERT_EQ(g.Wezly.size(), 12u);
  EXPECT_NEAR(g.Wezly[0][0], -2, 1e-12);
  EXPECT_NEAR(g.Wezly[0][1], -2, 1e-12);
  EXPECT_NEAR(g.Wezly[1][0], -2 + 10.0 / 3, 1e-12);
  EXPECT_NEAR(g.Wezly[11][0], 8, 1e-12);
  EXPECT_NEAR(g.Wezly[11][1], 6, 1e-12);
  ASSERT_EQ(g.Komorki.size(), 6u);
  // Cell (column 2, row 2): corners 2 + 4, 7, 2 + 8 + 1, 2 + 8.
  EXPECT_EQ(g.Komorki[4], (std::array<std::int32_t, 4>{6, 7, 11, 10}));
  EXPECT_NEAR(g.Srodki[0][0], -2 + 5.0 / 3, 1e-12);
  EXPECT_NEAR(g.Srodki[0][1], 0, 1e-12);
  // No grid from a mesh of 0 or an area smaller than one mesh.
  EXPECT_FALSE(GeometriaSiatki(10, 8, 0, {0, 6, 0, 4}, g));
  EXPECT_FALSE(GeometriaSiatki(2, 8, 3, {0, 6, 0, 4}, g));
}

TEST(SiatkaGruntu, NodeValuesAreTheMeansOfTheCellsAround) {
  // Two cells side by side, 2 and 4: the middle nodes 3, the outer ones
  // their cell's value.
  const auto v = WartosciWezlowSiatki(2, 1, {2, 4});
  EXPECT_EQ(v, (std::vector<double>{0, 2, 3, 4, 2, 3, 4}));
}

TEST(SiatkaGruntu, ElementUnderAPointCountsItsBoundsAndTakesTheLowestNumber) {
  // Two unit squares side by side sharing the edge x = 1.
  const std::vector<std::array<double, 2>> w = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  const std::vector<std::array<std::int32_t, 5>> e = {{1, 2, 5, 4, 0}, {2, 3, 6, 5, 0}};
  EXPECT_EQ(ElementPodPunktem(w, e, 1, 0.5), 1);  // on the shared edge
  EXPECT_EQ(ElementPodPunktem(w, e, 2, 1), 2);    // on a corner
  EXPECT_EQ(ElementPodPunktem(w, e, 2.01, 1), 0);
  // A 3 × 1 grid over both squares and 1 m beyond on the right: the cell
  // centres 0,5 and 1,5 lie in elements 1 and 2, the last cell's left
  // corners on element 2's edge give it element 2's value too.
  TGeometriaSiatki g;
  ASSERT_TRUE(GeometriaSiatki(3, 1, 1, {0, 3, 0, 1}, g));
  EXPECT_EQ(WartosciPodElementami(g, w, e, {7, 9}, 0), (std::vector<double>{7, 9, 9}));
}

}  // namespace
}  // namespace qd6::wyniki
