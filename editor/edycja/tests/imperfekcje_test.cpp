// Imperfections of nodes computed from the dialog's choice and the picks,
// against hand-worked offsets; the records written to .IMP and read back.
#include <cmath>

#include "common/zadanie_pliki.h"
#include "editor/edycja/imperfekcje.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Imperfekcje : public TestEdytora {
 protected:
  // Five nodes along X at 1.5 m on z = 0 and a sixth at (0, 0, 3).
  void SetUp() override {
    TestEdytora::SetUp();
    Edytor& e = E();
    e.Naglowek().TypModelu = 4;
    e.WspolrzedneWezlow = {{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}, {4.5, 0, 0}, {6, 0, 0}, {0, 0, 3}};
    e.Naglowek().LiczbaWezlow = 6;
  }
  void Parametry(int typ, double vx, double vy, double vz) {
    TImperfekcjaWezla& p = E().Edycja.ParametryImperfekcji;
    p = {};
    (typ == 0 ? p.Wektor : typ == 1 ? p.OdPionu : typ == 2 ? p.Wygiecie : p.Mimosrod) = 1;
    p.Wartosci[0] = vx, p.Wartosci[1] = vy, p.Wartosci[2] = vz;
  }
  const TImperfekcjaWezla* Rekord(int wezel) {
    for (const auto& r : E().Edycja.ImperfekcjeWezlow)
      if (r.Wezel == wezel) return &r;
    return nullptr;
  }
};

// Sway of 2 mm/m picked along the column from node 1 up to node 6: the
// offset is 0.002 × the distance from node 1 (0 at node 1, 6 mm at 3 m).
TEST_F(Imperfekcje, SwayGrowsWithTheDistanceFromTheFirstPickedNode) {
  Parametry(1, 0.002, 0, 0);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {1, 6}, {{0, 0, -0.1}, {0, 0, 3.1}}, false), WynikImperfekcji::Przypisane);
  ASSERT_NE(Rekord(1), nullptr);
  EXPECT_EQ(Rekord(1)->Przesuniecie[0], 0);
  ASSERT_NE(Rekord(6), nullptr);
  EXPECT_NEAR(Rekord(6)->Przesuniecie[0], 0.006, 1e-12);
  EXPECT_EQ(Rekord(6)->OdPionu, 1);
  EXPECT_NEAR(Rekord(6)->Wartosci[0], 0.002, 1e-15);
}

// A bow of 10 mm over the 6 m chord from (0, 0, 0) to (6, 0, 0): the circle
// through the ends and the apex (3, 0, 0.01); its rise at x is close to the
// parabola 4f·x(L − x)/L²: 7.5 mm at 1.5 and 4.5 m, 10 mm at the middle
// (R = (3² + 0.01²)/0.02 = 450.005 m, so the two differ by under 1e-7 m).
// The end nodes of the pick get no record.
TEST_F(Imperfekcje, BowPutsTheInnerNodesOnTheCircleThroughTheApex) {
  Parametry(2, 0, 0, 0.01);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {1, 2, 3, 4, 5}, {{0, 0, 0}, {6, 0, 0}}, false), WynikImperfekcji::Przypisane);
  EXPECT_EQ(Rekord(1), nullptr);
  EXPECT_EQ(Rekord(5), nullptr);
  for (auto [wezel, wznios] : {std::pair{2, 0.0075}, {3, 0.01}, {4, 0.0075}}) {
    ASSERT_NE(Rekord(wezel), nullptr) << wezel;
    EXPECT_NEAR(Rekord(wezel)->Przesuniecie[2], wznios, 1e-6) << wezel;
    EXPECT_EQ(Rekord(wezel)->Przesuniecie[1], 0) << wezel;
  }
  // At the middle the ray from the centre is vertical: no move along X.
  EXPECT_NEAR(Rekord(3)->Przesuniecie[0], 0, 1e-12);
  // An apex on the chord's line spans no circle.
  Parametry(2, 0.01, 0, 0);
  EXPECT_EQ(PrzypiszImperfekcje(E(), {1, 2, 3}, {{0, 0, 0}, {6, 0, 0}}, false), WynikImperfekcji::ZlyLuk);
}

// A vector replaces a node's former record in place; an eccentricity makes
// none; deleted records keep their place in memory but are not written.
TEST_F(Imperfekcje, RecordsAreReplacedInPlaceAndDeletedOnesAreNotWritten) {
  Parametry(1, 0.002, 0, 0);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {1, 6}, {}, false), WynikImperfekcji::Przypisane);
  Parametry(0, 0.01, 0, 0.005);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {6, 3}, {}, false), WynikImperfekcji::Przypisane);
  auto& imp = E().Edycja.ImperfekcjeWezlow;
  ASSERT_EQ(imp.size(), 3u);
  EXPECT_EQ(imp[1].Wezel, 6);
  EXPECT_EQ(imp[1].Wektor, 1);
  EXPECT_EQ(imp[1].OdPionu, 0);
  EXPECT_EQ(imp[1].Przesuniecie[2], 0.005);
  EXPECT_EQ(imp[2].Wezel, 3);
  Parametry(3, 0.01, 0, 0);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {2}, {}, false), WynikImperfekcji::Przypisane);
  EXPECT_EQ(imp.size(), 3u);
  UsunImperfekcjeWezlow(E(), {6});
  EXPECT_EQ(imp[1].Wezel, 0);
  ASSERT_TRUE(ZapiszImperfekcje(E()));
  std::vector<TImperfekcjaWezla> plik;
  ASSERT_EQ(E().Pliki().IMP.CzytajWszystkie(plik), StanPliku::Ok);
  ASSERT_EQ(plik.size(), 2u);
  EXPECT_EQ(plik[0].Wezel, 1);
  EXPECT_EQ(plik[1].Wezel, 3);
  EXPECT_EQ(plik[1].Przesuniecie[0], 0.01);
}

// Sway across the plane of (0,0,0), (6,0,0), (0,0,3): nodes on the base line
// get nothing; node 6 lies 3 m from it and moves along the plane's normal
// by 3 × the third value.
TEST_F(Imperfekcje, SwayAcrossAPlaneUsesTheThirdValueAlongItsNormal) {
  Parametry(1, 0, 0, 0.001);
  ASSERT_EQ(PrzypiszImperfekcje(E(), {1, 3, 6}, {{0, 0, 0}, {6, 0, 0}, {0, 0, 3}}, true),
            WynikImperfekcji::Przypisane);
  EXPECT_EQ(Rekord(1), nullptr);
  EXPECT_EQ(Rekord(3), nullptr);
  ASSERT_NE(Rekord(6), nullptr);
  // The normal of the XZ plane is ±Y.
  EXPECT_NEAR(std::fabs(Rekord(6)->Przesuniecie[1]), 0.003, 1e-12);
  EXPECT_NEAR(Rekord(6)->Przesuniecie[0], 0, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
