// Beams along the whole road against their closed-form solutions.
//
// Units: E in MPa x 1000 = kPa, A in cm2 / 1e4 = m2, J in cm4 / 1e8 = m4.
// Rigid supports enter the solver as springs of 1e10 kN/m (kNm/rad); where
// that compliance matters at the tolerance it is part of the closed form.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class Belki : public TestDrogi {};


// Simply supported straight beam (model type 3, in XY, loads along Y),
// L = 6 m in two bars: case 1 q = 10 kN/m along -Y, case 2 self-weight
// along -Y. E = 200000 MPa, J = 3000 cm4: EI = 2e8 x 3e-5 = 6000 kNm2;
// A = 100 cm2, gamma = 25 kN/m3: g = 25 x 0.01 = 0.25 kN/m.
TEST_F(Belki, SwobodniePodpartaObciazenieRownomierneICiezarWlasny) {
  const double L = 6, q = 10, EI = 6000, g = 0.25;
  Wlasciwosci(200000, 0.3, 25, 100, 1000, 3000, 3000);
  Zapisz(3, {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.LinioweNaPretach = 1;
  s2.Grawitacja[1] = -1;
  Schematy({s1, s2});
  ObciazenieLiniowe({0, -static_cast<float>(q), 0}, {1, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  for (auto [v, p] : {std::pair{1, q}, std::pair{2, g}}) {
    SCOPED_TRACE(v);
    // Midspan: v = 5pL^4/384EI (q: 0.028125 m; g: 0.000703125 m), plus the
    // mean settlement of the two 1e10 springs, pL/2 / 1e10 (3e-9 m for q).
    EXPECT_TRUE(Blisko(w.U(2, 1, v), -5 * p * std::pow(L, 4) / (384 * EI) - p * L / 2 / kSztywny));
    // End slope pL^3/24EI (q: 0.015 rad), clockwise at the left end.
    EXPECT_TRUE(Blisko(w.U(1, 5, v), -p * std::pow(L, 3) / (24 * EI), 1e-5));
    EXPECT_TRUE(Blisko(w.U(3, 5, v), p * std::pow(L, 3) / (24 * EI), 1e-5));
    // Forces on the bar ends: the support pushes bar 1 up by pL/2; at
    // midspan the moment on bar 1's end, from its equilibrium about node 2,
    // is -(pL/2)(L/2) + p(L/2)^2/2 + M = 0, M = pL^2/8 (q: 45 kNm).
    EXPECT_TRUE(Blisko(w.Pret(1, v).SilyPoczatek[1], p * L / 2));
    EXPECT_NEAR(w.Pret(1, v).SilyPoczatek[5], 0, 1e-9 * p * L * L);
    EXPECT_TRUE(Blisko(w.Pret(1, v).SilyKoniec[5], p * L * L / 8));
    EXPECT_TRUE(Blisko(w.Pret(2, v).SilyPoczatek[5], -p * L * L / 8));
    EXPECT_NEAR(w.Pret(1, v).SilyKoniec[1], 0, 1e-9 * p * L);
    // Reactions pL/2 at both ends; .SUM holds -pL along Y.
    EXPECT_TRUE(Blisko(w.R(1, 1, v), p * L / 2));
    EXPECT_TRUE(Blisko(w.R(3, 1, v), p * L / 2));
    EXPECT_NEAR(w.R(1, 0, v), 0, 1e-9);
    w.Rownowaga(v, {0, -p * L, 0}, 1e-5 * p * L);
  }
  // The distributed load on the bar's record, in bar axes (y up).
  EXPECT_NEAR(w.Pret(1, 1).ObciazeniaPrzesla[1], -q, 1e-6);
  EXPECT_NEAR(w.Pret(2, 2).ObciazeniaPrzesla[4], -g, 1e-6);
}

// Cantilever along X in the XZ plane (model type 4, frame), L = 3 m, fixed
// at node 1. Case 1: tip force P = 12 kN along -Z; case 2: tip moment
// M = 7 kNm about +Y. EI = 6000 kNm2.
TEST_F(Belki, WspornikSilaIMomentNaKoncu) {
  const double L = 3, P = 12, M = 7, EI = 6000;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(4, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -static_cast<float>(P)}),
                                                     Sila(2, {}, {0, static_cast<float>(M), 0}, 2)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  // The fixed end is three 1e10 springs: it turns by PL/1e10 and drops by
  // P/1e10, which move the tip by PL^2/1e10 + P/1e10 and turn it by PL/1e10.
  // Tip force: uz = -PL^3/3EI = -0.018 m, ry = +PL^2/2EI = 0.009 rad
  // (a rotation about +Y turns +Z towards +X).
  EXPECT_TRUE(Blisko(w.U(2, 2, 1), -P * L * L * L / (3 * EI) - (P * L * L + P) / kSztywny));
  EXPECT_TRUE(Blisko(w.U(2, 4, 1), P * L * L / (2 * EI) + P * L / kSztywny));
  EXPECT_NEAR(w.U(2, 0, 1), 0, 1e-12);
  // Reactions: Z = +P, moment about Y = -(L x -P) = -PL.
  EXPECT_TRUE(Blisko(w.R(1, 2, 1), P));
  EXPECT_TRUE(Blisko(w.R(1, 4, 1), -P * L));
  w.Rownowaga(1, {0, 0, -P}, 1e-5);
  // Tip moment: ry = ML/EI = 0.0035 rad, uz = -ML^2/2EI = -0.00525 m; the
  // support turns by M/1e10.
  EXPECT_TRUE(Blisko(w.U(2, 4, 2), M * L / EI + M / kSztywny));
  EXPECT_TRUE(Blisko(w.U(2, 2, 2), -M * L * L / (2 * EI) - M * L / kSztywny));
  EXPECT_TRUE(Blisko(w.R(1, 4, 2), -M));
  EXPECT_NEAR(w.R(1, 2, 2), 0, 1e-9);
  w.Rownowaga(2, {0, 0, 0}, 1e-6);
  // The end forces of the bar carry the whole moment to the support.
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1, 1).SilyPoczatek[5]), P * L));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1, 2).SilyPoczatek[5]), M));
}

// Fixed-fixed beam (model type 3), L = 5 m in two bars split at the load,
// a = 2 m, b = 3 m, P = 20 kN along -Y. End moments Pab^2/L^2 = 20*2*9/25 =
// 14.4 kNm and Pa^2b/L^2 = 20*4*3/25 = 9.6 kNm; reactions Pb^2(3a+b)/L^3 =
// 20*9*9/125 = 12.96 kN and Pa^2(a+3b)/L^3 = 20*4*11/125 = 7.04 kN; the
// deflection under the load Pa^3b^3/3EIL^3 = 20*8*27/(3*6000*125) =
// 0.00192 m. The 1e10 rotational springs of the ends change the moments by
// about 4EI/L / 1e10 = 5e-7 relative: tolerance 2e-6.
TEST_F(Belki, UtwierdzonaSilaPozaSrodkiem) {
  const double L = 5, a = 2, b = 3, P = 20, EI = 6000;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(3, {{0, 0, 0}, {a, 0, 0}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1, 5}), Podpora(3, 1, {0, 1, 5})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -static_cast<float>(P), 0})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);
  const double tol = 2e-6;
  // Hogging at both ends: the left support turns the beam clockwise (-Z)
  // by Pab^2/L^2, the right one counter-clockwise.
  EXPECT_TRUE(Blisko(w.R(1, 5), P * a * b * b / (L * L), tol));
  EXPECT_TRUE(Blisko(w.R(3, 5), -P * a * a * b / (L * L), tol));
  EXPECT_TRUE(Blisko(w.R(1, 1), P * b * b * (3 * a + b) / (L * L * L), tol));
  EXPECT_TRUE(Blisko(w.R(3, 1), P * a * a * (a + 3 * b) / (L * L * L), tol));
  EXPECT_TRUE(Blisko(w.U(2, 1), -P * std::pow(a * b, 3) / (3 * EI * L * L * L), tol));
  // Moment under the load 2Pa^2b^2/L^3 = 2*20*4*9/125 = 11.52 kNm, sagging:
  // +M on bar 1's second end.
  EXPECT_TRUE(Blisko(w.Pret(1).SilyKoniec[5], 2 * P * a * a * b * b / (L * L * L), tol));
  w.Rownowaga(1, {0, -P, 0}, 1e-5);
}

}  // namespace
}  // namespace qd6::droga
