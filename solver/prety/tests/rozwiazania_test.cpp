// Whole linear static runs of small bar models (element stage, loads,
// band assembly and solution, result files) against hand solutions.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/prety/obciazenia_pretow.h"
#include "solver/plaskie/skurcz_plaskich.h"
#include "solver/prety/skurcz_naciag.h"
#include "solver/prety/tests/model.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;
using test::Wyniki;

constexpr double ERozwiazania = 2.0e8;            // kPa
constexpr double I = 3e-5;             // m4 (3000 cm4), bending in the model plane
constexpr double EI = ERozwiazania * I;
constexpr double EARozwiazania = ERozwiazania * 1e-2;        // A = 100 cm2
constexpr double GJRozwiazania = ERozwiazania / 2.5 * 1e-5;  // nu = 0.25, J = 1000 cm4

// Rigid support directions are springs of 1e10 (kN/m, kNm/rad), so a
// statically indeterminate result carries an error of the order of the
// structure's stiffness over 1e10; the tolerances below say which cases.
constexpr double kSztywny = 1e10;

// Relative closeness for results of the band solution.
::testing::AssertionResult Blisko(double a, double b, double wzgl = 1e-6) {
  if (std::fabs(a - b) <= wzgl * std::max(std::fabs(b), 1e-12)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Checks that the reactions balance the sums of the applied loads.
void Rownowaga(const Wyniki& w, int v, double tol) {
  ASSERT_GE(static_cast<int>(w.sumy.size()), v);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(w.SumaReakcji(c, v) + w.sumy[v - 1][c], 0.0, tol) << "component " << c << " case " << v;
}

struct Rozwiazanie : ::testing::Test {
  Folder folder;
  Model m;
  Wyniki w;
  int mat = 0, prz = 0, sztywna = 0;
  Rozwiazanie() {
    mat = m.DodajMaterial(200000, 0.25, 25);
    prz = m.DodajPrzekroj(100, 1000, 3000, 3000);
    sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
  }
};

// Simply supported beam (model type 3 in XY, loads along Y) of two bars
// under q = 10 kN/m, and its self-weight as a second case.
TEST_F(Rozwiazanie, BelkaSwobodniePodpartaObciazenieRownomierneICiezarWlasny) {
  m.typ = 3;
  const double L = 6, q = 10;
  const int a = m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 1});
  const int b = m.DodajWezel(L / 2, 0, 0, {1, 1, 0, 0, 0, 1});
  const int c = m.DodajWezel(L, 0, 0, {1, 1, 0, 0, 0, 1});
  m.DodajPret(a, b, mat, prz);
  m.DodajPret(b, c, mat, prz);
  m.DodajPodpore(a, sztywna, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(c, sztywna, {0, 1, 0, 0, 0, 0});
  m.liczbaSchematow = 2;
  Model::Zapisz("TYL", std::vector{test::TypLinii(TRodzajLinii::rlCiezar, {0, -static_cast<float>(q), 0}, {0, -static_cast<float>(q), 0})});
  Model::Zapisz("LIB", std::vector{test::Liniowe(1, 1), test::Liniowe(2, 1)});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    if (v == 1) WektorObciazenLiniowych(s, o, v);
    if (v == 2) {
      ASSERT_TRUE(WektorCiezaruWlasnego(s, o, false, false, 0, -1, 0, v));
    }
  }));
  EXPECT_TRUE(Blisko(w.U(b, 1), -5 * q * std::pow(L, 4) / (384 * EI)));
  // Midspan moment from both sides of the node, internal Mz = d25 and -d19.
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyKoniec[5]), q * L * L / 8));
  EXPECT_TRUE(Blisko(w.Pret(1).SilyKoniec[5], -w.Pret(2).SilyPoczatek[5]));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[1], q * L / 2));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[1], q * L / 2));
  EXPECT_NEAR(w.sumy[0][1], -q * L, 1e-4);
  Rownowaga(w, 1, 1e-4);

  const double g = 25 * 1e-2;  // gamma A
  EXPECT_TRUE(Blisko(w.U(b, 1, 2), -5 * g * std::pow(L, 4) / (384 * EI)));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1, 2).SilyKoniec[5]), g * L * L / 8));
  EXPECT_NEAR(w.sumy[1][1], -g * L, 1e-6);
  Rownowaga(w, 2, 1e-6);
}

// Cantilever along X in the XZ plane: a tip force (case 1) and a tip
// moment (case 2).
TEST_F(Rozwiazanie, WspornikSilaIMomentNaKoncu) {
  m.typ = 4;
  const double L = 3, P = 12, M = 7;
  const int a = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int b = m.DodajWezel(L, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(a, b, mat, prz);
  m.DodajPodpore(a, sztywna, {1, 0, 1, 0, 1, 0});
  m.liczbaSchematow = 2;
  test::ZapiszSily({test::Sila(b, {0, 0, -static_cast<float>(P)}), test::Sila(b, {}, {0, static_cast<float>(M), 0}, 2)});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.U(b, 2), -P * L * L * L / (3 * EI)));
  EXPECT_TRUE(Blisko(w.U(b, 4), P * L * L / (2 * EI)));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], P));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[4], -P * L));
  EXPECT_TRUE(Blisko(w.U(b, 4, 2), M * L / EI));
  EXPECT_TRUE(Blisko(w.U(b, 2, 2), -M * L * L / (2 * EI)));
  EXPECT_TRUE(Blisko(w.Reakcja(1, 2).Reakcje[4], -M));
  Rownowaga(w, 1, 1e-6);
  Rownowaga(w, 2, 1e-6);
}

// Fixed-fixed beam, point load P at a = 1 of L = 4: end moments Pab2/L2 and
// Pa2b/L2, end reactions Pb2(3a + b)/L3 and Pa2(a + 3b)/L3.
TEST_F(Rozwiazanie, BelkaUtwierdzonaSilaNiesymetryczna) {
  m.typ = 4;
  const double a = 1, b = 3, L = 4, P = 20;
  const int n1 = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int n2 = m.DodajWezel(a, 0, 0, {1, 0, 1, 0, 1, 0});
  const int n3 = m.DodajWezel(L, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(n1, n2, mat, prz);
  m.DodajPret(n2, n3, mat, prz);
  m.DodajPodpore(n1, sztywna, {1, 0, 1, 0, 1, 0});
  m.DodajPodpore(n3, sztywna, {1, 0, 1, 0, 1, 0});
  test::ZapiszSily({test::Sila(n2, {0, 0, -static_cast<float>(P)})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  // In the XZ plane the bars bend about their local z (= -Y): Mz.
  EXPECT_TRUE(Blisko(std::fabs(w.Reakcja(1).Reakcje[4]), P * a * b * b / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Reakcja(2).Reakcje[4]), P * a * a * b / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyPoczatek[5]), P * a * b * b / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(2).SilyKoniec[5]), P * a * a * b / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], P * b * b * (3 * a + b) / (L * L * L), 1e-5));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[2], P * a * a * (a + 3 * b) / (L * L * L), 1e-5));
  Rownowaga(w, 1, 1e-6);
}

// Two-hinged portal frame, H/2 at each knee: by antisymmetry each base
// takes -H/2, the bases take -+Hh/l vertically and the knee moment is Hh/2.
TEST_F(Rozwiazanie, RamaPortalowaDwuprzegubowa) {
  m.typ = 4;
  const double h = 3, l = 6, H = 8;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int B = m.DodajWezel(0, 0, h, {1, 0, 1, 0, 1, 0});
  const int C = m.DodajWezel(l, 0, h, {1, 0, 1, 0, 1, 0});
  const int D = m.DodajWezel(l, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPret(B, C, mat, prz);
  m.DodajPret(C, D, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 0, 0});
  m.DodajPodpore(D, sztywna, {1, 0, 1, 0, 0, 0});
  test::ZapiszSily({test::Sila(B, {static_cast<float>(H / 2), 0, 0}), test::Sila(C, {static_cast<float>(H / 2), 0, 0})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[0], -H / 2));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[0], -H / 2));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], -H * h / l));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[2], H * h / l));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyKoniec[5]), H * h / 2));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(2).SilyPoczatek[5]), H * h / 2));
  EXPECT_NEAR(w.Pret(1).SilyPoczatek[5], 0.0, 1e-6);  // the hinged base
  Rownowaga(w, 1, 1e-6);
}

// Plane truss: a triangle on a span of 4 and a rise of 3 with 10 kN at the
// apex. Joints: diagonals -5 sqrt(13)/3 (compression), chord 10/3.
TEST_F(Rozwiazanie, KratownicaPlaskaMetodaWezlow) {
  m.typ = 1;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 0, 0});
  const int B = m.DodajWezel(4, 0, 0, {1, 0, 1, 0, 0, 0});
  const int C = m.DodajWezel(2, 0, 3, {1, 0, 1, 0, 0, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPret(A, C, mat, prz);
  m.DodajPret(B, C, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 0, 0});
  m.DodajPodpore(B, sztywna, {0, 0, 1, 0, 0, 0});
  test::ZapiszSily({test::Sila(C, {0, 0, -10})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  const double przekatna = -5 * std::sqrt(13.0) / 3;
  EXPECT_TRUE(Blisko(-w.Pret(1).SilyPoczatek[0], 10.0 / 3));
  EXPECT_TRUE(Blisko(-w.Pret(2).SilyPoczatek[0], przekatna));
  EXPECT_TRUE(Blisko(-w.Pret(3).SilyPoczatek[0], przekatna));
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(w.Pret(p).SilyKoniec[0], -w.Pret(p).SilyPoczatek[0]);
    EXPECT_EQ(w.Pret(p).SilyPoczatek[1], 0.0);
  }
  // The chord stretches by N L / EA.
  EXPECT_TRUE(Blisko(w.U(B, 0) - w.U(A, 0), 10.0 / 3 * 4 / EARozwiazania));
  Rownowaga(w, 1, 1e-6);
}

// Space truss: a tripod of three legs of length sqrt(5) from a unit circle
// to an apex at height 2 under P: each leg -P sqrt(5)/6.
TEST_F(Rozwiazanie, KratownicaPrzestrzennaTrojnog) {
  m.typ = 2;
  const double P = 30, r3 = std::sqrt(3.0) / 2;
  const int A = m.DodajWezel(1, 0, 0, {1, 1, 1, 0, 0, 0});
  const int B = m.DodajWezel(-0.5, r3, 0, {1, 1, 1, 0, 0, 0});
  const int C = m.DodajWezel(-0.5, -r3, 0, {1, 1, 1, 0, 0, 0});
  const int S = m.DodajWezel(0, 0, 2, {1, 1, 1, 0, 0, 0});
  for (int n : {A, B, C}) {
    m.DodajPret(n, S, mat, prz);
    m.DodajPodpore(n, sztywna, {1, 1, 1, 0, 0, 0});
  }
  test::ZapiszSily({test::Sila(S, {0, 0, -static_cast<float>(P)})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  for (int p = 1; p <= 3; ++p) EXPECT_TRUE(Blisko(-w.Pret(p).SilyPoczatek[0], -P * std::sqrt(5.0) / 6));
  // The apex sinks by the shortening of a leg over sin = 2 / sqrt(5): the
  // leg's own N L / EA and the base springs' N / k along the leg.
  const double N = P * std::sqrt(5.0) / 6;
  EXPECT_TRUE(Blisko(w.U(S, 2), -(N * std::sqrt(5.0) / EARozwiazania + N / kSztywny) / (2 / std::sqrt(5.0))));
  Rownowaga(w, 1, 1e-6);
}

// L-shaped grillage fixed at A: bar AB along X (3 m), bar BC along Y
// (4 m), P at C. AB carries the torque 4P; C sinks by
// P (27/3EI + 64/3EI + 4 * 4 * 3 / GJ).
TEST_F(Rozwiazanie, RusztZeSkrecaniem) {
  m.typ = 5;
  const double P = 10;
  const int A = m.DodajWezel(0, 0, 0, {0, 0, 1, 1, 1, 0});
  const int B = m.DodajWezel(3, 0, 0, {0, 0, 1, 1, 1, 0});
  const int C = m.DodajWezel(3, 4, 0, {0, 0, 1, 1, 1, 0});
  m.DodajPret(A, B, mat, prz, 3);
  m.DodajPret(B, C, mat, prz, 3);
  m.DodajPodpore(A, sztywna, {0, 0, 1, 1, 1, 0});
  test::ZapiszSily({test::Sila(C, {0, 0, -static_cast<float>(P)})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.U(C, 2), -P * (27 / (3 * EI) + 64 / (3 * EI) + 48 / GJRozwiazania)));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyPoczatek[3]), 4 * P));
  EXPECT_TRUE(Blisko(std::hypot(w.Pret(1).SilyPoczatek[4], w.Pret(1).SilyPoczatek[5]), 3 * P));
  // The load's moments about A: y Fz = -4P about X, -x Fz = 3P about Y.
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[3], 4 * P));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[4], -3 * P));
  Rownowaga(w, 1, 1e-6);
}

// A bar pinned at one end on an elastic support at the other: the load P
// at the spring compresses it by P / k; k is given in thousandths.
TEST_F(Rozwiazanie, PodporaSprezysta) {
  m.typ = 4;
  const double P = 6, k = 2500;
  const int sprezysta = m.DodajTyp(TRodzajPodpory::Podatna, {0, 0, static_cast<float>(k / 1000), 0, 0, 0});
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int B = m.DodajWezel(4, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 0, 0});
  m.DodajPodpore(B, sprezysta, {0, 0, 1, 0, 0, 0});
  test::ZapiszSily({test::Sila(B, {0, 0, -static_cast<float>(P)})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.U(B, 2), -P / k));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[2], P));
  EXPECT_EQ(w.Reakcja(2).Stan[2], 1);
  EXPECT_EQ(w.Reakcja(2).Stan[0], 0);  // a direction the support does not hold
  EXPECT_NEAR(w.Reakcja(1).Reakcje[2], 0.0, 1e-6);
  Rownowaga(w, 1, 1e-6);
}

// Fixed-fixed beam whose right support settles by 10 mm: end moments
// 6 EI d / L2 and shears 12 EI d / L3.
TEST_F(Rozwiazanie, WymuszonePrzemieszczeniePodpory) {
  m.typ = 4;
  const double L = 4, d = 0.01;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int B = m.DodajWezel(L, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 1, 0});
  m.DodajPodpore(B, sztywna, {1, 0, 1, 0, 1, 0});
  TPrzemieszczenieWymuszone r{};
  r.Wezel = B;
  r.Schemat = 1;
  r.Rodzaj = TRodzajPrzemieszczenia::Zadane;
  r.U[2] = -10;
  Model::Zapisz("PRW", std::vector{r});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorPrzemieszczenWymuszonych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.U(B, 2), -d, 1e-6));
  // The settled support pulls the beam down, the other one holds it up.
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[2], -12 * EI * d / (L * L * L), 1e-5));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], 12 * EI * d / (L * L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Reakcja(1).Reakcje[4]), 6 * EI * d / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyPoczatek[5]), 6 * EI * d / (L * L), 1e-5));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyKoniec[5]), 6 * EI * d / (L * L), 1e-5));
  EXPECT_NEAR(w.SumaReakcji(2), 0.0, 1e-3);
}

// A hinge at B splits a beam fixed at A and on a roller at C: the part BC
// (2 m) carries P at its middle as a simple span, so C takes P/2, A takes
// P/2 and the moment P/2 * 2; no moment passes the hinge.
TEST_F(Rozwiazanie, PrzegubWPrecie) {
  m.typ = 4;
  const double P = 10;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int B = m.DodajWezel(2, 0, 0, {1, 0, 1, 0, 1, 0});
  const int Bp = m.DodajPrzegub(B, {0, 1, 0});
  const int D = m.DodajWezel(3, 0, 0, {1, 0, 1, 0, 1, 0});
  const int C = m.DodajWezel(4, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPret(Bp, D, mat, prz);
  m.DodajPret(D, C, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 1, 0});
  m.DodajPodpore(C, sztywna, {0, 0, 1, 0, 0, 0});
  test::ZapiszSily({test::Sila(D, {0, 0, -static_cast<float>(P)})});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.Reakcja(2).Reakcje[2], P / 2));
  EXPECT_TRUE(Blisko(w.Reakcja(1).Reakcje[2], P / 2));
  EXPECT_TRUE(Blisko(std::fabs(w.Reakcja(1).Reakcje[4]), P, 1e-5));
  EXPECT_NEAR(w.Pret(1).SilyKoniec[5], 0.0, 1e-6);
  EXPECT_NEAR(w.Pret(2).SilyPoczatek[5], 0.0, 1e-6);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyPoczatek[5]), P, 1e-5));
  // Both nodes at the hinge move together but turn apart.
  EXPECT_EQ(w.U(B, 2), w.U(Bp, 2));
  EXPECT_GT(std::fabs(w.U(B, 4) - w.U(Bp, 4)), 1e-6);
  Rownowaga(w, 1, 1e-6);
}

// A truss bar fixed at both ends: shrinkage 0.01 % gives N = EA e (case 1),
// a pretension force of 10 kN gives N = 10 (case 2), an elongation of
// 5 mm on 5 m gives N = EA 0.001 (case 3). The rigid supports are springs
// k in series with the bar (EA/L): the bar keeps N / (1 + 2 (EA/L) / k).
TEST_F(Rozwiazanie, SkurczINaciagPretaUtwierdzonego) {
  m.typ = 1;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 0, 0});
  const int B = m.DodajWezel(5, 0, 0, {1, 0, 1, 0, 0, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 1, 0, 0, 0});
  m.DodajPodpore(B, sztywna, {1, 0, 1, 0, 0, 0});
  m.liczbaSchematow = 3;
  Model::Zapisz("SKB", std::vector{TSkurcz{1, 1, 0.01f}});
  TNaciag sila{}, wydluzenie{};
  sila.Pret = 1, sila.Schemat = 2, sila.Sila = 1, sila.Wartosc = 10;
  wydluzenie.Pret = 1, wydluzenie.Schemat = 3, wydluzenie.Wartosc = 5;
  Model::Zapisz("MON", std::vector{sila, wydluzenie});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorObciazenSkurczu(s, o, v);
    WektorObciazenMON(s, o, v);
  }));
  const double podatnosc = 1 + 2 * (EARozwiazania / 5) / kSztywny;
  const double N[3] = {EARozwiazania * 1e-4 / podatnosc, 10 / podatnosc, EARozwiazania * 0.005 / 5 / podatnosc};
  for (int v = 1; v <= 3; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(Blisko(-w.Pret(1, v).SilyPoczatek[0], N[v - 1], 1e-6));
    EXPECT_TRUE(Blisko(w.Pret(1, v).SilyKoniec[0], N[v - 1], 1e-6));
    EXPECT_TRUE(Blisko(w.Reakcja(1, v).Reakcje[0], -N[v - 1], 1e-6));
    EXPECT_TRUE(Blisko(w.Reakcja(2, v).Reakcje[0], N[v - 1], 1e-6));
    EXPECT_NEAR(w.sumy[v - 1][0], 0.0f, 0.0f);  // self-equilibrated
  }
}


// A bar on two node springs of the layered subsoil (k = 800 kN/m each)
// with 4 and 6 kN at its ends, in two cases: each spring sinks by P/k and
// .SWZ holds -k uz = P per case, with the node number and the area.
TEST_F(Rozwiazanie, SprezynyWezlowePodloza) {
  m.typ = 4;
  const int A = m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  const int B = m.DodajWezel(3, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(A, B, mat, prz);
  m.DodajPodpore(A, sztywna, {1, 0, 0, 0, 0, 0});
  m.liczbaSchematow = 2;
  TWarstwaPodloza s1{}, s2{};
  s1.Wezel = A, s1.Sztywnosc = 800, s1.Pole = 1.5;
  s2.Wezel = B, s2.Sztywnosc = 800, s2.Pole = 2.5;
  Model::Zapisz("WGR", std::vector{s1, s2});
  test::ZapiszSily({test::Sila(A, {0, 0, -4}), test::Sila(B, {0, 0, -6}), test::Sila(A, {0, 0, -1}, {}, 2)});
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilSkupionych(s, o, v); }));
  EXPECT_TRUE(Blisko(w.U(A, 2), -4.0 / 800));
  EXPECT_TRUE(Blisko(w.U(B, 2), -6.0 / 800));
  ASSERT_EQ(w.swz.size(), 4u);
  EXPECT_EQ(w.swz[0].Wezel, A);
  EXPECT_EQ(w.swz[1].Wezel, B);
  EXPECT_TRUE(Blisko(w.swz[0].Reakcja, 4));
  EXPECT_TRUE(Blisko(w.swz[1].Reakcja, 6));
  EXPECT_EQ(w.swz[1].Pole, 2.5);
  EXPECT_TRUE(Blisko(w.swz[2].Reakcja, 1));
  EXPECT_NEAR(w.swz[3].Reakcja, 0.0, 1e-9);
}

}  // namespace
}  // namespace qd6::kalder
