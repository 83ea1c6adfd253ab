// Dimension texts of section description files read as numbers. Expected
// values are the worked examples of the conversion rules and the plain
// decimal reading of the kept characters.
#include "common/liczby_tekstu.h"

#include <gtest/gtest.h>

namespace {

using namespace qd6;

TEST(TekstNaLiczbeObliczen, ZachowujeCyfryIZnakiDoDaszka) {
  // Text, value when a malformed rest gives 0, value of its well-formed beginning.
  struct P {
    const char* tekst;
    long double zero, poczatek;
  } tab[] = {
      {"12,5 cm", 12.5L, 12.5L},  // the unit drops out, the comma is the separator
      {"2^3", 2, 2},              // the scan ends at "^"
      {"15 cm^2", 15, 15},
      {"+5", 5, 5},               // "+" is skipped
      {"1e3", 13, 13},            // the letter is skipped
      {"-0,25", -0.25L, -0.25L},
      {"", 0, 0},
      {"abc", 0, 0},
      {"1.2.3", 0, 1.2L},         // two points: only the beginning is a number
      {"3,5,1", 0, 3.5L},         // only the first comma becomes a point
      {"12-", 0, 12},
      {"-", 0, 0},
  };
  for (const auto& p : tab) {
    EXPECT_EQ(TekstNaLiczbeObliczen(p.tekst, NieczytelnyTekst::Zero), p.zero) << p.tekst;
    EXPECT_EQ(TekstNaLiczbeObliczen(p.tekst, NieczytelnyTekst::Poczatek), p.poczatek) << p.tekst;
  }
}

TEST(TekstWykladniczyNaLiczbe, WykladnikTylkoWewnatrzTekstu) {
  struct P {
    const char* tekst;
    long double wartosc;
  } tab[] = {
      {"1.5e3", 1500},   {"2,5", 2.5L},     {"e5", 0},      {"1.5e", 1.5L},  {"", 0},
      {"4E-2mm", 0.04L}, {"1,5e3", 0},      // the exponent form takes a decimal point only
      {"12,5 cm", 12.5L},                   // no exponent: the leading run ends at the blank
      {"0x1e5", 0},                         // not a decimal number, though the C reader takes it
      {"1e99999", 0},                       // beyond the range of extended
  };
  for (const auto& p : tab) EXPECT_NEAR(TekstWykladniczyNaLiczbe(p.tekst), p.wartosc, 1e-18L) << p.tekst;
}

}  // namespace
