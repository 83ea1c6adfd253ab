// The bending stiffnesses of columns and walls under a plate against hand
// numbers: k = f E I 1000 / H with f = 4 for a fixed far end and 3 for a
// hinged one, I = X Y³/12 (first axis), Y X³/12 (second), π d⁴/64 (round),
// t³/12 per metre of a wall; a lower column on a footing of subgrade C takes
// 3 E I 1000 (H + d) / (H (0.75 H + d)) with d = 3 E I / (C If).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "results/sztywnosci_podpor.h"

namespace qd6::wyniki {
namespace {

// A column type: the column below H = 3 m, the column above 3.5 m, both
// 40 × 40 cm of E = 30 000 MPa, fixed at their far ends; no footing.
TTypPodpory SlupPodPlyta40() {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Slup;
  t.GornyModul = t.DolnyModul = 30000;
  t.GornaWysokosc = 3.5;
  t.DolnaWysokosc = 3;
  t.GornyWymiarX = t.GornyWymiarY = t.DolnyWymiarX = t.DolnyWymiarY = 0.4;
  return t;
}

struct PrzypadekSlupaPodPlyta {
  const char* nazwa;
  void (*ustaw)(TTypPodpory&);
  double dolny1, dolny2, gorny1, gorny2;
};

// I = 0.4⁴/12 = 0.0021333 m⁴: 4·30000·I·1000/3 = 85333.33, /3.5 = 73142.86.
// Round d = 0.4: I = π 0.4⁴/64 = 0.0012566: 50265.48 and 43084.70.
// 0.3 × 0.5 of E = 25000, lower H = 4 hinged at its foot, upper H = 3 hinged
// at its top: I1 = 0.003125, I2 = 0.001125; 3·25000·I·1000/H.
// Footing 2.0 × 1.5 on C = 50 MPa/m: If1 = 2·1.5³/12 = 0.5625 gives
// d = 6.8267 and 69288.28; If2 = 1.5·2³/12 = 1.0 gives d = 3.84 and 71881.77.
const PrzypadekSlupaPodPlyta kPrzypadkiSlupaPodPlyta[] = {
    {"KwadratowyUtwierdzony", [](TTypPodpory&) {}, 85333.333, 85333.333, 73142.857, 73142.857},
    {"Okragly",
     [](TTypPodpory& t) { t.GornyOkragly = t.DolnyOkragly = 1; },
     50265.482, 50265.482, 43084.699, 43084.699},
    {"ProstokatnyPrzeguby",
     [](TTypPodpory& t) {
       t.GornyModul = t.DolnyModul = 25000;
       t.DolnaWysokosc = 4, t.GornaWysokosc = 3;
       t.GornyWymiarX = t.DolnyWymiarX = 0.3;
       t.GornyWymiarY = t.DolnyWymiarY = 0.5;
       t.DolnyPrzegubDol = 1, t.GornyPrzegubGora = 1;
     },
     58593.750, 21093.750, 78125.000, 28125.000},
    {"NaStopieFundamentowej",
     [](TTypPodpory& t) { t.ModulC = 50, t.FundamentX = 2.0, t.FundamentY = 1.5; },
     69288.285, 71881.773, 73142.857, 73142.857},
    // The footing comes first: a hinge at the top does not take it away.
    {"PrzegubGoraNaStopie",
     [](TTypPodpory& t) { t.ModulC = 50, t.FundamentX = 2.0, t.FundamentY = 1.5, t.DolnyPrzegubGora = 1; },
     69288.285, 71881.773, 73142.857, 73142.857},
    {"PrzegubGoraBezStopy", [](TTypPodpory& t) { t.DolnyPrzegubGora = 1; }, 0, 0, 73142.857, 73142.857},
    // A hinged foot on a footing: the footing formula does not apply.
    {"PrzegubDolNaStopie",
     [](TTypPodpory& t) { t.ModulC = 50, t.FundamentX = 2.0, t.FundamentY = 1.5, t.DolnyPrzegubDol = 1; },
     64000.0, 64000.0, 73142.857, 73142.857},
};

class SztywnoscSlupaPodPlytaTest : public ::testing::TestWithParam<PrzypadekSlupaPodPlyta> {};

TEST_P(SztywnoscSlupaPodPlytaTest, ZgadzaSieZRecznymRachunkiem) {
  const PrzypadekSlupaPodPlyta& p = GetParam();
  TTypPodpory t = SlupPodPlyta40();
  p.ustaw(t);
  const std::array<double, 4> T = SztywnoscZebra(t);
  EXPECT_NEAR(T[0], p.dolny1, 1e-3);
  EXPECT_NEAR(T[3], p.dolny2, 1e-3);
  EXPECT_NEAR(T[2], p.gorny1, 1e-3);
  EXPECT_NEAR(T[1], p.gorny2, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Przypadki, SztywnoscSlupaPodPlytaTest, ::testing::ValuesIn(kPrzypadkiSlupaPodPlyta),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST(SztywnoscPodPlyta, MomentWezlaDzieliSieWStosunkuSztywnosci) {
  // Equal sections and moduli: the shares go as 1/H, 3.5 : 3 below and
  // above, so the lower column takes 7/13 of the node moment.
  TTypPodpory t = SlupPodPlyta40();
  std::array<double, 4> T = SztywnoscZebra(t);
  EXPECT_NEAR(T[0] / (T[0] + T[2]), 7.0 / 13.0, 1e-12);
  EXPECT_NEAR(T[3] / (T[3] + T[1]), 7.0 / 13.0, 1e-12);
  // A round column of the same height split: the same ratio, since only I
  // differs and it is the same above and below.
  t.GornyOkragly = t.DolnyOkragly = 1;
  T = SztywnoscZebra(t);
  EXPECT_NEAR(T[0] / (T[0] + T[2]), 7.0 / 13.0, 1e-12);
}

// Columns of no height take nothing; one of them missing leaves the whole
// node moment to the other.
TEST(SztywnoscPodPlyta, SlupBezWysokosciNieBierzeNic) {
  TTypPodpory t = SlupPodPlyta40();
  t.GornaWysokosc = 0;
  std::array<double, 4> T = SztywnoscZebra(t);
  EXPECT_EQ(T[1], 0);
  EXPECT_EQ(T[2], 0);
  EXPECT_NEAR(T[0], 85333.333, 1e-3);
  t.DolnaWysokosc = 0;
  T = SztywnoscZebra(t);
  EXPECT_EQ(T[0], 0);
  EXPECT_EQ(T[3], 0);
}

TEST(SztywnoscPodPlyta, FundamentSztywnyIWiotkiGranice) {
  // C very large: 4 E I 1000 / H; C very small: 3 E I 1000 / H.
  TTypPodpory t = SlupPodPlyta40();
  t.FundamentX = t.FundamentY = 2;
  t.ModulC = 1e12;
  EXPECT_NEAR(SztywnoscZebra(t)[0], 85333.333, 1e-2);
  t.ModulC = 1e-9;
  EXPECT_NEAR(SztywnoscZebra(t)[0], 64000.0, 1e-2);
}

TEST(SztywnoscPodPlyta, Sciana) {
  // t = 0.25 m of E = 25000: I = 0.25³/12 = 0.00130208 m⁴/m; lower H = 3
  // fixed 43402.78, upper H = 2.8 hinged at its top 34877.23; on a wall
  // footing 1.2 m wide on C = 40: If = 0.144, d = 16.954 and 33823.37.
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sciana;
  t.GornyModul = t.DolnyModul = 25000;
  t.DolnaWysokosc = 3, t.GornaWysokosc = 2.8;
  t.DolnyWymiarX = t.GornyWymiarX = 0.25;
  t.GornyPrzegubGora = 1;
  std::array<double, 2> T = SztywnoscZastepcza(t);
  EXPECT_NEAR(T[0], 43402.778, 1e-3);
  EXPECT_NEAR(T[1], 34877.232, 1e-3);
  EXPECT_NEAR(T[0] / (T[0] + T[1]), 43402.778 / (43402.778 + 34877.232), 1e-6);
  t.ModulC = 40, t.FundamentX = 1.2;
  T = SztywnoscZastepcza(t);
  EXPECT_NEAR(T[0], 33823.370, 1e-3);
  t.GornaWysokosc = 0;
  EXPECT_EQ(SztywnoscZastepcza(t)[1], 0);
}

}  // namespace
}  // namespace qd6::wyniki
