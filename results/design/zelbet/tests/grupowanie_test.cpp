#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "results/design/zelbet/grupowanie_pretow.h"

namespace qd6::zelbet {
namespace {

std::vector<TBuforPunktow> Przesla(int n) {
  std::vector<TBuforPunktow> p(static_cast<std::size_t>(n + 1));
  for (int i = 1; i <= n; ++i) {
    p[static_cast<std::size_t>(i)].assign(PunktowPrzesla, TWynikPunktu{});
    for (int j = 0; j < PunktowPrzesla; ++j) p[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].X = 6.0 * (i - 1) + 0.24 * j;
  }
  return p;
}

TGrupowaniePretow Grupowanie(int n) {
  TGrupowaniePretow g;
  g.LiczbaPrzesel = n;
  g.KoniecPrzesla.resize(static_cast<std::size_t>(n + 1));
  for (int i = 0; i <= n; ++i) g.KoniecPrzesla[static_cast<std::size_t>(i)] = 6.0 * i;
  g.ZerujTabliceGrup();
  return g;
}

TEST(GrupowaniePretow, StaircaseOfLevels) {
  // lo 2, hi 7, three groups: G = 2, levels 7, 7 - round(2.5) = 5, 2 -> groups 2, 3, 2.
  auto s = TGrupowaniePretow::Schodki(2, 7, 3);
  EXPECT_EQ(s[0], 2);
  EXPECT_EQ(s[1], 3);
  EXPECT_EQ(s[2], 2);
  // One group takes the highest count.
  EXPECT_EQ(TGrupowaniePretow::Schodki(2, 7, 1)[0], 7);
}

TEST(GrupowaniePretow, BottomBarsOfASpanInTwoGroupsRunOnePointLonger) {
  auto p = Przesla(1);
  for (int j = 0; j < PunktowPrzesla; ++j) {
    const int r = j >= 8 && j <= 17 ? 5 : 1;
    p[1][static_cast<std::size_t>(j)].LiczbaDolnych = r;
    p[1][static_cast<std::size_t>(j)].LiczbaDolnychZeZginania = r;
  }
  auto g = Grupowanie(1);
  g.GrupyDolem = 2;
  g.ProcentDoPodpory = 0;
  ASSERT_TRUE(g.GrupujPretyDolne(p));
  // Ends raised to lo = 2; hi = 5; groups of 2 and 3 bars.
  EXPECT_EQ(p[1][0].LiczbaDolnych, 2);
  EXPECT_EQ(p[1][0].X, 0.0);
  EXPECT_EQ(p[1][25].X, 6.0);
  for (int j = 0; j < PunktowPrzesla; ++j) {
    EXPECT_EQ(g.GrupyPrzesla[1][0][static_cast<std::size_t>(j)], 2) << j;
    EXPECT_EQ(g.GrupyPrzesla[1][1][static_cast<std::size_t>(j)], j >= 7 && j <= 18 ? 3 : 0) << j;
  }
  // One group: its bar count (the largest value of its table) is hi = 5 and its run covers the
  // whole span, every point having been raised to lo = 2.
  auto g1 = Grupowanie(1);
  g1.GrupyDolem = 1;
  ASSERT_TRUE(g1.GrupujPretyDolne(p));
  int najwiecej = 0;
  for (int j = 0; j < PunktowPrzesla; ++j) {
    const int v = g1.GrupyPrzesla[1][0][static_cast<std::size_t>(j)];
    EXPECT_GE(v, 2) << j;
    najwiecej = std::max(najwiecej, v);
  }
  EXPECT_EQ(najwiecej, 5);
}

TEST(GrupowaniePretow, RibbedSlabAndShareCarriedToTheSupport) {
  auto p = Przesla(1);
  for (auto& r : p[1]) r.LiczbaDolnych = r.LiczbaDolnychZeZginania = 1;
  auto g = Grupowanie(1);
  g.StropGestozebrowy = true;
  g.ProcentDoPodpory = 0;
  ASSERT_TRUE(g.GrupujPretyDolne(p));
  EXPECT_EQ(g.GrupyPrzesla[1][0][12], 1);
  EXPECT_EQ(g.GrupyPrzesla[1][1][12], 0);
  // 50 % of 7 bars is 3.5, which rounds to 4 (half to even): every point holds at least 4.
  auto q = Przesla(1);
  for (auto& r : q[1]) r.LiczbaDolnych = r.LiczbaDolnychZeZginania = 1;
  q[1][12].LiczbaDolnych = q[1][12].LiczbaDolnychZeZginania = 7;
  auto h = Grupowanie(1);
  h.ProcentDoPodpory = 50;
  ASSERT_TRUE(h.GrupujPretyDolne(q));
  EXPECT_EQ(q[1][0].LiczbaDolnych, 4);
  EXPECT_EQ(h.GrupyPrzesla[1][0][0], 4);
}

TEST(GrupowaniePretow, TopZoneRunsAcrossTheInnerSupport) {
  auto p = Przesla(2);
  for (int j = 21; j <= 25; ++j) p[1][static_cast<std::size_t>(j)].LiczbaGornych = 3;
  for (int j = 0; j <= 4; ++j) p[2][static_cast<std::size_t>(j)].LiczbaGornych = 4;
  auto g = Grupowanie(2);
  g.GrupyGora = 2;
  ASSERT_TRUE(g.GrupujPretyGorne(p));
  ASSERT_EQ(g.PunktyGorne.X.size(), 51u);
  EXPECT_EQ(g.PunktyGorne.Liczba[25], 4);  // the support point keeps the larger count
  ASSERT_EQ(g.StrefyGorne.Liczba, 1);
  EXPECT_DOUBLE_EQ(g.StrefyGorne.Poczatek[1], 0.24 * 21);
  EXPECT_DOUBLE_EQ(g.StrefyGorne.Koniec[1], 6.0 + 0.24 * 4);
  // lo 3, hi 4: groups of 3 and 1; the second runs one point beyond the 4s (merged 25..29 -> 24..29,
  // and forward one point more at the zone's far end is cut by the zone).
  EXPECT_EQ(g.GrupyStrefGornych[1][0][21], 3);
  EXPECT_EQ(g.GrupyStrefGornych[1][1][23], 0);
  EXPECT_EQ(g.GrupyStrefGornych[1][1][24], 1);
  EXPECT_EQ(g.GrupyStrefGornych[1][1][29], 1);
  EXPECT_EQ(g.GrupyStrefGornych[1][0][30], 0);
}

TEST(GrupowaniePretow, ColumnInBothPlanesHasOneMoreBarAndAtLeastTwo) {
  auto p = Przesla(1);
  for (auto& r : p[1]) r.LiczbaDolnych = 1;
  p[1][5].LiczbaDolnych = 4;
  auto g = Grupowanie(1);
  g.PrzypadekSciskania = 0;
  ASSERT_TRUE(g.GrupujPretyDolneSlupa(p));
  EXPECT_EQ(g.PunktyDolne.Liczba[0], 2);
  EXPECT_EQ(g.PunktyDolne.Liczba[5], 5);
}

TEST(GrupowaniePretow, StirrupZonesAndSmoothing) {
  auto p = Przesla(1);
  for (int j = 0; j < PunktowPrzesla; ++j) {
    TWynikPunktu& r = p[1][static_cast<std::size_t>(j)];
    r.RozstawStrzemion = 0.3;
    r.GestoscStrzemion = 0;
  }
  // Second-kind segment at points 0..5 with spacings 0.10, 0.12, 0.15, 0.2, 0.25, 0.25.
  const double s[] = {0.10, 0.12, 0.15, 0.20, 0.25, 0.25};
  for (int j = 0; j < 6; ++j) {
    p[1][static_cast<std::size_t>(j)].RozstawStrzemion = s[j];
    p[1][static_cast<std::size_t>(j)].GestoscStrzemion = 1e-3;
  }
  auto g = Grupowanie(1);
  g.PodzialyOdcinka = 2;
  ASSERT_TRUE(g.UstalRozstawStrzemion(p));
  // Levels 0.10 and 0.25: points 0..3 take 0.10, 4..5 take 0.25, the rest smax 0.3;
  // smoothing spreads 0.10 to point 4 and 0.25 to point 6.
  const auto& w = g.RozstawPunktow[1];
  EXPECT_DOUBLE_EQ(w[3], 0.10);
  EXPECT_DOUBLE_EQ(w[4], 0.10);
  EXPECT_DOUBLE_EQ(w[5], 0.25);
  EXPECT_DOUBLE_EQ(w[6], 0.25);
  EXPECT_DOUBLE_EQ(w[7], 0.30);
  // One division: the whole segment takes its smallest spacing.
  auto g1 = Grupowanie(1);
  g1.PodzialyOdcinka = 1;
  ASSERT_TRUE(g1.UstalRozstawStrzemion(p));
  EXPECT_DOUBLE_EQ(g1.RozstawPunktow[1][5], 0.10);
  EXPECT_DOUBLE_EQ(g1.RozstawPunktow[1][6], 0.10);
  EXPECT_DOUBLE_EQ(g1.RozstawPunktow[1][7], 0.30);
}

TEST(GrupowaniePretow, MoreThanFiveGroupsIsRefused) {
  auto p = Przesla(1);
  auto g = Grupowanie(1);
  g.GrupyGora = 6;
  EXPECT_FALSE(g.GrupujPretyGorne(p));
}

}  // namespace
}  // namespace qd6::zelbet
