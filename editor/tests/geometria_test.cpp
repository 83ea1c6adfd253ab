#include <cmath>

#include "editor/geometria.h"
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
  E().Beton = {true, 1};
  EXPECT_EQ(ModulSprezystosciBetonu(1), 27084.0);  // 11026 · 20^0.3 = 27084.88, cut
  E().Beton.RodzajKruszywa = 0;
  EXPECT_EQ(ModulSprezystosciBetonu(1), 32501.0);
  E().Beton = {false, 1};
  EXPECT_EQ(ModulSprezystosciBetonu(2), 28500.0);  // 110 · 24^0.3 = 285.40
}

}  // namespace
}  // namespace qd6::edytor::test
