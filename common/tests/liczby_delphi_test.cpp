// Delphi-style conversions. Expected texts are worked out by hand from the
// Delphi rules written in liczby_delphi.h; where rounding depends on the
// binary value, the exact decimal expansion of the double decides (e.g.
// 9.995 is 9.99499999999999921840..., 0.1245 is 0.12449999999999999955...).
#include "common/liczby_delphi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace qd6;

struct PrzypadekF {
  long double wartosc;
  TFloatFormat format;
  int precyzja;
  int cyfry;
  const char* oczekiwany;
};

void PrintTo(const PrzypadekF& p, std::ostream* os) {
  *os << static_cast<double>(p.wartosc) << " format " << p.format << " precision " << p.precyzja << " digits "
      << p.cyfry << " -> \"" << p.oczekiwany << '"';
}

class FloatToStrFTest : public ::testing::TestWithParam<PrzypadekF> {};

// A case reads as its expected text with the precision and digits, the
// characters a test name cannot hold spelled out ("m" minus, "p" point,
// "c" comma, "e" plus) and its index, which keeps texts met twice apart:
// the second general case, 1E-5 with precision 15 and digits 0, is
// "n1Em5_P15_C0_1".
std::string NazwaPrzypadku(const ::testing::TestParamInfo<PrzypadekF>& i) {
  std::string n = "n";
  for (const char* c = i.param.oczekiwany; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
    else if (*c == '-') n += 'm';
    else if (*c == '.') n += 'p';
    else if (*c == ',') n += 'c';
    else if (*c == '+') n += 'e';
    else n += '_';
  }
  return n + "_P" + std::to_string(i.param.precyzja) + "_C" + std::to_string(i.param.cyfry) + "_" +
         std::to_string(i.index);
}

TEST_P(FloatToStrFTest, DajeTekstDelphi) {
  const PrzypadekF& p = GetParam();
  EXPECT_EQ(FloatToStrF(p.wartosc, p.format, p.precyzja, p.cyfry), p.oczekiwany)
      << "value " << static_cast<double>(p.wartosc) << " format " << p.format << " precision " << p.precyzja
      << " digits " << p.cyfry;
}

INSTANTIATE_TEST_SUITE_P(
    Ogolny, FloatToStrFTest,
    ::testing::Values(
        // positional from 0.0001 up, exponent form below it
        PrzypadekF{0.0001, ffGeneral, 15, 0, "0.0001"}, PrzypadekF{0.00001, ffGeneral, 15, 0, "1E-5"},
        PrzypadekF{0.000001234, ffGeneral, 4, 2, "1.234E-06"},
        // a rounding carry moves the value into the positional range
        PrzypadekF{0.00009999996, ffGeneral, 4, 0, "0.0001"},
        // at most p digits before the separator, otherwise exponent form without '+'
        PrzypadekF{9999, ffGeneral, 4, 4, "9999"}, PrzypadekF{12345, ffGeneral, 4, 0, "1.235E4"},
        PrzypadekF{9999.6, ffGeneral, 4, 4, "1E0004"}, PrzypadekF{1e20, ffGeneral, 15, 0, "1E20"},
        PrzypadekF{123.456, ffGeneral, 4, 0, "123.5"}, PrzypadekF{-2.5, ffGeneral, 15, 0, "-2.5"},
        PrzypadekF{100, ffGeneral, 15, 0, "100"}, PrzypadekF{0, ffGeneral, 15, 0, "0"},
        PrzypadekF{-0.0, ffGeneral, 15, 0, "0"},
        // 18 digits show the binary value of 0.1
        PrzypadekF{0.1, ffGeneral, 18, 0, "0.100000000000000006"}),
                         NazwaPrzypadku);

INSTANTIATE_TEST_SUITE_P(Wykladniczy, FloatToStrFTest,
                         ::testing::Values(PrzypadekF{1234.5, ffExponent, 15, 3, "1.23450000000000E+003"},
                                           PrzypadekF{0, ffExponent, 4, 2, "0.000E+00"},
                                           PrzypadekF{-0.000123, ffExponent, 3, 0, "-1.23E-4"},
                                           PrzypadekF{1e-300, ffExponent, 2, 4, "1.0E-0300"},
                                           PrzypadekF{99.96, ffExponent, 3, 1, "1.00E+2"}),
                         NazwaPrzypadku);

INSTANTIATE_TEST_SUITE_P(
    Staly, FloatToStrFTest,
    ::testing::Values(
        // halves away from zero on the 18-digit value of the binary number
        PrzypadekF{9.995, ffFixed, 15, 2, "9.99"}, PrzypadekF{9.9951, ffFixed, 15, 2, "10.00"},
        PrzypadekF{0.125, ffFixed, 15, 2, "0.13"}, PrzypadekF{2.675, ffFixed, 15, 2, "2.67"},
        PrzypadekF{0.005, ffFixed, 15, 2, "0.01"}, PrzypadekF{2.5, ffFixed, 15, 0, "3"},
        PrzypadekF{-2.5, ffFixed, 15, 0, "-3"},
        // 0.1245 lies 4.4e-19 below the half: its 18 digits end in ...5000
        PrzypadekF{0.1245, ffFixed, 15, 3, "0.125"},
        // a value that rounds to zero has no minus sign
        PrzypadekF{-0.001, ffFixed, 15, 2, "0.00"}, PrzypadekF{0.004, ffFixed, 15, 2, "0.00"},
        // precision limits the significant digits; beyond it the general format
        PrzypadekF{1234.5678, ffFixed, 4, 2, "1235.00"}, PrzypadekF{12345.6, ffFixed, 4, 2, "1.235E4"},
        PrzypadekF{1e20, ffFixed, 15, 2, "1E20"}, PrzypadekF{-12.5, ffFixed, 15, 3, "-12.500"}),
                         NazwaPrzypadku);

INSTANTIATE_TEST_SUITE_P(Liczbowy, FloatToStrFTest,
                         ::testing::Values(PrzypadekF{-1234567.891, ffNumber, 15, 2, "-1,234,567.89"},
                                           PrzypadekF{999, ffNumber, 15, 0, "999"},
                                           PrzypadekF{1000, ffNumber, 15, 1, "1,000.0"},
                                           PrzypadekF{123456, ffNumber, 15, 0, "123,456"}),
                         NazwaPrzypadku);

TEST(FloatToStrF, SeparatoryZParametrow) {
  EXPECT_EQ(FloatToStrF(-1234567.891, ffNumber, 15, 2, ',', ' '), "-1 234 567,89");
  EXPECT_EQ(FloatToStrF(0.000001234, ffGeneral, 4, 2, ','), "1,234E-06");
  EXPECT_EQ(FloatToStr(2.5, ','), "2,5");
}

TEST(FloatToStrF, WartosciSpecjalneNiePsujaTekstu) {
  EXPECT_EQ(FloatToStrF(std::numeric_limits<double>::infinity(), ffFixed, 15, 2), "INF");
  EXPECT_EQ(FloatToStrF(-std::numeric_limits<double>::infinity(), ffGeneral, 15, 0), "-INF");
  EXPECT_EQ(FloatToStrF(std::nan(""), ffExponent, 15, 3), "NAN");
}

TEST(FloatToStr, PietnascieCyfr) {
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  EXPECT_EQ(FloatToStr(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FloatToStr(123456789012345678.0), "1.23456789012346E17");
}

TEST(TekstStaly, BezGranicyCyfrZnaczacych) {
  EXPECT_EQ(TekstStaly(1e20, 2), "100000000000000000000.00");
  EXPECT_EQ(TekstStaly(12345.678, 2), "12345.68");
  EXPECT_EQ(TekstStaly(-0.0004, 3), "0.000");
  EXPECT_EQ(TekstStaly(9.995, 2, ','), "9,99");
  EXPECT_EQ(TekstStaly(0.5, 0), "1");
}

TEST(Format, SzerokoscPrecyzjaIFlagaMinus) {
  // Each line: the pattern, its argument list and the text worked out by hand.
  EXPECT_EQ(Format("%d|%5d|%-5d|%.5d", {42, -7, 3, -42}), "42|   -7|3    |-00042");
  EXPECT_EQ(Format("%x %.4x %u", {255, 255, 7}), "FF 00FF 7");
  EXPECT_EQ(Format("%-6s|%6s|%.2s", {"ża", "ża", "żółw"}), "ża    |    ża|żó");
  EXPECT_EQ(Format("%8.3f|%f|%.0f", {3.14159, 2.0, 0.5}), "   3.142|2.00|1");
  EXPECT_EQ(Format("%e|%.3e|%10.2e", {1234.5, 1234.5, -0.000123}), "1.23450000000000E+003|1.23E+003| -1.2E-004");
  EXPECT_EQ(Format("%g|%g|%.4g", {1e20, 0.5, 12345.0}), "1E020|0.5|1.235E004");
  EXPECT_EQ(Format("%n|%.0n", {1234567.891, 999.5}), "1,234,567.89|1,000");
  EXPECT_EQ(Format("%*d|%-*.*f|", {5, 3, 8, 2, 1.005}), "    3|1.00    |");
  EXPECT_EQ(Format("100%% %1:s %0:s", {"a", "b"}), "100% b a");
  EXPECT_EQ(Format("%.2f", {2.5}, ','), "2,50");
}

TEST(Format, LiczbaCalkowitaGdzieRzeczywistaINiepasujaceArgumenty) {
  EXPECT_EQ(Format("%f", {3}), "3.00");
  EXPECT_EQ(Format("%d %d %d", {std::size_t{3}, short{-4}, std::int8_t{5}}), "3 -4 5");
  // no fitting argument: the specifier stays in the text, nothing is thrown
  EXPECT_EQ(Format("%d", {2.5}), "%d");
  EXPECT_EQ(Format("%s %s", {"a"}), "a %s");
  EXPECT_EQ(Format("koniec %", {}), "koniec %");
}

TEST(StrToFloat, PrzecinekLubKropka) {
  struct P {
    const char* tekst;
    double wartosc;
  };
  for (const P& p : {P{" 12,5 ", 12.5}, P{"12.5", 12.5}, P{"-1,5e-3", -0.0015}, P{"1E5", 100000.0}, P{"+3", 3.0},
                     P{".5", 0.5}, P{"5.", 5.0}, P{"1e-400", 0.0}}) {
    double v = -99;
    EXPECT_TRUE(TryStrToFloat(p.tekst, v)) << p.tekst;
    EXPECT_DOUBLE_EQ(v, p.wartosc) << p.tekst;
  }
  for (const char* zly : {"", "  ", "abc", "1.2.3", "1 000", "1e", "1e400", "-", "1,5kN"}) {
    double v = -99;
    EXPECT_FALSE(TryStrToFloat(zly, v)) << zly;
    EXPECT_EQ(v, -99) << zly;
    EXPECT_EQ(StrToFloatDef(zly, 7.0), 7.0) << zly;
  }
}

TEST(Zaokraglanie, RoundPolowkiDoParzystej) {
  struct P {
    double x;
    std::int64_t r;
  };
  for (const P& p : {P{2.5, 2}, P{3.5, 4}, P{-2.5, -2}, P{-3.5, -4}, P{0.5, 0}, P{1.5, 2}, P{-0.5, 0},
                     P{0.49999999999999994, 0}, P{2.4999999999999996, 2}, P{-2.6, -3}, P{2.6, 3},
                     P{4503599627370497.0, 4503599627370497}}) {
    EXPECT_EQ(Round(p.x), p.r) << p.x;
  }
  EXPECT_EQ(Round(1e30), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Round(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(Round(std::nan("")), 0);
}

TEST(Zaokraglanie, TruncIFrac) {
  EXPECT_EQ(Trunc(2.7), 2);
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_DOUBLE_EQ(Frac(2.75), 0.75);
  EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
  EXPECT_EQ(Frac(3.0), 0.0);
}

TEST(Zaokraglanie, DivIModKuZeru) {
  struct P {
    std::int64_t a, b, d, m;
  };
  for (const P& p : {P{7, 2, 3, 1}, P{-7, 2, -3, -1}, P{7, -2, -3, 1}, P{-7, -2, 3, -1}, P{6, 3, 2, 0}}) {
    EXPECT_EQ(Div(p.a, p.b), p.d) << p.a << " div " << p.b;
    EXPECT_EQ(Mod(p.a, p.b), p.m) << p.a << " mod " << p.b;
  }
  EXPECT_EQ(Div(7, 0), 0);
  EXPECT_EQ(Mod(7, 0), 0);
  EXPECT_EQ(Mod(std::numeric_limits<std::int64_t>::min(), -1), 0);
}

}  // namespace
