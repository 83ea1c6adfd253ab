// A load case distributed into areas, each area a case of its own, and the
// areas summed back: the line loads of a two-span beam reach the real
// Kalder6 with the resultant of each area, the later cases follow their
// new numbers, and summing gives back the undivided case.
//
// Beam (model type 3, along X, loads along Y): spans L = 6 m, nodes
// 1 (0), 2 (2), 3 (6, middle support), 4 (9), 5 (12); bars 1-2, 2-3, 3-4,
// 4-5; pinned at 1, on rollers at 3 and 5; EI = 6000 kNm2.
#include <cmath>

#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/rozklad.h"
#include "editor/schematy.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

constexpr double LRozklad = 6;

class Rozklad : public TestDrogi {
 protected:
  void Belka() {
    Wlasciwosci(200000, 0.3, 0, 600, 1000, 3000, 3000);
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    const double punkty[4][2] = {{-100, -150}, {100, -150}, {100, 150}, {-100, 150}};
    prz[0].LiczbaPunktow = 4;
    for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = punkty[k][0], prz[0].Punkty[k][1] = punkty[k][1];
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    Zapisz(3, {{0, 0, 0}, {LRozklad / 3, 0, 0}, {LRozklad, 0, 0}, {1.5 * LRozklad, 0, 0}, {2 * LRozklad, 0, 0}},
           {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1}), Podpora(5, 1, {1})});
  }
  static TTypLinii Typ(float p0, float p1) {
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    t.PoczatekSily[1] = p0;
    t.KoniecSily[1] = p1;
    return t;
  }
  // Case 1 the line load of `typ` over the whole beam (from node 1), case
  // 2 a point force P down at node 2.
  void DwaSchematy(const TTypLinii& typ, double Ps) {
    auto& e = E();
    ASSERT_TRUE(ob::NowySchemat(e, 1));
    const std::int32_t t = ob::DodajTypLinii(e, typ);
    ASSERT_TRUE(ob::PrzylozSilyLiniowe(e, {1, 2, 3, 4}, t, 1));
    ob::ZapiszSchemat(e);
    ASSERT_TRUE(ob::NowySchemat(e, 2));
    ASSERT_TRUE(ob::PrzylozSilySkupione(e, {2}, {0, -static_cast<float>(Ps), 0}));
    edytor::ZakonczObciazenia(edytor::StanEdytora());
    ASSERT_EQ(H().LiczbaSchematow, 2);
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
};

// q = 10 kN/m over both spans; span 1 (bars 1, 2) picked as area 1, span 2
// never picked so it forms area 2. One span of a two-span beam loaded
// (three moments): M_B = -qL²/16, R_A = 7qL/16, R_B = 5qL/8, R_C = -qL/16;
// the other span's case mirrors it. The point force, case 2 before, is
// case 3 after: P at L/3 gives M_B = -Pab(L + a)/(4L²), R_C = M_B/L.
TEST_F(Rozklad, SpansOfAUniformLoadBecomeCasesWithTheirOwnResultant) {
  const double q = 10, Ps = 30;
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(DwaSchematy(Typ(-q, -q), Ps));
  auto& e = E();
  ASSERT_TRUE(ob::MoznaRozlozyc(e, 1, true, false));
  komunikaty_.clear();
  ASSERT_EQ(ob::PrzyjmijSchematyZmienne(e, 1, {1, 1, 0, 0}, true), 2);
  EXPECT_TRUE(BylKomunikat("Liczba przyjętych schematów zmiennych: 2"));
  ASSERT_EQ(H().LiczbaSchematow, 3);

  const auto war = Rekordy<TSchematObciazen>(P().WAR);
  ASSERT_EQ(war.size(), 3u);
  for (int j : {0, 1}) {
    EXPECT_EQ(war[j].SchematZrodlowy, 1) << j;
    EXPECT_EQ(war[j].Atrybut, Zmienny) << j;
  }
  EXPECT_EQ(war[2].SchematZrodlowy, 0);
  EXPECT_EQ(war[2].SilySkupione, 1);
  const auto lib = Rekordy<TObcLiniowe>(P().LIB);
  ASSERT_EQ(lib.size(), 4u);
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Schemat, r.Element <= 2 ? 1 : 2) << r.Element;
  const auto sku = Rekordy<TSilaSkupiona>(P().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Schemat, 3);

  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(3);
  EXPECT_TRUE(Blisko(w.R(1, 1, 1), 7 * q * LRozklad / 16, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1, 1), 5 * q * LRozklad / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(5, 1, 1), -q * LRozklad / 16, 1e-5));
  EXPECT_TRUE(Blisko(w.Pret(2, 1).SilyKoniec[5], -q * LRozklad * LRozklad / 16, 1e-5));
  w.Rownowaga(1, {0, -q * LRozklad, 0}, 1e-4);
  EXPECT_TRUE(Blisko(w.R(1, 1, 2), -q * LRozklad / 16, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1, 2), 5 * q * LRozklad / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(5, 1, 2), 7 * q * LRozklad / 16, 1e-5));
  w.Rownowaga(2, {0, -q * LRozklad, 0}, 1e-4);
  const double a = LRozklad / 3, b = 2 * LRozklad / 3, M = -Ps * a * b * (LRozklad + a) / (4 * LRozklad * LRozklad);
  EXPECT_TRUE(Blisko(w.R(5, 1, 3), M / LRozklad, 1e-5));
  w.Rownowaga(3, {0, -Ps, 0}, 1e-4);
}

// A load growing from 0 at node 1 to q0 at node 5 keeps its run when its
// bars go to different areas: area 1 (span 1) carries ∫0..L q0 x/2L dx =
// q0L/4, area 2 (span 2) 3q0L/4. Summing the areas back gives the one case
// of the whole load (three moments: M_B = -q0L²/16, R_A = q0L/48,
// R_B = 5q0L/8, R_C = 17q0L/48) and the point force its number 2 again.
TEST_F(Rozklad, AVaryingLoadKeepsItsValuesAndSummingGivesTheWholeCaseBack) {
  const double q0 = 12, Ps = 30;
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(DwaSchematy(Typ(0, -q0), Ps));
  auto& e = E();
  ASSERT_EQ(ob::PrzyjmijSchematyZmienne(e, 1, {1, 1, 2, 2}, true), 2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  {
    const Wyniki w = Wczytaj(3);
    w.Rownowaga(1, {0, -q0 * LRozklad / 4, 0}, 1e-4);
    w.Rownowaga(2, {0, -3 * q0 * LRozklad / 4, 0}, 1e-4);
    w.Rownowaga(3, {0, -Ps, 0}, 1e-4);
  }
  ASSERT_EQ(ob::SumujRozlozoneSchematy(e, 1), 1);
  starty_.clear();
  ASSERT_EQ(H().LiczbaSchematow, 2);
  const auto war = Rekordy<TSchematObciazen>(P().WAR);
  ASSERT_EQ(war.size(), 2u);
  EXPECT_EQ(war[0].SchematZrodlowy, 0);
  EXPECT_EQ(war[0].Atrybut, Staly);
  for (const TObcLiniowe& r : Rekordy<TObcLiniowe>(P().LIB)) EXPECT_EQ(r.Schemat, 1);
  EXPECT_EQ(Rekordy<TSilaSkupiona>(P().SKU).at(0).Schemat, 2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  EXPECT_TRUE(Blisko(w.Pret(2, 1).SilyKoniec[5], -q0 * LRozklad * LRozklad / 16, 1e-5));
  EXPECT_TRUE(Blisko(w.R(1, 1, 1), q0 * LRozklad / 48, 1e-4));
  EXPECT_TRUE(Blisko(w.R(3, 1, 1), 5 * q0 * LRozklad / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(5, 1, 1), 17 * q0 * LRozklad / 48, 1e-5));
  w.Rownowaga(2, {0, -Ps, 0}, 1e-4);
}

// A bar model refuses a case that holds loads no pick can split: the point
// force case and a case with self weight get the message and no file
// changes; a case with none of them goes on, and an acceptance with no pick
// writes nothing.
TEST_F(Rozklad, CasesHoldingOtherLoadsAreRefusedAndAnEmptyPickWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  ASSERT_NO_FATAL_FAILURE(DwaSchematy(Typ(-10, -10), 30));
  auto& e = E();
  ASSERT_TRUE(ob::OtworzSchemat(e, 1));
  ob::ZadajCiezarWlasny(e, {0, -1, 0});
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  auto stan = [&] {
    std::vector<std::vector<std::uint8_t>> v;
    for (const PlikZadania* p : {&P().WAR, &P().LIB, &P().SKU, &P().AEN, &P().OGL}) v.push_back(Bajty(p->Nazwa()));
    return v;
  };
  const auto przed = stan();
  for (std::int32_t s : {1, 2}) {
    komunikaty_.clear();
    EXPECT_FALSE(ob::MoznaRozlozyc(e, s, true, false)) << s;
    EXPECT_TRUE(BylKomunikat("Można rozłożyć tylko obciążenia liniowe")) << s;
  }
  // A case with nothing that cannot be split goes on to the pick.
  komunikaty_.clear();
  EXPECT_TRUE(ob::MoznaRozlozyc(e, 3, true, false));
  EXPECT_FALSE(BylKomunikat("Można rozłożyć tylko obciążenia liniowe"));
  EXPECT_EQ(ob::PrzyjmijSchematyZmienne(e, 1, {0, 0, 0, 0}, true), 0);
  EXPECT_EQ(stan(), przed);
}

}  // namespace
}  // namespace qd6::droga
