#include <cmath>
#include <numbers>

#include "editor/plaskie.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Plaskie : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = 9;
    h.LiczbaMinimalna = 1e-6f;
    h.Odchylka = 0.01f;
    // 1 (0,0)  2 (1,0)  3 (1,1)  4 (0,1)  5 (0.5,0): mid-side of 1-2
    E().WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0, 0}};
    h.LiczbaWezlow = 5;
  }
  std::vector<std::int32_t> Wstaw(std::vector<std::int32_t> w) {
    TElementPlaski el{};
    for (std::size_t i = 0; i < w.size(); ++i) el.Wezly[i] = w[i];
    const auto przed = E().ElementyPlaskie.size();
    WstawElementPlaski(E(), static_cast<std::int32_t>(przed) + 1, el);
    if (E().ElementyPlaskie.size() == przed) return {};
    const auto& s = E().ElementyPlaskie.back().Wezly;
    return {s[0], s[1], s[2], s[3], s[4]};
  }
};

TEST_F(Plaskie, CornersAreCleanedAndOrdered) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(Wstaw({1, 2, 3, 3}), (V{1, 2, 3, 0, 0}));  // third and fourth equal: a triangle
  EXPECT_EQ(Wstaw({1, 1, 2, 3}), (V{1, 2, 3, 0, 0}));
  EXPECT_EQ(Wstaw({1, 3, 2}), (V{2, 3, 1, 0, 0}));     // clockwise: reversed
  // Bow tie: (2,1,3) clockwise, (2,3,4) counter-clockwise: first two swapped.
  EXPECT_EQ(Wstaw({2, 1, 3, 4}), (V{1, 2, 3, 4, 0}));
  // The opposite: (1,2,4) counter-clockwise, (1,4,3) clockwise: last two swapped.
  EXPECT_EQ(Wstaw({1, 2, 4, 3}), (V{1, 2, 3, 4, 0}));
  EXPECT_EQ(Wstaw({1, 5, 2}), V{});  // collinear: refused
  EXPECT_EQ(E().LiczbaPlaskich(), 5);
  // A five-node element given with its mid-side node second is turned until
  // that node is fifth (on the side between the fourth and the first).
  auto piec = Wstaw({1, 5, 2, 3, 4});
  EXPECT_EQ(piec[4], 5);
}

TEST_F(Plaskie, ShellKeepsOrderAndMirrorReverses) {
  E().Naglowek().TypModelu = 10;
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(Wstaw({1, 3, 2}), (V{1, 3, 2, 0, 0}));
  E().PowielanieLustrzane = true;
  EXPECT_EQ(Wstaw({1, 2, 3}), (V{2, 1, 3, 0, 0}));
}

TEST_F(Plaskie, SmallestStoredArea) {
  // 1e-6 m minimal length: an area of 1e-12 m² is stored, less is not.
  E().WspolrzedneWezlow = {{0, 0, 0}, {2e-6, 0, 0}, {0, 1e-6, 0}, {0, 0.9e-6, 0}};
  E().Naglowek().LiczbaWezlow = 4;
  EXPECT_FALSE(Wstaw({1, 2, 3}).empty());
  EXPECT_TRUE(Wstaw({1, 2, 4}).empty());
}

// The nodes of a task just read have no activity list yet: a point on one
// of them (within the tolerance 0,01 m) is that node, not a second one at
// the same place; a node marked inactive is passed over.
TEST_F(Plaskie, PointOnANodeOfATaskJustReadIsThatNode) {
  ASSERT_TRUE(E().AktywneWezly.empty());
  EXPECT_EQ(DodajWezel(E(), {1.004, 1, 0}), 3);
  EXPECT_EQ(E().WspolrzedneWezlow.size(), 5u);
  E().AktywneWezly.assign(5, 1);
  E().AktywneWezly[3] = 0;
  EXPECT_EQ(DodajWezel(E(), {0, 1, 0}), 6);
}

TEST_F(Plaskie, NodeRows) {
  // Side 1-2 in four parts: 0.5 exists as node 5 (reused), 0.25 and 0.75 new.
  std::vector<std::int32_t> l{1, 0, 0, 0, 2};
  WezlyNaOdcinku(E(), l, 4);
  EXPECT_EQ(l[2], 5);
  EXPECT_EQ(l[1], 6);
  EXPECT_EQ(l[3], 7);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[6].x, 0.75);
  // After a pattern of a 4 m side with nodes at 0, 1, 3, 4 m: a quarter and
  // three quarters of the side 4-3.
  NowyWezel(E(), 0, 5, 0);
  const auto n0 = E().LiczbaWezlow();
  NowyWezel(E(), 1, 5, 0);
  NowyWezel(E(), 3, 5, 0);
  NowyWezel(E(), 4, 5, 0);
  E().ListaWezlow = {n0, n0 + 1, n0 + 2, n0 + 3};
  std::vector<std::int32_t> w{4, 0, 0, 3};
  WezlyNaOdcinkuWgWzoru(E(), w, 3);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[w[1] - 1].x, 0.25);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[w[2] - 1].x, 0.75);
  // An arc of a quarter circle in four steps with the end created too.
  std::vector<std::int32_t> luk{1, 0, 0, 0, 0};
  const TMacierz3 I{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  WezlyNaLuku(E(), {0, 0, 0}, I, luk, 10.0, std::numbers::pi / 2);
  const TWezel& p1 = E().WspolrzedneWezlow[luk[1] - 1];
  EXPECT_NEAR(p1.x, 10 * std::cos(std::numbers::pi / 8), 1e-12);
  const TWezel& p4 = E().WspolrzedneWezlow[luk[4] - 1];
  EXPECT_NEAR(p4.x, 0, 1e-12);
  EXPECT_NEAR(p4.y, 10, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
