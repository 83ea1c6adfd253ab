// The bending reinforcement of one plate point against hand calculations
// of the rectangular stress block, and the twisting-moment methods that
// make the design moments of the four layers.
#include <gtest/gtest.h>

#include <cmath>

#include "results/design/zelbet_plyt/zelbet_plyt_przekroj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

// The hand values of the PN-B cases: B25 (fck = 0.8 · 25 = 20 MPa, fcd =
// 20/1.5 = 13.333, fctm = 0.3 · 20^(2/3) = 2.2104, fctd* = 0.7 · 2.2104/1.8
// = 0.8596), B500SP (fyd 420, fyk 500), h = 0.20 m, a = 25 + 12/2 = 31 mm,
// d = 0.169 m in every layer.
//   cracking moment  Mcr = 1.3 · 0.8596 · 1000 · 0.2² / 6 = 7.450 kNm/m
//   minimum          ρ = max(1.3 ‰, 260 · 2.2104/500 ‰ = 1.149 ‰) → 1.3 · 0.169 · 1000 = 219.7 mm²/m
//   M = 30:  μ = 30/(0.169² · 13333) = 0.07878, ξ = 0.08215, A = 30000/(0.169 · 420 · 0.95892) = 440.76
//   M = 9:   μ = 0.02363, ξ = 0.02392, A = 128.33 < 219.7 → 219.7
//   M = 170: μ = 0.4464, ξ = 0.6726 > ξlim 0.53 → overloaded (-1)
//   M = 200: 1 - 2μ = 1 - 1.0503 < 0 → overloaded (-1)
//   Mb = 20, Mt = -12 (both faces): ΔM = 8, ξ = 0.0212 ≤ 2a/d = 0.367:
//            A_b = 20000/((0.169 - 0.031) · 420) = 345.07, A_t = 12000/57.96 = 207.04 → minimum 219.7
struct PrzypadekPNB {
  const char* nazwa;
  std::array<double, 4> momenty;  // dX, dY, gX, gY
  std::array<double, 4> pola;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekPNB& p, std::ostream* os) { *os << p.nazwa; }

class PrzekrojPNB : public ::testing::TestWithParam<PrzypadekPNB> {};

TEST_P(PrzekrojPNB, ProstokatnyBlokNaprezen) {
  const PrzypadekPNB& p = GetParam();
  const TZbrojenieObszaru z = ZestawB25();
  TDanePrzekroju dane;
  dane.G = {0.2, 0.2, 0, 0, 0, 0};
  dane.Xi = {0.53, 0.53, 0.53, 0.53};
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) {
    R.Momenty[k] = p.momenty[k];
    R.Srednice[k] = 12;
    R.Otuliny[k] = 25;
  }
  std::array<double, 4> d{};
  EXPECT_EQ(ZbrojPunktPNB(Stan(), z, dane, R, d), PunktBezBledu);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(d[k], 0.169, 1e-12);
    EXPECT_NEAR(R.Pola[k], p.pola[k], 0.01) << "layer " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzekrojPNB,
    ::testing::Values(PrzypadekPNB{"DolneX", {30, 0, 0, 0}, {440.76, 0, 0, 0}},
                      PrzypadekPNB{"DolneY", {0, 30, 0, 0}, {0, 440.76, 0, 0}},
                      PrzypadekPNB{"GorneXUjemnyMoment", {0, 0, -30, 0}, {0, 0, 440.76, 0}},
                      PrzypadekPNB{"MinimumDecyduje", {9, 0, 0, -9}, {219.7, 0, 0, 219.7}},
                      PrzypadekPNB{"PonizejMomentuRysujacego", {7, 0, -7, 7}, {0, 0, 0, 0}},
                      PrzypadekPNB{"PrzekroczoneKsiLim", {170, 0, 0, 0}, {-1, 0, 0, 0}},
                      PrzypadekPNB{"PrzekroczonaNosnosc", {200, 0, 0, -200}, {-1, 0, 0, -1}},
                      PrzypadekPNB{"ObieStronyRozciagane", {20, 0, -12, 0}, {345.07, 0, 219.7, 0}},
                      PrzypadekPNB{"RowneMomentyObuStron", {20, 0, -20, 0}, {345.07, 0, 345.07, 0}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(PrzekrojPlyty, PoleNajwiekszePrzebieguIPrzeciazenieZostaje) {
  const TZbrojenieObszaru z = ZestawB25();
  TDanePrzekroju dane;
  dane.G = {0.2, 0.2, 0, 0, 0, 0};
  dane.Xi = {0.53, 0.53, 0.53, 0.53};
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  std::array<double, 4> d{};
  // A larger set raises the area, a smaller one keeps it.
  R.Momenty[0] = 30;
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  R.Momenty[0] = 9;
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  EXPECT_NEAR(R.Pola[0], 440.76, 0.01);
  // An overload stays for the run although later sets need less.
  R.Momenty[0] = 200;
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  R.Momenty[0] = 30;
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  EXPECT_EQ(R.Pola[0], -1);
  // Provided bars below the required area are dropped (not for experts).
  R.Pola[1] = 0;
  R.Zadane[1] = 300;
  R.Momenty[0] = 0;
  R.Momenty[1] = 30;
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  EXPECT_EQ(R.Zadane[1], 0);
}

TEST(PrzekrojPlyty, OtulinaWiekszaOdPolowyGrubosciToBladGeometrii) {
  TZbrojenieObszaru z = ZestawB25();
  TDanePrzekroju dane;
  dane.G = {0.1, 0.1, 0, 0, 0, 0};
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Otuliny[2] = 50;  // 6 + 50 mm above half of 100 mm
  R.Momenty[0] = 10;
  R.Pola[0] = 123;
  std::array<double, 4> d{};
  EXPECT_EQ(ZbrojPunktPNB(Stan(), z, dane, R, d), PunktZlaGeometria);
  EXPECT_EQ(R.Pola[0], 123) << "the record keeps its areas";
}

// EN: C25/30 (fck 25, fcd = 25/1.4 = 17.857, fctm = 2.565, fctd = 0.7 ·
// 2.565/1.4 = 1.2825, Mcr = 1.2825 · 1000 · 0.04/6 = 8.55), fyd 435, d = 0.169.
//   M = 30: μ = 30/(0.169² · 17857) = 0.05882, ξ = 0.06066, A = 30000/(0.169 · 435 · 0.96967) = 420.84
//   M = 300: μ = 0.588 → 0.5, ξ = 1 > ξlim 0.50 → overloaded (-1 stored)
// The EN set of these cases: C25/30 with the values above, fyd 435, and
// the section of 0.2 m with ξlim 0.50 in every layer.
TZbrojenieObszaru ZestawENPrzekroju(TDanePrzekroju& dane) {
  TZbrojenieObszaru z = ZestawB25();
  z.Fck = 25;
  z.Fcd = 25 / 1.4;
  z.Fctm = 0.3 * std::pow(25.0, 2.0 / 3.0);
  z.Fctd = 0.7 * z.Fctm / 1.4;
  for (int k = 0; k < 4; ++k) z.Fyd[k] = 435;
  dane.G = {0.2, 0.2, 0, 0, 0, 0};
  dane.Xi = {0.5, 0.5, 0.5, 0.5};
  return z;
}

TEST(PrzekrojPlyty, NormaENBlokNaprezenIPrzeciazenie) {
  TDanePrzekroju dane;
  TZbrojenieObszaru z = ZestawENPrzekroju(dane);
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  R.Momenty[0] = 30;
  R.Momenty[1] = 8;  // below Mcr
  R.Momenty[3] = -300;
  std::array<double, 4> d{};
  EXPECT_EQ(ZbrojPunktEN(Stan(), z, dane, R, d), PunktBezBledu);
  EXPECT_NEAR(R.Pola[0], 420.84, 0.01);
  EXPECT_EQ(R.Pola[1], 0);
  EXPECT_EQ(R.Pola[3], -1);
}

// EN with the minimum waived ("BezMinimum"): each layer keeps its bending
// design. M = 30 kNm/m takes 420.84 mm²/m as above (the PN-B rule's
// concrete taken from fctd = 1.2825 MPa, fck' = 1.25·(8.5714·1.2825)^1.5 =
// 45.6 MPa, stronger than C25/30, would give 417.3); M = 200 is overloaded:
// μ = 200/(0.169²·17857) = 0.392, ξ = 0.535 > ξlim 0.50 (the weaker-
// concrete rule would hide it with 3296 mm²/m). M = 9 keeps its 123.53
// (μ = 0.01765, ξ = 0.01781), below the 225.4 of 9.2.1.1 the waiver drops.
TEST(PrzekrojPlyty, NormaENBezMinimumZostajeZginanie) {
  TDanePrzekroju dane;
  TZbrojenieObszaru z = ZestawENPrzekroju(dane);
  z.BezMinimum = 1;
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  TZbrojeniePlyty P = R;
  R.Momenty[0] = 30;
  R.Momenty[1] = 9;
  std::array<double, 4> d{};
  EXPECT_EQ(ZbrojPunktEN(Stan(), z, dane, R, d), PunktBezBledu);
  EXPECT_NEAR(R.Pola[0], 420.84, 0.01);
  EXPECT_NEAR(R.Pola[1], 123.53, 0.01);
  P.Momenty[2] = -200;
  EXPECT_EQ(ZbrojPunktEN(Stan(), z, dane, P, d), PunktBezBledu);
  EXPECT_EQ(P.Pola[2], -1);
}

// EN shrinkage minimum of direction X, C25/30 (fctm = fct,eff = 2.565), fyk
// 500, 12 mm bars for 0.3 mm (σs,lim = 280 MPa), h = 0.2 m, no moment, the
// in-plane restraint stress σsX = −fctm (tension) and no gravity stress:
//   7.3.2 (7.2)  k = 1.0 (h ≤ 0.3 m), k1 = 2h*/(3h) = 2/3 in tension,
//                kc = 0.4·(1 + 2.565/(2/3·2.565)) = 1.0 (the section wholly in tension);
//   7.3.2 (7.1)  As,min = kc·k·fct,eff·Act/σs with Act = b·h = 0.2 m²/m in
//                all, half to each face: 0.5·2.565·0.2·10⁶/280 = 916.06 mm²/m;
//   9.2.1.1      0.26·fctm/fyk·d = 1.3338 ‰·0.169 m = 225.4 mm²/m, smaller.
// Y has no restraint check and needs nothing.
TEST(PrzekrojPlyty, NormaENMinimumSkurczowe) {
  TDanePrzekroju dane;
  TZbrojenieObszaru z = ZestawENPrzekroju(dane);
  z.FctEff = static_cast<float>(z.Fctm);
  z.SkurczX = 1;
  z.RysaGraniczna = 3;
  dane.SigmaSX = -z.Fctm;
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  std::array<double, 4> d{};
  EXPECT_EQ(ZbrojPunktEN(Stan(), z, dane, R, d), PunktBezBledu);
  const double As = 0.5 * 1.0 * 1.0 * z.FctEff * 0.2 * 1e6 / 280;
  EXPECT_NEAR(As, 916.06, 0.01);
  EXPECT_NEAR(R.Pola[0], As, 0.01);
  EXPECT_NEAR(R.Pola[2], As, 0.01);
  EXPECT_EQ(R.Pola[1], 0);
  EXPECT_EQ(R.Pola[3], 0);
}

// A beam strip with e = 0.05 m moves every effective depth by e.
TEST(PrzekrojPlyty, PasBelkiPrzesuwaWysokosciUzyteczne) {
  const TZbrojenieObszaru z = ZestawB25();
  TDanePrzekroju dane;
  dane.G = {0.2, 0.2, 0.05, 0.05, 0, 0};
  TZbrojeniePlyty R{};
  for (int k = 0; k < 4; ++k) R.Srednice[k] = 12, R.Otuliny[k] = 25;
  std::array<double, 4> d{};
  ZbrojPunktPNB(Stan(), z, dane, R, d);
  EXPECT_NEAR(d[0], 0.219, 1e-12);
  EXPECT_NEAR(d[1], 0.219, 1e-12);
  EXPECT_NEAR(d[2], 0.119, 1e-12);
  EXPECT_NEAR(d[3], 0.119, 1e-12);
}

// ---------------------------------------------------------------------------
// Twisting-moment methods

struct PrzypadekMetody {
  const char* nazwa;
  int metoda;
  double Mx, My, Mxy;
  MomentyWarstw oczekiwane;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekMetody& p, std::ostream* os) { *os << p.nazwa; }

class MetodyMomentow : public ::testing::TestWithParam<PrzypadekMetody> {};

TEST_P(MetodyMomentow, MomentyWarstw) {
  const PrzypadekMetody& p = GetParam();
  const MomentyWarstw m = MomentyProjektowe(static_cast<std::uint8_t>(p.metoda), 1000, false, p.Mx, p.My, p.Mxy);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(m[k], p.oczekiwane[k], 1e-9) << "layer " << k + 1;
}

// ENV (Wood-Armer): with mx ≥ my and my ≥ -|t| the bottom takes mx + |t|,
// my + |t|; the top takes mx - |t|, my - |t| when |t| ≥ mx, else only my -
// t²/|mx|. The vector method spreads the principal moments m1, m2 at their
// angle θ on the bars (sin² and cos² of θ).
INSTANTIATE_TEST_SUITE_P(
    Przypadki, MetodyMomentow,
    ::testing::Values(
        // Mx = 20, Mxy = 5: dX = 20 + 5, dY = 0 + 5, gY = 0 - 25/20, gX none.
        PrzypadekMetody{"ENVZginanieISkrecanie", 1, 20, 0, 5, {25, 5, 0, -1.25}},
        // Mx = 10, My = -8, Mxy = 5: dX = 10 + 25/8, gY = -8 - 25/10.
        PrzypadekMetody{"ENVMomentyRoznychZnakow", 1, 10, -8, 5, {13.125, 0, 0, -10.5}},
        // Pure twist 10: every layer takes 10.
        PrzypadekMetody{"ENVCzysteSkrecanie", 1, 0, 0, 10, {10, 10, -10, -10}},
        // Pure twist by vectors: m1 = 10, m2 = -10 at 45°: each bar gets half.
        PrzypadekMetody{"WektorowoCzysteSkrecanie", 0, 0, 0, 10, {5, 5, -5, -5}},
        PrzypadekMetody{"WektorowoZginanieX", 0, 10, 0, 0, {10, 0, 0, 0}},
        PrzypadekMetody{"WektorowoUjemnyMomentY", 0, 0, -12, 0, {0, 0, 0, -12}},
        // Modified ENV: a principal direction 95.7° from X (within 15° of a
        // bar axis) drops the twist; at 45° it counts in full.
        PrzypadekMetody{"ENVModBliskoOsiPreta", 2, 10, 0, 1, {10, 0, 0, 0}},
        PrzypadekMetody{"ENVModPodKatem45", 2, 0, 0, 10, {10, 10, -10, -10}},
        // Modified ENV with Mxy = 0 in a set of the envelope: the vector rule.
        PrzypadekMetody{"ENVModBezSkrecania", 2, 10, -4, 0, {10, 0, 0, -4}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

TEST(MetodyMomentowPlyty, ObrotO45StopniWszystkieMetodyTakSamo) {
  // Mx = My = 0, Mxy = 10 turned into bars at 45°: Mx' = -10, My' = 10,
  // Mxy' = 0, so m_dY = 10 and m_gX = -10 by every method.
  for (int metoda : {0, 1, 2}) {
    double Mx = 0, My = 0, Mxy = 10;
    ObrocMomenty(-45 * M_PI / 180, Mx, My, Mxy);
    const MomentyWarstw m = MomentyProjektowe(static_cast<std::uint8_t>(metoda), 1000, false, Mx, My, Mxy);
    EXPECT_NEAR(m[0], 0, 1e-9) << metoda;
    EXPECT_NEAR(m[1], 10, 1e-9) << metoda;
    EXPECT_NEAR(m[2], -10, 1e-9) << metoda;
    EXPECT_NEAR(m[3], 0, 1e-9) << metoda;
  }
}

TEST(MetodyMomentowPlyty, KatKierunkuGlownegoWPrzedziale) {
  // θ = φ/2 with φ the polar angle of (p - q, 2t) taken in [-π/2, 3π/2).
  struct K {
    double p, q, t, theta;
  };
  for (const K& k : {K{1, 0, 0, 0}, K{0, 1, 0, M_PI / 2}, K{0, 0, 1, M_PI / 4}, K{0, 0, -1, -M_PI / 4},
                     K{-1, 0, -1, (M_PI + std::atan(2.0)) / 2}}) {
    double s1 = 0, s2 = 0, th = 0;
    NaprezeniaGlowne(k.p, k.q, k.t, s1, s2, th);
    EXPECT_NEAR(th, k.theta, 1e-12) << k.p << " " << k.q << " " << k.t;
    EXPECT_GE(s1, s2);
    EXPECT_NEAR(s1 + s2, k.p + k.q, 1e-12);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
