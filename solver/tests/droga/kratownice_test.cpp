// Trusses along the whole road: member forces by the method of joints,
// displacements by virtual work.
//
// E = 200000 MPa, A = 10 cm2: EA = 2e8 x 1e-3 = 2e5 kN. Rigid supports are
// springs of 1e10 kN/m; their compliance enters the virtual-work sums.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class Kratownice : public TestDrogi {};

constexpr double kEA = 2e5;

// The axial force of a bar, tension positive: N = -d14 at the first end and
// N = d20 at the second; both must hold.
void SilaOsiowa(const Wyniki& w, int pret, int v, double N) {
  SCOPED_TRACE(pret);
  EXPECT_TRUE(Blisko(-w.Pret(pret, v).SilyPoczatek[0], N));
  EXPECT_TRUE(Blisko(w.Pret(pret, v).SilyKoniec[0], N));
}

// Plane truss (model type 1, in XZ) of two panels: bottom chord nodes
// 1 (0,0), 2 (3,0), 3 (6,0), top nodes 4 (1.5,2), 5 (4.5,2); diagonals
// 2.5 m long with sin = 0.8, cos = 0.6. Pinned at 1, on a roller at 3.
// Case 1, P = 12 kN down at node 2 (reactions P/2):
//   joint 1: P/2 + 0.8 N14 = 0 -> N14 = -0.625P; N12 + 0.6 N14 = 0 ->
//   N12 = 0.375P; joint 4: N42 = -N14 = 0.625P, N45 = -0.75P; symmetry
//   gives N23 = 0.375P, N25 = 0.625P, N53 = -0.625P.
// Case 2, H = 6 kN along +X at node 4: R1x = -H, R3z = 2H/6 = H/3,
// R1z = -H/3; joint 3: N35 = -H/2.4, N32 = 0.25H; joint 1: N14 = H/2.4,
// N12 = 0.75H; joint 5: N52 = H/2.4, N54 = -0.5H; joint 4: N42 = -H/2.4.
// Deflection of node 2 in case 1: sum n^2 L = 2(0.140625 x 3) + 0.5625 x 3
// + 4(0.390625 x 2.5) = 6.4375 m, springs 2 (1/2)^2 / k:
//   uz2 = -P (6.4375/EA + 0.5/k) = -3.8625e-4 m.
TEST_F(Kratownice, PlaskaMetodaWezlow) {
  const double P = 12, H = 6;
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0);
  Zapisz(1, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {1.5, 0, 2}, {4.5, 0, 2}},
         {Pret(1, 2), Pret(2, 3), Pret(4, 5), Pret(1, 4), Pret(4, 2), Pret(2, 5), Pret(5, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(3, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(
      std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)}), Sila(4, {static_cast<float>(H), 0, 0}, {}, 2)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  const std::vector<double> n1{0.375, 0.375, -0.75, -0.625, 0.625, 0.625, -0.625};
  const std::vector<double> n2{0.75, 0.25, -0.5, 1 / 2.4, -1 / 2.4, 1 / 2.4, -1 / 2.4};
  for (int b = 1; b <= 7; ++b) {
    SilaOsiowa(w, b, 1, n1[b - 1] * P);
    SilaOsiowa(w, b, 2, n2[b - 1] * H);
  }
  EXPECT_TRUE(Blisko(w.U(2, 2), -P * (6.4375 / kEA + 0.5 / kSztywny)));
  EXPECT_TRUE(Blisko(w.R(1, 2), P / 2));
  EXPECT_TRUE(Blisko(w.R(3, 2), P / 2));
  EXPECT_TRUE(Blisko(w.R(1, 0, 2), -H));
  EXPECT_TRUE(Blisko(w.R(1, 2, 2), -H / 3));
  EXPECT_TRUE(Blisko(w.R(3, 2, 2), H / 3));
  w.Rownowaga(1, {0, 0, -P}, 1e-5);
  w.Rownowaga(2, {H, 0, 0}, 1e-5);
}

// Space truss (model type 2): a tripod of three legs from the base nodes
// 1 (3,0,0), 2 (-1.5, 1.5 sqrt3, 0), 3 (-1.5, -1.5 sqrt3, 0) to the apex
// 4 (0,0,4); each leg is 5 m long, its unit vector from the apex to node 1
// is (0.6, 0, -0.8), to nodes 2 and 3 (-0.3, +-0.5196, -0.8).
// Case 1, P = 12 kN along -Z at the apex: -0.8 x 3N = P -> N = -5 kN each.
// Case 2, H = 9 kN along +X: Z: N1 = -2 N2; X: 0.6 N1 - 0.6 N2 + H = 0 ->
// N2 = N3 = H/1.8 = 5, N1 = -10.
// Apex drop in case 1: sum n^2 L = 3 (5/12)^2 x 5, springs 3 (5/12)^2 / k.
TEST_F(Kratownice, PrzestrzennyTrojnog) {
  const double P = 12, H = 9, r3 = std::sqrt(3.0);
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0);
  Zapisz(2, {{3, 0, 0}, {-1.5, 1.5 * r3, 0}, {-1.5, -1.5 * r3, 0}, {0, 0, 4}}, {Pret(1, 4), Pret(2, 4), Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 1, 2}), Podpora(2, 1, {0, 1, 2}), Podpora(3, 1, {0, 1, 2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(
      std::vector<TSilaSkupiona>{Sila(4, {0, 0, -static_cast<float>(P)}), Sila(4, {static_cast<float>(H), 0, 0}, {}, 2)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  for (int b = 1; b <= 3; ++b) SilaOsiowa(w, b, 1, -5.0 / 12 * P);
  SilaOsiowa(w, 1, 2, -H / 0.9);
  SilaOsiowa(w, 2, 2, H / 1.8);
  SilaOsiowa(w, 3, 2, H / 1.8);
  const double n2 = 25.0 / 144;
  EXPECT_TRUE(Blisko(w.U(4, 2), -P * (3 * n2 * 5 / kEA + 3 * n2 / kSztywny)));
  EXPECT_NEAR(w.U(4, 0), 0, 1e-12);
  EXPECT_NEAR(w.U(4, 1), 0, 1e-12);
  // Node 1 in case 1: the leg pushes it by N (apex - node)/L = -5(-0.6, 0,
  // 0.8) = (3, 0, -4); the support holds it with (-3, 0, 4).
  EXPECT_TRUE(Blisko(w.R(1, 0), -3));
  EXPECT_NEAR(w.R(1, 1), 0, 1e-9);
  EXPECT_TRUE(Blisko(w.R(1, 2), 4));
  for (int n = 2; n <= 3; ++n) EXPECT_TRUE(Blisko(w.R(n, 2), P / 3));
  w.Rownowaga(1, {0, 0, -P}, 1e-5);
  w.Rownowaga(2, {H, 0, 0}, 1e-5);
}

// A line load of 2 kN/m across the bottom bar 1-2 (L = 4 m) of the triangle
// truss. Laid in the bar's axes (kind 4) its local y is +Z for a bar along X,
// so by hand each end node takes 2 x 4 / 2 = 4 kN along +Z; both nodes sit
// on supports, so R1z = R2z = -4 kN and R1x = 0. Laid along the global Z
// (kind 6, EN wind) the axial-bar load routine has no equivalent for it, and
// the run stops before writing any result instead of dropping the load.
class WiatrNaKratownicy : public TestDrogi {
 protected:
  void Model(int rodzaj) {
    ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(false, false));
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    Schematy({s});
    ObciazenieLiniowe({0, 0, 0}, {1});
    TTypLinii t{};
    t.Rodzaj = static_cast<TRodzajLinii>(rodzaj);
    const int k = rodzaj == 4 ? 1 : 2;  // kind 4: local y; kind 6: its Z slots
    t.PoczatekSily[k] = t.KoniecSily[k] = 2;
    EXPECT_EQ(P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
  }
};

TEST_F(WiatrNaKratownicy, WUkladziePretaDajeSilyWezlow) {
  ASSERT_NO_FATAL_FAILURE(Model(4));
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.R(1, 2), -4));
  EXPECT_TRUE(Blisko(w.R(2, 2), -4));
  EXPECT_TRUE(Blisko(w.R(1, 0), 0));
  w.Rownowaga(1, {0, 0, 8}, 1e-5);
}

TEST_F(WiatrNaKratownicy, OsiaZZatrzymujeObliczenia) {
  ASSERT_NO_FATAL_FAILURE(Model(6));
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Wiatr osią Z na prętach kratowych"));
}

}  // namespace
}  // namespace qd6::droga
