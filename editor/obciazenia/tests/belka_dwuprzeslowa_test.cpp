// Loads laid on a two-span beam through the editor's load commands, each in
// a case of its own, stored, read back through the store, solved by the
// real Kalder6 and compared with the closed forms of the continuous beam.
//
// Beam (model type 3, along X, loads along Y): spans L = 6 m, nodes
// 1 (0), 2 (2, a third of span 1), 3 (6, middle support), 4 (9), 5 (12);
// bars 1-2, 2-3, 3-4, 4-5; pinned at 1, on rollers at 3 and 5.
// E = 200000 MPa, Jz = 3000 cm4: EI = 6000 kNm2; section 200 x 300 mm.
// Hogging at the middle support is negative; on the bar ending there its
// end moment reads M, on the bar starting there -M (sagging positive, as
// on a simple beam). Rigid supports are 1e10 springs: the tolerances
// below cover them.
#include <cmath>

#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

constexpr double L = 6, EI = 6000, h = 0.3, alfa = 1e-5;

class BelkaDwuprzeslowa : public TestDrogi {
 protected:
  void Belka() {
    Wlasciwosci(200000, 0.3, 0, 600, 1000, 3000, 3000);
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].AlfaX = static_cast<float>(alfa);
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    const double punkty[4][2] = {{-100, -150}, {100, -150}, {100, 150}, {-100, 150}};
    prz[0].LiczbaPunktow = 4;
    for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = punkty[k][0], prz[0].Punkty[k][1] = punkty[k][1];
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    Zapisz(3, {{0, 0, 0}, {L / 3, 0, 0}, {L, 0, 0}, {1.5 * L, 0, 0}, {2 * L, 0, 0}},
           {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1}), Podpora(5, 1, {1})});
  }
  static TTypLinii Typ(TRodzajLinii rodzaj, float p0, float p1) {
    TTypLinii t{};
    t.Rodzaj = rodzaj;
    t.PoczatekSily[1] = p0;
    t.KoniecSily[1] = p1;
    return t;
  }
};

TEST_F(BelkaDwuprzeslowa, PiecPrzypadkowZgodnychZRozwiazaniemZamknietym) {
  const double q = 10, q0 = 12, Ps = 30, dT = 20, d = 0.010;
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto& e = E();

  // 1: uniform q down on the whole beam.
  ASSERT_TRUE(ob::NowySchemat(e, 1));
  const std::int32_t rowne = ob::DodajTypLinii(e, Typ(TRodzajLinii::rlCiezar, -q, -q));
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(e, {1, 2, 3, 4}, rowne));
  ob::ZapiszSchemat(e);
  EXPECT_NEAR(ob::LiczSumyObciazen(e).P[1], -q * 2 * L, 1e-4);
  // 2: a load growing from 0 at node 1 to q0 at node 5.
  ASSERT_TRUE(ob::NowySchemat(e, 2));
  const std::int32_t trapez = ob::DodajTypLinii(e, Typ(TRodzajLinii::rlCiezar, 0, -q0));
  ASSERT_TRUE(ob::PrzylozSilyLiniowe(e, {1, 2, 3, 4}, trapez, 1));
  ob::ZapiszSchemat(e);
  EXPECT_NEAR(ob::LiczSumyObciazen(e).P[1], -q0 * L, 1e-4);
  // 3: a point force at a third of span 1.
  ASSERT_TRUE(ob::NowySchemat(e, 3));
  ASSERT_TRUE(ob::PrzylozSilySkupione(e, {2}, {0, -static_cast<float>(Ps), 0}));
  ob::ZapiszSchemat(e);
  // 4: the side (+) dT warmer than the side (-) at every node.
  ASSERT_TRUE(ob::NowySchemat(e, 4));
  ASSERT_TRUE(ob::PrzylozTemperatury(e, {1, 2, 3, 4, 5}, static_cast<float>(dT / 2), static_cast<float>(-dT / 2)));
  ob::ZapiszSchemat(e);
  // 5: the middle support settles by d.
  ASSERT_TRUE(ob::NowySchemat(e, 5));
  ASSERT_TRUE(ob::PrzylozPrzemieszczenia(e, {3}, {0, -static_cast<float>(d * 1000), 0}));
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  ASSERT_EQ(H().LiczbaSchematow, 5);

  // The stored records are what the commands were given.
  ASSERT_TRUE(ob::OtworzSchemat(e, 2));
  ASSERT_EQ(e.Obciazenia.LinioweNaPretach.size(), 4u);
  const float poz[4][2] = {{0, 1.0f / 6}, {1.0f / 6, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}};
  for (int b = 0; b < 4; ++b) {
    const TObcLiniowe& r = e.Obciazenia.LinioweNaPretach[b];
    EXPECT_EQ(r.Element, b + 1);
    EXPECT_EQ(r.Typ, trapez);
    EXPECT_EQ(r.Schemat, 2);
    EXPECT_NEAR(r.Pozycja1, poz[b][0], 1e-6);
    EXPECT_NEAR(r.Pozycja2, poz[b][1], 1e-6);
  }
  EXPECT_EQ(e.BiezacySchemat.Nazwa.Tekst(), "Siły liniowe");
  ASSERT_TRUE(ob::OtworzSchemat(e, 3));
  ASSERT_EQ(e.Obciazenia.SilySkupione.size(), 1u);
  EXPECT_EQ(e.Obciazenia.SilySkupione[0].Wezel, 2);
  EXPECT_EQ(e.Obciazenia.SilySkupione[0].P[1], -30.0f);
  ASSERT_TRUE(ob::OtworzSchemat(e, 4));
  ASSERT_EQ(e.Obciazenia.Temperatury.size(), 5u);
  EXPECT_EQ(e.Obciazenia.Temperatury[2].TPlus, 10.0f);
  EXPECT_EQ(e.Obciazenia.Temperatury[2].TMinus, -10.0f);
  ASSERT_TRUE(ob::OtworzSchemat(e, 5));
  ASSERT_EQ(e.Obciazenia.Przemieszczenia.size(), 1u);
  EXPECT_EQ(e.Obciazenia.Przemieszczenia[0].Wezel, 3);
  EXPECT_EQ(e.Obciazenia.Przemieszczenia[0].U[1], -10.0f);
  EXPECT_EQ(e.BiezacySchemat.Przemieszczenia, 1);
  edytor::ZakonczObciazenia(edytor::StanEdytora());

  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(5);
  // M at the middle support from the bar that ends there.
  auto MB = [&](int v) { return w.Pret(2, v).SilyKoniec[5]; };

  // 1: R_A = R_C = 3qL/8, R_B = 10qL/8, M_B = -qL^2/8.
  EXPECT_TRUE(Blisko(w.R(1, 1, 1), 3 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1, 1), 10 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(5, 1, 1), 3 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(MB(1), -q * L * L / 8, 1e-5));
  w.Rownowaga(1, {0, -2 * q * L, 0}, 1e-4);

  // 2: q(x) = q0 x / 2L. Three moments: 2 M_B (2L) = -(load terms) with
  // span 1 giving 2aL^4/15 and span 2 aL^4/4 + 7aL^4/60 (a = q0/2L):
  // M_B = -aL^3/8 = -q0 L^2/16; R_A = q0L/12 + M_B/L = q0L/48,
  // R_C = 5q0L/12 + M_B/L = 17q0L/48, R_B = 5q0L/8.
  EXPECT_TRUE(Blisko(MB(2), -q0 * L * L / 16, 1e-5));
  EXPECT_TRUE(Blisko(w.R(1, 1, 2), q0 * L / 48, 1e-4));
  EXPECT_TRUE(Blisko(w.R(3, 1, 2), 5 * q0 * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(5, 1, 2), 17 * q0 * L / 48, 1e-5));
  w.Rownowaga(2, {0, -q0 * L, 0}, 1e-4);

  // 3: P at a = L/3, b = 2L/3: M_B = -Pab(L + a)/(4L^2) = -40/3,
  // R_A = Pb/L + M_B/L, R_C = M_B/L, R_B = P - R_A - R_C.
  {
    const double a = L / 3, b = 2 * L / 3, M = -Ps * a * b * (L + a) / (4 * L * L);
    EXPECT_TRUE(Blisko(MB(3), M, 1e-5));
    EXPECT_TRUE(Blisko(w.R(1, 1, 3), Ps * b / L + M / L, 1e-5));
    EXPECT_TRUE(Blisko(w.R(5, 1, 3), M / L, 1e-5));
    EXPECT_TRUE(Blisko(w.R(3, 1, 3), Ps - Ps * b / L - 2 * M / L, 1e-5));
    // Under the force: M = R_A a.
    EXPECT_TRUE(Blisko(w.Pret(1, 3).SilyKoniec[5], (Ps * b / L + M / L) * a, 1e-5));
    w.Rownowaga(3, {0, -Ps, 0}, 1e-4);
  }

  // 4: the free curvature k = alfa dT / h bends the beam off the middle
  // support by kL^2/2; the support brings it back with R_B = 3EIk/L and
  // M_B = R_B L/2 = 1.5 EIk, the end supports take -R_B/2 each.
  {
    const double k = alfa * dT / h, RB = 3 * EI * k / L;
    EXPECT_TRUE(Blisko(std::fabs(w.R(3, 1, 4)), RB, 1e-4));
    EXPECT_TRUE(Blisko(w.R(1, 1, 4), -w.R(3, 1, 4) / 2, 1e-4));
    EXPECT_TRUE(Blisko(w.R(5, 1, 4), -w.R(3, 1, 4) / 2, 1e-4));
    EXPECT_TRUE(Blisko(std::fabs(MB(4)), 1.5 * EI * k, 1e-4));
    w.Rownowaga(4, {0, 0, 0}, 1e-6);
  }

  // 5: the middle support settles by d: the beam of 2L is pushed down at
  // its middle by R L^3/6EI = d: R_B = -6EId/L^3, R_A = R_C = 3EId/L^3,
  // M_B = R_A L (sagging).
  {
    const double RA = 3 * EI * d / (L * L * L);
    EXPECT_TRUE(Blisko(w.R(3, 1, 5), -2 * RA, 1e-4));
    EXPECT_TRUE(Blisko(w.R(1, 1, 5), RA, 1e-4));
    EXPECT_TRUE(Blisko(w.R(5, 1, 5), RA, 1e-4));
    EXPECT_TRUE(Blisko(MB(5), RA * L, 1e-4));
    EXPECT_TRUE(Blisko(w.U(3, 1, 5), -d, 1e-6));
  }
}

}  // namespace
}  // namespace qd6::droga
