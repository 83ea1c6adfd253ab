// Mining damage laid on given supported nodes: the forced displacements of
// the horizontal strain and of the ground curvature by the plane of three
// points, against a worked example by hand and the arc's rise.
#include <cmath>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/szkody.h"
#include "editor/obliczenia/tests/model_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

class Szkody : public TestObliczen {
 protected:
  // A 3-D frame of two bars along X from x = x0, supports at all nodes
  // and a free node 4 above the middle one.
  void Rama(double x0, double rozstaw) {
    Wlasciwosci();
    Zapisz(6, {{x0, 0, 0}, {x0 + rozstaw, 0, 0}, {x0 + 2 * rozstaw, 0, 0}, {x0 + rozstaw, 0, 3}},
           {Pret(1, 2), Pret(2, 3), Pret(2, 4)}, {},
           {Podpora(1, 1, {0, 1, 2}), Podpora(2, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2})});
    ASSERT_TRUE(ob::NowySchemat(E(), 1));
  }
  const TPrzemieszczenieWymuszone* Rekord(std::int32_t w) {
    for (const auto& r : E().Obciazenia.Przemieszczenia)
      if (r.Wezel == w) return &r;
    return nullptr;
  }
};

// Nodes at x = 10, 20 and 30 m under 1 mm/m along X: the middle of their
// extent is x = 20, so -10, 0 and +10 mm; the free node 4 picked with them
// has no support and gets nothing. The case takes kind 2 and its name.
TEST_F(Szkody, HorizontalStrainFromTheMiddleOfTheSupports) {
  ASSERT_NO_FATAL_FAILURE(Rama(10, 10));
  E().BiezacySchemat.Nazwa.Ustaw("Stara nazwa");
  ob::ParametrySzkod p;
  p.Rodzaj = ob::RodzajSzkody::OdksztalceniePoziome, p.Wartosc = 1, p.Os = 1;
  ASSERT_TRUE(ob::PrzylozSzkodyGornicze(E(), p, {1, 2, 3, 4}, {}, false));
  const double u[3] = {-10, 0, 10};
  for (int w = 1; w <= 3; ++w) {
    const TPrzemieszczenieWymuszone* r = Rekord(w);
    ASSERT_NE(r, nullptr) << "node " << w;
    EXPECT_EQ(r->Rodzaj, TRodzajPrzemieszczenia::OdksztalceniePoziome);
    EXPECT_NEAR(r->U[0], u[w - 1], 1e-5) << "node " << w;
    EXPECT_EQ(r->U[2], 0.0f);
  }
  EXPECT_EQ(Rekord(4), nullptr);
  EXPECT_EQ(E().BiezacySchemat.Przemieszczenia, 2);
  EXPECT_EQ(E().BiezacySchemat.Nazwa.Tekst().rfind("Odksz.poziome eX=", 0), 0u) << E().BiezacySchemat.Nazwa.Tekst();
}

// The curvature by the plane of (0,0,0), (6,0,0), (0,1,0): the run along
// e1 = X spans the nodes at 0, 3 and 6 m, so L = 6; the ends rise by 0 and
// get no record, the middle node by (R - sqrt(R² - 3²)) · 1000 mm, up for
// a convex 1000 m and down for a concave one.
TEST_F(Szkody, CurvatureByAPlaneLeavesTheExtremeNodes) {
  ASSERT_NO_FATAL_FAILURE(Rama(0, 3));
  const double w = (1000 - std::sqrt(1000.0 * 1000 - 9)) * 1000;
  for (double R : {1000.0, -1000.0}) {
    SCOPED_TRACE("R = " + std::to_string(R));
    E().Obciazenia.Przemieszczenia.clear();
    ob::ParametrySzkod p;
    p.Rodzaj = ob::RodzajSzkody::PromienKrzywizny, p.Wartosc = R, p.Os = 3;
    ASSERT_TRUE(ob::PrzylozSzkodyGornicze(E(), p, {1, 2, 3}, {{0, 0, 0}, {6, 0, 0}, {0, 1, 0}}, true));
    ASSERT_EQ(E().Obciazenia.Przemieszczenia.size(), 1u);
    const TPrzemieszczenieWymuszone* r = Rekord(2);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->U[2], R > 0 ? w : -w, 1e-5);
  }
  ob::ParametrySzkod p;
  p.Rodzaj = ob::RodzajSzkody::PromienKrzywizny, p.Wartosc = 1000, p.Os = 3;
  EXPECT_FALSE(ob::PrzylozSzkodyGornicze(E(), p, {1, 2, 3}, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, true));
}

}  // namespace
}  // namespace qd6::edytor::test
