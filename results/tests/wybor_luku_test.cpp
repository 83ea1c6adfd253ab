// The arc pick tool on nodes laid out by hand: twelve nodes on a circle of
// radius 2 about (1, 1, 0), every 30°, plus nodes just off it.
#include "results/wybor_luku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qd6::wyniki {
namespace {

class WyborLuku : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 0; k < 12; ++k) {
      const double a = k * std::numbers::pi / 6;
      w.WspolrzedneWezlow.push_back({1 + 2 * std::cos(a), 1 + 2 * std::sin(a), 0});
    }
    w.WspolrzedneWezlow.push_back({1 + 2.05, 1, 0});  // 13: 5 cm outside the circle
    w.WspolrzedneWezlow.push_back({1, 3, 0.05});      // 14: 5 cm above the node at 90°
    w.WspolrzedneWezlow.push_back({1, 1, 0});         // 15: the centre
    w.NaglowekZadania.LiczbaWezlowSolvera = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  }
  Punkt3 Wezel(int n) const { return w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]; }
  Wyniki w;
};

TEST_F(WyborLuku, NodesOnTheArcRunByAngleFromTheFirstPoint) {
  struct Przypadek {
    const char* opis;
    int p1, p2, p3;
    std::vector<std::int32_t> oczekiwane;
  };
  // Node k + 1 lies at 30°·k.
  const Przypadek przypadki[] = {
      {"half circle counter-clockwise, 0° through 90° to 180°", 1, 4, 7, {1, 2, 3, 4, 5, 6, 7}},
      {"the same half the other way round", 7, 4, 1, {7, 6, 5, 4, 3, 2, 1}},
      {"the lower half, 180° through 270° to 0°", 7, 10, 1, {7, 8, 9, 10, 11, 12, 1}},
      {"a quarter, the middle point off its middle", 4, 5, 7, {4, 5, 6, 7}},
      {"three quarters, the middle point opposite the first", 1, 7, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"three quarters, the middle point past the half", 1, 8, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"the same three quarters clockwise", 10, 8, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(WezlyNaLuku(w, Wezel(p.p1), Wezel(p.p2), Wezel(p.p3), 0.01), p.oczekiwane);
  }
}

TEST_F(WyborLuku, ToleranceDecidesTheNodesBesideTheArc) {
  // 5 cm off the circle or its plane: outside 0.01 m, inside 0.1 m.
  EXPECT_EQ(WezlyNaLuku(w, Wezel(1), Wezel(2), Wezel(4), 0.01), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(WezlyNaLuku(w, Wezel(1), Wezel(2), Wezel(4), 0.1), (std::vector<std::int32_t>{1, 13, 2, 3, 4, 14}));
}

TEST_F(WyborLuku, ThreePointsOnALineGiveTheSegmentFromTheSecondToTheThird) {
  // Nodes 10 (1, −1), 15 (1, 1) and 4 (1, 3) lie on x = 1; node 14, 5 cm
  // above node 4, is outside the tolerance.
  EXPECT_EQ(WezlyNaLuku(w, Wezel(10), Wezel(15), Wezel(4), 0.01), (std::vector<std::int32_t>{15, 4}));
  EXPECT_EQ(WezlyNaLuku(w, Wezel(4), Wezel(10), Wezel(15), 0.01), (std::vector<std::int32_t>{10, 15}));
}

}  // namespace
}  // namespace qd6::wyniki
