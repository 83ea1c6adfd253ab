// Verification variants of the checks for the limit-state report.
#include <gtest/gtest.h>

#include "results/design/zelbet/sprawdzenie_raportu.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

using test::Dane;

TEST(SprawdzenieRaportu, TorsionVariantMarksNoTorsionAndCountsWithTheLargerDiameter) {
  Dane d;
  TSilyPunktu f;
  sprawdzenie::TSkrecanie s0(test::Biblioteka());
  s0.Inicjuj(d.P, d.B, d.S, d.Sw, f, 3, 3, 0, 45, 0.1);
  s0.Wykonaj();
  EXPECT_EQ(s0.s, -1.0);  // the calculator's check would set 1.0
  EXPECT_EQ(s0.nd, 0);

  // Ak = (0.3 - 0.09375)·(0.5 - 0.09375) = 0.083789; TRd2 = 2·Ak·190000·5.0265e-5·1/0.1 = 16.0044 kNm;
  // TRd1 = 2·0.552·13300·0.09375·Ak·0.5 = 57.6699 kNm;
  // Asl = TRd2·1.6/(2·Ak·350000) = 4.3659e-4 m²: 1.39 bars of φ20 -> 1 (2.17 of φ16 would give 2).
  f.MsMaxObl = 10;
  TPrzekrojZelbetowy p = d.P;
  p.FiG = 0.020;
  sprawdzenie::TSkrecanie s(test::Biblioteka());
  s.Inicjuj(p, d.B, d.S, d.Sw, f, 3, 3, 0, 45, 0.1);
  s.Wykonaj();
  EXPECT_NEAR(s.TRd2, 16.004451, 1e-5);
  EXPECT_NEAR(s.TRd1, 57.669917, 1e-5);
  EXPECT_EQ(s.nd, 1);
  EXPECT_EQ(s.ng, 1);
}

TEST(SprawdzenieRaportu, ShearVariantTakesTheSmallerDepthAndShiftsOnlyWithLayout) {
  Dane d;
  TSilyPunktu f;
  f.MMaxObl = 100;
  f.TMaxObl = 150;
  TPrzekrojZelbetowy p = d.P;
  p.FiG = 0.020;
  p.Cg = 0.05;  // top bars at 0.06, deeper than the bottom ones at 0.038
  sprawdzenie::TScinanie s(test::Biblioteka());
  s.Inicjuj(p, d.B, d.S, d.Sw, f, 0, 3, 2, 0.15, false, 45);
  s.Wykonaj();
  // d = 0.5 - 0.06 = 0.44: VRd1 = 0.42·1000·0.3·0.44 = 55.44; VRd3 = 1.0053e-4·190000·0.396/0.15.
  EXPECT_NEAR(s.VRd1, 55.44, 1e-9);
  EXPECT_NEAR(s.VRd3, 50.42633, 1e-4);  // = 1.0053096e-4·190000·0.396/0.15
  EXPECT_EQ(s.nd, 3);  // layout option off: the areas stay

  // With the layout option: As1 = 100/(0.462·0.9·350000) + 0.5·150/350000 = 9.0143e-4 -> 4.48 -> 5 φ16.
  sprawdzenie::TScinanie m(test::Biblioteka());
  m.Inicjuj(d.P, d.B, d.S, d.Sw, f, 0, 3, 0, 0.15, true, 45);
  m.Wykonaj();
  EXPECT_EQ(m.nd, 5);
}

}  // namespace
}  // namespace qd6::zelbet
