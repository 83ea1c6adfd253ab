// The sketch view: projection, fit, zoom, pan and rotation against values
// worked out by hand.
#include <cmath>

#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class Widok_ : public TestOkna {
 protected:
  // Nodes in memory only; the view fits a 400 × 300 sketch with f = 0.75.
  void Model(std::vector<TWezel> wezly, int rzut) {
    E().WspolrzedneWezlow = wezly;
    E().Naglowek().LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    E().Naglowek().TypModelu = 4;
    E().Naglowek().StopienWypelnienia = 0.75f;
    E().WidoczneWezly.assign(wezly.size(), 1);
    StanEdytora().Widok.SzerokoscSzkicu = 400;
    StanEdytora().Widok.WysokoscSzkicu = 300;
    UstawKierunekWidoku(StanEdytora(), false, rzut);
    OdswiezSzkic(StanEdytora());
  }
  ui::TPoint P(int n) const { return StanEdytora().Widok.PunktyWezlow.at(n - 1); }
};

TEST_F(Widok_, RotationAboutZTurnsXOntoTheVerticalAxis) {
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  MacierzObrotu(3, m, 90);
  const double oczekiwana[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], oczekiwana[i], 1e-12) << i;
  // Turning the XZ view ((u, v) = (x, z)) by 90° about X gives the XY view.
  double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  MacierzObrotu(1, xz, 90);
  const double obrocona[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(xz[i], obrocona[i], 1e-12) << i;
}

TEST_F(Widok_, StandardViews) {
  struct Przypadek {
    bool aksonometria;
    int kod;
    double m[9];
    std::array<std::uint8_t, 3> osie;
  };
  const double s = std::sin(40 * M_PI / 180), c = std::cos(40 * M_PI / 180);
  const double s6 = std::sin(60 * M_PI / 180), c6 = std::cos(60 * M_PI / 180);
  // Code 3: Rx(−60) first, then about the image of Z (column 3 of Rx(−60):
  // (0, s6, c6)) by −40°, which equals Rx(−60)·Rz(−40).
  const Przypadek przypadki[] = {
      {false, 1, {0, 1, 0, 0, 0, 1, 1, 0, 0}, {2, 3, 1}},
      {false, 2, {1, 0, 0, 0, 0, 1, 0, -1, 0}, {1, 3, 2}},
      {false, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 2, 3}},
      {true, 3, {c, s, 0, -c6 * s, c6 * c, s6, s6 * s, -s6 * c, c6}, {1, 2, 3}},
  };
  for (const auto& p : przypadki) {
    UstawKierunekWidoku(StanEdytora(), p.aksonometria, p.kod);
    const TNaglowekZadania& h = E().Naglowek();
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(h.MacierzWidoku[i], p.m[i], 1e-12) << p.kod << " " << i;
    EXPECT_EQ(h.RzutPlaski, p.aksonometria ? 0 : p.kod);
    EXPECT_EQ(h.RzutAksonometryczny, p.aksonometria ? p.kod : 0);
    if (!p.aksonometria) {
      EXPECT_EQ(StanEdytora().Widok.OsieWidoku, p.osie);
    }
  }
  // The record is written at once.
  TNaglowekZadania zapisany{};
  ASSERT_EQ(E().Pliki().OGL.Czytaj(0, zapisany), StanPliku::Ok);
  EXPECT_EQ(zapisany.RzutAksonometryczny, 3);
}

// The frame (0,0,0), (4,0,0), (4,0,3) in the XZ view: spans 4 and 3 m give
// sx = 400·0.75/4 = 75 and sy = 300·0.75/3 = 75 (the tie takes sy); the half
// spans 2 and 1.5 m. offx = round(150) − 200 = −50, offy = 150 + round(112.5)
// = 150 + 112 (halves to even) = 262.
TEST_F(Widok_, FitPutsTheCentreOfTheModelAtTheCentreOfTheSketch) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2);
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.SkalaRysunku, 75);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieX, -50);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieY, 262);
  EXPECT_EQ(P(1), (ui::TPoint{50, 262}));
  EXPECT_EQ(P(2), (ui::TPoint{350, 262}));
  EXPECT_EQ(P(3), (ui::TPoint{350, 37}));
  // z grows upward on the screen.
  EXPECT_LT(RzutujPunkt(StanEdytora(), {0, 0, 1}).Y, RzutujPunkt(StanEdytora(), {0, 0, 0}).Y);
  // Bar midpoints and element centres follow the node points.
  E().ElementyPretowe = {TPret{}};
  E().ElementyPretowe[0].Wezel1 = 1;
  E().ElementyPretowe[0].Wezel2 = 3;
  DopasujRysunek(StanEdytora(), 200, 150, 2, 1.5);
  EXPECT_EQ(StanEdytora().Widok.PunktySrodkowPretow.at(0), (ui::TPoint{200, 149}));  // (50+350) div 2, (262+37) div 2
}

TEST_F(Widok_, ScreenPointBackToTheModelInAnOrthographicView) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2);
  E().Naglowek().GlebokoscPlaszczyzny = 1.5f;
  TPunkt3 p{9, 9, 9};
  ASSERT_TRUE(PunktZEkranu(StanEdytora(), 350, 37, p));
  // a = (350 − 50)/75 = 4, b = (262 − 37)/75 = 3: (xmin + a, d, zmin + b).
  EXPECT_DOUBLE_EQ(p.x, 4);
  EXPECT_DOUBLE_EQ(p.y, 1.5);
  EXPECT_DOUBLE_EQ(p.z, 3);
  UstawKierunekWidoku(StanEdytora(), true, 3);
  TPunkt3 q{9, 9, 9};
  EXPECT_FALSE(PunktZEkranu(StanEdytora(), 10, 10, q));
  EXPECT_DOUBLE_EQ(q.x, 9);
}

// Window over (100, 50)–(300, 250): Z = min(400/200, 300/200) = 1.5; its
// centre (200, 150) is the model point u = (200 − 50)/75 = 2,
// v = (262 − 150)/75 = 112/75; offx = round(2·112.5) − 200 = 25,
// offy = 150 + round(112/75·112.5 = 168) = 318.
TEST_F(Widok_, ZoomByWindowBringsTheRectangleCentreToTheSketchCentre) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2);
  EXPECT_FALSE(PowiekszOknem(StanEdytora(), 100, 50, 100, 250));  // no width: nothing changes
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);
  ASSERT_TRUE(PowiekszOknem(StanEdytora(), 100, 50, 300, 250));
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.Powiekszenie, 1.5);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieX, 25);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieY, 318);
  EXPECT_EQ(P(1), (ui::TPoint{-25, 318}));
  EXPECT_EQ(P(2), (ui::TPoint{425, 318}));   // round(1.5·75·4 = 450) − 25
  EXPECT_EQ(P(3), (ui::TPoint{425, -20}));   // 318 − round(337.5) = 318 − 338
  ZerujPowiekszenie(StanEdytora());
  EXPECT_EQ(StanEdytora().Widok.Powiekszenie, 1);
  EXPECT_EQ(P(1), (ui::TPoint{50, 262}));
}

TEST_F(Widok_, WheelZoomKeepsThePointUnderTheMouse) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2);
  PowiekszWokolPunktu(StanEdytora(), 50, 262, 2, true);  // at node 1
  EXPECT_EQ(P(1), (ui::TPoint{50, 262}));
  EXPECT_EQ(P(3), (ui::TPoint{650, -188}));  // round(150·4) + 50, 262 − round(150·3)
  PowiekszWokolPunktu(StanEdytora(), 50, 262, 2, false);
  EXPECT_EQ(P(3), (ui::TPoint{350, 37}));
}

TEST_F(Widok_, PanMovesEveryPointAndARefreshCentresAgain) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2);
  PrzesunWidok(StanEdytora(), 10, -5);
  EXPECT_EQ(P(1), (ui::TPoint{60, 257}));
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieX, -60);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieY, 257);
  // A zoom about the sketch centre after the pan keeps the panned model:
  // node 1 lay 140 px left of and 107 px below the centre.
  PowiekszWokolPunktu(StanEdytora(), 200, 150, 2, true);
  EXPECT_EQ(P(1), (ui::TPoint{200 - 2 * 140, 150 + 2 * 107}));
  ZerujPowiekszenie(StanEdytora());
  EXPECT_EQ(P(1), (ui::TPoint{50, 262}));
}

// Nodes (0,0,0), (4,0,0), (4,3,0) in the XY view: S = 75, offx = −50,
// offy = 262. Turning by 90° about Z gives (u, v) = (−y, x): u from −3 to 0,
// v from 0 to 4. Origin, scale and zoom stay, so node 1 (u = 0) lies at
// round(75·3) + 50 = 275.
TEST_F(Widok_, RotationKeepsOriginScaleAndZoom) {
  Model({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 3);
  ASSERT_EQ(StanEdytora().Widok.PrzesuniecieX, -50);
  ObrocWidok(StanEdytora(), 3, 90);
  EXPECT_EQ(E().Naglowek().RzutPlaski, 0);
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.SkalaRysunku, 75);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieX, -50);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieY, 262);
  EXPECT_EQ(P(1), (ui::TPoint{275, 262}));
  EXPECT_EQ(P(2), (ui::TPoint{275, -38}));
  EXPECT_EQ(P(3), (ui::TPoint{50, -38}));
}

TEST_F(Widok_, SingleNodeKeepsTheScaleAndSitsAtTheCentre) {
  Model({{2, 0, 7}}, 2);
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.SkalaRysunku, 1.0);
  EXPECT_EQ(P(1), (ui::TPoint{200, 150}));
  // No visible node: every node is shown instead.
  E().WidoczneWezly.assign(1, 0);
  EXPECT_FALSE(UstawWidocznoscWezlow(StanEdytora()));
  EXPECT_TRUE(StanEdytora().Widok.PokazWszystkieWezly);
  EXPECT_EQ(E().WidoczneWezly[0], 1);
}

// Points (0, 0) and (10, 5) in a 100 × 100 preview: s = min(80/10, 80/5) = 8,
// images (0, 0) and (80, 40); tx = (100 − 80) div 2 = 10, ty = (100 − 40)
// div 2 = 30; y turned upward: (10, 70) and (90, 30); the origin is (10, 70).
TEST_F(Widok_, PointsFittedIntoAPreview) {
  const auto p = ObliczZakresPunktow({{0, 0}, {10, 5}}, 100);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], (ui::TPoint{10, 70}));
  EXPECT_EQ(p[1], (ui::TPoint{10, 70}));
  EXPECT_EQ(p[2], (ui::TPoint{90, 30}));
  // Shifted points: the origin's image moves the other way.
  const auto q = ObliczZakresPunktow({{2, 1}, {12, 6}}, 100);
  EXPECT_EQ(q[1], (ui::TPoint{10, 70}));
  EXPECT_EQ(q[0], (ui::TPoint{10 - 16, 70 + 8}));
}

TEST_F(Widok_, FitOfANewModel) {
  StanEdytora().Widok.SzerokoscSzkicu = 400;
  StanEdytora().Widok.WysokoscSzkicu = 300;
  E().Naglowek().StopienWypelnienia = 0.75f;
  DopasujSkaleNowegoModelu(StanEdytora(), 10, 5);  // Sx = 30, Sy = 45
  EXPECT_DOUBLE_EQ(StanEdytora().Widok.SkalaRysunku, 30);
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieX, -50);  // (300 − 400) div 2
  EXPECT_EQ(StanEdytora().Widok.PrzesuniecieY, 225);  // (150 + 300) div 2
  DopasujSkaleNowegoModelu(StanEdytora(), 0, 0);
  EXPECT_EQ(StanEdytora().Widok.SkalaRysunku, 1e20);
}

}  // namespace
}  // namespace qd6::edytor::test
