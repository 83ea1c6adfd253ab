// The bending stiffnesses of the columns above and below a plate node,
// worked by hand: k = c·E·I·1000/H with c = 4, or 3 with the far end
// hinged; the column standing on a footing held at its foot by the
// footing's turn.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "results/sztywnosci_podpor.h"

namespace qd6::wyniki {
namespace {

// The column of bytes 112..151 (the one the plate stands on): 0,3 m along
// x, 0,6 m along y, 3 m, E = 30 GPa; the column of bytes 72..111: 0,6 × 0,3,
// 3 m, hinged at its far end.
TTypPodpory SlupySztywnosci() {
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Slup;
  t.DolnyModul = 30000, t.DolnaWysokosc = 3, t.DolnyWymiarX = 0.3, t.DolnyWymiarY = 0.6;
  t.GornyModul = 30000, t.GornaWysokosc = 3, t.GornyWymiarX = 0.6, t.GornyWymiarY = 0.3;
  t.GornyPrzegubGora = 1;
  return t;
}

// Ix = bx·by³/12, Iy = by·bx³/12: 0,0054 and 0,00135 m⁴ below, the other
// way round above; 4EI/H below, 3EI/H above.
TEST(SztywnosciSlupow, ObaSlupyWokolObuOsi) {
  const std::array<double, 4> T = SztywnoscZebra(SlupySztywnosci());
  EXPECT_NEAR(T[0], 4 * 30e6 * 0.0054 / 3, 1e-6);     // 216000: 112..151 about x
  EXPECT_NEAR(T[1], 3 * 30e6 * 0.0054 / 3, 1e-6);     // 162000: 72..111 about y
  EXPECT_NEAR(T[2], 3 * 30e6 * 0.00135 / 3, 1e-6);    // 40500: 72..111 about x
  EXPECT_NEAR(T[3], 4 * 30e6 * 0.00135 / 3, 1e-6);    // 54000: 112..151 about y
}

// A column hinged at the plate takes nothing unless a footing holds its
// foot; the footing's spring lies between a free and a fixed foot.
TEST(SztywnosciSlupow, PrzegubIStopaFundamentowa) {
  TTypPodpory t = SlupySztywnosci();
  t.DolnyWymiarX = t.DolnyWymiarY = 0.4;  // I = 0,4⁴/12 about both axes
  t.DolnyPrzegubGora = 1;
  std::array<double, 4> T = SztywnoscZebra(t);
  EXPECT_EQ(T[0], 0);
  EXPECT_EQ(T[3], 0);
  // A 2 × 1 m footing on C = 50 MPa/m: If = 2·1³/12 about x, 1·2³/12
  // about y; δ = 3EI/(C·If) = 23,04 m and 5,76 m.
  t.ModulC = 50, t.FundamentX = 2, t.FundamentY = 1;
  T = SztywnoscZebra(t);
  EXPECT_NEAR(T[0], 65897.983, 0.01);
  EXPECT_NEAR(T[3], 69992.509, 0.01);
  // Between 3EI/H = 64000 and 4EI/H = 85333 and near them at the ends of C.
  t.DolnyPrzegubGora = 0;
  for (const auto& [C, k] : {std::pair{1e-6, 64000.0}, std::pair{1e9, 85333.333}}) {
    t.ModulC = C;
    EXPECT_NEAR(SztywnoscZebra(t)[0], k, 0.01 * k) << C;
  }
  // A foot hinged on the footing: the footing does not count, 3EI/H.
  t.ModulC = 50, t.DolnyPrzegubDol = 1;
  EXPECT_NEAR(SztywnoscZebra(t)[0], 64000, 1e-6);
}

// A round column has one I = π d⁴/64 about both axes.
TEST(SztywnosciSlupow, OkraglySlup) {
  TTypPodpory t = SlupySztywnosci();
  t.DolnyOkragly = 1, t.DolnyWymiarX = 0.5, t.DolnyWymiarY = 0;
  const std::array<double, 4> T = SztywnoscZebra(t);
  const double k = 4 * 30e6 * std::numbers::pi * std::pow(0.5, 4) / 64 / 3;
  EXPECT_NEAR(T[0], k, 1e-6);
  EXPECT_NEAR(T[3], k, 1e-6);
}

}  // namespace
}  // namespace qd6::wyniki
