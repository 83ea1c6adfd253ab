#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/preferencje_kalkulatora.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

std::vector<unsigned char> Bajty(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TWartosciPreferencji Niedomyslne() {
  TWartosciPreferencji w;
  w.KlasaBetonu = 4;
  w.AlfaC = "0,85";
  w.StalPodluzna = 14;
  w.StalPoprzeczna = 5;
  w.ProcentDoPodpory = 50;
  w.RodzajCementu = 2;
  w.WiekBetonu = "14";
  w.CzasObciazenia = "3650";
  w.Wilgotnosc = "70";
  w.SzerokoscRysy = "0,2";
  w.SrednicaGorna = "20";
  w.SrednicaDolna = "25";
  w.SrednicaStrzemion = "10";
  w.OtulinaGorna = "0,035";
  w.OtulinaDolna = "0,04";
  w.CietaStrzemion = 4;
  w.GrupyGora = 2;
  w.GrupyDolem = 1;
  w.PodzialyOdcinka = 1;
  w.RozmiescPrety = true;
  w.SgnSkrecanie = false;
  w.SguRysy = true;
  w.SguUgiecie = false;
  w.OdcinekDrugiegoRodzaju = true;
  w.SilyKrawedziowe = false;
  w.StropGestozebrowy = true;
  w.WezlyPrzesuwne = true;
  return w;
}

TEST(PreferencjeKalkulatora, RoundTripKeepsEveryControlAndTheDocumentedLayout) {
  const std::string plik = test::FolderTestu() + "/Pn2002B.dat";
  const TWartosciPreferencji w = Niedomyslne();
  ASSERT_EQ(ZapiszPreferencjeKalkulatora(w, ',', plik), StanPliku::Ok);
  const auto b = Bajty(plik);
  ASSERT_EQ(b.size(), 140u);
  EXPECT_EQ(b[0], 4);                        // class index
  EXPECT_EQ(b[4], 4);                        // "0,85": length byte
  EXPECT_EQ(std::string(b.begin() + 5, b.begin() + 9), "0,85");
  EXPECT_EQ(b[13] | b[14] | b[15], 0);       // zero filler
  EXPECT_EQ(b[16], 14);                      // longitudinal steel
  EXPECT_EQ(b[95], 5);                       // "0,035" top cover
  EXPECT_EQ(b[116], 4);                      // stirrup legs
  EXPECT_EQ(b[128], 1);                      // divisions
  const std::vector<unsigned char> flagi(b.begin() + 132, b.end());
  EXPECT_EQ(flagi, (std::vector<unsigned char>{1, 0, 1, 0, 1, 0, 1, 1}));

  TWartosciPreferencji r;
  ASSERT_EQ(CzytajPreferencjeKalkulatora(r, ',', plik), StanPliku::Ok);
  EXPECT_EQ(r.KlasaBetonu, 4);
  EXPECT_EQ(r.AlfaC, "0,85");
  EXPECT_EQ(r.StalPodluzna, 14);
  EXPECT_EQ(r.StalPoprzeczna, 5);
  EXPECT_EQ(r.ProcentDoPodpory, 50);
  EXPECT_EQ(r.RodzajCementu, 2);
  EXPECT_EQ(r.WiekBetonu, "14");
  EXPECT_EQ(r.CzasObciazenia, "3650");
  EXPECT_EQ(r.Wilgotnosc, "70");
  EXPECT_EQ(r.SzerokoscRysy, "0,2");
  EXPECT_EQ(r.SrednicaGorna, "20");
  EXPECT_EQ(r.SrednicaDolna, "25");
  EXPECT_EQ(r.SrednicaStrzemion, "10");
  EXPECT_EQ(r.OtulinaGorna, "0,035");
  EXPECT_EQ(r.OtulinaDolna, "0,04");
  EXPECT_EQ(r.CietaStrzemion, 4);
  EXPECT_EQ(r.GrupyGora, 2);
  EXPECT_EQ(r.GrupyDolem, 1);
  EXPECT_EQ(r.PodzialyOdcinka, 1);
  EXPECT_TRUE(r.RozmiescPrety);
  EXPECT_FALSE(r.SgnSkrecanie);
  EXPECT_TRUE(r.SguRysy);
  EXPECT_FALSE(r.SguUgiecie);
  EXPECT_TRUE(r.OdcinekDrugiegoRodzaju);
  EXPECT_FALSE(r.SilyKrawedziowe);
  EXPECT_TRUE(r.StropGestozebrowy);
  EXPECT_TRUE(r.WezlyPrzesuwne);
}

TEST(PreferencjeKalkulatora, TextsAreCutToEightCharactersAndReadUnderTheOtherSeparator) {
  const std::string plik = test::FolderTestu() + "/Pn2002B.dat";
  TWartosciPreferencji w;
  w.AlfaC = "1,000000001";
  ASSERT_EQ(ZapiszPreferencjeKalkulatora(w, ',', plik), StanPliku::Ok);
  TWartosciPreferencji r;
  ASSERT_EQ(CzytajPreferencjeKalkulatora(r, ',', plik), StanPliku::Ok);
  EXPECT_EQ(r.AlfaC, "1,000000");
  // Written under ",", read under ".".
  ASSERT_EQ(CzytajPreferencjeKalkulatora(r, '.', plik), StanPliku::Ok);
  EXPECT_EQ(r.AlfaC, "1.000000");
  EXPECT_EQ(r.SzerokoscRysy, "0.3");
  EXPECT_EQ(r.OtulinaGorna, "0.02");
  EXPECT_EQ(r.WiekBetonu, "28");
}

TEST(PreferencjeKalkulatora, MissingOrDamagedFileLeavesTheValuesAndTheFile) {
  const std::string folder = test::FolderTestu();
  TWartosciPreferencji r = Niedomyslne();
  EXPECT_EQ(CzytajPreferencjeKalkulatora(r, ',', folder + "/Pn2002B.dat"), StanPliku::Brak);
  EXPECT_EQ(r.KlasaBetonu, 4);

  const std::string plik = folder + "/Pn2002B.dat";
  {
    std::ofstream f(plik, std::ios::binary);
    f << std::string(139, '\x07');
  }
  EXPECT_EQ(CzytajPreferencjeKalkulatora(r, ',', plik), StanPliku::Zniszczony);
  EXPECT_EQ(r.KlasaBetonu, 4);
  EXPECT_EQ(r.AlfaC, "0,85");
  EXPECT_EQ(Bajty(plik), std::vector<unsigned char>(139, 7));
}

TEST(KalkulatorModel, ConcreteClassesAndSteelGrades) {
  TBetonKalkulatora b;
  ASSERT_TRUE(UstawBetonKlasy(2, "B25", b));
  EXPECT_DOUBLE_EQ(b.Fcd, 13300);
  EXPECT_DOUBLE_EQ(b.Ecm, 30e6);
  // An added class B40: fck = 32, fctm = 0.3·32^(2/3) = 3.024, fctk = 2.117, fcd = 21.333,
  // fctd = 1.411, fcd* = 17.778, Ecm = 11000·40^0.3 = 33267 MPa (all × 1000 in kPa).
  ASSERT_TRUE(UstawBetonKlasy(9, "B40", b));
  EXPECT_NEAR(b.FcCube, 40000, 1e-9);
  EXPECT_NEAR(b.Fck, 32000, 1e-9);
  EXPECT_NEAR(b.Fctm, 3023.8, 0.1);
  EXPECT_NEAR(b.Fctk, 2116.7, 0.1);
  EXPECT_NEAR(b.Fcd, 21333.3, 0.1);
  EXPECT_NEAR(b.Fctd, 1411.1, 0.1);
  EXPECT_NEAR(b.FcdNiezbr, 17777.8, 0.1);
  EXPECT_NEAR(b.Ecm, 33267e3, 1e3);
  EXPECT_FALSE(UstawBetonKlasy(9, "Bxx", b));
  // The class list is PN-B-03264:2002 table 2: B45 fck 35 (not 0,8·45 = 36),
  // fctk 2,2, fctm 3,2, fcd 23,3, fctd 1,47, fcd* = 35/1,8 = 19,4, 34 GPa.
  ASSERT_TRUE(UstawBetonKlasy(5, "B45", b));
  EXPECT_DOUBLE_EQ(b.FcCube, 45000);
  EXPECT_DOUBLE_EQ(b.Fck, 35000);
  EXPECT_DOUBLE_EQ(b.Fctk, 2200);
  EXPECT_DOUBLE_EQ(b.Fctm, 3200);
  EXPECT_DOUBLE_EQ(b.Fcd, 23300);
  EXPECT_DOUBLE_EQ(b.Fctd, 1470);
  EXPECT_DOUBLE_EQ(b.FcdNiezbr, 19400);
  EXPECT_DOUBLE_EQ(b.Ecm, 34e6);
  // An EN class handed by its cube strength, C55/67 as "B67": EN 1992-1-1
  // table 3.1's fck 55 (not 0,8·67 = 53,6), fctk 3,0, fctm 4,2, 38 GPa;
  // fcd = 55/1,5 = 36,667, fctd = 3,0/1,5 = 2, fcd* = 55/1,8 = 30,556.
  ASSERT_TRUE(UstawBetonKlasy(9, "B67", b));
  EXPECT_DOUBLE_EQ(b.FcCube, 67000);
  EXPECT_DOUBLE_EQ(b.Fck, 55000);
  EXPECT_DOUBLE_EQ(b.Fctk, 3000);
  EXPECT_DOUBLE_EQ(b.Fctm, 4200);
  EXPECT_NEAR(b.Fcd, 36666.7, 0.1);
  EXPECT_NEAR(b.Fctd, 2000, 1e-9);
  EXPECT_NEAR(b.FcdNiezbr, 30555.6, 0.1);
  EXPECT_DOUBLE_EQ(b.Ecm, 38e6);

  TStalZbrojeniowa s1, s2, s3;
  UstawStal(1, s1);
  UstawStal(3, s2);
  EXPECT_EQ(s1.Fyd, s2.Fyd);
  EXPECT_EQ(s1.Fyk, 240000);
  UstawStal(15, s3);
  EXPECT_EQ(s3.Fyd, 420000);
  const TStalZbrojeniowa przed = s3;
  UstawStal(16, s3);  // beyond the list: unchanged
  EXPECT_EQ(s3.Fyk, przed.Fyk);

  EXPECT_EQ(UjednolicSeparator("0,3", '.'), "0.3");
  EXPECT_EQ(UjednolicSeparator("0.3", ','), "0,3");
  EXPECT_EQ(UjednolicSeparator("25", ','), "25");
  EXPECT_EQ(UjednolicSeparator("1,2,3", '.'), "1.2,3");
}

}  // namespace
}  // namespace qd6::zelbet
