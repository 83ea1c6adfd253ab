// The soil values along a line of the soil grid as a user meets them: the
// free 6 m plate of the road tests on a homogeneous half-space, solved by
// the real Kalder6, opened on its characteristic values, the soil layer
// entered on a grid of 30 m × 30 m in cells of 1 m (from −12 m to 18 m on
// both axes, centred on the plate) at a depth of 2 m; "Wykresy" and
// "Przebiegi" of the soil menu clicked, grid nodes clicked on the picture,
// the diagram window's lines and the courses' arrows read back.
//
// Grid node (c, r), 1-based column and row, stands at x = −12 + (c − 1),
// y = −12 + (r − 1) and is numbered c + 31 (r − 1): the row y = 3 m is
// row 16, its node at x = 0 m is 13 + 465 = 478 and at x = 6 m 484.
//
// Independent value of a node: the soil stress of a cell is Boussinesq's
// σz = Σ 3 F z³ / (2π R⁵) at its centre over the subsoil forces F of the
// plate's nodes (.SWG, each element's share at each of its nodes, the
// nodes' places from .WES and .PLS), and a node's value is the mean of the
// four cells around it.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/wykresy/wyglad_przebiegow.h"
#include "results/okno/grunt/tests/grunt_w_oknie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

constexpr double kZ = 2;                 // the depth of the soil map [m]
constexpr std::int32_t kWiersz = 31;     // grid nodes in a row
constexpr std::int32_t kOdX0 = 478, kDoX6 = 484;  // row y = 3 m, x = 0 and 6 m

// A subsoil force of the plate at its node's plan place [kN, m].
struct SilaPodloza {
  double x, y, F;
};

class WykresGruntu : public GruntWOknie {
 protected:
  void SetUp() override {
    GruntWOknie::SetUp();
    ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
    okno->Warianty->CharakterWar.Click();
    Dane("30 m", "30 m", "1 m", "2 m");
    okno->SpeedButtonGrunt.Click();
    ASSERT_TRUE(wyniki::Stan().SiatkaGruntu);
    ASSERT_EQ(wyniki::Stan().Grunt.Nx, 30);
    ASSERT_NO_FATAL_FAILURE(CzytajSily());
    komunikaty.clear();
  }
  // The forces of the first variant read back from the solver's files.
  void CzytajSily() {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::vector<TWynikPodloza> swg;
    std::vector<TDaneSolveraWES> wes;
    std::vector<TDaneSolveraPLS> pls;
    ASSERT_EQ(w.Plik("SWG", sizeof(TWynikPodloza)).CzytajWszystkie(swg), StanPliku::Ok);
    ASSERT_EQ(w.Plik("WES", sizeof(TDaneSolveraWES)).CzytajWszystkie(wes), StanPliku::Ok);
    ASSERT_EQ(w.Plik("PLS", sizeof(TDaneSolveraPLS)).CzytajWszystkie(pls), StanPliku::Ok);
    ASSERT_EQ(swg.size(), static_cast<std::size_t>(kN * kN));  // one variant, one record per element
    for (const TWynikPodloza& r : swg) {
      const auto e = std::find_if(pls.begin(), pls.end(), [&](const TDaneSolveraPLS& p) { return p.Element == r.Element; });
      ASSERT_NE(e, pls.end());
      for (int j = 0; j < 5; ++j) {
        const std::int32_t n = e->Dane.Wezly[j];
        if (n < 1) continue;
        ASSERT_LE(n, static_cast<std::int32_t>(wes.size()));
        sily.push_back({wes[n - 1].x, wes[n - 1].y, r.Sily[3 * j + 2]});
      }
    }
    // A free plate rests on its subsoil alone: the forces carry its weight.
    double Q = 0;
    for (const SilaPodloza& s : sily) Q += s.F;
    ASSERT_NEAR(Q, kQ * kA * kA, 1e-3 * kQ * kA * kA);
  }
  double Boussinesq(double x, double y) const {
    double s = 0;
    for (const SilaPodloza& f : sily) {
      const double R = std::sqrt(kZ * kZ + (x - f.x) * (x - f.x) + (y - f.y) * (y - f.y));
      s += 3 * f.F * kZ * kZ * kZ / (2 * std::numbers::pi * std::pow(R, 5));
    }
    return s;
  }
  // The value of the inner grid node at (x, y): the mean of its four cells.
  double WartoscWezla(double x, double y) const {
    return (Boussinesq(x - 0.5, y - 0.5) + Boussinesq(x + 0.5, y - 0.5) + Boussinesq(x - 0.5, y + 0.5) +
            Boussinesq(x + 0.5, y + 0.5)) /
           4;
  }
  static ui::TPoint Ekran(std::int32_t n) { return wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  static double X(std::int32_t n) { return -12.0 + (n - 1) % kWiersz; }
  static double Y(std::int32_t n) { return -12.0 + (n - 1) / kWiersz; }
  wyniki::TLinieWykresu& L() { return wyniki::Stan().LinieWykresu; }
  std::vector<SilaPodloza> sily;
};

// "Wykresy", then node 478 and node 484 clicked: the seven nodes of the row
// between them make the line, at the stations 0 … 6 m, each with the mean
// Boussinesq stress of its four cells; the diagram window names the
// stresses and the depth. "Zakończ" ends the pick, the node marks and the
// window go.
TEST_F(WykresGruntu, DiagramAlongARowIsTheMeanBoussinesqStressOfTheNodes) {
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("WykresyGrunt").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres naprężeń - wybierz odcinek");
  EXPECT_TRUE(okno->OdcinekWybor.Visible() && okno->OdcinekWybor.Checked());
  EXPECT_TRUE(okno->LamanaWybor.Visible() && okno->LukWybor.Visible() && okno->OdchylkaWybor.Visible());
  EXPECT_FALSE(okno->OknoWybor.Visible());
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(std::count(w.Rysunek.IkonyWezlow.begin(), w.Rysunek.IkonyWezlow.end(), 1), 31 * 31);

  Klik(Ekran(kOdX0));
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr) << "one node makes no line";
  Klik(Ekran(kDoX6));
  wyniki::TFormWykres* o = wyniki::OknoWykresu(*okno);
  ASSERT_NE(o, nullptr);
  std::vector<std::int32_t> wezly;
  for (std::int32_t n = kOdX0; n <= kDoX6; ++n) wezly.push_back(n);
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, wezly);
  ASSERT_EQ(L().LiczbyPunktowWykresu, std::vector<std::int32_t>{7});
  for (std::size_t k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const double v = WartoscWezla(static_cast<double>(k), 3);
    EXPECT_NEAR(L().PunktyWykresu[k].Stacja, static_cast<double>(k), 1e-9);
    EXPECT_NEAR(L().PunktyWykresu[k].Wartosc, v, 1e-5 * v);
  }
  EXPECT_EQ(o->Caption(), "Narężenia w podłożu - głębokość= 2 m");
  EXPECT_EQ(o->JednostkaWartosci, "[kPa]");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(w.Rysunek.IkonyWezlow.empty());
  EXPECT_FALSE(okno->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr);
}

// "Osiadanie", then "Wykresy" down the column x = 3 m from its first node
// (16) to its last (16 + 31·30 = 946): 31 nodes 1 m apart, and the deepest
// of them, under the plate's centre, is the plate's largest settlement of
// the solution (the soil settlements are scaled to it at depth 0, mm).
TEST_F(WykresGruntu, SettlementDiagramThroughTheCentreReachesThePlatesDeepestSettlement) {
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("OsiadanieGrunt").Click();
  Pozycja("WykresyGrunt").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres osiadania - wybierz odcinek");
  Klik(Ekran(16));
  Klik(Ekran(16 + kWiersz * 30));
  wyniki::TFormWykres* o = wyniki::OknoWykresu(*okno);
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(L().LiczbyPunktowWykresu, std::vector<std::int32_t>{31});
  std::vector<TWynikSchematu> prs;
  ASSERT_EQ(w.Plik("PRS", sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
  double uz = 0;
  for (const auto& r : prs) uz = std::min(uz, r.Przemieszczenia[2]);
  ASSERT_LT(uz, 0);
  std::size_t najnizej = 0;
  for (std::size_t k = 0; k < 31; ++k) {
    EXPECT_NEAR(L().PunktyWykresu[k].Stacja, static_cast<double>(k), 1e-9);
    if (L().PunktyWykresu[k].Wartosc < L().PunktyWykresu[najnizej].Wartosc) najnizej = k;
  }
  EXPECT_EQ(najnizej, 15u) << "the node at y = 3 m";
  EXPECT_NEAR(L().PunktyWykresu[najnizej].Wartosc, 1000 * uz, 1e-6 * std::fabs(1000 * uz));
  EXPECT_EQ(o->Caption(), "Osiadanie podłoża - głębokość= 0,0 m");
  EXPECT_EQ(o->JednostkaWartosci, "[mm]");
}

// Picks that make no line: a click in the middle of a cell (0,7 m from
// every node) takes no node, and a second click on the first node gives a
// line of one node. Neither opens the window nor says a word; the pick goes
// on, and the next proper segment makes its line.
TEST_F(WykresGruntu, PicksOfFewerThanTwoNodesMakeNoLine) {
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("WykresyGrunt").Click();
  const ui::TPoint a = Ekran(kOdX0), b = Ekran(kOdX0 + kWiersz + 1);
  const ui::TPoint srodek{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  const struct {
    const char* nazwa;
    std::vector<ui::TPoint> kliki;
  } przypadki[] = {{"SrodekKomorki", {srodek, srodek}}, {"TenSamWezel", {a, a}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    for (const ui::TPoint& k : p.kliki) Klik(k);
    EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr);
    EXPECT_TRUE(L().LiczbyPunktowWykresu.empty());
    EXPECT_TRUE(w.Rysunek.WyborWToku);
    EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres naprężeń - wybierz odcinek");
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  }
  Klik(a);
  Klik(Ekran(kOdX0 + 1));
  EXPECT_NE(wyniki::OknoWykresu(*okno), nullptr);
  EXPECT_EQ(L().LiczbyPunktowWykresu, std::vector<std::int32_t>{2});
}

// "&Linią łamaną": nodes 478 (0, 3), 484 (6, 3) and 484 + 3·31 = 577
// (6, 6) clicked, the polyline ended by "&Zakończ" of the pick menu: one
// line of the ten nodes along both legs, at the stations 0 … 9 m, each the
// mean Boussinesq stress of its cells; the pick goes on with the segment
// ticked again.
TEST_F(WykresGruntu, PolylineEndedFromThePickMenuRunsOverBothLegs) {
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("WykresyGrunt").Click();
  okno->LamanaWybor.Click();
  ASSERT_TRUE(okno->LamanaWybor.Checked());
  for (std::int32_t n : {kOdX0, kDoX6, kDoX6 + 3 * kWiersz}) Klik(Ekran(n));
  EXPECT_EQ(wyniki::OknoWykresu(*okno), nullptr) << "a polyline waits for its end";
  okno->ZakonczWybor.Click();
  ASSERT_NE(wyniki::OknoWykresu(*okno), nullptr);
  std::vector<std::int32_t> wezly;
  for (std::int32_t n = kOdX0; n <= kDoX6; ++n) wezly.push_back(n);
  for (int k = 1; k <= 3; ++k) wezly.push_back(kDoX6 + k * kWiersz);
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, wezly);
  ASSERT_EQ(L().LiczbyPunktowWykresu, std::vector<std::int32_t>{10});
  for (std::size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    const double v = WartoscWezla(X(wezly[k]), Y(wezly[k]));
    EXPECT_NEAR(L().PunktyWykresu[k].Stacja, static_cast<double>(k), 1e-9);
    EXPECT_NEAR(L().PunktyWykresu[k].Wartosc, v, 1e-5 * v);
  }
  EXPECT_TRUE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
}

// "Przebiegi": the courses become the way the soil is drawn ("Mapy"
// unticked, "Wygląd.." offered); the segment from node 478 to node 484
// makes a course of the row's seven nodes, whose arrows stand on it every
// few pixels, each the value between the nodes (linear in the screen x)
// against the largest, times 20 pixels. A segment beside the grid takes no
// node and adds no course; a second segment adds its own. "Zmień znak" of
// "Wygląd.." turns every arrow over; "Mapy" takes the courses' place again.
TEST_F(WykresGruntu, CourseAlongARowStandsOnTheGridAsTheNodeValues) {
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(Pozycja("WygladGrunt").Visible());
  Pozycja("PrzebiegGrunt").Click();
  EXPECT_TRUE(Pozycja("PrzebiegGrunt").Checked());
  EXPECT_FALSE(Pozycja("MapyGrunt").Checked());
  EXPECT_TRUE(Pozycja("WygladGrunt").Visible());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Przebieg naprężeń - wybierz odcinek");
  EXPECT_TRUE(okno->OdcinekWybor.Visible() && okno->OdcinekWybor.Checked());
  EXPECT_FALSE(okno->LamanaWybor.Visible() || okno->LukWybor.Visible());
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());

  Klik(Ekran(kOdX0));
  Rysunek().Clear();
  Klik(Ekran(kDoX6));
  std::vector<std::int32_t> wezly;
  for (std::int32_t n = kOdX0; n <= kDoX6; ++n) wezly.push_back(n);
  ASSERT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{7});
  EXPECT_EQ(w.Plaskie.PunktyPrzebiegu, wezly);
  std::vector<double> x, v;
  for (std::int32_t n : wezly) {
    x.push_back(Ekran(n).X);
    v.push_back(WartoscWezla(X(n), Y(n)));
  }
  const double M = *std::max_element(v.begin(), v.end());
  const int y = Ekran(kOdX0).Y;
  ASSERT_EQ(Ekran(kDoX6).Y, y);
  // The arrows stand every 4 pixels from the first node on; the grid's
  // own edges, drawn under them, rise from the nodes.
  std::map<int, int> strzalki;
  for (const auto& [px, dl] : StrzalkiNaLinii(y))
    if (px > x.front() && px <= x.back() && (px - static_cast<int>(x.front())) % 4 == 0) strzalki[px] = dl;
  ASSERT_EQ(strzalki.size(), static_cast<std::size_t>((x.back() - x.front()) / 4));
  int strona = 0;
  for (const auto& [px, dl] : strzalki) {
    SCOPED_TRACE(px);
    const auto k = std::min<std::size_t>(5, static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), px) - x.begin() - 1));
    const double wartosc = v[k] + (v[k + 1] - v[k]) * (px - x[k]) / (x[k + 1] - x[k]);
    EXPECT_NEAR(std::abs(dl), 20 * wartosc / M, 0.5 + 1e-3);
    if (strona == 0) strona = dl > 0 ? 1 : -1;
    EXPECT_EQ(dl > 0 ? 1 : -1, strona);
  }

  // Beside the grid, above its top row: nothing near the segment.
  const ui::TPoint g1 = Ekran(kWiersz * 30 + 1), g2 = Ekran(kWiersz * 31);
  Klik({g1.X, g1.Y - 40});
  Klik({g2.X, g2.Y - 40});
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, std::vector<std::int32_t>{7});
  Klik(Ekran(16));
  Klik(Ekran(16 + kWiersz * 2));
  EXPECT_EQ(w.Plaskie.PunktyLiniiPrzebiegu, (std::vector<std::int32_t>{7, 3}));

  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [stary](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormWyglad*>(&f);
    if (!d) return stary(f);
    d->CheckBoxZnak.Click();
    d->ButtonOK.Click();
  };
  Rysunek().Clear();
  Pozycja("WygladGrunt").Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const std::map<int, int> odwrocone = StrzalkiNaLinii(y);
  for (const auto& [px, dl] : strzalki) EXPECT_EQ(odwrocone.at(px), -dl) << px;

  Pozycja("MapyGrunt").Click();
  EXPECT_FALSE(Pozycja("PrzebiegGrunt").Checked());
  EXPECT_FALSE(Pozycja("WygladGrunt").Visible());
}

// "Odległość" ticks and unticks itself and each time brings the soil menu
// back at the place it was popped up.
TEST_F(WykresGruntu, DistanceTogglesAndBringsTheMenuBack) {
  int pokazane = 0;
  G().Gr.Menu.OnPopup = [&pokazane](ui::Component*) { ++pokazane; };
  for (bool zaznaczona : {true, false}) {
    Pozycja("OdlegloscGrunt").Click();
    EXPECT_EQ(Pozycja("OdlegloscGrunt").Checked(), zaznaczona);
    EXPECT_EQ(wyniki::Stan().Grunt.Odleglosc, zaznaczona);
  }
  EXPECT_EQ(pokazane, 2);
}

}  // namespace
}  // namespace qd6::droga
