// A surface pressure spread over the rows of bars of a plane: both
// families sharing it, and a plane without bars.
#include <algorithm>
#include <cmath>

#include "editor/obciazenia/cisnienie_ramy.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obliczenia/tests/model_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

namespace ob = obciazenia;

class CisnienieRamy : public TestObliczen {
 protected:
  // A wall of bars in the XZ plane: posts at x = 0, 2, 4 m (bars 1-3) from
  // z = 0 to 3 m, beams along the foot (bars 4, 5) and the top (6, 7).
  void Sciana() {
    Wlasciwosci();
    Zapisz(6, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 3}, {2, 0, 3}, {4, 0, 3}},
           {Pret(1, 4), Pret(2, 5), Pret(3, 6), Pret(1, 2), Pret(2, 3), Pret(4, 5), Pret(5, 6)}, {},
           {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(3, 1, {0, 1, 2, 3, 4, 5})});
    ASSERT_TRUE(ob::NowySchemat(E(), 1));
  }
};

// -1 kPa along Y on both families: each carries half. The posts in rows at
// 0, 2, 4 m collect 1, 2, 1 m: -0.5, -1, -0.5 kN/m; the beams in rows at
// z = 0 and 3 m collect 1.5 m each: -0.75 kN/m. By hand each family takes
// half of 1 kPa × 4 m × 3 m, and the case's sum is -12 kN along Y.
TEST_F(CisnienieRamy, BothFamiliesShareThePressure) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ob::ParametryCisnieniaRamy p;
  p.Poczatek = p.Koniec = -1;
  p.Prostopadle = p.Rownolegle = true;
  p.Wzor = ob::WzorCisnieniaRamy(StanEdytora(), TRodzajLinii::rlCiezar, 1, -1, -1, "");
  ASSERT_TRUE(ob::RozlozCisnienieNaPrety(E(), p, {0, 0, 0}, {4, 0, 0}, {0, 0, 3}));
  std::vector<TTypLinii> typy;
  EXPECT_TRUE(CzytajRekordy(P().TYL, typy));
  const std::vector<TObcLiniowe>& lib = E().Obciazenia.LinioweNaPretach;
  ASSERT_EQ(lib.size(), 7u);
  const float q[8] = {0, -0.5f, -1, -0.5f, -0.75f, -0.75f, -0.75f, -0.75f};
  for (const TObcLiniowe& r : lib) {
    SCOPED_TRACE("bar " + std::to_string(r.Element));
    const TTypLinii& t = typy.at(r.Typ - 1);
    EXPECT_EQ(t.KoniecSily[1], q[r.Element]);
    EXPECT_EQ(t.PoczatekSily[1], q[r.Element]);
    EXPECT_EQ(r.Pozycja1, 1.0f);
    EXPECT_EQ(r.Pozycja2, 1.0f);
  }
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -12, 1e-6);
  EXPECT_EQ(E().BiezacySchemat.Nazwa.Tekst(), "Liniowe z parcia");
}

// A pressure from -1 kPa on IJ to -3 kPa at 4 m from it, on two rows of
// posts at x = 0 and 3 m, each made of two bars from z = 0 to 2 and 2 to
// 4 m: both rows collect 1.5 m, so each row's type runs from -1.5 to
// -4.5 kN/m over its length of 4 m, and the bars lie at 0 ... 0.5 and
// 0.5 ... 1 of that run. By hand the case's sum is the mean pressure
// -2 kPa over 3 m × 4 m, -24 kN.
TEST_F(CisnienieRamy, VaryingPressureRunsAlongEachRow) {
  Wlasciwosci();
  Zapisz(6, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {3, 0, 0}, {3, 0, 2}, {3, 0, 4}},
         {Pret(1, 2), Pret(2, 3), Pret(4, 5), Pret(5, 6)}, {},
         {Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(4, 1, {0, 1, 2, 3, 4, 5})});
  ASSERT_TRUE(ob::NowySchemat(E(), 1));
  ob::ParametryCisnieniaRamy p;
  p.Poczatek = -1, p.Koniec = -3;
  p.Wzor = ob::WzorCisnieniaRamy(StanEdytora(), TRodzajLinii::rlCiezar, 1, -1, -3, "");
  ASSERT_TRUE(ob::RozlozCisnienieNaPrety(E(), p, {0, 0, 0}, {3, 0, 0}, {0, 0, 4}));
  std::vector<TTypLinii> typy;
  EXPECT_TRUE(CzytajRekordy(P().TYL, typy));
  const std::vector<TObcLiniowe>& lib = E().Obciazenia.LinioweNaPretach;
  ASSERT_EQ(lib.size(), 4u);
  const float poz[5][2] = {{0, 0}, {0, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.5f, 1}};
  for (const TObcLiniowe& r : lib) {
    SCOPED_TRACE("bar " + std::to_string(r.Element));
    const TTypLinii& t = typy.at(r.Typ - 1);
    EXPECT_FLOAT_EQ(t.PoczatekSily[1], -1.5f);
    EXPECT_FLOAT_EQ(t.KoniecSily[1], -4.5f);
    EXPECT_FLOAT_EQ(r.Pozycja1, poz[r.Element][0]);
    EXPECT_FLOAT_EQ(r.Pozycja2, poz[r.Element][1]);
  }
  EXPECT_NEAR(ob::LiczSumyObciazen(E()).P[1], -24, 1e-6);
}

// Three points of a plane that holds no bar (x = 1 across the wall): the
// message and nothing laid; three points on one line lay nothing either.
TEST_F(CisnienieRamy, PlaneWithoutBarsLaysNothing) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ob::ParametryCisnieniaRamy p;
  p.Poczatek = p.Koniec = -1;
  p.Wzor = ob::WzorCisnieniaRamy(StanEdytora(), TRodzajLinii::rlSnieg, 2, -1, -1, "");
  EXPECT_FALSE(ob::RozlozCisnienieNaPrety(E(), p, {1, 0, 0}, {1, 1, 0}, {1, 0, 3}));
  EXPECT_FALSE(ob::RozlozCisnienieNaPrety(E(), p, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}));
  EXPECT_TRUE(E().Obciazenia.LinioweNaPretach.empty());
  EXPECT_FALSE(P().TYL.Istnieje());
}


// Wind on the bars' own axes under the two axis conventions: the EN y' is
// the stored z' and the EN z' the stored y', so a task with the EN
// convention stores a wind y' in the Z components and a wind z' in the Y
// components; the PN-B convention stores them as given, and neither a wind
// laid along the global Z (kind 6, read from its Z components) nor a weight
// along global Y is ever exchanged. -1 kPa on the posts only: the middle row
// collects 2 m, -2 kN/m.
TEST_F(CisnienieRamy, WindComponentsFollowTheAxisConvention) {
  struct Przypadek {
    bool en;
    TRodzajLinii rodzaj;
    int os;      // the axis of the dialog
    int zapis;   // the axis stored
  };
  const Przypadek przypadki[] = {
      {true, TRodzajLinii::rlWiatr, 1, 2},  {true, TRodzajLinii::rlWiatr, 2, 1},  {true, TRodzajLinii::rlWiatrZ, 2, 2},
      {false, TRodzajLinii::rlWiatr, 1, 1}, {false, TRodzajLinii::rlWiatr, 2, 2}, {true, TRodzajLinii::rlCiezar, 1, 1},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.en ? "EN" : "PN-B") + " kind " + std::to_string(static_cast<int>(c.rodzaj)) + " axis " +
                 std::to_string(c.os));
    ASSERT_NO_FATAL_FAILURE(Sciana());
    E().Materialy.UkladWspEN = c.en;
    ob::ParametryCisnieniaRamy p;
    p.Poczatek = p.Koniec = -1;
    p.Wzor = ob::WzorCisnieniaRamy(E(), c.rodzaj, c.os, -1, -1, "");
    ASSERT_TRUE(ob::RozlozCisnienieNaPrety(E(), p, {0, 0, 0}, {4, 0, 0}, {0, 0, 3}));
    std::vector<TTypLinii> typy;
    EXPECT_TRUE(CzytajRekordy(P().TYL, typy));
    const std::vector<TObcLiniowe>& lib = E().Obciazenia.LinioweNaPretach;
    auto srodkowy = std::find_if(lib.begin(), lib.end(), [](const TObcLiniowe& r) { return r.Element == 2; });
    ASSERT_NE(srodkowy, lib.end());
    const TTypLinii& t = typy.at(srodkowy->Typ - 1);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.PoczatekSily[k], k == c.zapis ? -2.0f : 0.0f) << k;
      EXPECT_EQ(t.KoniecSily[k], k == c.zapis ? -2.0f : 0.0f) << k;
    }
    // The dialog's template is left as it was given.
    EXPECT_EQ(p.Wzor.PoczatekSily[c.os], -1.0f);
    ZakonczObciazenia(StanEdytora());
    EXPECT_EQ(P().TYL.Usun(), StanPliku::Ok);
    EXPECT_EQ(P().LIB.Usun(), StanPliku::Ok);
    EXPECT_EQ(P().WAR.Usun(), StanPliku::Ok);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
