// The lines of the capacity list along a chain of bars, from a small model
// and a hand-made table of design values: which nodes and places are
// listed, at what distance from the chain's start and with which value.
// The expected rows are worked by hand from the bar lengths and the table.
#include <gtest/gtest.h>

#include <vector>

#include "results/listy/lista_nosnosci.h"

namespace qd6::wyniki::test {
namespace {

struct WierszListaNosnosci {
  std::int32_t numer;
  double odleglosc;
  double wartosc;
};

// Three nodes on a line, 0, 4 and 10 m along X; bar 1 from node 1 to 2,
// bar 2 from node 3 back to node 2 (drawn against the chain). Values:
// bar 1 ends 0.1 and 0.5, bar 2 ends 0.3 (at node 3) and 0.5 (at node 2);
// bar 1 has no inner point, bar 2 two: 0.45 and 0.35 at 2 m and 4 m from
// its first node (node 3).
class ListaNosnosciLancucha : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.NaglowekZadania.TypModelu = TypModeluZadania::RamaPlaska;
    w_.WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}};
    TPret a{}, b{};
    a.Wezel1 = 1, a.Wezel2 = 2;
    b.Wezel1 = 3, b.Wezel2 = 2;
    w_.ElementyPretowe = {a, b};
    w_.PunktyPosrednie = {0, 2};
    w_.LiczbaPunktowPosrednich = 2;
    wartosci_ = {0.1, 0.5, 0.3, 0.5, 0.45, 0.35};
  }
  std::vector<WierszListaNosnosci> Lista(const std::vector<std::int32_t>& prety, std::int32_t start, const TProfilListy& p) {
    TDaneListy d;
    DaneListyNosnosci(w_, wartosci_, prety, start, p, d);
    std::vector<WierszListaNosnosci> v;
    for (std::size_t i = 0; i < d.Numery.size(); ++i)
      v.push_back({d.Numery[i], i < d.Odleglosci.size() ? d.Odleglosci[i] : 0.0, d.Wartosci[i][0]});
    return v;
  }
  static void Porownaj(const std::vector<WierszListaNosnosci>& jest, const std::vector<WierszListaNosnosci>& ma) {
    ASSERT_EQ(jest.size(), ma.size());
    for (std::size_t i = 0; i < ma.size(); ++i) {
      EXPECT_EQ(jest[i].numer, ma[i].numer) << "wiersz " << i;
      EXPECT_NEAR(jest[i].odleglosc, ma[i].odleglosc, 1e-9) << "wiersz " << i;
      EXPECT_NEAR(jest[i].wartosc, ma[i].wartosc, 1e-9) << "wiersz " << i;
    }
  }
  Wyniki w_;
  std::vector<double> wartosci_;
};

TEST_F(ListaNosnosciLancucha, OneBarAtItsNodes) {
  Porownaj(Lista({1}, 1, {}), {{1, 0, 0.1}, {2, 4, 0.5}});
}

// Bar 2 runs from node 2 towards node 3 in the chain, against its own
// direction: its near value is its end value 0.5, which equals the last
// row's, so node 2 is listed once.
TEST_F(ListaNosnosciLancucha, SharedNodeOnceAndReversedBar) {
  Porownaj(Lista({1, 2}, 1, {}), {{1, 0, 0.1}, {2, 4, 0.5}, {3, 10, 0.3}});
}

// The inner points of the reversed bar in chain order: 0.35 at 2 m from
// node 2 (its point 2), then 0.45 at 4 m (its point 1).
TEST_F(ListaNosnosciLancucha, InnerPointsInChainOrder) {
  TProfilListy p;
  p.Pole9 = true;
  Porownaj(Lista({1, 2}, 1, p), {{1, 0, 0.1}, {2, 4, 0.5}, {-1, 6, 0.35}, {-1, 8, 0.45}, {3, 10, 0.3}});
}

// 0.5 m from the nodes with the middles: bar 1 at 0.5 m is 0.1 + 0.4 · 0.5/4
// = 0.15, its middle 0.3 at 2 m, its end row at 3.5 m with the end value;
// bar 2 from node 2 towards its inner point nearest to node 2 (0.35):
// 0.5 − 0.15 · 0.5/6 = 0.4875 at 4.5 m; its middle the mean of its two
// inner points, 0.4 at 7 m; its end row at 9.5 m with 0.3.
TEST_F(ListaNosnosciLancucha, DistanceFromNodeWithMiddles) {
  TProfilListy p;
  p.OdlegloscOdWezla = 0.5;
  p.Pole10 = true;
  Porownaj(Lista({1, 2}, 1, p), {{1, 0.5, 0.15},
                                 {-1, 2, 0.3},
                                 {2, 3.5, 0.5},
                                 {2, 4.5, 0.5 - 0.15 * 0.5 / 6},
                                 {-1, 7, 0.4},
                                 {3, 9.5, 0.3}});
  EXPECT_EQ(TytulListyNosnosci(w_, p), "Nośność przekroju (od węzła:0,5m)");
}

// A truss lists its bars with their first values.
TEST_F(ListaNosnosciLancucha, TrussListsBars) {
  w_.NaglowekZadania.TypModelu = TypModeluZadania::KrataPlaska;
  Porownaj(Lista({2, 1}, 1, {}), {{2, 0, 0.3}, {1, 0, 0.1}});
  EXPECT_EQ(TytulListyNosnosci(w_, {}), "Nośność elementu");
}

TEST_F(ListaNosnosciLancucha, ChainStartsAtTheNodeTheSecondBarDoesNotShare) {
  EXPECT_EQ(PoczatekLancuchaPretow(w_, {1, 2}), 1);
  EXPECT_EQ(PoczatekLancuchaPretow(w_, {2, 1}), 3);
  EXPECT_EQ(PoczatekLancuchaPretow(w_, {2}), 3);
  EXPECT_EQ(PoczatekLancuchaPretow(w_, {}), 0);
}

}  // namespace
}  // namespace qd6::wyniki::test
