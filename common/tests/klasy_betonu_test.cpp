// The concrete class tables where no design dialog shows them: the
// ultimate strain εcu3 of EN 1992-1-1 table 3.1 by class (it sets the limit
// depth of the compression zone of beams and columns in plates), the
// relations a concrete that is no class falls back on, and the lookup by
// cube strength.
#include <gtest/gtest.h>

#include <cmath>

#include "common/klasy_betonu.h"
#include "common/modul_betonu.h"

namespace qd6 {
namespace {

TEST(KlasyBetonu, OdksztalcenieGraniczneJakWTablicy31) {
  // Published εcu3 [‰] by fck: 3,5 up to C50/60, then 3,1 2,9 2,7 2,6 2,6.
  const std::pair<double, double> tablica[] = {{12, 3.5}, {30, 3.5}, {50, 3.5}, {55, 3.1},
                                               {60, 2.9}, {70, 2.7}, {80, 2.6}, {90, 2.6}};
  for (const auto& [fck, eps] : tablica) EXPECT_DOUBLE_EQ(OdksztalcenieGraniczneEN(fck), eps) << fck;
  // fck 65 is no class: 2,6 + 35·0,25⁴ = 2,7367.
  EXPECT_NEAR(OdksztalcenieGraniczneEN(65), 2.6 + 35 * std::pow(0.25, 4), 1e-12);
  EXPECT_DOUBLE_EQ(OdksztalcenieGraniczneEN(45.5), 3.5);
}

// A strength that is no class: the relations of table 3.1 (fck 33:
// fctm = 0,30·33^(2/3) = 3,0865, fctk = 2,1605, Ecm = 22·4,1^0,3 GPa;
// fck 62: 2,12·ln(1 + 7) = 4,4084) and, by cube strength, 0,8 of it.
TEST(KlasyBetonu, BetonSpozaTablicZZaleznosci) {
  const TWartosciBetonu a = WartosciBetonuEN(33);
  EXPECT_NEAR(a.Fctm, 3.0865, 1e-4);
  EXPECT_NEAR(a.Fctk, 0.7 * a.Fctm, 1e-12);
  EXPECT_NEAR(a.Ecm, 22000 * std::pow(4.1, 0.3), 2);
  EXPECT_NEAR(WartosciBetonuEN(62).Fctm, 2.12 * std::log(8.0), 1e-12);
  EXPECT_EQ(ModulBetonuEN(33, 1), std::trunc(a.Ecm));

  TWartosciBetonu b;
  EXPECT_FALSE(WartosciBetonuWgKostki(40, b));
  EXPECT_DOUBLE_EQ(FckWgKostki(40), 32);
  // The cube strengths of the classes give their fck: B30 25, B45 35,
  // B55 45, B60 50, C55/67 55, C90/105 90.
  for (const auto& [kostka, fck] : {std::pair{30.0, 25.0}, {45.0, 35.0}, {55.0, 45.0}, {60.0, 50.0}, {67.0, 55.0},
                                    {105.0, 90.0}})
    EXPECT_DOUBLE_EQ(FckWgKostki(kostka), fck) << kostka;
}

TEST(KlasyBetonu, NazwyIPozycje) {
  EXPECT_EQ(NazwaBetonuPNB(4), "B30");
  EXPECT_EQ(NazwaBetonuEN(14), "C90/105");
  EXPECT_EQ(NazwaBetonuPNB(10), "");
  EXPECT_EQ(BetonEN(0), nullptr);
  EXPECT_EQ(ModulBetonuPNB(0), 0);
}

}  // namespace
}  // namespace qd6
