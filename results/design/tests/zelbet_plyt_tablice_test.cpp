// The PN-B material tables against the published values of
// PN-B-03264:2002 (concrete table 2, reinforcing steel table 3), the
// strengths of a class by the Part's own examples, and the bar tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "results/design/zelbet_plyt_tablice.h"
#include "results/wyniki.h"

namespace qd6::wyniki::testy {
namespace {

// Published: class, fck, fctm, fcd, fctd (MPa), Ecm (GPa).
struct Beton {
  const char* klasa;
  double fck, fctm, fcd, fctd, ecm;
};
// A failing case prints as its name.
void PrintTo(const Beton& p, std::ostream* os) { *os << p.klasa; }

class BetonPNB : public ::testing::TestWithParam<Beton> {};

TEST_P(BetonPNB, WytrzymalosciKlasyJakWTablicyNormy) {
  const Beton& b = GetParam();
  TZbrojenieObszaru z{};
  z.Sytuacja = 1;
  const double n = WytrzymaloscKlasy(Stan(), b.klasa);
  WytrzymalosciPNB(z, n, false, 0);
  EXPECT_NEAR(z.Fck, b.fck, 1e-9);
  EXPECT_NEAR(z.Fcd, b.fcd, 0.01 * b.fcd);
  EXPECT_NEAR(z.Fctm, b.fctm, 0.02 * b.fctm);
  // The published fctd is rounded from a rounded fctk.
  EXPECT_NEAR(z.Fctd, b.fctd, 0.04 * b.fctd);
  EXPECT_NEAR(z.Ecm / 1000, b.ecm, 0.02 * b.ecm);
}

INSTANTIATE_TEST_SUITE_P(Klasy, BetonPNB,
                         ::testing::Values(Beton{"B15", 12, 1.6, 8.0, 0.73, 27}, Beton{"B20", 16, 1.9, 10.6, 0.87, 29},
                                           Beton{"B25", 20, 2.2, 13.3, 1.00, 30}, Beton{"B50", 40, 3.5, 26.7, 1.60, 35}),
                         [](const auto& i) { return std::string(i.param.klasa); });

TEST(TabliceMaterialow, StalZbrojeniowaJakWTablicyNormy) {
  struct Stal {
    const char* nazwa;
    const char* klasa;
    int fyk, fyd;
  };
  // Published: grade, class, fyk, fyd.
  for (const Stal& s : {Stal{"St0S-b", "A-0", 220, 190}, Stal{"St3SX-b", "A-I", 240, 210},
                        Stal{"18G2-b", "A-II", 355, 310}, Stal{"34GS", "A-III", 410, 350},
                        Stal{"RB500W", "A-IIIN", 500, 420}}) {
    const auto it = std::find_if(GatunkiStaliPNB.begin(), GatunkiStaliPNB.end(),
                                 [&](const TGatunekStaliPNB& g) { return std::strcmp(g.Nazwa, s.nazwa) == 0; });
    ASSERT_NE(it, GatunkiStaliPNB.end()) << s.nazwa;
    EXPECT_STREQ(it->Klasa, s.klasa);
    EXPECT_EQ(std::atoi(it->Fyk), s.fyk) << s.nazwa;
    EXPECT_EQ(std::atoi(it->Fyd), s.fyd) << s.nazwa;
  }
}

// The Part's examples of the strengths of B20 (n = 20).
TEST(TabliceMaterialow, WytrzymalosciPrzykladyB20) {
  TZbrojenieObszaru z{};
  z.Sytuacja = 1;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.AlfaCC, 1);
  EXPECT_NEAR(z.Fcm, 24, 1e-12);
  EXPECT_NEAR(z.Fctm, 1.905, 0.001);
  EXPECT_NEAR(z.Fcd, 10.667, 0.001);
  EXPECT_NEAR(z.Fctd, 0.889, 0.001);
  EXPECT_NEAR(z.FcdG, 8.889, 0.001);
  EXPECT_NEAR(z.FctdG, 0.741, 0.001);
  EXPECT_EQ(z.Ecm, 28500);
  z.Sytuacja = 0;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_NEAR(z.Fcd, 12.308, 0.001);
  EXPECT_NEAR(z.FcdG, 10.0, 1e-12);
  EXPECT_EQ(z.Ecm, 28500);
  z.RodzajKruszywa = 3;  // basalt
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.Ecm, 34200);
  z.KlasaCementu = 1;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.Ecm, 27400);
  // "Inny" takes the material's modulus; n = 0 changes nothing.
  WytrzymalosciPNB(z, 20, true, 31234);
  EXPECT_EQ(z.Ecm, 31234);
  TZbrojenieObszaru pusty{};
  WytrzymalosciPNB(pusty, 0, false, 0);
  EXPECT_EQ(pusty.AlfaCC, 0);
  EXPECT_EQ(pusty.Fck, 0);
}

TEST(TabliceMaterialow, KlasyINumeryKlas) {
  EXPECT_EQ(WytrzymaloscKlasy(Stan(), "C90/105"), 105);
  EXPECT_EQ(WytrzymaloscKlasy(Stan(), "C25/30"), 30);
  EXPECT_EQ(WytrzymaloscKlasy(Stan(), "B37"), 37);
  EXPECT_EQ(KlasyBetonu(true).size(), 15u);
  EXPECT_EQ(KlasyBetonu(true).back(), "Inny");
  EXPECT_EQ(KlasyBetonu(false).size(), 10u);
  EXPECT_EQ(KlasyBetonu(false)[4], "B37");
}

TEST(TabliceMaterialow, SrednicePretowGatunkow) {
  // St50B (row 7) offers 6 to 32 mm; the wall dialog never offers 40 mm.
  const auto st50 = SredniceGatunku(7, false);
  EXPECT_EQ(st50.front(), "6");
  EXPECT_EQ(st50.back(), "32");
  EXPECT_EQ(st50.size(), 11u);
  EXPECT_EQ(SredniceGatunku(16, false).back(), "40");
  EXPECT_EQ(SredniceGatunku(16, true).back(), "32");
  EXPECT_EQ(SredniceGatunku(21, true).size(), 13u);
  EXPECT_EQ(DomyslnaSrednica(18), 1);
}

TEST(TabliceMaterialow, KsiGraniczneINaprezeniaGraniczne) {
  EXPECT_EQ(KsiGraniczne(false, 18), 0.53);
  EXPECT_EQ(KsiGraniczne(false, 19), 0.50);
  EXPECT_EQ(KsiGraniczne(false, 15), 0.50);
  EXPECT_EQ(KsiGraniczne(false, 2), 0.63);
  EXPECT_EQ(KsiGraniczne(true, 9), 0.50);
  // EN 1992-1-1 table 7.2N, wk = 0.3 mm: 12 mm at 280 MPa, 16 mm at 240.
  EXPECT_EQ(NaprezenieGraniczneStaliEN(3, 12, 500), 280);
  EXPECT_EQ(NaprezenieGraniczneStaliEN(3, 16, 500), 240);
  EXPECT_EQ(NaprezenieGraniczneStaliEN(3, 15, 500), 160) << "a diameter not in the row";
  EXPECT_EQ(NaprezenieGraniczneStaliEN(2, 4, 350), 350) << "not above fyk";
  EXPECT_EQ(NaprezenieGraniczneStaliPNB(0, 12, 500), 280) << "above 10 mm";
  EXPECT_EQ(NaprezenieGraniczneStaliPNB(1, 4, 500), 400);
}

TEST(TabliceMaterialow, SrednicePretowZastepczeIEtykiety) {
  // A pair stands for its larger bar; a single bar for itself.
  EXPECT_EQ(SrednicaZastepcza(true, 7.07), 8);
  EXPECT_EQ(SrednicaZastepcza(true, 13.34), 16);
  EXPECT_EQ(SrednicaZastepcza(true, 14.0), 14);
  EXPECT_EQ(SrednicaZastepcza(false, 16.0), 16);
  EXPECT_EQ(SrednicaZastepcza(false, 5.5), 6) << "none within 0.1 mm";
  EXPECT_EQ(EtykietaSrednicy(false, NumerSrednicyPreta(false, 11.04)), "10/12");
  EXPECT_EQ(EtykietaSrednicy(true, NumerSrednicyPreta(true, 10.2)), "8/12");
  EXPECT_EQ(NumerSrednicyPreta(true, 5.5), 0);
  // 520 mm²/m of 12 mm bars are 5 bars (4.6 rounded up past 4.05).
  EXPECT_EQ(LiczbaPretowZPola(12, 520), 5);
  EXPECT_EQ(LiczbaPretowZPola(12, 4.04 * M_PI * 36), 4);
  EXPECT_EQ(LiczbaPretowZPola(0, 520), 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
