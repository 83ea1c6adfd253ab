// Number texts, the key filter and the torsion of a rectangle.
#include <cmath>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Teksty : public StanSekcji {};

TEST_F(Teksty, WartoscZJednostka) {
  struct Przypadek {
    int miejsca;
    double x;
    const char* wynik;
  } tab[] = {
      {-1, 0, "0,0"},        {-1, -0.00001, "0"},  {-1, 150.26, "150,3"}, {-1, 999.99, "1000"},
      {-1, 1001.4, "1001"},  {-1, 0.000123, "0,0001"}, {-1, 12345.678, "12350"}, {2, 1.5, "1,5"},
      {-1, 2500000.4, "2500000"}, {0, 7.6, "8"},
  };
  for (const auto& p : tab) EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), p.miejsca, "", p.x), p.wynik) << p.x;
  EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), -1, " cm^2", 28.48), "28,48 cm^2");
  Sekvio().Okno.CheckBoxZamien = true;  // "Pokaż wszystkie cyfry": no rounding of large values
  EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), -1, "", 12345.678), "12346");
}

TEST_F(Teksty, UsuniecieJednostkiIOdczytLiczby) {
  std::string t = "  200 mm";
  UsunJednostke(t);
  EXPECT_EQ(t, "200");
  t = "15 cm";
  UsunJednostke(t);
  EXPECT_EQ(t, "15");
  t = "200mm";  // no blank before the unit: kept
  UsunJednostke(t);
  EXPECT_EQ(t, "200mm");
  struct {
    const char* tekst;
    double v;
  } tab[] = {{"200 mm", 200}, {"2,5", 2.5}, {"-1.25", -1.25}, {"15 cm^2", 15}, {"", 0}, {"abc", 0}, {"1.2.3", 0},
             {"3,5,1", 0}};
  for (const auto& p : tab) EXPECT_DOUBLE_EQ(TekstNaLiczbeObliczen(p.tekst), p.v) << p.tekst;
}

TEST_F(Teksty, FormatWymiaru) {
  struct {
    double x;
    const char* wynik;
  } tab[] = {{998.4, "998,4"}, {999.4, "999"}, {0.00000005, "0.0"}, {12.3456, "12,35"}, {0.5, "0,5"},
             {1500, "1500"}, {-20, "-20"}};
  for (const auto& p : tab) EXPECT_EQ(FormatujWymiar(0, 0, 0, p.x), p.wynik) << p.x;
  EXPECT_EQ(FormatujWymiar(2, 8, 2, 3.14159), "3,14");
}

// Exact halves of the last shown digit round up as in the system's number
// conversions (0.125 is exact in binary; printf would give 0,12), and the
// rounding of large values takes an exact half to the even neighbour.
TEST_F(Teksty, ZaokraglenieJakWKonwersjachSystemu) {
  EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), 2, "", 0.125), "0,13");
  EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), -1, "", 12345.0), "12340");   // 1234.5 tens -> 1234
  EXPECT_EQ(FormatujWartoscZJednostka(Sekvio(), -1, "", 12355.0), "12360");   // 1235.5 tens -> 1236
  EXPECT_EQ(FormatujWymiar(2, 8, 2, 0.125), "0,13");
  EXPECT_EQ(FormatujWymiar(0, 0, 0, 998.25), "998,3");  // one decimal, the exact half up
  EXPECT_EQ(FormatujWymiar(0, 0, 0, -2.5e11), "-2,5000E+11");  // beyond 1e10: the exponent form
  // General format, 4 significant digits: 12345 -> 1.235E4 (no "+", no padding).
  EXPECT_EQ(FormatG4(12345), "1,235E4");
  EXPECT_EQ(FormatG4(0.125), "0,125");
  EXPECT_EQ(FormatG4(2.5), "2,5");
  EXPECT_EQ(FormatG4(1.00005), "1");
}

TEST_F(Teksty, FiltrKlawiszy) {
  for (char c : std::string("0123456789,.\b\r")) {
    char k = c;
    EXPECT_TRUE(FiltrujZnakWymiaru(false, k));
    EXPECT_EQ(k, c);
  }
  char k = '-';
  EXPECT_FALSE(FiltrujZnakWymiaru(false, k));
  EXPECT_EQ(k, 0);
  k = '-';
  EXPECT_TRUE(FiltrujZnakWymiaru(true, k));
  for (bool minus : {false, true}) {
    k = 'E';
    EXPECT_FALSE(FiltrujZnakWymiaru(minus, k));
    EXPECT_EQ(k, 0);
  }
}

TEST_F(Teksty, SkrecanieProstokataZTablicy) {
  double wt = -1;
  // Square: alpha 0.141, beta 0.208.
  EXPECT_NEAR(SkrecanieProstokata(wt, 10, 10), 0.141 * 10 * 1000, 1e-9);
  EXPECT_NEAR(wt, 0.208 * 10 * 100 / 1000, 1e-12);
  // k = 2.5 lies halfway between the rows 2 and 3.
  EXPECT_NEAR(SkrecanieProstokata(wt, 25, 10), (0.229 + 0.263) / 2 * 25 * 1000, 1e-9);
  EXPECT_NEAR(wt, (0.246 + 0.267) / 2 * 25 * 100 / 1000, 1e-12);
  // The second side is cubed whichever is longer; k >= 20 takes 0.333.
  EXPECT_NEAR(SkrecanieProstokata(wt, 5, 200), 0.333 * 5 * 8e6, 1e-6);
  wt = 7;
  EXPECT_EQ(SkrecanieProstokata(wt, 0, 10), 0);
  EXPECT_EQ(wt, 7);
}

TEST_F(Teksty, SrednicaWpisanaKatownika) {
  // Circle touching both outer faces and the root fillet: with t1 = t2 = t,
  // radius g solves g√2 + g = (t + r)√2 − r ... found by growing g in 0.1 mm steps.
  TProfilBazy p{};
  p.Wymiary[2] = 10;
  p.Wymiary[3] = 10;
  p.Wymiary[4] = 12;
  double g = ((10 + 12) * std::sqrt(2.0) - 12) / (std::sqrt(2.0) + 1);
  EXPECT_NEAR(SrednicaWpisanaKatownika(p), 2 * g, 0.21);
}

}  // namespace
}  // namespace qd6::sekvio::testy
