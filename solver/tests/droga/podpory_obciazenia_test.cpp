// Elastic and forced supports, bar hinges, pretension and shrinkage along
// the whole road against hand solutions.
//
// E = 200000 MPa; J = 3000 cm4: EI = 6000 kNm2. Rigid supports are springs
// of k = 1e10 kN/m (kNm/rad); where they matter the closed form names them.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class PodporyIObciazenia : public TestDrogi {
 public:
  using TestDrogi::Wczytaj;
  // Two bars along X, fixed at both outer nodes, a hinge at the end of
  // bar 1, P across the beam at the middle node.
  // A beam along X on a pin at node 1 and a roller at node 3 whose node
  // system is turned by 30 degrees (about Z in a beam, about Y in a frame);
  // P across the beam at node 2.
  void UtworzPodporeWUkladzieWezla(int typ, double L, double Fp) {
    const bool belka = typ == 3;
    TUkladWezla u{};
    u.Wezel = 3;
    u.Rodzaj = RodzajUkladuWezla::Katy;
    (belka ? u.KatZ : u.KatY) = 30;
    EXPECT_EQ(this->P().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Zapisz(typ, {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, belka ? 1 : 2}), Podpora(3, 1, {belka ? 1 : 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    std::array<float, 3> F{0, 0, 0};
    F[belka ? 1 : 2] = -static_cast<float>(Fp);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, F)}), StanPliku::Ok);
    // With a node system the editor asks about a horizontal support.
    odpowiedzi_ = {true, true, true};
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  void UtworzPrzegub(int typ, double L, double Fp) {
    const bool belka = typ == 3;
    EXPECT_EQ(this->P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    const std::vector<int> stopnie = belka ? std::vector<int>{0, 1, 5} : std::vector<int>{0, 2, 4};
    Zapisz(typ, {{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}}, {Pret(1, 2, 0, 1), Pret(2, 3)}, {},
           {Podpora(1, 1, stopnie), Podpora(3, 1, stopnie)});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    std::array<float, 3> F{0, 0, 0};
    F[belka ? 1 : 2] = -static_cast<float>(Fp);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, F)}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
};


// Beam (model type 3) L = 4 m, pinned at node 1, on an elastic support of
// 5 kN/mm = 5000 kN/m along Y at node 3; P = 10 kN along -Y at midspan.
// Reactions P/2; the spring shortens by P/2k = 0.001 m; midspan:
// PL^3/48EI + (P/2k + P/2k_rigid)/2 = 0.0022222 + 0.0005 m.
TEST_F(PodporyIObciazenia, PodporaSprezysta) {
  const double L = 4, Fp = 10, EI = 6000, k = 5000;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000, {{0, 5, 0, 0, 0, 0}});
  Zapisz(3, {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(3, 2, {1})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -static_cast<float>(Fp), 0})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(3, 1), -Fp / 2 / k));
  EXPECT_TRUE(Blisko(w.U(2, 1), -(Fp * L * L * L / (48 * EI) + (Fp / 2 / k + Fp / 2 / kSztywny) / 2)));
  EXPECT_TRUE(Blisko(w.R(3, 1), Fp / 2));
  EXPECT_TRUE(Blisko(w.R(1, 1), Fp / 2));
  w.Rownowaga(1, {0, -Fp, 0}, 1e-5);
}

// Cantilever (model type 3) L = 3 m on one elastic support holding ux, uy
// and rz: 1000 kN/mm = 1e6 kN/m in translation and 100 kNm per degree =
// 100 x 180/pi = 5729.578 kNm/rad in rotation; P = 2 kN along -Y at the tip.
// Tip: PL^3/3EI = 0.003 m, plus the base turn PL/k_rot times L, plus the
// base drop P/k_t.
TEST_F(PodporyIObciazenia, PodporaSprezystaObrotowa) {
  const double L = 3, Fp = 2, EI = 6000, kt = 1e6, kr = 100 * 180 / std::acos(-1.0);
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000, {{1000, 1000, 0, 0, 0, 100}});
  Zapisz(3, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 2, {0, 1, 5})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -static_cast<float>(Fp), 0})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(1, 5), -Fp * L / kr));
  EXPECT_TRUE(Blisko(w.U(2, 1), -(Fp * L * L * L / (3 * EI) + Fp * L * L / kr + Fp / kt)));
  EXPECT_TRUE(Blisko(w.R(1, 1), Fp));
  EXPECT_TRUE(Blisko(w.R(1, 5), Fp * L));
  w.Rownowaga(1, {0, -Fp, 0}, 1e-6);
}

// A beam L = 6 m pinned at node 1, on a roller at node 3 whose node system
// (.KIW, by an angle of 30 degrees) turns the held direction off the
// vertical; P = 10 kN across the beam at midspan. Straight beam (type 3,
// XY): turned about Z, the roller holds y' = (-sin, cos, 0). Plane frame
// (type 4, XZ): turned about Y, the roller holds z' = (sin, 0, cos); in both
// the roller force R has a component P/2 across the beam and pushes along
// the beam by R sin.
// Moments about node 1: R cos30 L = P L/2, R = P/(2 cos30) = 5.7735 kN in
// the node's axes; the pin takes P/2 across and R sin30 = P tan30/2 =
// 2.8868 kN along the beam (against the roller's push), so the beam is
// compressed (type 3: the roller pushes towards -X) or stretched (type 4:
// towards +X) by that force. The reactions of node 3 are given in its own
// axes: (0, R) in the held slot.
// Displacements: the springs (k = 1e10) move node 1 by minus its reactions
// over k and node 3 by w = -R/k along the held axis; the beam's length
// changes by N L/EA (EA = 2e6 kN); node 3 slides along the free axis by t
// so that its X displacement is u1x + N L/EA; midspan moves by the mean of
// the end movements across the beam minus PL^3/48EI.
void SprawdzPodporeWUkladzieWezla(PodporyIObciazenia& t, int typ) {
  const double L = 6, Fp = 10, EI = 6000, EA = 2e6, fi = 30 * std::acos(-1.0) / 180;
  const double c = std::cos(fi), sn = std::sin(fi);
  const bool belka = typ == 3;
  const int u = belka ? 1 : 2;  // the component across the beam
  t.UtworzPodporeWUkladzieWezla(typ, L, Fp);
  if (::testing::Test::HasFatalFailure()) return;
  const Wyniki w = t.Wczytaj(1);
  // Global unit vectors (X, across) of the held axis and of the free one.
  const double hx = belka ? -sn : sn, hy = c;
  const double fx = c, fy = belka ? sn : -sn;
  const double R = Fp / (2 * c), H1 = -R * hx, V1 = Fp / 2, N = R * hx;
  EXPECT_TRUE(Blisko(w.R(3, u), R));
  EXPECT_NEAR(w.R(3, 0), 0, 1e-9);
  EXPECT_EQ(w.Reakcja(3).KatPodpory, 0.0f);
  EXPECT_TRUE(Blisko(w.R(1, 0), H1));
  EXPECT_TRUE(Blisko(w.R(1, u), V1));
  EXPECT_TRUE(Blisko(-w.Pret(1).SilyPoczatek[0], N));
  const double ww = -R / kSztywny, u1x = -H1 / kSztywny, u1y = -V1 / kSztywny;
  const double ux3 = u1x + N * L / EA;
  const double tt = (ux3 - ww * hx) / fx, uy3 = tt * fy + ww * hy;
  EXPECT_TRUE(Blisko(w.U(3, 0), ux3));
  EXPECT_TRUE(Blisko(w.U(3, u), uy3));
  EXPECT_TRUE(Blisko(w.U(2, u), (u1y + uy3) / 2 - Fp * L * L * L / (48 * EI)));
  // Turned to global axes, node 3's reaction R (hx, hy) and the pin's
  // balance the load of .SUM.
  EXPECT_NEAR(w.R(1, 0) + R * hx + w.sumy[0][0], 0, 1e-6);
  EXPECT_NEAR(w.R(1, u) + R * hy + w.sumy[0][u], 0, 1e-6);
  EXPECT_NEAR(w.sumy[0][u], -Fp, 1e-6);
}

TEST_F(PodporyIObciazenia, PodporaWUkladzieWezlaRamyPlaskiej) { SprawdzPodporeWUkladzieWezla(*this, 4); }

TEST_F(PodporyIObciazenia, PodporaWUkladzieWezlaBelki) {
  SprawdzPodporeWUkladzieWezla(*this, 3);
}

// Propped cantilever (model type 3) L = 4 m, fixed at node 1, on a roller
// at node 2 that is forced down by 10 mm. The beam's tip stiffness is
// 3EI/L^3 = 281.25 kN/m, so the support pulls with F = 2.8125 kN; the
// fixed end pushes up with F and turns the beam with FL = 11.25 kNm
// (moment equilibrium about node 1: L x (-F) + M = 0). The roller's 1e10
// spring lets the tip stop short of 10 mm by 281.25/1e10 relative.
TEST_F(PodporyIObciazenia, WymuszonePrzemieszczeniePodpory) {
  const double L = 4, EI = 6000, d = 0.010;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(3, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 1, 5}), Podpora(2, 1, {1})});
  TSchematObciazen s = Schemat();
  s.Przemieszczenia = 1;
  Schematy({s});
  TPrzemieszczenieWymuszone p{};
  p.Wezel = 2;
  p.Schemat = 1;
  p.Rodzaj = TRodzajPrzemieszczenia::Zadane;
  p.U[1] = -10;
  EXPECT_EQ(this->P().PRW.ZapiszWszystkie(std::vector<TPrzemieszczenieWymuszone>{p}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  const double K = 3 * EI / (L * L * L), F = K * d;
  EXPECT_TRUE(Blisko(w.U(2, 1), -d * kSztywny / (kSztywny + K)));
  EXPECT_TRUE(Blisko(w.R(2, 1), -F, 1e-6));
  EXPECT_TRUE(Blisko(w.R(1, 1), F, 1e-6));
  EXPECT_TRUE(Blisko(w.R(1, 5), F * L, 1e-6));
  // The bar's end moment at the fixed end is the support's FL.
  EXPECT_TRUE(Blisko(w.Pret(1).SilyPoczatek[5], F * L, 1e-6));
  w.Rownowaga(1, {0, 0, 0}, 1e-6);
}

// Two cantilevers L = 3 m fixed at nodes 1 and 3, joined at node 2 by a
// hinge (released rotation about the bar's z axis) at the end of bar 1;
// P = 8 kN across the beam at node 2. Equal tips share it: P/2 each, tip
// drop (P/2)L^3/3EI = 0.006 m plus the fixed end's springs
// (P/2)(1 + L^2)/k; the fixed ends take P/2 and the moments PL/2 = 12 kNm
// of opposite signs; no moment passes the hinge; the right cantilever's
// tip turns by (P/2)L^2/2EI = 0.003 rad.
// The straight beam lies in XY with loads along Y and moments about Z
// (sign +1); the plane frame lies in XZ with loads along Z and moments
// about Y, where a drop at the tip of a bar along +X is a turn about -Y
// (sign -1).
void SprawdzPrzegub(PodporyIObciazenia& t, int typ) {
  const double L = 3, Fp = 8, EI = 6000;
  const bool belka = typ == 3;
  const int u = belka ? 1 : 2, fi = belka ? 5 : 4;
  const double znak = belka ? 1 : -1;
  t.UtworzPrzegub(typ, L, Fp);
  if (::testing::Test::HasFatalFailure()) return;
  const Wyniki w = t.Wczytaj(1);
  EXPECT_TRUE(Blisko(w.U(2, u), -(Fp / 2) * (L * L * L / (3 * EI) + (1 + L * L) / kSztywny)));
  EXPECT_TRUE(Blisko(w.R(1, u), Fp / 2));
  EXPECT_TRUE(Blisko(w.R(3, u), Fp / 2));
  EXPECT_TRUE(Blisko(w.R(1, fi), znak * Fp * L / 2));
  EXPECT_TRUE(Blisko(w.R(3, fi), -znak * Fp * L / 2));
  EXPECT_NEAR(w.Pret(1).SilyKoniec[5], 0, 1e-6 * Fp * L);
  EXPECT_NEAR(w.Pret(2).SilyPoczatek[5], 0, 1e-6 * Fp * L);
  EXPECT_TRUE(Blisko(w.U(2, fi), znak * Fp / 2 * L * L / (2 * EI), 1e-5));
  std::array<double, 3> suma{0, 0, 0};
  suma[u] = -Fp;
  w.Rownowaga(1, suma, 1e-5);
}

TEST_F(PodporyIObciazenia, PrzegubNaKoncuPretaRamyPlaskiej) { SprawdzPrzegub(*this, 4); }

TEST_F(PodporyIObciazenia, PrzegubNaKoncuPretaBelki) {
  SprawdzPrzegub(*this, 3);
}

// Two truss bars in a row (model type 1), nodes 1 (0,0), 2 (2,0), 3 (4,0),
// held along X at 1 and 3; A = 1 cm2: EA = 2e4 kN, k = EA/L = 1e4 kN/m.
// Bar 1 is pretensioned by 10 kN (case 1), or by an elongation difference
// of 1 mm, N = EA x 0.001/2 = 10 kN (case 2). It pulls node 2 towards
// node 1: u2 = -10/2k = -5e-4 m, and both bars end with N = 10 - k|u2| =
// k|u2| = 5 kN tension. The end springs change this by about k/1e10 = 1e-6
// relative: tolerance 1e-5.
TEST_F(PodporyIObciazenia, NaciagPreta) {
  Wlasciwosci(200000, 0.3, 0, 1, 0, 0, 0);
  Zapisz(1, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2}), Podpora(3, 1, {0, 2})});
  TSchematObciazen s = Schemat();
  s.Naciagi = 1;
  Schematy({s, s});
  TNaciag n1{}, n2{};
  n1.Pret = n2.Pret = 1;
  n1.Schemat = 1;
  n1.Sila = 1;
  n1.Wartosc = 10;
  n2.Schemat = 2;
  n2.Sila = 0;
  n2.Wartosc = 1;
  EXPECT_EQ(this->P().MON.ZapiszWszystkie(std::vector<TNaciag>{n1, n2}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(Blisko(w.U(2, 0, v), -5e-4, 1e-5));
    for (int b = 1; b <= 2; ++b) {
      EXPECT_TRUE(Blisko(-w.Pret(b, v).SilyPoczatek[0], 5, 1e-5));
      EXPECT_TRUE(Blisko(w.Pret(b, v).SilyKoniec[0], 5, 1e-5));
    }
    EXPECT_TRUE(Blisko(w.R(1, 0, v), -5, 1e-5));
    EXPECT_TRUE(Blisko(w.R(3, 0, v), 5, 1e-5));
    w.Rownowaga(v, {0, 0, 0}, 1e-5);
  }
}

// One truss bar (model type 1) L = 2 m between two pinned supports, A =
// 10 cm2: EA = 2e5 kN, k = 1e5 kN/m; shrinkage 0.05 % (strain 5e-4). The
// free shortening eL = 1e-3 m is taken up by the bar's stretch N/k and the
// two end springs 2N/1e10: N = k e L/(1 + 2k/1e10) = 99.998 kN tension; the
// ends move inwards by N/1e10.
TEST_F(PodporyIObciazenia, SkurczPretaUtwierdzonego) {
  const double L = 2, k = 1e5, e = 5e-4;
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0);
  Zapisz(1, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0, 2})});
  TSchematObciazen s = Schemat();
  s.SkurczPretow = 1;
  Schematy({s});
  TSkurcz sk{};
  sk.Element = 1;
  sk.Schemat = 1;
  sk.Skurcz = 0.05f;
  EXPECT_EQ(this->P().SKB.ZapiszWszystkie(std::vector<TSkurcz>{sk}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  // 0.05f is not 0.05 exactly: the strain the solver sees.
  const double eps = static_cast<double>(0.05f) / 100;
  ASSERT_NEAR(eps, e, 1e-10);
  const double N = k * eps * L / (1 + 2 * k / kSztywny);
  EXPECT_TRUE(Blisko(-w.Pret(1).SilyPoczatek[0], N));
  EXPECT_TRUE(Blisko(w.Pret(1).SilyKoniec[0], N));
  EXPECT_TRUE(Blisko(w.U(1, 0), N / kSztywny));
  EXPECT_TRUE(Blisko(w.U(2, 0), -N / kSztywny));
  EXPECT_TRUE(Blisko(w.R(1, 0), -N));
  EXPECT_TRUE(Blisko(w.R(2, 0), N));
  w.Rownowaga(1, {0, 0, 0}, 1e-6);
}

}  // namespace
}  // namespace qd6::droga
