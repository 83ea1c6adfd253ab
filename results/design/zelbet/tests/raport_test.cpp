// Text content of the limit-state report of a picked section.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "results/design/zelbet/raport_przekroju.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

// Beam 0.30 x 0.50, 3φ16 bottom at 0.038, no top bars, 2φ8 stirrups at 0.15, B25, 34GS / A-0.
TDaneRaportu BelkaRaport() {
  TDaneRaportu d;
  d.PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.012, 0.016, 0.008, 2, 6};
  UstawBetonKlasy(2, "B25", d.Beton);
  d.Beton.AlfaC = 1.0;
  UstawStal(10, d.StalPodluzna);
  UstawStal(0, d.StalPoprzeczna);
  d.LiczbaDolnych = 3;
  d.LiczbaGornych = 0;
  d.RozstawStrzemion = 0.15;
  d.SilyPrzekroju.MMaxObl = 80;
  d.SilyPrzekroju.MMaxChar = 60;
  d.SilyPrzekroju.TMaxObl = 40;
  d.SilyPrzekroju.TMinObl = -40;
  d.SprawdzRysy = true;
  d.SprawdzUgiecie = true;
  d.XMaxUgieciaWzgl = 2.4;
  d.UgiecieObliczone = 0.0123;
  d.UgiecieGraniczne = 0.03;
  return d;
}

std::vector<std::string> Teksty(const std::vector<TWierszRaportu>& w) {
  std::vector<std::string> t;
  for (const auto& x : w) t.push_back(x.Tekst);
  return t;
}

bool ZawieraRaport(const std::vector<std::string>& t, const std::string& s) {
  return std::find(t.begin(), t.end(), s) != t.end();
}

TEST(RaportPrzekroju, BeamOnTheScreen) {
  TDaneRaportu d = BelkaRaport();
  const auto w = TrescRaportu(d, 1, false, ',', test::Biblioteka());
  const auto t = Teksty(w);
  ASSERT_GE(t.size(), 9u);
  // A(3, φ16) = 6.0319 cm², a1 = 0.03 + 0.008; Asw = 1e4·2/0.15·π·0.008²/4 = 6.7021 cm²/m.
  EXPECT_EQ(t[0], "As1=6,032cm2 (3#16); a1=0,038m");
  EXPECT_EQ(t[1], "2#8 co 150mm;  Asw=6,702cm2/m");
  EXPECT_EQ(t[2], "Stan graniczny nośności - ZGINANIE");
  // MRd+ of 3φ16 is 93.96 kNm by the closed solution; the relation sign is fixed text.
  ASSERT_EQ(t[3].rfind("Mrd=", 0), 0u);
  std::string liczba = t[3].substr(4, 5);
  std::replace(liczba.begin(), liczba.end(), ',', '.');
  EXPECT_NEAR(std::stod(liczba), 93.96, 0.5);
  EXPECT_NE(t[3].find("kNm > Msd=80,00kNm"), std::string::npos);
  EXPECT_EQ(t[4], "Stan graniczny nośności - ŚCINANIE");
  // VRd1 = 1.2·0.35·1000·0.3·0.462 = 58.21 kN > 40: one line, no diagonal-crack section.
  EXPECT_EQ(t[5], "Vsd=40,00kN < Vrd1=58,21kN");
  EXPECT_EQ(t[6], "Stan graniczny użytkowalności - RYSA PROSTOPADŁA");
  // Mcr = 2200·0.3·0.5²/6 = 27.5 kNm; wk1 = 0.2351 mm (crack width of 3φ16 under 60 kNm).
  EXPECT_EQ(t[7], "Mk1=60,00kNm > Mcr1=27,50kNm");
  EXPECT_EQ(t[8], "wk1=0,24mm < wlim=0,30mm");
  EXPECT_EQ(t[9], "Stan graniczny użytkowalności - UGIĘCIE (dla x=2,400m)");
  EXPECT_EQ(t[10], "a=0,012m < alim=0,030m");
  EXPECT_FALSE(w[2].Pogrubiony);
  EXPECT_TRUE(w[3].Pogrubiony);
  EXPECT_FALSE(ZawieraRaport(t, "Stan graniczny użytkowalności - RYSA UKOŚNA"));
}

TEST(RaportPrzekroju, BeamOnPaperAndWithTorsionNotNeeded) {
  TDaneRaportu d = BelkaRaport();
  d.SprawdzSkrecanie = true;
  d.RozstawStrzemionSkrecania = 1e200;
  const auto ekran = Teksty(TrescRaportu(d, 1, false, ',', test::Biblioteka()));
  EXPECT_EQ(ekran[1], "AsX=0,000cm2 (0#16)");
  EXPECT_EQ(ekran[3], "AswX=0,000cm2/m");
  EXPECT_TRUE(ZawieraRaport(ekran, "Brak dodatkowego zbrojenia na skręcanie"));

  const auto w = TrescRaportu(d, 1, true, '.', test::Biblioteka());
  const auto t = Teksty(w);
  EXPECT_EQ(t[0], "Pola powierzchni zbrojenia");
  EXPECT_EQ(t[1], "As1=6.032cm2 (3#16); a1=38mm");
  EXPECT_EQ(t[2], "Strzemiona 2#8 co 150mm;  Asw=6.702cm2/m");
  EXPECT_EQ(t[3], "Ponadto dodatkowe zbrojenie na skręcanie:");
  EXPECT_EQ(w[3].OdstepPrzed, 4);
  EXPECT_EQ(t[4], "Asx=0.000cm2 (0#16)");
  EXPECT_EQ(t[5], "Asw=0.000cm2/m");
  EXPECT_EQ(t[6], "Sprawdzenie stanów granicznych");
  EXPECT_TRUE(ZawieraRaport(t, "Zbrojenie na skręcanie nie jest wymagane"));
  for (const auto& x : w) EXPECT_FALSE(x.Pogrubiony);
}

TEST(RaportPrzekroju, ColumnLinesAndAResistanceReachedAtOnce) {
  TDaneRaportu d = BelkaRaport();
  d.RodzajPreta = 0;
  d.SprawdzRysy = false;
  d.SprawdzUgiecie = false;
  d.PrzekrojZelbetowy.FiG = 0.016;
  d.LiczbaDolnych = d.LiczbaGornych = 4;
  d.LiczbaDolnychY = d.LiczbaGornychY = 3;
  d.PrzypadekSciskania = 0;
  d.KombinacjePunktu[0] = {500, 10, 20};
  auto t = Teksty(TrescRaportu(d, 1, false, ',', test::Biblioteka()));
  // Two-plane case: each face one bar lower than stored; A(3, φ16) = 6.032 cm².
  EXPECT_EQ(t[0], "As1z=6,032cm2 (3#16); a1=0,038m");
  EXPECT_EQ(t[1], "As2z=6,032cm2 (3#16); a2=0,038m");
  EXPECT_EQ(t[2], "As1y=4,021cm2 (2#16); a1=0,038m");
  EXPECT_EQ(t[3], "As2Y=4,021cm2 (2#16); a2=0,038m");
  EXPECT_EQ(t[5], "Stan graniczny nośności - ŚCISKANIE DWUKIERUNKOWE");

  // Mz only, a moment above what the section resists at Nsd: the first step stops, Nrd = Nsd.
  TDaneRaportu e = d;
  e.PrzypadekSciskania = 2;
  e.KombinacjePunktu[1] = {500, 0, 900};
  t = Teksty(TrescRaportu(e, 2, false, ',', test::Biblioteka()));
  EXPECT_EQ(t[0], "As1z=8,042cm2 (4#16); a1=0,038m");
  EXPECT_EQ(t[3], "Stan graniczny nośności - ŚCISKANIE JEDNOKIERUNKOWE Mz");
  EXPECT_EQ(t[4], "Nrd=500,00kN > Nsd=500,00kN (Mz=900,00kNm)" + std::string(13, ' '));
  // The combination's forces were placed in the snapshot.
  EXPECT_EQ(e.SilyPrzekroju.NMaxObl, 500);
  EXPECT_EQ(e.SilyPrzekroju.MMaxObl, 900);
}

}  // namespace
}  // namespace qd6::zelbet
