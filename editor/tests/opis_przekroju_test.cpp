#include <cmath>
#include <numbers>

#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class OpisPrzekroju : public TestEdytora {
 protected:
  // Header with kind, reference point (10, 20) and angle; then contours.
  void ZapiszOpis(std::int32_t rodzaj, std::int32_t wlasne, double kat,
                  const std::vector<TRekordPrzekrojuPlik>& kontury) {
    TRekordPrzekrojuPlik n{};
    n.KodyRodzaju[0] = rodzaj;
    n.KodyRodzaju[1] = wlasne;
    n.Parametry.xS = 10;
    n.Parametry.yS = 20;
    n.Parametry.Alfa = kat;
    std::vector<TRekordPrzekrojuPlik> r{n};
    r.insert(r.end(), kontury.begin(), kontury.end());
    PlikZadania p(Sciezka("Test.003"), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(p.ZapiszWszystkie(r), StanPliku::Ok);
  }
  static TRekordPrzekrojuPlik Prostokat(bool zOtworem, std::int32_t numer) {
    TRekordPrzekrojuPlik k{};
    const double p[4][2] = {{10, 20}, {14, 20}, {14, 26}, {10, 20}};  // last closes the outline
    for (int i = 0; i < 4; ++i) k.Zarys[i] = {p[i][0], p[i][1]};
    k.LiczbaPunktow = 4;
    if (zOtworem) {
      k.Otwor[0] = {11, 21};
      k.Otwor[1] = {12, 21};
      k.LiczbaPunktowOtworu = 2;
    }
    k.KodyRodzaju[2] = numer;
    return k;
  }
};

TEST_F(OpisPrzekroju, OuterContourDropsClosingPointAndMovesToReference) {
  E().NumerPrzekroju = 3;
  ZapiszOpis(4, 0, 0.0, {Prostokat(true, 0), Prostokat(false, 0)});
  TRekordPrzekrojuPlik n{};
  ASSERT_TRUE(CzytajOpisPrzekroju(E(), n));
  EXPECT_EQ(n.RodzajPrzekroju(), StronaPrzekroju::Proste);
  const auto& z = E().ZarysPrzekroju;
  // 3 outer + 2 inner of the first record, 3 outer of the second.
  ASSERT_EQ(z.size(), 8u);
  EXPECT_DOUBLE_EQ(z[1].y, 4.0);
  EXPECT_DOUBLE_EQ(z[2].z, 6.0);
  EXPECT_EQ(z[0].Kontur, 1);
  EXPECT_EQ(z[0].Zewnetrzny, 1);
  EXPECT_EQ(z[3].Kontur, 2);  // the inner contour gets the next number
  EXPECT_EQ(z[3].Zewnetrzny, 0);
  EXPECT_DOUBLE_EQ(z[4].y, 2.0);
  EXPECT_EQ(z[5].Kontur, 3);
}

// A description whose outline holds an infinity (the second contour record,
// its third point's first coordinate) gives no outline and no header, and
// says where the value lies.
TEST_F(OpisPrzekroju, NonFiniteValueIsRefusedNamingTheField) {
  E().NumerPrzekroju = 3;
  TRekordPrzekrojuPlik zly = Prostokat(false, 0);
  zly.Zarys[2].x = -HUGE_VAL;
  ZapiszOpis(4, 0, 0.0, {zly});
  TRekordPrzekrojuPlik n{};
  EXPECT_FALSE(CzytajOpisPrzekroju(E(), n));
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Zadanie zniszczone");
  EXPECT_EQ(komunikaty_[0].Linia2, "Plik: Test.003, rekord 2, pole Zarys[3].x");
  EXPECT_TRUE(E().ZarysPrzekroju.empty());
}

TEST_F(OpisPrzekroju, KindSixKeepsLastPointAndOwnNumbers) {
  E().NumerPrzekroju = 3;
  ZapiszOpis(6, -1, 0.0, {Prostokat(false, 7)});
  TRekordPrzekrojuPlik n{};
  ASSERT_TRUE(CzytajOpisPrzekroju(E(), n));
  ASSERT_EQ(E().ZarysPrzekroju.size(), 4u);
  EXPECT_EQ(E().ZarysPrzekroju[3].Kontur, 7);
}

TEST_F(OpisPrzekroju, PrincipalAngleAndBarTurnRotateTheOutline) {
  E().NumerPrzekroju = 3;
  // Angle pi/4 plus a bar turn of 1 (pi/2): a = 3pi/4. Point (14, 20) is
  // (4, 0) from the reference: y' = 4 cos a, z' = -4 sin a.
  ZapiszOpis(4, 0, std::numbers::pi / 4, {Prostokat(false, 0)});
  TPret b{};
  b.Wezel1 = 1;
  b.Wezel2 = 2;
  b.ObrotPrzekroju = 1;
  E().ElementyPretowe = {b};
  E().ZbiorWyboru = {1};
  E().PokazObrotPrzekroju = true;
  TRekordPrzekrojuPlik n{};
  ASSERT_TRUE(CzytajOpisPrzekroju(E(), n));
  EXPECT_NEAR(E().ZarysPrzekroju[1].y, -4 * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(E().ZarysPrzekroju[1].z, -4 * std::sqrt(0.5), 1e-12);
}

TEST_F(OpisPrzekroju, NoNumberOrMissingFileReadsNothing) {
  TRekordPrzekrojuPlik n{};
  E().ZarysPrzekroju = {TPunktZarysu{1, 2, 3, 1}};
  EXPECT_FALSE(CzytajOpisPrzekroju(E(), n));
  EXPECT_TRUE(komunikaty_.empty());
  E().NumerPrzekroju = 12;
  EXPECT_FALSE(CzytajOpisPrzekroju(E(), n));
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Naglowek, "BŁĄD");
  EXPECT_EQ(komunikaty_[0].Linia1, "Brak pliku: " + Sciezka("Test.012"));
  EXPECT_EQ(komunikaty_[0].Linia2, "Zadaj na nowo przekrój");
  EXPECT_EQ(E().ZarysPrzekroju.size(), 1u);  // unchanged
}

TEST_F(OpisPrzekroju, CountsBeyondTheRecordAreBounded) {
  E().NumerPrzekroju = 3;
  TRekordPrzekrojuPlik k = Prostokat(true, 0);
  k.LiczbaPunktow = 1000000;
  k.LiczbaPunktowOtworu = 500;
  ZapiszOpis(4, 0, 0.0, {k});
  TRekordPrzekrojuPlik n{};
  ASSERT_TRUE(CzytajOpisPrzekroju(E(), n));
  EXPECT_EQ(E().ZarysPrzekroju.size(), 37u + 37u);
}

// The smallest count of a damaged file reads no outer point: the count
// less the skipped closing point must not wrap round to the largest.
TEST_F(OpisPrzekroju, SmallestCountReadsNoPoint) {
  E().NumerPrzekroju = 3;
  TRekordPrzekrojuPlik k = Prostokat(true, 0);
  k.LiczbaPunktow = std::numeric_limits<std::int32_t>::min();
  k.LiczbaPunktowOtworu = 0;
  ZapiszOpis(4, 0, 0.0, {k});
  TRekordPrzekrojuPlik n{};
  ASSERT_TRUE(CzytajOpisPrzekroju(E(), n));
  EXPECT_TRUE(E().ZarysPrzekroju.empty());
}

TEST_F(OpisPrzekroju, DamagedGeneralRecordIsReported) {
  {
    std::ofstream f(Plik("OGL"), std::ios::binary);
    f << std::string(300, 'x');
  }
  auto przed = Migawka();
  E().Naglowek().TypModelu = 4;
  EXPECT_FALSE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Zadanie zniszczone");
  EXPECT_EQ(E().Naglowek().TypModelu, 4);
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qd6::edytor::test
