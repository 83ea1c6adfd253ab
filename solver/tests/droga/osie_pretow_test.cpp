// Bars without an axis code in grillages, space frames and the bars of a
// shell model along the whole road: the solver builds the axes the editor
// shows for them (in a grillage the reference +Z whichever way the bar runs,
// as the editor gives the bars it draws there; in space frames and shells +X
// for a bar parallel to the YZ plane, else +Z), so bars along Y carry their
// loads and their end forces come in those axes.
//
// Tubes: A = 100 cm2, Jx = 2000 cm4, Jy = Jz = 1000 cm4; E = 200000 MPa,
// nu = 0.3: EI = 2e8 x 1e-5 = 2000 kNm2, GJ = 2e8 / 2.6 x 2e-5 = 1538.46
// kNm2. Rigid supports are springs of 1e10 kN/m (kNm/rad); their compliance
// enters the closed forms.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class OsiePretow : public TestDrogi {};

constexpr double kEI = 2000, kGJ = 2e8 / 2.6 * 2e-5;

// A grillage (model type 5) of two tubes crossing at node 2 (0,0,0): one
// along X from node 1 (-3,0,0) to node 3 (3,0,0) (L1 = 6 m), one along Y
// from node 4 (0,-2,0) to node 5 (0,2,0) (L2 = 4 m); every end on a rigid
// support along Z; no bar has an axis code.
// Case 1, P = 10 kN down at the crossing: by symmetry neither tube twists,
// each is a simple beam loaded at its middle, with stiffness 48EI/L^3 there
// (plus its two end springs in series, 1/(2k)), and the two share the
// deflection: u = P / (k1 + k2) = 10 / (444.44 + 1500) = 5.1429 mm. Tube i
// takes Pi = ki u and has the moment Pi Li / 4 at the crossing about its
// local z': both tubes have y' = +Z, z' = -Y for the X tube and +X for the
// Y tube.
// Case 2, self-weight of both tubes (gamma = 78.5 kN/m3: 0.785 kN/m over
// 10 m): the supports carry all 7.85 kN.
TEST_F(OsiePretow, RusztZDwochRurBezKoduOsi) {
  const double P = 10, L1 = 6, L2 = 4, W = 78.5 * 0.01 * (L1 + L2);
  Wlasciwosci(200000, 0.3, 78.5, 100, 2000, 1000, 1000);
  Zapisz(5, {{-L1 / 2, 0, 0}, {0, 0, 0}, {L1 / 2, 0, 0}, {0, -L2 / 2, 0}, {0, L2 / 2, 0}},
         {Pret(1, 2), Pret(2, 3), Pret(4, 2), Pret(2, 5)}, {},
         {Podpora(1, 1, {2}), Podpora(3, 1, {2}), Podpora(4, 1, {2}), Podpora(5, 1, {2})});
  TSchematObciazen s = Schemat(), c = Schemat();
  s.SilySkupione = 1;
  c.Grawitacja[2] = -1;
  Schematy({s, c});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  auto k = [](double L) { return 1 / (L * L * L / (48 * kEI) + 1 / (2 * kSztywny)); };
  const double u = P / (k(L1) + k(L2));
  EXPECT_TRUE(Blisko(w.U(2, 2), -u));
  const double P1 = k(L1) * u, P2 = k(L2) * u;
  EXPECT_TRUE(Blisko(w.R(1, 2), P1 / 2));
  EXPECT_TRUE(Blisko(w.R(4, 2), P2 / 2));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(2).SilyPoczatek[5]), P1 * L1 / 4));
  EXPECT_NEAR(w.Pret(2).SilyPoczatek[4], 0, 1e-9 * P);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(4).SilyPoczatek[5]), P2 * L2 / 4));
  EXPECT_NEAR(w.Pret(4).SilyPoczatek[4], 0, 1e-9 * P);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(3).SilyKoniec[5]), P2 * L2 / 4));
  w.Rownowaga(1, {0, 0, -P}, 1e-5);
  w.Rownowaga(2, {0, 0, -W}, 1e-5);
}

// A cantilever along Y, L = 4 m in two bars without an axis code, fixed at
// node 1 (0,0,0), in a space frame (model type 6) and in a shell model of
// bars only (type 10). The bar's axes: x' = +Y, y' = +X, z' = -Z.
// Case 1, F = 1 kN along -Z at the tip: u_z = -F (L^3/3EI + 1/k + L^2/k);
// the fixed end holds Z = F (z' component -F) and the moment F L about +X
// (about y'). Case 2, F along +X: u_x = F (L^3/3EI + 1/k + L^2/k); the end
// holds -F along X (y' component) and F L about +Z (about z': -F L).
// Case 3, M = 2 kNm about +Y at the tip: the tip turns by M (L/GJ + 1/k);
// the fixed end holds -M about the bar's axis.
TEST_F(OsiePretow, WspornikWzdluzYBezKoduOsi) {
  const double L = 4, F = 1, M = 2;
  for (int typ : {6, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, 0, 100, 2000, 1000, 1000);
    Zapisz(typ, {{0, 0, 0}, {0, L / 2, 0}, {0, L, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1, 2, 3, 4, 5})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s, s, s});
    const float f = static_cast<float>(F), m = static_cast<float>(M);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{
        Sila(3, {0, 0, -f}), Sila(3, {f, 0, 0}, {}, 2), Sila(3, {0, 0, 0}, {0, m, 0}, 3)}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    const Wyniki w = Wczytaj(3);

    const double zginanie = L * L * L / (3 * kEI) + 1 / kSztywny + L * L / kSztywny;
    EXPECT_TRUE(Blisko(w.U(3, 2, 1), -F * zginanie));
    EXPECT_TRUE(Blisko(w.U(3, 0, 2), F * zginanie));
    EXPECT_TRUE(Blisko(w.U(3, 4, 3), M * (L / kGJ + 1 / kSztywny)));
    const TWynikPreta& p1 = w.Pret(1, 1);
    EXPECT_TRUE(Blisko(p1.SilyPoczatek[2], -F));
    EXPECT_TRUE(Blisko(p1.SilyPoczatek[4], F * L));
    EXPECT_NEAR(p1.SilyPoczatek[5], 0, 1e-9);
    const TWynikPreta& p2 = w.Pret(1, 2);
    EXPECT_TRUE(Blisko(p2.SilyPoczatek[1], -F));
    EXPECT_TRUE(Blisko(p2.SilyPoczatek[5], -F * L));
    EXPECT_NEAR(p2.SilyPoczatek[4], 0, 1e-9);
    EXPECT_TRUE(Blisko(w.Pret(1, 3).SilyPoczatek[3], -M));
    w.Rownowaga(1, {0, 0, -F}, 1e-6);
    w.Rownowaga(2, {F, 0, 0}, 1e-6);
  }
}

}  // namespace
}  // namespace qd6::droga
