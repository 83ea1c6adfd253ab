// The PN-B material tables against the published values of
// PN-B-03264:2002 (concrete table 2, reinforcing steel table 3), the
// strengths of a class by the Part's own examples, and the bar tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/wyniki.h"

namespace qd6::wyniki::testy {
namespace {

// PN-B-03264:2002 table 2 as published: class, fck, fctk, fctm, fcd, fctd
// (MPa, the design values for γc = 1,5), Ecm (GPa).
struct BetonPNBTablica {
  const char* klasa;
  double fck, fctk, fctm, fcd, fctd, ecm;
};
// A failing case prints as its name.
void PrintTo(const BetonPNBTablica& p, std::ostream* os) { *os << p.klasa; }

class BetonPNB : public ::testing::TestWithParam<BetonPNBTablica> {};

// The class chosen in the PN-B list gives the code's own values, not a
// multiple of its number (B30 has fck 25, not 0,8·30 = 24); the design
// values of the persistent situation come out as the table prints them
// (to its one decimal of fcd, B20: 10,6 for 16/1,5 = 10,67, and two of
// fctd).
TEST_P(BetonPNB, WytrzymalosciKlasyJakWTablicyNormy) {
  const BetonPNBTablica& b = GetParam();
  TZbrojenieObszaru z{};
  z.Sytuacja = 1;
  WytrzymalosciPNB(z, WytrzymaloscKlasy(Stan(), b.klasa), false, 0);
  EXPECT_DOUBLE_EQ(z.Fck, b.fck);
  EXPECT_DOUBLE_EQ(z.Fcm, b.fck + 8);
  EXPECT_DOUBLE_EQ(z.Fctm, b.fctm);
  EXPECT_NEAR(z.Fcd, b.fcd, 0.07);
  EXPECT_NEAR(z.Fctd, b.fctd, 0.005);
  // fctk is not stored; fctd* = fctk/1,8 shows it.
  EXPECT_NEAR(z.FctdG * 1.8, b.fctk, 1e-9);
  EXPECT_DOUBLE_EQ(z.Ecm, b.ecm * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Klasy, BetonPNB,
    ::testing::Values(BetonPNBTablica{"B15", 12, 1.1, 1.6, 8.0, 0.73, 27}, BetonPNBTablica{"B20", 16, 1.3, 1.9, 10.6, 0.87, 29},
                      BetonPNBTablica{"B25", 20, 1.5, 2.2, 13.3, 1.00, 30}, BetonPNBTablica{"B30", 25, 1.8, 2.6, 16.7, 1.20, 31},
                      BetonPNBTablica{"B37", 30, 2.0, 2.9, 20.0, 1.33, 32}, BetonPNBTablica{"B45", 35, 2.2, 3.2, 23.3, 1.47, 34},
                      BetonPNBTablica{"B50", 40, 2.5, 3.5, 26.7, 1.67, 35}, BetonPNBTablica{"B55", 45, 2.7, 3.8, 30.0, 1.80, 36},
                      BetonPNBTablica{"B60", 50, 2.9, 4.1, 33.3, 1.93, 37}),
    [](const auto& i) { return std::string(i.param.klasa); });

// A C class chosen in the PN-B dialog (a material of the EN family): the
// classes up to C50/60 are the code's B classes of the same cube strength,
// the stronger ones take EN 1992-1-1 table 3.1 (C90/105: fck 90, not
// 0,8·105 = 84).
TEST(TabliceMaterialow, KlasyCWDialoguPNB) {
  struct P {
    const char* klasa;
    double fck, fctk, fctm, ecm;
  };
  for (const P& p : {P{"C25/30", 25, 1.8, 2.6, 31}, P{"C30/37", 30, 2.0, 2.9, 32}, P{"C55/67", 55, 3.0, 4.2, 38},
                     P{"C60/75", 60, 3.1, 4.4, 39}, P{"C70/85", 70, 3.2, 4.6, 41}, P{"C80/95", 80, 3.4, 4.8, 42},
                     P{"C90/105", 90, 3.5, 5.0, 44}}) {
    TZbrojenieObszaru z{};
    z.Sytuacja = 1;
    WytrzymalosciPNB(z, WytrzymaloscKlasy(Stan(), p.klasa), false, 0);
    EXPECT_DOUBLE_EQ(z.Fck, p.fck) << p.klasa;
    EXPECT_DOUBLE_EQ(z.Fctm, p.fctm) << p.klasa;
    EXPECT_NEAR(z.Fctd, p.fctk / 1.5, 1e-9) << p.klasa;
    EXPECT_DOUBLE_EQ(z.Ecm, p.ecm * 1000) << p.klasa;
  }
}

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

// B20 (n = 20) in the situations and with the aggregates: fck 16,
// fctk 1,3, Ecm 29 GPa from the table; fcd = 16/1,5 = 10,667, fctd =
// 1,3/1,5 = 0,8667, fcd* = 16/1,8 = 8,889, fctd* = 1,3/1,8 = 0,7222; in the
// accidental situation fcd = 16/1,3 = 12,308 and fcd* = 16/1,6 = 10.
TEST(TabliceMaterialow, WytrzymalosciB20WSytuacjachIZKruszywem) {
  TZbrojenieObszaru z{};
  z.Sytuacja = 1;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.AlfaCC, 1);
  EXPECT_NEAR(z.Fcm, 24, 1e-12);
  EXPECT_NEAR(z.Fctm, 1.9, 1e-12);
  EXPECT_NEAR(z.Fcd, 10.667, 0.001);
  EXPECT_NEAR(z.Fctd, 0.8667, 0.0001);
  EXPECT_NEAR(z.FcdG, 8.889, 0.001);
  EXPECT_NEAR(z.FctdG, 0.7222, 0.0001);
  EXPECT_EQ(z.Ecm, 29000);
  z.Sytuacja = 0;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_NEAR(z.Fcd, 12.308, 0.001);
  EXPECT_NEAR(z.FcdG, 10.0, 1e-12);
  EXPECT_EQ(z.Ecm, 29000);
  // The table's modulus is that of quartzite; basalt raises it by 1,2:
  // 34 800. The cement class byte no longer chooses a formula.
  z.RodzajKruszywa = 3;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.Ecm, 34800);
  z.KlasaCementu = 1;
  WytrzymalosciPNB(z, 20, false, 0);
  EXPECT_EQ(z.Ecm, 34800);
  // "Inny" by its guaranteed strength: fck 0,8·n, fctm 0,3·fck^(2/3), the
  // material's modulus; n = 0 changes nothing.
  WytrzymalosciPNB(z, 30, true, 31234);
  EXPECT_NEAR(z.Fck, 24, 1e-12);
  EXPECT_NEAR(z.Fctm, 0.3 * std::pow(24, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(z.Ecm, 31234);
  TZbrojenieObszaru pusty{};
  WytrzymalosciPNB(pusty, 0, false, 0);
  EXPECT_EQ(pusty.AlfaCC, 0);
  EXPECT_EQ(pusty.Fck, 0);
}

// EN 1992-1-1 table 3.1 as published: class, fck, fctm, fctk,0,05, Ecm (GPa).
struct BetonENTablica {
  const char* klasa;
  double fck, fctm, fctk, ecm;
};
void PrintTo(const BetonENTablica& p, std::ostream* os) { *os << p.klasa; }

class BetonENWgTablicy : public ::testing::TestWithParam<BetonENTablica> {};

// Every class of the EN list at 28 days, quartzite aggregate, persistent
// situation with the national choice (γc = 1,4): the table's values, and
// the design and plain-concrete strengths from them (fctd = fctk/1,4,
// fcd* = 0,8·fck/1,4, fctd* = 0,8·fctk/1,4).
TEST_P(BetonENWgTablicy, WytrzymalosciKlasyJakWTablicy31) {
  const BetonENTablica& b = GetParam();
  const std::vector<std::string> klasy = KlasyBetonu(true);
  ASSERT_NE(std::find(klasy.begin(), klasy.end(), std::string("C") + b.klasa), klasy.end());
  TZbrojenieObszaru z{};
  z.Sytuacja = 1;
  z.RodzajKruszywa = 1;
  z.KlasaCementu = 1;
  WytrzymalosciEN(z, std::stod(b.klasa));
  EXPECT_DOUBLE_EQ(z.Fck, b.fck);
  EXPECT_DOUBLE_EQ(z.Fcm, b.fck + 8);
  EXPECT_DOUBLE_EQ(z.Fctm, b.fctm);
  EXPECT_DOUBLE_EQ(z.FctmT, b.fctm);
  EXPECT_NEAR(z.Fctd, b.fctk / 1.4, 1e-9);
  EXPECT_NEAR(z.FcdG, 0.8 * b.fck / 1.4, 1e-9);
  EXPECT_NEAR(z.FctdG, 0.8 * b.fctk / 1.4, 1e-9);
  EXPECT_DOUBLE_EQ(z.Ecm, b.ecm * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Klasy, BetonENWgTablicy,
    ::testing::Values(BetonENTablica{"12/15", 12, 1.6, 1.1, 27}, BetonENTablica{"16/20", 16, 1.9, 1.3, 29},
                      BetonENTablica{"20/25", 20, 2.2, 1.5, 30}, BetonENTablica{"25/30", 25, 2.6, 1.8, 31},
                      BetonENTablica{"30/37", 30, 2.9, 2.0, 33}, BetonENTablica{"35/45", 35, 3.2, 2.2, 34},
                      BetonENTablica{"40/50", 40, 3.5, 2.5, 35}, BetonENTablica{"45/55", 45, 3.8, 2.7, 36},
                      BetonENTablica{"50/60", 50, 4.1, 2.9, 37}, BetonENTablica{"55/67", 55, 4.2, 3.0, 38},
                      BetonENTablica{"60/75", 60, 4.4, 3.1, 39}, BetonENTablica{"70/85", 70, 4.6, 3.2, 41},
                      BetonENTablica{"80/95", 80, 4.8, 3.4, 42}, BetonENTablica{"90/105", 90, 5.0, 3.5, 44}),
    [](const auto& i) {
      std::string n = std::string("C") + i.param.klasa;
      std::replace(n.begin(), n.end(), '/', '_');
      return n;
    });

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
