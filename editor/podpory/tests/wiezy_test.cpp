// Degrees of freedom taken away and dependent nodes: records joined per
// node, the pair refusals, deletion at picked nodes, and the write-back that
// drops deleted records and the file with the last one.
#include <gtest/gtest.h>

#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/podpory/wiezy.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Wiezy : public TestEdytora {
 protected:
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = Rama3D;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    e.Naglowek().LiczbaWezlow = 5;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) {
      EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
};

constexpr StopnieWezla X{1, 0, 0, 0, 0, 0}, Y{0, 1, 0, 0, 0, 0}, Z{0, 0, 1, 0, 0, 0};

// X at a node that has Y already gives one record with both; a node outside
// the model is skipped; deleting the first node's record and writing leaves
// the other; deleting the last removes the file.
TEST_F(Wiezy, ComponentsJoinPerNodeAndTheLastDeletionRemovesTheFile) {
  EXPECT_TRUE(DodajZwolnienia(E(), {2}, Y));
  EXPECT_TRUE(DodajZwolnienia(E(), {2, 3, 9}, X));
  EXPECT_TRUE(ZapiszWiezy(E()));
  auto wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 2u);
  EXPECT_EQ(wie[0].Wezel, 2);
  EXPECT_EQ(StopnieWezla(std::to_array(wie[0].Stopnie)), (StopnieWezla{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(wie[1].Wezel, 3);
  EXPECT_EQ(StopnieWezla(std::to_array(wie[1].Stopnie)), X);

  EXPECT_TRUE(UsunZwolnieniaWezlom(E(), {2}));
  ZapiszWiezy(E());
  wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 1u);
  EXPECT_EQ(wie[0].Wezel, 3);
  EXPECT_TRUE(UsunZwolnieniaWezlom(E(), {3}));
  EXPECT_FALSE(ZapiszWiezy(E()));
  EXPECT_FALSE(E().Pliki().WIE.Istnieje());
}

// A node with itself, a node outside the model, and a pair closing a cycle
// (1-2, 2-3, then 3-1 in the same component) are refused and nothing is
// appended; the same two nodes in another component are a new tie.
TEST_F(Wiezy, PairsOfOneNodeOrClosingACycleAreRefused) {
  ASSERT_EQ(DodajZaleznosc(E(), 1, 2, Z), BladZaleznosci::Brak);
  ASSERT_EQ(DodajZaleznosc(E(), 2, 3, Z), BladZaleznosci::Brak);
  struct Przypadek {
    std::int32_t a, b;
    StopnieWezla s;
    BladZaleznosci blad;
  } tabela[] = {
      {4, 4, Z, BladZaleznosci::TenSamWezel},
      {4, 6, Z, BladZaleznosci::PozaModelem},
      {0, 4, Z, BladZaleznosci::PozaModelem},
      {3, 1, Z, BladZaleznosci::Cykl},
      {1, 3, StopnieWezla{1, 0, 1, 0, 0, 0}, BladZaleznosci::Cykl},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.a) + "-" + std::to_string(p.b));
    EXPECT_EQ(DodajZaleznosc(E(), p.a, p.b, p.s), p.blad);
    EXPECT_EQ(E().Podpory.Wiezy.ZaleznosciWezlow.size(), 2u);
  }
  EXPECT_EQ(DodajZaleznosc(E(), 3, 1, X), BladZaleznosci::Brak);
  ZapiszWiezy(E());
  const auto zal = Rekordy<TZaleznoscWezlow>(E().Pliki().ZAL);
  ASSERT_EQ(zal.size(), 3u);
  EXPECT_EQ(zal[2].WezelA, 3);
  EXPECT_EQ(zal[2].WezelB, 1);
  EXPECT_EQ(zal[2].Stopnie[0], 1);
  EXPECT_EQ(zal[2].Stopnie[2], 0);
}

// A node in two pairs: deleting at it drops only the first pair.
TEST_F(Wiezy, DeletingAtANodeOfTwoPairsDropsTheFirst) {
  ASSERT_EQ(DodajZaleznosc(E(), 1, 2, Z), BladZaleznosci::Brak);
  ASSERT_EQ(DodajZaleznosc(E(), 2, 3, Z), BladZaleznosci::Brak);
  EXPECT_TRUE(UsunZaleznosciWezlom(E(), {2}));
  ZapiszWiezy(E());
  const auto zal = Rekordy<TZaleznoscWezlow>(E().Pliki().ZAL);
  ASSERT_EQ(zal.size(), 1u);
  EXPECT_EQ(zal[0].WezelA, 2);
  EXPECT_EQ(zal[0].WezelB, 3);
}

// Symmetry lines by model type. A plate's line along y = 1 fixes only the
// rotation about X; picked again with another line through the same nodes
// it keeps one record per node, numbered by the first definition. An
// oblique line of a plane frame, from (0, 0) to (1, 1) in XZ, fixes Z and
// the rotation about Y in node systems turned by -atan2(1, 1) = -45°.
TEST_F(Wiezy, SymmetryLinesByModelType) {
  Edytor& e = E();
  e.Naglowek().TypModelu = Plyta;
  e.WspolrzedneWezlow = {{0, 1, 0}, {2, 1, 0}, {2, 0, 0}};
  e.Naglowek().LiczbaWezlow = 3;
  ASSERT_TRUE(ZadajSymetrie(e, {1, 2}, {{0, 1, 0}, {2, 1, 0}}));
  ASSERT_TRUE(ZadajSymetrie(e, {1, 2}, {{0, 1, 0}, {2, 1, 0}}));
  auto wie = Rekordy<TZwolnienieStopni>(e.Pliki().WIE);
  ASSERT_EQ(wie.size(), 2u);
  for (const TZwolnienieStopni& r : wie) {
    EXPECT_EQ(StopnieWezla(std::to_array(r.Stopnie)), (StopnieWezla{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.Wypelnienie8, 1);
  }
  EXPECT_EQ(e.Naglowek().LiczbaOpisowZwolnien, 2);
  EXPECT_FALSE(e.Pliki().KIW.Istnieje());

  ASSERT_EQ(e.Pliki().WIE.Usun(), StanPliku::Ok);
  e.Naglowek().TypModelu = RamaPlaska;
  e.WspolrzedneWezlow = {{0, 0, 0}, {1, 0, 1}, {5, 0, 0}};
  ASSERT_TRUE(ZadajSymetrie(e, {1, 2}, {{0, 0, 0}, {1, 0, 1}}));
  wie = Rekordy<TZwolnienieStopni>(e.Pliki().WIE);
  ASSERT_EQ(wie.size(), 2u);
  for (const TZwolnienieStopni& r : wie) EXPECT_EQ(StopnieWezla(std::to_array(r.Stopnie)), (StopnieWezla{0, 0, 1, 0, 1, 0}));
  const auto kiw = Rekordy<TUkladWezla>(e.Pliki().KIW);
  ASSERT_EQ(kiw.size(), 2u);
  for (const TUkladWezla& u : kiw) {
    EXPECT_EQ(u.Rodzaj, RodzajUkladuWezla::Katy);
    EXPECT_NEAR(u.KatY, -45.0, 1e-5);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
