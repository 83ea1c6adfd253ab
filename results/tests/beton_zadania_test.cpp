// The concrete of the task against the codes' tables: Ecm of EN 1992-1-1
// table 3.1 (C20/25 30, C30/37 33, C50/60 37 GPa; basalt +20 %, limestone
// -10 %, sandstone -30 %, EN 1992-1-1 3.1.3(2)) and of PN-B-03264:2002
// table 2 (B20 29, B37 32, B60 37 GPa); an own EN concrete of fck 28 by
// the table's relation in the program's form 11026·36^0.3 = 32307.9 MPa
// (11026 standing for 22000/10^0.3), truncated. The six stiffnesses of
// a 30 × 50 cm section, the bars for an area and the .HYD coefficient by
// hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "results/beton_zadania.h"
#include "results/sily_pretow.h"
#include "results/wartosci_zbrojenia.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki {
namespace {

struct ModulKlasyBetonu {
  const char* nazwa;
  bool en;
  int klasa, kruszywo;
  double Ecm;
};

const ModulKlasyBetonu kModulyKlasBetonu[] = {
    {"C20_25", true, 3, 1, 30000},          {"C30_37", true, 5, 1, 33000},   {"C50_60", true, 9, 1, 37000},
    {"C20_25Bazalt", true, 3, 0, 36000},    {"C20_25Wapien", true, 3, 2, 27000},
    {"C20_25Piaskowiec", true, 3, 3, 21000}, {"C20_25Inne", true, 3, 7, 30000},
    {"B20", false, 2, 0, 29000},            {"B37", false, 5, 0, 32000},    {"B60", false, 9, 3, 37000},
    {"PozaListaEN", true, 16, 1, 0},        {"PozaListaPNB", false, 10, 1, 0},
};

class WspolczynnikBetonuTest : public ::testing::TestWithParam<ModulKlasyBetonu> {};

TEST_P(WspolczynnikBetonuTest, ZgadzaSieZTablicaNormy) {
  const ModulKlasyBetonu& p = GetParam();
  EXPECT_EQ(WspolczynnikBetonu(p.en, p.klasa, p.kruszywo), p.Ecm);
}

INSTANTIATE_TEST_SUITE_P(Klasy, WspolczynnikBetonuTest, ::testing::ValuesIn(kModulyKlasBetonu),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST(BetonZadania, WlasnyBetonENZeZwiazkuTablicy) {
  EXPECT_EQ(WspolczynnikBetonu(true, KlasaBetonuInnyEN, 1, 28), 32307);
  EXPECT_EQ(WspolczynnikBetonu(true, KlasaBetonuInnyEN, 1, 0), 0);
}

TEST(BetonZadania, SztywnosciPrzekrojuProstokatnego) {
  // 0.3 × 0.5 m of E = 30000 MPa, ν = 0.2: G = 30000/2.4 = 12500; A = 0.15,
  // the shear areas 5/6 A = 0.125, I1 = 0.3·0.5³/12 = 0.003125,
  // I2 = 0.5·0.3³/12 = 0.001125, J = 0.196·0.3³·0.5 = 0.002646 (the
  // torsion constant of a 1 : 1.67 rectangle).
  const Sily6 k = SztywnosciPrzekroju(30000, 0.2, 0.15, 0.125, 0.125, 0.002646, 0.003125, 0.001125);
  const double oczekiwane[6] = {4500, 1562.5, 1562.5, 33.075, 93.75, 33.75};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[static_cast<std::size_t>(i)], oczekiwane[i], 1e-9) << i;
}

TEST(BetonZadania, LiczbaPretowDlaPola) {
  // One φ12 bar: π 12²/4 = 113.097. 450 is 3.98 bars: 4; 4.04 bars are
  // covered by 4 (within five hundredths of a bar), 4.06 need 5.
  const double a1 = std::numbers::pi * 144 / 4;
  EXPECT_EQ(LiczbaPretowZPola(12, 450), 4);
  EXPECT_EQ(LiczbaPretowZPola(12, 4.04 * a1), 4);
  EXPECT_EQ(LiczbaPretowZPola(12, 4.06 * a1), 5);
  EXPECT_EQ(LiczbaPretowZPola(12, 0), 0);
  EXPECT_EQ(LiczbaPretowZPola(0, 450), 0);
}

class BetonZadaniaPliki : public testy::ZadanieWynikow {};

TEST_F(BetonZadaniaPliki, MaterialKlasyDopisanyDoZadania) {
  TMaterial stal{};
  stal.Nazwa.Ustaw("Stal S235");
  TMaterial en{};
  en.Nazwa.Ustaw("Beton C20/25");
  en.Norma.Ustaw("PN-EN 1992-1-1");
  en.Kruszywo = 0;  // basalt
  en.CiezarObjetosciowy = 25;
  Zapisz("MAT", std::vector<TMaterial>{stal, en});
  ASSERT_TRUE(ZapiszNazweBetonu(Stan(), en, 5));
  TMaterial pnb = en;
  pnb.Norma.Ustaw("PN-B-03264:2002");
  ASSERT_TRUE(ZapiszNazweBetonu(Stan(), pnb, 5));
  EXPECT_FALSE(ZapiszNazweBetonu(Stan(), en, KlasaBetonuInnyEN));
  const auto mat = Czytaj<TMaterial>("MAT");
  ASSERT_EQ(mat.size(), 4u);
  EXPECT_EQ(mat[0].Nazwa.Tekst(), "Stal S235");
  EXPECT_EQ(mat[2].Nazwa.Tekst(), "Beton C30/37");
  EXPECT_EQ(mat[2].Klasa, 5);
  EXPECT_EQ(mat[2].E, 39600.0f);  // 1.2 · 33000 on basalt
  EXPECT_EQ(mat[2].CiezarObjetosciowy, 25.0f);
  EXPECT_EQ(mat[3].Nazwa.Tekst(), "Beton B37");
  EXPECT_EQ(mat[3].E, 32000.0f);  // the aggregate does not count under PN-B
}

TEST_F(BetonZadaniaPliki, WspolczynnikDanychHybrydy) {
  EXPECT_EQ(WspolczynnikHybrydy(Stan()), 0);
  Zapisz("HYD", std::vector<TDaneHybrydy>{{2, 3, 4, 5}, {9, 9, 9, 9}});
  EXPECT_NEAR(WspolczynnikHybrydy(Stan()), 0.028 * 120, 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki
