// The eleven formulas of libStrakon.so, called through the loader exactly as
// Varnel6 calls them, against hand calculations written out below.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "results/design/zelbet/strakon_biblioteka.h"

namespace qd6::zelbet {
namespace {

constexpr double PiStrakon = std::numbers::pi;
double Pole(double n, double fi) { return n * PiStrakon * fi * fi / 4.0; }

class StrakonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string komunikat;
    if (!Strakon().Kompletne()) {
      ASSERT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat;
    }
  }
  const TFunkcjeStrakon& f = Strakon();
};

TEST(StrakonLadowanie, LoadsByNameFromTheProgramFolderAndBindsAllEleven) {
  std::string komunikat;
  ASSERT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat;
  const TFunkcjeStrakon& f = Strakon();
  EXPECT_TRUE(f.Kompletne());
  EXPECT_NE(f.NosnoscMrd, nullptr);
  EXPECT_NE(f.ReakcjaQ, nullptr);
  EXPECT_NE(f.MomentQ, nullptr);
  EXPECT_TRUE(komunikat.empty());
}

TEST(StrakonLadowanie, MissingLibraryAndMissingFunctionAreReported) {
  std::string komunikat;
  EXPECT_FALSE(ZaladujStrakon(komunikat, std::string(QD6_TEST_WORK_DIR) + "/brak_takiego_folderu"));
  EXPECT_EQ(komunikat, "Brak biblioteki libStrakon.so");
  EXPECT_EQ(Strakon().RozmiescPrety, nullptr);

  // A libStrakon.so that has only RozmiescPrety: the second function is missing.
  EXPECT_FALSE(ZaladujStrakon(komunikat, QD6_STRAKON_NIEPELNY_DIR));
  EXPECT_EQ(komunikat, "Brak funkcji MomentBezwladnosciI w bibliotece libStrakon.so");
  EXPECT_FALSE(Strakon().Kompletne());
  EXPECT_EQ(Strakon().RozmiescPrety, nullptr);

  // The real library loads again afterwards.
  EXPECT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat;
}

struct TUklad {
  double bw, bf, hf, fi, c, As;
  bool multi;
  int n, r1, r2, r3;
  double y;
};

TEST_F(StrakonTest, RozmiescPretyLaysOutLayers) {
  const TUklad przypadki[] = {
      // bar area φ16 = 2.0106e-4; As = 1e-3 is 4.97 bars -> 5. Spacing max(16, 20) mm = 0.02.
      // Width 0.30: 2·0.03 + 0.016k + 0.02(k-1) <= 0.30 -> k <= 7.2 -> 7 per layer; y = 0.03 + 0.008.
      {0.30, 0.30, 0.0, 0.016, 0.03, 1e-3, true, 5, 5, 0, 0, 0.038},
      // φ20, 5.5 bar areas -> 6 bars; width 0.21: 0.06 + 0.04k - 0.02 <= 0.21 -> 4 per layer.
      // y = [4·0.04 + 2·(0.04 + 0.02 + 0.02)] / 6 = 0.32/6.
      {0.21, 0.21, 0.0, 0.020, 0.03, Pole(5.5, 0.020), true, 6, 4, 2, 0, 0.32 / 6},
      // one layer without the fit check
      {0.21, 0.21, 0.0, 0.020, 0.03, Pole(5.5, 0.020), false, 6, 6, 0, 0, 0.04},
      // 13 bars do not fit in 3 layers of 4: y = -1, the layers keep the capacities
      {0.21, 0.21, 0.0, 0.020, 0.03, Pole(12.5, 0.020), true, 13, 4, 4, 4, -1.0},
      // ... and one layer is never -1
      {0.21, 0.21, 0.0, 0.020, 0.03, Pole(12.5, 0.020), false, 13, 13, 0, 0, 0.04},
      // T flange 0.61 x 0.10 over a web 0.22: flange holds 14 per layer, one layer in its thickness
      // (0.06 + 0.02 = 0.08 <= 0.10 < 0.14), web 4; 16 bars -> (14, 2);
      // y = (14·0.04 + 2·0.08)/16 = 0.045
      {0.22, 0.61, 0.10, 0.020, 0.03, Pole(15.5, 0.020), true, 16, 14, 2, 0, 0.045},
      // flange 0.15 thick holds two layers: capacities (14, 14, 4); 30 bars -> (14, 14, 2);
      // y = (14·0.04 + 14·0.08 + 2·0.12)/30 = 1.92/30
      {0.22, 0.61, 0.15, 0.020, 0.03, Pole(29.5, 0.020), true, 30, 14, 14, 2, 1.92 / 30},
      // φ25 bars space at one diameter: 0.06 + 0.025k + 0.025(k-1) <= 0.30 -> k <= 5.3 -> 5;
      // 7 bars -> (5, 2); y = [5·0.0425 + 2·(0.0425 + 0.05)]/7 = 0.3975/7
      {0.30, 0.30, 0.0, 0.025, 0.03, Pole(6.5, 0.025), true, 7, 5, 2, 0, 0.3975 / 7},
      // 2.0001 bar areas give 3 bars, a little below 2 give 2
      {0.30, 0.30, 0.0, 0.016, 0.03, Pole(2.0001, 0.016), true, 3, 3, 0, 0, 0.038},
      {0.30, 0.30, 0.0, 0.016, 0.03, Pole(1.9999, 0.016), true, 2, 2, 0, 0, 0.038},
  };
  for (const TUklad& p : przypadki) {
    std::int32_t n = -5, r1 = -5, r2 = -5, r3 = -5;
    double y = -5;
    f.RozmiescPrety(p.bw, p.bf, p.hf, p.fi, p.c, p.As, p.multi, &n, &r1, &r2, &r3, &y);
    SCOPED_TRACE(testing::Message() << "bw=" << p.bw << " hf=" << p.hf << " n=" << p.n << " multi=" << p.multi);
    EXPECT_EQ(n, p.n);
    EXPECT_EQ(r1, p.r1);
    EXPECT_EQ(r2, p.r2);
    EXPECT_EQ(r3, p.r3);
    EXPECT_NEAR(y, p.y, 1e-12);
  }
}

// Input outside the formulas' domain gets the documented failure value: a
// bar count that is not a number or beyond any layout is the failed
// arrangement (no bars, y = -1, with Multi or without), and the depth of
// the compression zone is clamped as the formula states, also for a
// negative height (above h gives h, then below 0 gives 0).
TEST_F(StrakonTest, OutOfDomainInputGivesTheFailureValue) {
  for (bool multi : {true, false})
    for (double As : {1e300, std::nan(""), HUGE_VAL, 1.0}) {
      const double fi = As == 1.0 ? 0.0 : 0.02;  // a zero diameter: an infinite count
      SCOPED_TRACE(testing::Message() << "As=" << As << " fi=" << fi << " multi=" << multi);
      std::int32_t n = -5, r1 = -5, r2 = -5, r3 = -5;
      double y = 0;
      f.RozmiescPrety(0.3, 0.3, 0.0, fi, 0.03, As, multi, &n, &r1, &r2, &r3, &y);
      EXPECT_EQ(n, 0);
      EXPECT_EQ(r1, 0);
      EXPECT_EQ(r2, 0);
      EXPECT_EQ(r3, 0);
      EXPECT_EQ(y, -1.0);
    }
  const double A = Pole(3, 0.02);
  EXPECT_EQ(f.XeffPrzySciskaniu(0.3, -0.5, 0.05, 0.05, A, A, 0.5333, 350000, 13300, 1.0, 500), 0.0);
  // A height, cover, limit depth or force that is no finite number has no
  // depth within [0, h]: the answer is not a number either. (The clamp alone
  // let h = NaN through: x = N / (α·fcd·b) = 500 / 3990 = 0.1253 came back
  // as a depth.)
  const double nan = std::nan("");
  struct {
    const char* pole;
    double b, h, a1, ksi, N;
  } const niepoprawne[] = {{"h", 0.3, nan, 0.05, 0.5333, 500},        {"h", 0.3, HUGE_VAL, 0.05, 0.5333, 500},
                           {"a1", 0.3, 0.5, nan, 0.5333, 500},        {"ksiLim", 0.3, 0.5, 0.05, nan, 500},
                           {"N", 0.3, 0.5, 0.05, 0.5333, nan},        {"b", -HUGE_VAL, 0.5, 0.05, 0.5333, 500}};
  for (const auto& p : niepoprawne) {
    SCOPED_TRACE(p.pole);
    EXPECT_TRUE(std::isnan(f.XeffPrzySciskaniu(p.b, p.h, p.a1, 0.05, A, A, p.ksi, 350000, 13300, 1.0, p.N)));
  }
}

TEST_F(StrakonTest, MomentBezwladnosciIUncrackedSection) {
  double y = 0, I = 0;
  // Plain rectangle 0.30 x 0.50: y = 0.25, I = 0.3·0.5³/12 = 0.003125.
  f.MomentBezwladnosciI(0.3, 0.3, 0.3, 0.5, 0.1, 0.1, 0.05, 0.05, 0.02, 0.02, 0, 0, 7, &y, &I);
  EXPECT_NEAR(y, 0.25, 1e-12);
  EXPECT_NEAR(I, 0.003125, 1e-12);
  // Same with 3φ20 at a1 = 0.05 and αE = 7: A1 = 9.424778e-4, A = 0.15 + 6·A1 = 0.155654867,
  // S = 0.0375 + 6·A1·0.05 = 0.037782743, z0 = 0.242734096, y = 0.5 - z0 = 0.257265904,
  // I = 0.003125 + 0.15·(0.25 - z0)² + 6·A1·(0.05 - z0)² = 0.003342977.
  f.MomentBezwladnosciI(0.3, 0.3, 0.3, 0.5, 0.1, 0.1, 0.05, 0.05, 0.02, 0.02, 3, 0, 7, &y, &I);
  EXPECT_NEAR(y, 0.257265904, 1e-9);
  EXPECT_NEAR(I, 0.003342977, 1e-9);
  // T-section: web 0.25, top flange 0.80 x 0.12, h = 0.60, no bars: A = 0.216,
  // S = 0.25·0.36/2 + 0.55·0.12·0.54 = 0.08064, z0 = 0.373333, y = 0.226667;
  // I = 0.25·0.6³/12 + 0.55·0.12³/12 + 0.15·(0.3 - z0)² + 0.066·(0.54 - z0)² = 0.0072192.
  f.MomentBezwladnosciI(0.25, 0.8, 0.25, 0.6, 0.12, 0.0, 0.05, 0.05, 0.02, 0.02, 0, 0, 7, &y, &I);
  EXPECT_NEAR(y, 0.2266666667, 1e-9);
  EXPECT_NEAR(I, 0.0072192, 1e-9);
}

TEST_F(StrakonTest, MomentBezwladnosciIICrackedSectionFlangeAndWeb) {
  double x = 0, I = 0;
  // Rectangle 0.30 x 0.50, 3φ20 at 0.05, αE = 7: B = 7·A1 = 6.597345e-3, C = B·0.45,
  // x = (√(B² + 0.6·C) - B)/0.3 = 0.120401423; I = 0.3·x³/3 + B·(0.45 - x)² = 8.912439e-4.
  f.MomentBezwladnosciII(0.3, 0.3, 0.3, 0.5, 0.1, 0.1, 0.05, 0.05, 0.02, 0.02, 3, 0, 7, &x, &I);
  EXPECT_NEAR(x, 0.120401423, 1e-9);
  EXPECT_NEAR(I, 8.912439e-4, 1e-9);
  // T, flange 1.0 x 0.15 over web 0.25, h 0.6, 4φ20 at 0.05, αE = 7: B = 8.796459e-3, C = B·0.55,
  // x = √(B² + 2C) - B = 0.089963265 <= 0.15 (neutral axis in the flange);
  // I = x³/3 + B·(0.55 - x)² = 2.104331e-3.
  f.MomentBezwladnosciII(0.25, 1.0, 0.25, 0.6, 0.15, 0.0, 0.05, 0.05, 0.02, 0.02, 4, 0, 7, &x, &I);
  EXPECT_NEAR(x, 0.089963265, 1e-9);
  EXPECT_NEAR(I, 2.104331e-3, 1e-9);
  // T, flange 0.6 x 0.06 over web 0.2, h 0.5, 4φ20 at 0.05 and 2φ12 at 0.04 compressed, αE = 10:
  // flange formula gives x = 0.1161 > 0.06, so B' = B + 0.4·0.06, C' = C + 0.4·0.06²/2 and
  // x = (√(B'² + 0.4·C') - B')/0.2 = 0.126075684; I = 0.036·(x - 0.03)² + 0.6·0.06³/12
  // + 0.2·(x - 0.06)³/3 + 10·A1·(0.45 - x)² + 9·A2·(x - 0.04)² = 1.695966e-3.
  f.MomentBezwladnosciII(0.2, 0.6, 0.2, 0.5, 0.06, 0.0, 0.05, 0.04, 0.02, 0.012, 4, 2, 10, &x, &I);
  EXPECT_NEAR(x, 0.126075684, 1e-9);
  EXPECT_NEAR(I, 1.695966e-3, 1e-9);
}

TEST_F(StrakonTest, KsiForTwoSteels) {
  // 0.8·0.0035/(0.0035 + 350/200000) = 0.0028/0.00525
  EXPECT_NEAR(f.Ksi(350), 0.533333333, 1e-9);
  EXPECT_NEAR(f.Ksi(210), 0.0028 / 0.00455, 1e-12);  // 0.6154
}

TEST_F(StrakonTest, XeffAndMaximumEccentricityOfACompressedColumn) {
  // Column 0.30 x 0.50, 3φ20 on each face at 0.05, fyd 350 MPa, fcd 13.3 MPa, α = 1, ξlim = 0.5333.
  const double A = Pole(3, 0.02), xi = 0.8 * 0.0035 / (0.0035 + 0.00175);
  // N = 500: x = 500/(13300·0.3) = 0.125313 (bars cancel), x/d = 0.278 < ξlim.
  const double x1 = f.XeffPrzySciskaniu(0.3, 0.5, 0.05, 0.05, A, A, xi, 350000, 13300, 1.0, 500);
  EXPECT_NEAR(x1, 0.125313283, 1e-9);
  // N = 2500: 0.6266 is cut to h = 0.5, x/d = 1.11 > ξlim, so
  // x = 0.45·[329.867·1.5333 + (329.867 - 2500)·(-0.4667)] / [659.734 + 0.4667·13300·0.3·0.45]
  //   = 0.456277.
  const double x2 = f.XeffPrzySciskaniu(0.3, 0.5, 0.05, 0.05, A, A, xi, 350000, 13300, 1.0, 2500);
  EXPECT_NEAR(x2, 0.456277075, 1e-9);
  // e for x = 0.125313 > 2a2: M = 13300·0.3·x·(0.45 - x/2) + 329.867·0.40 = 325.6186, e = M/500.
  EXPECT_NEAR(f.MaksymalnyMimosrodPrzySciskaniu(0.3, 0.5, 0.05, 0.05, A, A, x1, 350000, 13300, 1.0, 500),
              0.651237141, 1e-9);
  // x = 0.08 < 2a2 = 0.10: only the bars, M = 329.867·0.40 = 131.947, e = 0.263894.
  EXPECT_NEAR(f.MaksymalnyMimosrodPrzySciskaniu(0.3, 0.5, 0.05, 0.05, A, A, 0.08, 350000, 13300, 1.0, 500),
              0.263893783, 1e-9);
}

TEST_F(StrakonTest, SilaKrytycznaTakesTheLargestEccentricityTerm) {
  // Column 0.30 x 0.40, 2φ16 per face at 0.04, klt 1.5, fcd 13.3 MPa, Ecm 30 GPa.
  // Ic = 0.0016, Is = 2·4.0212e-4·0.16² = 2.058874e-5.
  const double A = Pole(2, 0.016);
  // l0 = 4, e0 = 0.05: t = max(0.125, 0.05, 0.5 - 0.1 - 0.133 = 0.267) = 0.267;
  // Ncrit = 9/16·[30e6·0.0016/3·(0.11/0.367 + 0.1) + 2e8·Is] = 5913.78 kN.
  EXPECT_NEAR(f.SilaKrytyczna(0.3, 0.4, 4.0, A, A, 0.04, 0.04, 1.5, 0.05, 13300, 30e6), 5913.781116, 1e-5);
  // e0 = 0.2: e0/h = 0.5 governs: 4866.23 kN.
  EXPECT_NEAR(f.SilaKrytyczna(0.3, 0.4, 4.0, A, A, 0.04, 0.04, 1.5, 0.2, 13300, 30e6), 4866.233432, 1e-5);
  // l0 = 20, e0 = 0.01: e0/h = 0.025 and the third term is negative, so t = 0.05: 392.649 kN.
  EXPECT_NEAR(f.SilaKrytyczna(0.3, 0.4, 20.0, A, A, 0.04, 0.04, 1.5, 0.01, 13300, 30e6), 392.6493373, 1e-6);
}

TEST_F(StrakonTest, WspolczynnikPelzaniaForTwoHumiditiesAndAges) {
  // Rectangle 0.30 x 0.50: Ac = 0.15, u = 1.6, h0 = 187.5 mm. B25 (fck 20 MPa, fcm 28 <= 35).
  // RH 50: φRH = 1 + 0.5/(0.1·187.5^(1/3)) = 1.873580; β(fcm) = 16.8/√28 = 3.174902;
  // t0 = 28, normal cement: β(t0) = 1/(0.1 + 28^0.2) = 0.488450;
  // βH = 1.5·(1 + 0.6^18)·187.5 + 250 = 531.2786; (25500/(531.2786 + 25500))^0.3 = 0.993833;
  // φ = 1.873580·3.174902·0.488450·0.993833 = 2.887591.
  EXPECT_NEAR(f.WspolczynnikPelzania(0.3, 0.5, 0.3, 0.1, 0.3, 0.1, 28, 25500, 50, 0, 20000), 2.887591, 1e-6);
  // Rectangle 1.0 x 2.0: h0 = 2000·2/6 = 666.67 mm; fck 40 MPa, fcm 48 > 35; RH 80, t0 = 7,
  // rapid high-strength cement (α = 1), 365 days.
  // φRH = [1 + 0.2/(0.1·666.67^(1/3))·(35/48)^0.7]·(35/48)^0.2 = 1.111078;
  // β(fcm) = 16.8/√48 = 2.424871; t0' = 7·(9/(2 + 7^1.2) + 1) = 12.109318, β(t0) = 0.572496;
  // βH = 1.5·(1 + 0.96^18)·666.67 + 250 = 1729.5, capped at 1500; (365/1865)^0.3 = 0.613034;
  // φ = 0.945562.
  EXPECT_NEAR(f.WspolczynnikPelzania(1.0, 2.0, 1.0, 0.2, 1.0, 0.2, 7, 365, 80, 1, 40000), 0.945562, 1e-6);
  // t0 = 1 with slow cement: t0' = 1·(9/3 + 1)^-1 = 0.25, floored at 0.5: β(t0) = 1.030343;
  // βc = (365/(531.2786 + 365))^0.3 = 0.763757; φ = 1.873580·3.174902·1.030343·0.763757 = 4.681008.
  EXPECT_NEAR(f.WspolczynnikPelzania(0.3, 0.5, 0.3, 0.1, 0.3, 0.1, 1, 365, 50, -1, 20000), 4.681008, 1e-6);
}

TEST_F(StrakonTest, NosnoscMrdFlangeWebAndDoublyReinforced) {
  double M = 0, x = 0;
  bool ponad = true;
  // T: web 0.25, flange 0.80 x 0.12, h 0.6, 4φ20 at 0.05, fcd 13.3, fyd 350 MPa: d = 0.55,
  // F = 1.256637e-3·350000/13300 = 0.0330694 <= Ff = 0.096: x = F/0.8 = 0.0413367,
  // Mrd = 13300·F·(0.55 - x/2) = 232.8122 kNm.
  f.NosnoscMrd(0.25, 0.8, 0.25, 0.6, 0.12, 0, Pole(4, 0.02), 0.05, 0, 0.03, 13300, 1.0, 350000, &M, &x, &ponad);
  EXPECT_NEAR(M, 232.812209, 1e-5);
  EXPECT_NEAR(x, 0.041336745, 1e-9);
  EXPECT_FALSE(ponad);
  // T: flange 0.50 x 0.08, 8φ25: F = 0.103342 > Ff = 0.04, x = 0.08 + 0.253368 = 0.3334 > ξlim·d
  // = 0.293333: x = 0.293333, F = 0.04 + 0.213333·0.25 = 0.0933333,
  // Mc = 0.04·0.51 + 0.0533333·(0.55 - 0.08 - 0.106667) = 0.0397778, Mrd = 529.0444 kNm.
  f.NosnoscMrd(0.25, 0.5, 0.25, 0.6, 0.08, 0, Pole(8, 0.025), 0.05, 0, 0.03, 13300, 1.0, 350000, &M, &x, &ponad);
  EXPECT_NEAR(M, 529.044444, 1e-5);
  EXPECT_NEAR(x, 0.293333333, 1e-9);
  EXPECT_TRUE(ponad);
  // Same with 2φ16 compressed at 0.04: F = (A1 - A2)·350000/13300 = 0.0927594, xw = 0.211039,
  // x = 0.291039 (within ξlim·d), Mc = 0.04·0.51 + 0.0527594·(0.47 - 0.105519),
  // Mrd = 13300·Mc + 350000·A2·0.51 = 598.8565 kNm.
  f.NosnoscMrd(0.25, 0.5, 0.25, 0.6, 0.08, 0, Pole(8, 0.025), 0.05, Pole(2, 0.016), 0.04, 13300, 1.0, 350000, &M,
               &x, &ponad);
  EXPECT_NEAR(M, 598.856459, 1e-5);
  EXPECT_NEAR(x, 0.291038627, 1e-9);
  EXPECT_FALSE(ponad);
  // Equal groups: F = 0, x = 0 < 2a2, so Mrd = fyd·A1·(d - a2) = 350000·2.26195e-4·0.41 = 32.4589.
  f.NosnoscMrd(0.3, 0.3, 0.3, 0.5, 0.1, 0, Pole(2, 0.012), 0.05, Pole(2, 0.012), 0.04, 13300, 1.0, 350000, &M, &x,
               &ponad);
  EXPECT_NEAR(M, 32.458935, 1e-5);
}

TEST_F(StrakonTest, SimpleBeamReactionAndMomentWithEndMoments) {
  double RA = 0, RB = 0;
  // Full load 10 kN/m on 6 m: 30 and 30.
  f.ReakcjaQ(6, 10, 0, 6, 0, 0, &RA, &RB);
  EXPECT_NEAR(RA, 30, 1e-12);
  EXPECT_NEAR(RB, 30, 1e-12);
  // Load from 1 to 4 m, ML = 20, MR = 8: Q = 30, RA = [30·(6 - 1 - 1.5) + 20 - 8]/6 = 19.5, RB = 10.5.
  f.ReakcjaQ(6, 10, 1, 4, 20, 8, &RA, &RB);
  EXPECT_NEAR(RA, 19.5, 1e-12);
  EXPECT_NEAR(RB, 10.5, 1e-12);
  // Left of the load: 19.5·0.5 - 20 = -10.25; under it at 2.5: 48.75 - 20 - 10·1.5²/2 = 17.5;
  // right of it at 5: 97.5 - 20 - 30·2.5 = 2.5; at the right support: 117 - 20 - 105 = -8 = -MR.
  EXPECT_NEAR(f.MomentQ(6, 10, 1, 4, 20, 19.5, 0.5), -10.25, 1e-12);
  EXPECT_NEAR(f.MomentQ(6, 10, 1, 4, 20, 19.5, 2.5), 17.5, 1e-12);
  EXPECT_NEAR(f.MomentQ(6, 10, 1, 4, 20, 19.5, 5.0), 2.5, 1e-12);
  EXPECT_NEAR(f.MomentQ(6, 10, 1, 4, 20, 19.5, 6.0), -8.0, 1e-12);
}

}  // namespace
}  // namespace qd6::zelbet
