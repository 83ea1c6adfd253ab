// Node numbering for a narrow band on tables worked out by hand.
#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

using Tablica = std::vector<TWierszWezlow>;

class Numeracja : public TestObliczen {
 protected:
  void Tabela(Tablica t) { StanEdytora().Obliczenia.WezlyElementow = std::move(t); }
  const Tablica& T() { return StanEdytora().Obliczenia.WezlyElementow; }
  // A strip of n unit squares along x: bottom nodes 1..n+1, top nodes
  // n+2..2n+2, in that (wide) order; the solver numbers equal the model
  // numbers.
  Tablica Pas(int n, bool naprzemian) {
    Edytor& e = E();
    e.WspolrzedneWezlow.clear();
    auto dol = [&](int i) { return naprzemian ? 2 * i + 1 : i + 1; };
    auto gora = [&](int i) { return naprzemian ? 2 * i + 2 : n + 2 + i; };
    e.WspolrzedneWezlow.resize(2 * n + 2);
    for (int i = 0; i <= n; ++i) {
      e.WspolrzedneWezlow[dol(i) - 1] = {double(i), 0, 0};
      e.WspolrzedneWezlow[gora(i) - 1] = {double(i), 1, 0};
    }
    StanEdytora().Obliczenia.NumeracjaWezlow.resize(2 * n + 2);
    for (int j = 0; j < 2 * n + 2; ++j) StanEdytora().Obliczenia.NumeracjaWezlow[j] = j + 1;
    H().LiczbaWezlowSolvera = 2 * n + 2;
    Tablica t;
    for (int i = 0; i < n; ++i) t.push_back({dol(i), dol(i + 1), gora(i + 1), gora(i), 0});
    return t;
  }
};

TEST_F(Numeracja, LevelsFromEndNodeNarrowTwoBars) {
  Tabela({{1, 3, 0, 0, 0}, {3, 2, 0, 0, 0}});
  std::int32_t pasmo = PasmoTablicy(E()), luzny = -1;
  EXPECT_EQ(pasmo, 2);
  NumeracjaOdWezlaPoczatkowego(E(), pasmo, luzny);
  EXPECT_EQ(luzny, 0);
  EXPECT_EQ(pasmo, 1);
  EXPECT_EQ(T(), (Tablica{{1, 2, 0, 0, 0}, {2, 3, 0, 0, 0}}));
}

TEST_F(Numeracja, UnconnectedOrGappedTablesStayAsTheyAre) {
  struct Przypadek {
    Tablica t;
    std::int32_t luzny;
  };
  const std::vector<Przypadek> przypadki{
      {{{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}, 2},  // two unconnected bars
      {{{1, 3, 0, 0, 0}}, 0},                    // node 2 in no row
      {{}, 0},                                   // no element at all
  };
  for (const auto& p : przypadki) {
    Tabela(p.t);
    std::int32_t pasmo = PasmoTablicy(E()), luzny = -1;
    const std::int32_t przed = pasmo;
    NumeracjaOdWezlaPoczatkowego(E(), pasmo, luzny);
    EXPECT_EQ(luzny, p.luzny);
    EXPECT_EQ(pasmo, przed);
    EXPECT_EQ(T(), p.t);
  }
}

// A strip of 10 squares numbered row after row has band 12; numbered from
// the top-left corner level by level it has band 3 (each square then holds
// four consecutive numbers). An input already at band 3 is left alone.
TEST_F(Numeracja, LongStripReachesBandThree) {
  Tabela(Pas(10, false));
  std::int32_t pasmo = PasmoTablicy(E()), luzny = 0;
  EXPECT_EQ(pasmo, 12);
  NumeracjaOdWezlaPoczatkowego(E(), pasmo, luzny);
  EXPECT_EQ(luzny, 0);
  EXPECT_EQ(pasmo, 3);
  EXPECT_EQ(PasmoTablicy(E()), 3);

  const Tablica dobra = Pas(10, true);
  Tabela(dobra);
  pasmo = PasmoTablicy(E());
  EXPECT_EQ(pasmo, 3);
  NumeracjaOdWezlaPoczatkowego(E(), pasmo, luzny);
  EXPECT_EQ(pasmo, 3);
  EXPECT_EQ(T(), dobra);
}

// Along the longest axis: the same strip sorted by x pairs the two nodes of
// each x, so every square spans numbers 2i+1 .. 2i+4: band 3.
TEST_F(Numeracja, RenumberingAlongAxisKeptOnlyWhenNarrower) {
  Tabela(Pas(10, false));
  StanEdytora().Obliczenia.OsNajwiekszegoWymiaru = OsNajwiekszegoZakresu(E());
  EXPECT_EQ(StanEdytora().Obliczenia.OsNajwiekszegoWymiaru, 1);
  std::int32_t pasmo = PasmoTablicy(E());
  PrzenumerujWgOsi(E(), pasmo);
  EXPECT_EQ(pasmo, 3);
  EXPECT_EQ(PasmoTablicy(E()), 3);

  const Tablica dobra = Pas(10, true);
  Tabela(dobra);
  pasmo = PasmoTablicy(E());
  PrzenumerujWgOsi(E(), pasmo);
  EXPECT_EQ(pasmo, 3);
  EXPECT_EQ(T(), dobra);
}

// Chain 1-4-2-3 (band 3): exchanging 4 and 3, then 3 and 2, gives the
// chain 1-2-3-4 of band 1.
TEST_F(Numeracja, PairExchangesNarrowAChain) {
  H().LiczbaWezlowSolvera = 4;
  Tabela({{1, 4, 0, 0, 0}, {4, 2, 0, 0, 0}, {2, 3, 0, 0, 0}});
  std::int32_t pasmo = 0;
  ZawezPasmo(E(), pasmo);
  EXPECT_EQ(pasmo, 1);
  EXPECT_EQ(T(), (Tablica{{1, 2, 0, 0, 0}, {2, 3, 0, 0, 0}, {3, 4, 0, 0, 0}}));
}

// The exchanges never widen the band, on an input that is already narrow
// and on a disconnected one.
TEST_F(Numeracja, PairExchangesNeverWiden) {
  for (Tablica t : {Pas(6, true), Tablica{{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}, Tablica{{5, 1, 3, 0, 0}}}) {
    H().LiczbaWezlowSolvera = 0;
    Tabela(t);
    const std::int32_t przed = PasmoTablicy(E());
    std::int32_t pasmo = 0;
    ZawezPasmo(E(), pasmo);
    EXPECT_LE(pasmo, przed);
    EXPECT_EQ(pasmo, PasmoTablicy(E()));
  }
}

// Node numbers above 32000 are ordinary numbers: a bar (40000, 40001) has
// spread 1.
TEST_F(Numeracja, SpreadOfHighNodeNumbers) {
  Tabela({{40000, 40001, 0, 0, 0}, {39990, 40000, 0, 0, 0}});
  EXPECT_EQ(PasmoTablicy(E()), 10);
  std::int32_t lo = 0, hi = 0;
  ZakresNumerowElementu(E(), 0, lo, hi);
  EXPECT_EQ(lo, 40000);
  EXPECT_EQ(hi, 40001);
}

// The table: plane elements, then bars, then dependency pairs, with solver
// numbers; removed elements have no row.
TEST_F(Numeracja, TableRowsInElementOrder) {
  Edytor& e = E();
  e.WspolrzedneWezlow.resize(5);
  TElementPlaski a{}, b{};
  a.Wezly[0] = 1;
  a.Wezly[1] = 2;
  a.Wezly[2] = 3;
  b.Wezly[0] = -1;
  b.Wezly[1] = 4;
  b.Wezly[2] = 5;
  e.ElementyPlaskie = {a, b};
  TPret p{};
  p.Wezel1 = 3;
  p.Wezel2 = 5;
  e.ElementyPretowe = {p};
  StanEdytora().Obliczenia.NumeracjaWezlow = {5, 4, 3, 0, 1};
  TZaleznoscWezlow z{};
  z.WezelA = 1;
  z.WezelB = 4;
  StanEdytora().Obliczenia.ZaleznosciWezlow = {z};
  UtworzTabliceWezlowElementow(E());
  EXPECT_EQ(T(), (Tablica{{5, 4, 3, 0, 0}, {3, 1, 0, 0, 0}, {5, 0, 0, 0, 0}}));
}

}  // namespace
}  // namespace qd6::edytor::test
