// Turning sections and local axes of picked bars: quarter turns, the
// reference points of a turn by an angle shared along connected rows, the
// direction code stepped on by a right angle, and the reversal of a 180°
// turn keeping each hinge at its node.
#include <cmath>

#include "editor/przekroje/obroty_przekrojow.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

// Two rows of bars along X in a space frame: bars 1..3 on nodes 1-2-3-4 at
// y = 0, bars 4..5 on nodes 5-6-7 at y = 5; every bar's y′ along +Z (code 3),
// so z′ = x′ × y′ = -Y.
class ObrotyPrzekrojow : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 5, 0}, {1, 5, 0}, {2, 5, 0}};
    const int konce[5][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}};
    for (const auto& k : konce) {
      TPret p{};
      p.Wezel1 = k[0], p.Wezel2 = k[1], p.KodOsi = 3, p.Przekroj = 1;
      e.ElementyPretowe.push_back(p);
    }
  }
  const TPret& B(int n) { return E().ElementyPretowe[n - 1]; }
};

TEST_F(ObrotyPrzekrojow, QuarterTurnsWrapAfterThree) {
  E().ElementyPretowe[0].ObrotPrzekroju = 3;
  E().ElementyPretowe[1].ObrotPrzekroju = 1;
  ObrocPrzekrojeO90(E(), {1, 2});
  EXPECT_EQ(B(1).ObrotPrzekroju, 0);
  EXPECT_EQ(B(2).ObrotPrzekroju, 2);
  EXPECT_EQ(B(3).ObrotPrzekroju, 0);
}

// 30° about x′: the point node 1 + cos 30°·(0, 0, 1) + sin 30°·(0, -1, 0)
// of each row's first bar, one point per connected row.
TEST_F(ObrotyPrzekrojow, TurnByAnAngleSharesOnePointPerConnectedRow) {
  E().ElementyPretowe[0].ObrotPrzekroju = 2;
  ObrocUkladyWybranych(E(), {1, 2, 3, 4, 5}, M_PI / 6);
  const auto& kie = E().WektoryKIE;
  ASSERT_EQ(kie.size(), 2u);
  const double c = std::sqrt(3.0) / 2;
  EXPECT_NEAR(kie[0].x, 0, 1e-12);
  EXPECT_NEAR(kie[0].y, -0.5, 1e-12);
  EXPECT_NEAR(kie[0].z, c, 1e-12);
  EXPECT_NEAR(kie[1].x, 0, 1e-12);
  EXPECT_NEAR(kie[1].y, 4.5, 1e-12);
  EXPECT_NEAR(kie[1].z, c, 1e-12);
  const int wektor[5] = {1, 1, 1, 2, 2};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("bar " + std::to_string(n));
    EXPECT_EQ(B(n).WektorKIE, wektor[n - 1]);
    EXPECT_EQ(B(n).KodOsi, 0);
    EXPECT_EQ(B(n).ObrotPrzekroju, 0);
  }
}

// +Z turned by 90° about +X is -Y: the code steps past -X (along the bar).
TEST_F(ObrotyPrzekrojow, RightAngleStepsTheDirectionCode) {
  ObrocUkladyWybranych(E(), {1}, M_PI / 2);
  EXPECT_EQ(B(1).KodOsi, 5);
  EXPECT_EQ(B(1).WektorKIE, 0);
  EXPECT_TRUE(E().WektoryKIE.empty());
}

// About y′ (outside the EN convention) the bar is only reversed: a hinge at
// node 1 stays at node 1. About z′ the axes also turn by π: y′ becomes -Z,
// the point node 2 (now the first) - (0, 0, 1).
TEST_F(ObrotyPrzekrojow, HalfTurnReversesTheBarWithItsHinges) {
  E().ElementyPretowe[0].Koniec1 = 1;
  ObrocO180(E(), {1}, true, false);
  EXPECT_EQ(B(1).Wezel1, 2);
  EXPECT_EQ(B(1).Wezel2, 1);
  EXPECT_EQ(B(1).Koniec1, 0);
  EXPECT_EQ(B(1).Koniec2, 1);
  EXPECT_EQ(B(1).KodOsi, 3);

  ObrocO180(E(), {2}, false, false);
  EXPECT_EQ(B(2).Wezel1, 3);
  ASSERT_EQ(B(2).WektorKIE, 1);
  const TWektorOdniesienia& w = E().WektoryKIE[0];
  EXPECT_NEAR(w.x, 2, 1e-12);
  EXPECT_NEAR(w.y, 0, 1e-12);
  EXPECT_NEAR(w.z, -1, 1e-12);
}

// Bars along X are not offered ±X; a bar along X with one along Z offers all.
TEST_F(ObrotyPrzekrojow, DirectionsAlongAllPickedBarsAreNotOffered) {
  KierunkiOsi k = DozwoloneKierunki(E(), {1, 2, 3});
  EXPECT_FALSE(k.X);
  EXPECT_TRUE(k.Y);
  EXPECT_TRUE(k.Z);
  k = DozwoloneKierunki(E(), {1, 4});
  EXPECT_TRUE(k.X && k.Y && k.Z);
}

}  // namespace
}  // namespace qd6::edytor::test
