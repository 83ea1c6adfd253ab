// The formulas of the European steel code's member checks (PN-EN 1993-1-1
// with the Polish National Annex, and PN-EN 1993-1-5 for slender walls)
// against the code's tables, published values and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "results/design/stal/stal_en.h"

namespace qd6::wyniki::testy {
namespace {

// χ of the five curves (6.49 with α of Table 6.1) against the published
// values of the reduction factor at λ̄ = 0.5, 1.0 and 2.0; up to λ̄ = 0.2
// the member keeps its section's resistance.
TEST(StalEN, WspolczynnikRedukcjiKrzywych) {
  const KrzywaEN krzywe[5] = {KrzywaEN::a0, KrzywaEN::a, KrzywaEN::b, KrzywaEN::c, KrzywaEN::d};
  const double alfy[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
  const double opublikowane[3][5] = {{0.9513, 0.9243, 0.8842, 0.8430, 0.7793},
                                     {0.7253, 0.6656, 0.5970, 0.5399, 0.4671},
                                     {0.2323, 0.2229, 0.2095, 0.1962, 0.1766}};
  const double lambdy[3] = {0.5, 1.0, 2.0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(ImperfekcjaEN(krzywe[k]), alfy[k]);
    EXPECT_DOUBLE_EQ(WspolczynnikRedukcjiEN(0.2, alfy[k]), 1.0);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(WspolczynnikRedukcjiEN(lambdy[i], alfy[k]), opublikowane[i][k], 5e-5) << k << " λ=" << lambdy[i];
  }
}

// The curves of Table 6.2 (flexural) and Table 6.4 (lateral-torsional) by
// the section's kind and proportions.
TEST(StalEN, KrzyweWedlugTablic) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t kind;
    double h, b, tf;
    bool zimny, s460;
    KrzywaEN y, z, lt;
  };
  using K = KrzywaEN;
  const Przypadek przypadki[] = {
      {"IPE 300 (h/b 2.0)", 1, 300, 150, 10.7, false, false, K::a, K::b, K::a},
      {"IPE 500 (h/b 2.5)", 1, 500, 200, 16, false, false, K::a, K::b, K::b},
      {"IPE 300 S460", 1, 300, 150, 10.7, false, true, K::a0, K::a0, K::a},
      {"HEB 200 (h/b 1.0)", 1, 200, 200, 15, false, false, K::b, K::c, K::a},
      {"HD tf 110", 1, 400, 400, 110, false, false, K::d, K::d, K::a},
      {"rolled h/b 1.5, tf 50", 1, 600, 400, 50, false, false, K::b, K::c, K::a},
      {"welded I tf 20", 15, 800, 300, 20, false, false, K::b, K::c, K::d},
      {"welded I tf 50, h/b 2", 15, 800, 400, 50, false, false, K::c, K::d, K::c},
      {"RHS hot finished", 83, 100, 50, 4, false, false, K::a, K::a, K::d},
      {"RHS cold formed", 83, 100, 50, 4, true, false, K::c, K::c, K::d},
      {"channel", 21, 200, 75, 11.5, false, false, K::c, K::c, K::d},
      {"angle", 41, 100, 100, 10, false, false, K::b, K::b, K::d},
      {"box of plates", 86, 400, 300, 20, false, false, K::b, K::b, K::d},
  };
  for (const Przypadek& p : przypadki) {
    const TKrzyweEN k = KrzyweWyboczeniaEN(p.kind, p.h, p.b, p.tf, p.zimny, p.s460);
    EXPECT_EQ(k.y, p.y) << p.nazwa;
    EXPECT_EQ(k.z, p.z) << p.nazwa;
    EXPECT_EQ(KrzywaZwichrzeniaEN(p.kind, p.h, p.b), p.lt) << p.nazwa;
  }
}

// The elastic critical moment of the IPE 300 beam of 6 m between fork
// supports under a uniform load (C1 = 1.127, C2 = 0.454), E = 210000,
// G = 81000 MPa, Iz = 603.8 cm⁴, It = 20.12 cm⁴, Iw = 125900 cm⁶:
//   π²E Iz/L² = π² · 210e6 · 603.8e-8/36 = 347.62 kN,
//   Iw/Iz = 125900e-12/603.8e-8 = 0.020851 m²,
//   L²G It/(π²E Iz) = 36 · 81e6 · 20.12e-8/12514.5 = 0.046882 m²;
//   the load at the shear centre (zg = 0):
//   Mcr = 1.127 · 347.62 · √0.067733 = 1.127 · 347.62 · 0.26026 = 101.96 kNm;
//   on the top flange (zg = +150 mm, towards the shear centre):
//   C2 zg = 0.0681 m, √(0.067733 + 0.0681²) − 0.0681 = 0.20092,
//   Mcr = 1.127 · 347.62 · 0.20092 = 78.71 kNm;
//   under the bottom flange (zg = −150 mm): 0.33706 · 391.77 = 132.07 kNm.
// 6.3.2.2 with My,Rk = Wpl fy = 628.4 · 0.235 = 147.67 kNm, curve a (rolled,
// h/b = 2 ≤ 2, αLT = 0.21), γM1 = 1.0, and the beam's 12 kN/m, MEd = 54 kNm:
//   shear centre: λ̄LT = √(147.67/101.96) = 1.2035,
//   ΦLT = 0.5 (1 + 0.21 · 1.0035 + 1.2035²) = 1.3295,
//   χLT = 1/(1.3295 + √(1.3295² − 1.2035²)) = 0.5278,
//   Mb,Rd = 0.5278 · 147.67 = 77.94 kNm, 54/77.94 = 0.69;
//   top flange: λ̄LT = √(147.67/78.71) = 1.3697, ΦLT = 1.5609,
//   χLT = 0.4330, Mb,Rd = 63.95 kNm, 54/63.95 = 0.84.
TEST(StalEN, MomentKrytycznyISrodekScinaniaIPasGorny) {
  const std::vector<double> x{0, 1, 2, 3, 4, 5, 6};
  const std::vector<double> M{0, 30, 48, 54, 48, 30, 0};  // 12 kN/m: 6x(6 − x)
  const TWspolczynnikiMomentuEN c = WspolczynnikiC1C2EN(x, M);
  EXPECT_DOUBLE_EQ(c.C1, 1.127);
  EXPECT_DOUBLE_EQ(c.C2, 0.454);
  const double MRk = 628.4 * 0.235;
  const double alfa = ImperfekcjaEN(KrzywaZwichrzeniaEN(1, 300, 150));
  struct Przypadek {
    const char* nazwa;
    double zg, Mcr, chi, Mb;
  };
  for (const Przypadek& p : {Przypadek{"środek ścinania", 0, 101.961, 0.52781, 77.944},
                             Przypadek{"pas górny", 150, 78.714, 0.43303, 63.947},
                             Przypadek{"pas dolny", -150, 132.073, 0.62545, 92.363}}) {
    const double Mcr = MomentKrytycznyEN(c.C1, c.C2, p.zg, 6, 603.8, 20.12, 125900);
    EXPECT_NEAR(Mcr, p.Mcr, 1e-3) << p.nazwa;
    const double chi = WspolczynnikRedukcjiEN(std::sqrt(MRk / Mcr), alfa);
    EXPECT_NEAR(chi, p.chi, 1e-5) << p.nazwa;
    EXPECT_NEAR(chi * MRk, p.Mb, 1e-3) << p.nazwa;
  }
  EXPECT_NEAR(54 / (0.52781 * MRk), 0.69, 5e-3);
  EXPECT_NEAR(54 / (0.43303 * MRk), 0.84, 5e-3);
}

// C1, C2 and Cm of the diagrams (stations at the quarter points or closer):
//   linear, ψ = 1: C1 = 1.88 − 1.40 + 0.52 = 1.00, Cm = 0.6 + 0.4 = 1.0;
//   ψ = 0.5: C1 = 1.88 − 0.70 + 0.13 = 1.31, Cm = 0.8;
//   ψ = −1: C1 = 1.88 + 1.40 + 0.52 = 3.80 → 2.70, Cm = 0.2 → 0.4;
//   uniform load, simply supported: C1 = 1.127, C2 = 0.454; Cm: αh = 0,
//   0.95 + 0.05 αh = 0.95;
//   point load at mid-span: C1 = 1.348, C2 = 0.630; Cm = 0.90 + 0.10 αh = 0.90;
//   uniform load with both ends fixed (qL²/12 = 36 kNm, mid-span 18):
//   Cm: Mh = −36, Ms = 18, αs = −0.5, ψ = 1: 0.1 − 0.8 αs = 0.5;
//   C1 by the quarter points (Ma = Mc = 4.5, Mb = 18, Mmax = 36):
//   4 · 36/√(36² + 4 · 4.5² + 7 · 18² + 4 · 4.5²) = 144/√3726 = 2.359;
//   a point load at mid-span with both ends fixed (∓PL/8): αs = −1,
//   ψ = 1, concentrated: −0.8 αs = 0.8.
TEST(StalEN, WspolczynnikiWykresuMomentow) {
  struct Przypadek {
    const char* nazwa;
    std::vector<double> x, M;
    double C1, C2, Cm;
  };
  const std::vector<double> cw{0, 1.5, 3, 4.5, 6};
  const Przypadek przypadki[] = {
      {"stały", {0, 3, 6}, {20, 20, 20}, 1.00, 0, 1.0},
      {"psi 0.5", {0, 2, 4}, {20, 15, 10}, 1.31, 0, 0.8},
      {"psi -1", {0, 2, 4}, {20, 0, -20}, 2.70, 0, 0.4},
      {"równomierne", {0, 1, 2, 3, 4, 5, 6}, {0, 30, 48, 54, 48, 30, 0}, 1.127, 0.454, 0.95},
      {"skupione", {0, 1, 2, 3, 4, 5, 6}, {0, 20, 40, 60, 40, 20, 0}, 1.348, 0.630, 0.90},
      {"równomierne utwierdzone", cw, {-36, 4.5, 18, 4.5, -36}, 144 / std::sqrt(3726.0), 0.454, 0.5},
      {"skupione utwierdzone", cw, {-15, 0, 15, 0, -15}, 4 / std::sqrt(1 + 7.0), 0.630, 0.8},
  };
  for (const Przypadek& p : przypadki) {
    const TWspolczynnikiMomentuEN c = WspolczynnikiC1C2EN(p.x, p.M);
    EXPECT_NEAR(c.C1, p.C1, 1e-9) << p.nazwa;
    EXPECT_NEAR(c.C2, p.C2, 1e-9) << p.nazwa;
    EXPECT_NEAR(WspolczynnikCmEN(p.x, p.M), p.Cm, 1e-9) << p.nazwa;
  }
}

// The interaction factors of Annex B for NEd = 300 kN, NRk/γM1 = 1000 kN,
// χy = 0.8, χz = 0.6, λ̄y = 0.7, λ̄z = 1.1, Cmy = 0.9, Cmz = 0.8, CmLT = 0.6
// (ny = 300/800 = 0.375, nz = 300/600 = 0.5):
//   Table B.1, classes 1 and 2, an I-section:
//   kyy = 0.9 (1 + 0.5 · 0.375) = 1.06875 (≤ 0.9 · 1.3 = 1.17);
//   kzz = 0.8 (1 + 1.6 · 0.5) = 1.44 → 0.8 (1 + 1.4 · 0.5) = 1.36;
//   kyz = 0.6 kzz = 0.816, kzy = 0.6 kyy = 0.64125;
//   a hollow section: kzz = 0.8 (1 + 0.9 · 0.5) = 1.16 → 0.8 · 1.4 = 1.12;
//   classes 3 and 4: kyy = 0.9 (1 + 0.6 · 0.7 · 0.375) = 1.04175,
//   kzz = 0.8 (1 + 0.6 · 1.1 · 0.5) = 1.064 → 0.8 · 1.3 = 1.04, kyz = kzz,
//   kzy = 0.8 kyy = 0.8334;
//   Table B.2 (susceptible to torsion): classes 1 and 2,
//   kzy = 1 − 0.1 · 1.1 · 0.5/0.35 = 0.8429 → at least 1 − 0.1 · 0.5/0.35
//   = 0.8571; with λ̄z = 0.3: 0.6 + 0.3 = 0.9 (≤ 0.9571); classes 3 and 4:
//   1 − 0.05 · 1.1 · 0.5/0.35 = 0.9214 → at least 0.9286.
TEST(StalEN, WspolczynnikiInterakcjiZalacznikaB) {
  TDaneInterakcjiEN d;
  d.NEd = 300;
  d.NRkM1 = 1000;
  d.chiY = 0.8;
  d.chiZ = 0.6;
  d.lambdaY = 0.7;
  d.lambdaZ = 1.1;
  d.Cmy = 0.9;
  d.Cmz = 0.8;
  d.CmLT = 0.6;
  TWspolczynnikiInterakcjiEN k = WspolczynnikiInterakcjiEN(d);
  EXPECT_NEAR(k.kyy, 1.06875, 1e-12);
  EXPECT_NEAR(k.kzz, 1.36, 1e-12);
  EXPECT_NEAR(k.kyz, 0.816, 1e-12);
  EXPECT_NEAR(k.kzy, 0.64125, 1e-12);
  d.zamkniety = true;
  EXPECT_NEAR(WspolczynnikiInterakcjiEN(d).kzz, 1.12, 1e-12);
  d.zamkniety = false;
  d.plastyczny = false;
  k = WspolczynnikiInterakcjiEN(d);
  EXPECT_NEAR(k.kyy, 1.04175, 1e-12);
  EXPECT_NEAR(k.kzz, 1.04, 1e-12);
  EXPECT_NEAR(k.kyz, 1.04, 1e-12);
  EXPECT_NEAR(k.kzy, 0.8334, 1e-12);
  d.skretny = true;
  EXPECT_NEAR(WspolczynnikiInterakcjiEN(d).kzy, 1 - 0.05 * 0.5 / 0.35, 1e-12);
  d.plastyczny = true;
  EXPECT_NEAR(WspolczynnikiInterakcjiEN(d).kzy, 1 - 0.1 * 0.5 / 0.35, 1e-12);
  d.lambdaZ = 0.3;
  EXPECT_NEAR(WspolczynnikiInterakcjiEN(d).kzy, 0.9, 1e-12);
}

// Local buckling of walls (PN-EN 1993-1-5 4.4) and of webs in shear (5.2):
//   an internal wall in compression (ψ = 1, kσ = 4) of b/t = 60 in S235:
//   λ̄p = 60/(28.4 · 2) = 1.0563, ρ = (1.0563 − 0.22)/1.0563² = 0.7495;
//   an outstand (ψ = 1, kσ = 0.43) of b/t = 20: λ̄p = 20/(28.4 · 0.6557)
//   = 1.0739, ρ = (1.0739 − 0.188)/1.0739² = 0.7682;
//   a web 980 × 6 with stiffeners at the supports only, S235, η = 1.2:
//   λ̄w = 980/(86.4 · 6) = 1.8904, χw = 0.83/1.8904 = 0.4391; with
//   stiffeners 980 mm apart (a/hw = 1): kτ = 5.34 + 4 = 9.34,
//   λ̄w = 980/(37.4 · 6 · √9.34) = 1.4290, χw = 0.5808.
TEST(StalEN, NiestatecznoscMiejscowaScianekISrodnikow) {
  double lp = 0;
  EXPECT_NEAR(RedukcjaSciankiEN(60, 1, 1, false, lp), (60 / 56.8 - 0.22) / std::pow(60 / 56.8, 2), 1e-12);
  EXPECT_NEAR(lp, 1.05634, 1e-5);
  EXPECT_NEAR(RedukcjaSciankiEN(20, 1, 1, true, lp), 0.76816, 1e-5);
  EXPECT_DOUBLE_EQ(RedukcjaSciankiEN(18, 1, 1, false, lp), 1.0);
  double lw = 0, kt = 0;
  EXPECT_NEAR(ScinanieSrodnikaEN(980, 6, 0, 1, 1.2, lw, kt), 0.83 / (980 / 518.4), 1e-12);
  EXPECT_NEAR(lw, 1.89043, 1e-5);
  EXPECT_NEAR(ScinanieSrodnikaEN(980, 6, 980, 1, 1.2, lw, kt), 0.58083, 1e-5);
  EXPECT_DOUBLE_EQ(kt, 9.34);
  // 6.2.8: ρ = (2V/Vpl − 1)² above half of Vpl.
  EXPECT_DOUBLE_EQ(RedukcjaScinaniaEN(50, 100), 0.0);
  EXPECT_NEAR(RedukcjaScinaniaEN(75, 100), 0.25, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
