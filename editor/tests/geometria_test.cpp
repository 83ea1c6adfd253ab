#include <cmath>

#include "editor/geometria.h"
#include "editor/srodki.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Geometria : public TestEdytora {
 protected:
  void Wezly(std::vector<TWezel> w) {
    E().WspolrzedneWezlow = std::move(w);
    E().Naglowek().LiczbaWezlow = static_cast<std::int32_t>(E().WspolrzedneWezlow.size());
  }
};

TEST_F(Geometria, SignedAreasOfPlaneElements) {
  Wezly({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  E().Naglowek().TypModelu = 9;
  const struct {
    std::int32_t w[5];
    double pole;
    bool zdegenerowany;
  } przypadki[] = {
      {{1, 2, 3, 4, 0}, 1.0, false},
      {{4, 3, 2, 1, 0}, -1.0, false},
      {{1, 2, 4, 0, 0}, 0.5, false},
      {{1, 2, 3, 3, 0}, 0.5, true},  // two coincident corners
  };
  for (const auto& p : przypadki) {
    bool zd = false;
    EXPECT_NEAR(GeometriaElementuPlaskiego(E(), p.w, zd), p.pole, 1e-12);
    EXPECT_EQ(zd, p.zdegenerowany);
  }
}

TEST_F(Geometria, ShellElementAreaInItsOwnPlane) {
  // A unit square standing in the x-z plane: its projection on x-y is empty,
  // its own area is 1.
  Wezly({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  E().Naglowek().TypModelu = 10;
  const std::int32_t w[5] = {1, 2, 3, 4, 0};
  bool zd = false;
  EXPECT_NEAR(std::fabs(GeometriaElementuPlaskiego(E(), w, zd)), 1.0, 1e-12);
  EXPECT_FALSE(zd);
}

TEST_F(Geometria, LocalAxesOfBars) {
  Wezly({{0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0.01, 0, 5}});
  TPret p{};
  p.Wezel1 = 1;
  p.Wezel2 = 2;
  TMacierz3 o{};
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  // Along x with R = (0,0,1): x′ = X, y′ = Z, z′ = x′ × y′ = -Y.
  EXPECT_NEAR(o[0][0], 1, 1e-12);
  EXPECT_NEAR(o[2][1], 1, 1e-12);
  EXPECT_NEAR(o[1][2], -1, 1e-12);
  p.Wezel2 = 3;  // vertical: R = first node + (1,0,0), y′ = X
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  EXPECT_NEAR(o[2][0], 1, 1e-12);
  EXPECT_NEAR(o[0][1], 1, 1e-12);
  // An x extent of exactly 0.01 takes R = first node + (0,0,1): y′ = Z.
  // (R = first node + (1,0,0) would lie on the bar's line.)
  p.Wezel1 = 3;
  p.Wezel2 = 4;
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  EXPECT_NEAR(o[2][1], 1, 1e-12);
  // A reference vector that the model does not hold.
  p.WektorKIE = 1;
  EXPECT_FALSE(OsieLokalnePreta(E(), p, o));
  EXPECT_TRUE(E().PretyBezUkladu);
}

TEST_F(Geometria, BarsOfAPlaneFrameWithoutACodeTakeThePlanesAxesAsInTheSolver) {
  // Rows worked by hand: x' = (dx, 0, dz)/L, y' = (-dz, 0, dx)/L, z' = -Y;
  // the editor's matrix holds the axes as columns.
  Wezly({{0, 0, 0}, {0, 0, 3}, {-6, 0, 3}});
  E().Naglowek().TypModelu = 4;
  TPret p{};
  p.Wezel1 = 1;
  p.Wezel2 = 2;  // a column drawn upwards: y' = -X
  TMacierz3 o{};
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  EXPECT_NEAR(o[2][0], 1, 1e-12);
  EXPECT_NEAR(o[0][1], -1, 1e-12);
  EXPECT_NEAR(o[1][2], -1, 1e-12);
  p.Wezel1 = 2;
  p.Wezel2 = 3;  // a beam drawn leftwards: y' = -Z
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  EXPECT_NEAR(o[0][0], -1, 1e-12);
  EXPECT_NEAR(o[2][1], -1, 1e-12);
  EXPECT_NEAR(o[1][2], -1, 1e-12);
  p.KodOsi = 3;  // with its code +Z the beam keeps y' up
  ASSERT_TRUE(OsieLokalnePreta(E(), p, o));
  EXPECT_NEAR(o[2][1], 1, 1e-12);
}

TEST_F(Geometria, ConcreteModulus) {
  // EN 1992-1-1 table 3.1: C12/15 27 GPa with quartzite, 1.2 times that
  // with basalt; PN-B-03264:2002 table 2: B20 29 GPa, B37 32 GPa.
  E().Beton = {true, 1};
  EXPECT_EQ(ModulSprezystosciBetonu(StanEdytora(), 1), 27000.0);
  E().Beton.RodzajKruszywa = 0;
  EXPECT_EQ(ModulSprezystosciBetonu(StanEdytora(), 1), 32400.0);
  E().Beton = {false, 1};
  EXPECT_EQ(ModulSprezystosciBetonu(StanEdytora(), 2), 29000.0);
  EXPECT_EQ(ModulSprezystosciBetonu(StanEdytora(), 5), 32000.0);
  EXPECT_EQ(ModulSprezystosciBetonu(StanEdytora(), 10), 0.0);
}

// Circles worked by hand: through (0,0), (2,0), (0,2) the centre is (1, 1);
// a circle of radius 3 about (5, 1, 2) in the plane x = 5, met at three
// of its points; collinear points have no circle.
TEST_F(Geometria, CentreOfTheCircleThroughThreePoints) {
  const struct {
    TPunkt3 p1, p2, p3;
    bool jest;
    TPunkt3 srodek;
  } przypadki[] = {
      {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, true, {1, 1, 0}},
      {{5, 4, 2}, {5, 1, 5}, {5, -2, 2}, true, {5, 1, 2}},
      {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, false, {7, 7, 7}},
  };
  for (const auto& p : przypadki) {
    TPunkt3 c{7, 7, 7};
    EXPECT_EQ(SrodekOkreguZTrzechPunktow(p.p1, p.p2, p.p3, c), p.jest);
    EXPECT_NEAR(c.x, p.srodek.x, 1e-12);
    EXPECT_NEAR(c.y, p.srodek.y, 1e-12);
    EXPECT_NEAR(c.z, p.srodek.z, 1e-12);
  }
}

// A cylinder's axis from a load type: the section points (3, 0), (0, 3),
// (−3, 0) about Z have their centre at the origin; (1, 0), (3, 2), (5, 0) of
// (y, z) about X have theirs at y = 3, z = 0. The axis point takes the
// element centre's coordinate along the axis, the second point is 1 further.
TEST_F(Geometria, CylinderAxisOfALoadTypeAtTheElementCentre) {
  const struct {
    const char* nazwa;
    float p[6];
    bool jest;
    TPunkt3 punkt, drugi;
  } przypadki[] = {
      {"Oś Z", {3, 0, 0, 3, -3, 0}, true, {0, 0, 4.5}, {0, 0, 5.5}},
      {"Oś X", {1, 0, 3, 2, 5, 0}, true, {7, 3, 0}, {8, 3, 0}},
      {"Oś Y", {0, 0, 1, 1, 2, 2}, false, {}, {}},  // collinear
      {"Ciśnienie", {3, 0, 0, 3, -3, 0}, false, {}, {}},
  };
  for (const auto& p : przypadki) {
    TTypObcCiaglego t{};
    t.Opis.Ustaw(p.nazwa);
    for (int i = 0; i < 6; ++i) t.P[i + 1] = p.p[i];
    TPunkt3 punkt{-9, -9, -9}, drugi{-9, -9, -9};
    ASSERT_EQ(PrzeksztalcWektor(t, {7, 8, 4.5}, drugi, punkt), p.jest) << p.nazwa;
    const TPunkt3 oczekiwany = p.jest ? p.punkt : TPunkt3{-9, -9, -9};
    const TPunkt3 oczekiwanyDrugi = p.jest ? p.drugi : TPunkt3{-9, -9, -9};
    EXPECT_NEAR(punkt.x, oczekiwany.x, 1e-6) << p.nazwa;
    EXPECT_NEAR(punkt.y, oczekiwany.y, 1e-6) << p.nazwa;
    EXPECT_NEAR(punkt.z, oczekiwany.z, 1e-6) << p.nazwa;
    EXPECT_NEAR(drugi.x, oczekiwanyDrugi.x, 1e-6) << p.nazwa;
    EXPECT_NEAR(drugi.y, oczekiwanyDrugi.y, 1e-6) << p.nazwa;
    EXPECT_NEAR(drugi.z, oczekiwanyDrugi.z, 1e-6) << p.nazwa;
  }
}

// The level of a triangle for g = (1, 2, −1): |gz|·z − gx·x − gy·y at its
// corners (1, 0, 0), (0, 0, 3), (0, 1, 6) is −1, 3 and 4, so the mean is 2;
// a positive P4 turns the direction down.
TEST_F(Geometria, LevelOfAPlaneElementForALoadType) {
  Wezly({{1, 0, 0}, {0, 0, 3}, {0, 1, 6}});
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3;
  E().ElementyPlaskie = {el};
  E().Naglowek().LiczbaPlaskich = 1;
  TTypObcCiaglego t{};
  t.P[4] = 1, t.P[5] = 2, t.P[6] = -1;
  for (const float p4 : {5.0f, 0.0f}) {
    t.P[3] = p4;
    int kierunek = 0;
    double poziom = 0;
    ASSERT_TRUE(SrodekElementuPlaskiego(E(), 1, t, kierunek, poziom));
    EXPECT_NEAR(poziom, 2.0, 1e-12);
    EXPECT_EQ(kierunek, p4 > 0 ? -1 : 1);
  }
  int kierunek = 7;
  double poziom = 7;
  EXPECT_FALSE(SrodekElementuPlaskiego(E(), 2, t, kierunek, poziom));
  EXPECT_EQ(kierunek, 7);
  EXPECT_EQ(poziom, 7);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// A 200 × 400 mm rectangle (first coordinate ±100, second ±200) with a
// 100 × 100 mm opening, a taper of 10 mm/m, node 1 at the taper start and
// node 2 4 m from it: at node 2 the second coordinate grows by 10·4/2 =
// 20 mm each way, 200 × 440 − 100 × 140 = 74 000 mm²; at node 1 80 000 −
// 10 000 = 70 000 mm²; the mean 72 000 mm² = 0,072 m². Without a taper
// start both ends keep 70 000 mm². Both contours run anticlockwise: the
// opening counts negative by its flag.
TEST_F(Geometria, AreaOfATaperedBarFromItsOutline) {
  Edytor& e = E();
  e.WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}};
  e.WektoryKIZ = {{0, 0, 0}};
  e.ZarysPrzekroju.clear();
  const double zewn[4][2] = {{-100, -200}, {100, -200}, {100, 200}, {-100, 200}};
  const double otwor[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
  for (const auto& p : zewn) e.ZarysPrzekroju.push_back({p[0], p[1], 1, 1});
  for (const auto& p : otwor) e.ZarysPrzekroju.push_back({p[0], p[1], 2, 0});
  EXPECT_NEAR(OdlegloscOdOsiPreta(e, 1, 2, 10, 1), 0.072, 1e-12);
  EXPECT_NEAR(OdlegloscOdOsiPreta(e, 1, 2, 10, 0), 0.070, 1e-12);
  EXPECT_NEAR(OdlegloscOdOsiPreta(e, 2, 2, 0, 1), 0.070, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
