// The stress points of a composite section from its description file,
// against the corners worked by hand: a rectangle centred on the centroid
// gives its four corners once each in the order of the quadrants; a part
// off the centroid in a section turned by 90° gives its corners in the
// principal axes with the part's weight; a missing file gives the message.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "common/rekordy_przekroju.h"
#include "results/przekroj_zespolony.h"
#include "results/tests/zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class PrzekrojZespolony : public ZadanieTestowe {
 protected:
  // Record 0 with the centroid and angle; one part record per outline
  // (closed: its first point repeated at the end) with its weight.
  void Opis(double xc, double yc, double alfa, const std::vector<std::pair<std::vector<TPunktPrzekroju>, double>>& czesci) {
    std::vector<TRekordPrzekrojuPlik> r(1 + czesci.size());
    r[0].LiczbaCzesci = static_cast<std::uint8_t>(czesci.size());
    r[0].Parametry.xS = xc, r[0].Parametry.yS = yc, r[0].Parametry.Alfa = alfa;
    for (std::size_t k = 0; k < czesci.size(); ++k) {
      const auto& z = czesci[k].first;
      for (std::size_t i = 0; i < z.size(); ++i) r[k + 1].Zarys[i] = z[i];
      r[k + 1].Zarys[z.size()] = z[0];
      r[k + 1].LiczbaPunktow = static_cast<std::int32_t>(z.size() + 1);
      r[k + 1].Parametry.WagaE = czesci[k].second;
    }
    Zapisz("001", r);
  }
  static void Sprawdz(const std::vector<std::array<double, 3>>& oczekiwane) {
    const auto& P = Stan().PunktyNaprezen;
    ASSERT_EQ(P.size(), oczekiwane.size());
    for (std::size_t i = 0; i < P.size(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(P[i][k], oczekiwane[i][k], 1e-9) << i << ", " << k;
  }
};

TEST_F(PrzekrojZespolony, RectangleAboutTheCentroidGivesItsFourCornersOnce) {
  Opis(0, 0, 0, {{{{-100, -50}, {100, -50}, {100, 50}, {-100, 50}}, 0}});
  CzytajOpisPrzekroju(Stan(), 1);
  // Weight 0 counts as 1.
  Sprawdz({{100, 50, 1}, {-100, 50, 1}, {-100, -50, 1}, {100, -50, 1}});
}

// A slab 400 x 100 mm over a web 100 x 300 mm (weight 0.25), the centroid
// at (0, 250), the principal axes turned by 90°: u = y − 250, v = −x.
TEST_F(PrzekrojZespolony, PartsTurnIntoThePrincipalAxesWithTheirWeights) {
  Opis(0, 250, std::numbers::pi / 2,
       {{{{-200, 300}, {200, 300}, {200, 400}, {-200, 400}}, 1.0}, {{{-50, 0}, {50, 0}, {50, 300}, {-50, 300}}, 0.25}});
  CzytajOpisPrzekroju(Stan(), 1);
  // The slab lies at u from 50 to 150, v from −200 to 200, wholly on the
  // u ≥ 0 side: the quadrants of negative u find no point beyond the
  // centroid, and the others its two far corners.
  Sprawdz({{150, 200, 1},
           {150, -200, 1},
           // The web: u from −250 to 50, v from −50 to 50.
           {50, 50, 0.25},
           {-250, 50, 0.25},
           {-250, -50, 0.25},
           {50, -50, 0.25}});
}

TEST_F(PrzekrojZespolony, MissingFileIsReportedAndLeavesThePoints) {
  Stan().PunktyNaprezen = {{1, 2, 1}};
  CzytajOpisPrzekroju(Stan(), 7);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Brak pliku z opisem przekroju: 7");
  EXPECT_EQ(Stan().PunktyNaprezen.size(), 1u);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The outline of the current section for its sketch, by hand: a box
// 200 x 100 about the centroid (0, 0) with an opening 100 x 50, its angle
// 0; the outer points without the closing one tagged 1, the opening's
// tagged 2 and marked inner.
class ZarysPrzekroju : public PrzekrojZespolony {
 protected:
  void Skrzynka(std::int32_t rodzina, std::int32_t typ) {
    std::vector<TRekordPrzekrojuPlik> r(2);
    r[0].LiczbaCzesci = 1;
    r[0].KodyRodzaju[0] = rodzina;
    r[0].KodyRodzaju[1] = typ;
    const TPunktPrzekroju zewn[5] = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}, {-100, -50}};
    const TPunktPrzekroju wewn[4] = {{-50, -25}, {50, -25}, {50, 25}, {-50, 25}};
    for (int i = 0; i < 5; ++i) r[1].Zarys[i] = zewn[i];
    for (int i = 0; i < 4; ++i) r[1].Otwor[i] = wewn[i];
    r[1].LiczbaPunktow = 5;
    r[1].LiczbaPunktowOtworu = 4;
    r[1].KodyRodzaju[2] = 7;
    Zapisz("001", r);
  }
};

TEST_F(ZarysPrzekroju, OuterPointsThenTheOpeningTurnedByTheBarsQuarterTurns) {
  Skrzynka(1, 0);
  Wyniki& w = Stan();
  TRekordPrzekrojuPlik p{};
  EXPECT_FALSE(SprawdzPrzekrojPreta(w, p)) << "no current section";
  EXPECT_TRUE(wiadomosci.empty());
  w.WarstwyPretow.BiezacyPrzekroj = 1;
  ASSERT_TRUE(SprawdzPrzekrojPreta(w, p));
  EXPECT_EQ(p.LiczbaCzesci, 1);
  const auto& Z = w.WarstwyPretow.ZarysPrzekroju;
  ASSERT_EQ(Z.size(), 8u) << "four outer points without the closing one, four of the opening";
  EXPECT_NEAR(Z[1].u, 100, 1e-9);
  EXPECT_NEAR(Z[1].v, -50, 1e-9);
  EXPECT_EQ(Z[1].Czesc, 1);
  EXPECT_EQ(Z[1].Zewnetrzny, 1);
  EXPECT_NEAR(Z[5].u, 50, 1e-9);
  EXPECT_EQ(Z[5].Czesc, 2);
  EXPECT_EQ(Z[5].Zewnetrzny, 0);

  // A picked bar with its section turned a quarter: (x, y) → (y, −x).
  w.ElementyPretowe.assign(1, TPret{});
  w.ElementyPretowe[0].ObrotPrzekroju = 1;
  w.Rysunek.ZbiorWyboru = {1};
  ASSERT_TRUE(SprawdzPrzekrojPreta(w, p));
  ASSERT_EQ(Z.size(), 8u);
  EXPECT_NEAR(Z[1].u, -50, 1e-9);
  EXPECT_NEAR(Z[1].v, -100, 1e-9);
}

// Family 6 keeps every outer point and, of type −1, tags with each part's
// own number.
TEST_F(ZarysPrzekroju, OwnContoursKeepTheirPointsAndNumbers) {
  Skrzynka(6, -1);
  Wyniki& w = Stan();
  w.WarstwyPretow.BiezacyPrzekroj = 1;
  TRekordPrzekrojuPlik p{};
  ASSERT_TRUE(SprawdzPrzekrojPreta(w, p));
  const auto& Z = w.WarstwyPretow.ZarysPrzekroju;
  ASSERT_EQ(Z.size(), 9u);
  for (const TPunktZarysu& z : Z) EXPECT_EQ(z.Czesc, 7);
}

TEST_F(ZarysPrzekroju, MissingFileAsksForTheSectionAgain) {
  Wyniki& w = Stan();
  w.WarstwyPretow.BiezacyPrzekroj = 3;
  w.WarstwyPretow.ZarysPrzekroju.assign(2, TPunktZarysu{});
  TRekordPrzekrojuPlik p{};
  EXPECT_FALSE(SprawdzPrzekrojPreta(w, p));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst.rfind("Brak pliku: ", 0), 0u) << wiadomosci[0].tekst;
  EXPECT_EQ(wiadomosci[0].linia2, "Zadaj na nowo przekrój");
}

}  // namespace
}  // namespace qd6::wyniki::testy
