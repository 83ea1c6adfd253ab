// The view of the results picture against values worked out by hand: the
// fitted scale, the offsets and the screen points of nodes, the way back
// from a pixel to the model, zooming, panning and turning.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/tests/zadanie_testowe.h"
#include "results/widok.h"

namespace qd6::wyniki::testy {
namespace {

class Widok : public ZadanieTestowe {
 protected:
  // Nodes in the store only; the frame is W x H pixels, the fill share f.
  void Model(const std::vector<Punkt3>& wezly, int W, int H, float f) {
    Wyniki& w = Stan();
    w.WspolrzedneWezlow = wezly;
    w.NaglowekZadania.LiczbaWezlowSolvera = static_cast<std::int32_t>(wezly.size());
    w.NaglowekZadania.TypModelu = 4;
    w.NaglowekZadania.StopienWypelnienia = f;
    w.WidoczneWezly.assign(wezly.size(), 1);
    w.Rysunek.SzerokoscRysunku = W;
    w.Rysunek.WysokoscRysunku = H;
    ZakresWezlow(Stan());
  }
  ui::TPoint P(int n) const { return Stan().Rysunek.PunktyEkranu.at(n - 1); }
  // The portal frame 6 m by 3 m in the XZ plane.
  void Rama(int W, int H, float f) {
    Model({{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, W, H, f);
    UstawKierunekWidoku(Stan(), false, 2);
    OdswiezWidok(Stan());
  }
};

// Fitting the frame into 400 x 300 at f = 0.75: the scale is the smaller of
// 400·0.75/6 = 50 and 300·0.75/3 = 75 pixels per metre; the middle of the
// extent (3, 1.5) lies at (200, 150), so PrzesuniecieX = 150 - 200 = -50 and
// PrzesuniecieY = 75 + 150 = 225, and a node (x, z) is at
// (50x + 50, 225 - 50z).
TEST_F(Widok, FitPlacesTheNodesWhereTheHandWorkedProjectionPutsThem) {
  Rama(400, 300, 0.75f);
  const TStanRysunku& r = Stan().Rysunek;
  EXPECT_DOUBLE_EQ(r.SkalaRysunku, 50);
  EXPECT_EQ(r.PrzesuniecieX, -50);
  EXPECT_EQ(r.PrzesuniecieY, 225);
  const ui::TPoint oczekiwane[4] = {{50, 225}, {50, 75}, {350, 75}, {350, 225}};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(P(n), oczekiwane[n - 1]) << "node " << n;
  EXPECT_EQ(Stan().NaglowekZadania.RzutPlaski, 2);
}

// Model points to pixels and back in each plane projection: the coordinate
// across the plane is 0 on the way back.
TEST_F(Widok, ScreenAndModelPointsConvertBothWays) {
  struct Przypadek {
    const char* nazwa;
    int rzut;
    Punkt3 punkt;        // a node of the box 4 x 2 x 1 m
    ui::TPoint ekran;    // where the fit puts it
    Punkt3 zPowrotem;
  };
  // The box (0..4, 0..2, 0..1) in a 500 x 500 frame at f = 0.8. XY: extent
  // 4 x 2, scale min(100, 200) = 100, middle (2, 1) at (250, 250): offsets
  // -50 and 350. XZ: extent 4 x 1, scale 100, middle (2, 0.5): offsets -50,
  // 300. YZ: extent 2 x 1, scale min(200, 400) = 200, middle (1, 0.5):
  // offsets -50, 350.
  const Przypadek przypadki[] = {
      {"XY", 3, {4, 2, 1}, {450, 150}, {4, 2, 0}},
      {"XZ", 2, {4, 2, 1}, {450, 200}, {4, 0, 1}},
      {"YZ", 1, {4, 2, 1}, {450, 150}, {0, 2, 1}},
      {"YZ", 1, {0, 1, 0.5}, {250, 250}, {0, 1, 0.5}},
  };
  for (const auto& p : przypadki) {
    Model({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 1}, {4, 0, 1}, {4, 2, 1}, {0, 2, 1}}, 500, 500, 0.8f);
    UstawKierunekWidoku(Stan(), false, p.rzut);
    OdswiezWidok(Stan());
    EXPECT_EQ(PunktNaEkran(Stan(), p.punkt), p.ekran) << p.nazwa;
    Punkt3 q{-7, -7, -7};
    ASSERT_TRUE(PunktZEkranu(Stan(), p.ekran.X, p.ekran.Y, q)) << p.nazwa;
    // The share is a single of the header (0.8 is 0.80000001): the scale is
    // 100 to within 2e-6 and so is the way back.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(q[k], p.zPowrotem[k], 1e-6) << p.nazwa << " " << k;
  }
  // An axonometric view has no way back.
  UstawKierunekWidoku(Stan(), true, 3);
  OdswiezWidok(Stan());
  Punkt3 q{-7, -7, -7};
  EXPECT_FALSE(PunktZEkranu(Stan(), 10, 10, q));
  EXPECT_EQ(q[0], -7);
}

TEST_F(Widok, ZoomByWindowCentresTheRectangleAndZeroSizeChangesNothing) {
  Rama(400, 300, 0.75f);
  // The rectangle (300, 50)-(400, 100) around the top right corner: zoom
  // min(400/100, 300/50) = 4; its centre (350, 75) is node 3, which goes to
  // the middle of the frame.
  EXPECT_FALSE(ZoomDoOkna(Stan(), {300, 50, 300, 100}));
  EXPECT_EQ(Stan().Rysunek.Powiekszenie, 1);
  ASSERT_TRUE(ZoomDoOkna(Stan(), {300, 50, 400, 100}));
  EXPECT_DOUBLE_EQ(Stan().Rysunek.Powiekszenie, 4);
  EXPECT_EQ(P(3), (ui::TPoint{200, 150}));
  // Node 2 lies 6 m left of it: 6·50·4 = 1200 pixels.
  EXPECT_EQ(P(2), (ui::TPoint{-1000, 150}));
  PowiekszenieJedenDoJeden(Stan());
  EXPECT_EQ(P(2), (ui::TPoint{50, 75}));
}

TEST_F(Widok, ZoomAboutAPointKeepsThatPointAndPanningMovesEverything) {
  Rama(400, 300, 0.75f);
  // The wheel over node 2 (50, 75): doubled, node 2 stays, node 3 goes 600
  // pixels right of it.
  PowiekszWokolPunktu(Stan(), 50, 75, 2.0);
  EXPECT_EQ(P(2), (ui::TPoint{50, 75}));
  EXPECT_EQ(P(3), (ui::TPoint{650, 75}));
  // Halving over a point between nodes keeps it as well.
  PowiekszWokolPunktu(Stan(), 123, 99, 0.5);
  // u = 73/100 m, v = 276/100 m under the point; back at zoom 1 node 2 lies
  // round(0.73·50) = 36 (a half goes to the even 36) pixels left of it and
  // 12 above it.
  EXPECT_EQ(P(2), (ui::TPoint{87, 87}));
  PowiekszenieJedenDoJeden(Stan());
  PrzesunPunktyRysunku(Stan(), 7, -3);
  EXPECT_EQ(P(1), (ui::TPoint{57, 222}));
  // The way back follows the pan.
  Punkt3 q{};
  ASSERT_TRUE(PunktZEkranu(Stan(), 57, 222, q));
  EXPECT_NEAR(q[0], 0, 1e-12);
  EXPECT_NEAR(q[2], 0, 1e-12);
}

TEST_F(Widok, TurningKeepsTheZoomAndAQuarterTurnRefits) {
  Rama(400, 300, 0.75f);
  ZoomDoOkna(Stan(), {0, 0, 100, 150});
  const double z = Stan().Rysunek.Powiekszenie;
  const std::int32_t ox = Stan().Rysunek.PrzesuniecieX, oy = Stan().Rysunek.PrzesuniecieY;
  const double s = Stan().Rysunek.SkalaRysunku;
  ObrocWidok(Stan(), 3, 10);
  EXPECT_EQ(Stan().Rysunek.Powiekszenie, z);
  EXPECT_EQ(Stan().Rysunek.SkalaRysunku, s);
  EXPECT_EQ(Stan().Rysunek.PrzesuniecieX, ox);
  EXPECT_EQ(Stan().Rysunek.PrzesuniecieY, oy);
  EXPECT_EQ(Stan().NaglowekZadania.RzutPlaski, 0);
  // A quarter turn about Z shows the frame's plane edge-on: the view of X
  // becomes the depth, so the frame is a vertical line 3 m high fitted to
  // 300·0.75 = 225 pixels.
  PowiekszenieJedenDoJeden(Stan());
  UstawKierunekWidoku(Stan(), false, 2);
  ObrocOCwiercKata(Stan(), 3);
  EXPECT_DOUBLE_EQ(Stan().Rysunek.SkalaRysunku, 75);
  EXPECT_EQ(P(1).X, P(3).X);
  EXPECT_EQ(P(1).Y - P(2).Y, 225);
}

// A picture without size (a window made 0 pixels high) keeps the view it
// had instead of a scale of 0, which would make every point one pixel and
// the way back from the screen a division by zero.
TEST_F(Widok, AFrameWithoutSizeKeepsTheScale) {
  Rama(400, 300, 0.75f);
  Stan().Rysunek.WysokoscRysunku = 0;
  OdswiezWidok(Stan());
  EXPECT_DOUBLE_EQ(Stan().Rysunek.SkalaRysunku, 50);
  Punkt3 q{};
  EXPECT_TRUE(PunktZEkranu(Stan(), 10, 10, q));
  EXPECT_TRUE(std::isfinite(q[0]) && std::isfinite(q[2]));
}

TEST_F(Widok, FragmentWithoutShownNodesLeavesThePointsAndHidesTheLegend) {
  Rama(400, 300, 0.75f);
  bool ukryta = false;
  Stan().Okno.UkryjLegende = [&] { ukryta = true; };
  const auto przed = Stan().Rysunek.PunktyEkranu;
  Stan().WidoczneWezly.assign(4, 0);
  UstawSrodekRysunku(Stan(), 0, 0, 0, 0);
  EXPECT_TRUE(ukryta);
  EXPECT_EQ(Stan().Rysunek.PunktyEkranu, przed);
}

// The view square-on to the plane of (0,0,0), (4,0,0), (0,3,4): by hand
// e1 = (1,0,0), the normal x × (0,3,4) = (0,-4,3)/5, e2 = n × e1 =
// (0,0.6,0.8), so a point projects to u = x, v = 0.6y + 0.8z and the
// sloping rectangle (0..4 along x, up to (·,3,4)) shows in its true size
// 4 × 5. In 500 × 500 at f = 0.8 the scale is min(400/4, 400/5) = 80, the
// middle (2, 2.5) at (250, 250): a node is at (80u + 90, 450 - 80v). Two
// coincident or three collinear points: "Trzy węzły na prostej", nothing
// moves; the header's view matrix is never touched.
TEST_F(Widok, PlaneThroughThreePointsIsSeenSquareOnInItsTrueSize) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 3, 4}, {0, 3, 4}}, 500, 500, 0.8f);
  UstawKierunekWidoku(Stan(), true, 3);
  OdswiezWidok(Stan());
  std::array<double, 9> macierz{};
  std::copy(std::begin(Stan().NaglowekZadania.MacierzWidoku), std::end(Stan().NaglowekZadania.MacierzWidoku),
            macierz.begin());
  ASSERT_TRUE(WidokNaPlaszczyzne(Stan(), {0, 0, 0}, {4, 0, 0}, {0, 3, 4}));
  EXPECT_NEAR(Stan().Rysunek.SkalaRysunku, 80, 1e-4);  // f is a single
  const ui::TPoint oczekiwane[4] = {{90, 450}, {410, 450}, {410, 50}, {90, 50}};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(P(n), oczekiwane[n - 1]) << "node " << n;
  EXPECT_TRUE(std::equal(macierz.begin(), macierz.end(), std::begin(Stan().NaglowekZadania.MacierzWidoku)));

  const std::vector<ui::TPoint> przed = Stan().Rysunek.PunktyEkranu;
  for (const auto& trzy : {std::array<Punkt3, 3>{{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}},
                           std::array<Punkt3, 3>{{{4, 3, 4}, {4, 3, 4}, {0, 0, 0}}}}) {
    wiadomosci.clear();
    EXPECT_FALSE(WidokNaPlaszczyzne(Stan(), trzy[0], trzy[1], trzy[2]));
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
    EXPECT_EQ(wiadomosci[0].tekst, "Trzy węzły na prostej");
    EXPECT_NEAR(Stan().Rysunek.SkalaRysunku, 80, 1e-4);  // f is a single
    EXPECT_EQ(Stan().Rysunek.PunktyEkranu, przed);
  }
  // The next fit goes back to the header's view.
  OdswiezWidok(Stan());
  EXPECT_NE(Stan().Rysunek.PunktyEkranu, przed);
}

}  // namespace
}  // namespace qd6::wyniki::testy
