// Property integrals of the section store against closed forms.
#include <cmath>
#include <numbers>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Calki : public StanSekcji {};

// Rectangle b x h with its lower-left corner at (x0, y0), counter-clockwise.
std::vector<TPunktP> Prostokat(double x0, double y0, double b, double h) {
  return {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}};
}

Parametry Licz(int rodzaj = 4) {
  Sekvio().RodzajPrzekroju = static_cast<StronaPrzekroju>(rodzaj);
  Parametry P{};
  UstawOpis(P, "test");
  PoliczCharakterystyki(Sekvio(), P);
  WskaznikiPrzekroju(Sekvio(), 0, 0, P);
  return P;
}

TEST_F(Calki, ProstokatPoOsiach) {
  // 100 wide, 200 high, centred: A = 200 cm², Ix = b h³/12, Iy = h b³/12,
  // W = I / (h/2), Wpl = b h²/4.
  Wielokat(Prostokat(-50, -100, 100, 200));
  Parametry P = Licz();
  EXPECT_NEAR(P.A, 200.0, 1e-9);
  EXPECT_NEAR(P.xS, 0, 1e-9);
  EXPECT_NEAR(P.yS, 0, 1e-9);
  EXPECT_NEAR(P.Jx, 100.0 * std::pow(200.0, 3) / 12 / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, 200.0 * std::pow(100.0, 3) / 12 / 1e4, 1e-6);
  EXPECT_EQ(P.Alfa, 0);
  EXPECT_NEAR(P.Wcx, 6666.6667 / 10, 1e-3);
  EXPECT_NEAR(P.Wtx, 6666.6667 / 10, 1e-3);
  EXPECT_NEAR(P.Wcy, 1666.6667 / 5, 1e-3);
  EXPECT_NEAR(P.Wplx, 100.0 * 200 * 200 / 4 / 1000, 1e-3);
  EXPECT_NEAR(P.Wply, 200.0 * 100 * 100 / 4 / 1000, 1e-3);
  // The element's property block is the result.
  EXPECT_NEAR(Element(Sekvio(), 0).Parametry.A, 200.0, 1e-9);
}

TEST_F(Calki, ProstokatSzerokiMaJxWokolOsiX) {
  // 200 wide, 100 high: the major axis is vertical; after the swap Jx is the
  // moment about x and the angle 0. A corner at the origin gives the centroid.
  Wielokat(Prostokat(0, 0, 200, 100));
  Parametry P = Licz();
  EXPECT_NEAR(P.Jx, 200.0 * std::pow(100.0, 3) / 12 / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, 100.0 * std::pow(200.0, 3) / 12 / 1e4, 1e-6);
  EXPECT_EQ(P.Alfa, 0);
  EXPECT_NEAR(P.xS, 100, 1e-9);
  EXPECT_NEAR(P.yS, 50, 1e-9);
}

TEST_F(Calki, ProstokatPustyIOtworZeZlaOrientacja) {
  // Outer 100 x 200, hole 80 x 180 clockwise: A = 56 cm², Ix = (100·200³ − 80·180³)/12.
  std::vector<TPunktP> otwor = {{-40, -90}, {-40, 90}, {40, 90}, {40, -90}};
  Wielokat(Prostokat(-50, -100, 100, 200), otwor);
  Parametry P = Licz(0);
  EXPECT_NEAR(P.A, 56.0, 1e-9);
  EXPECT_NEAR(P.Jx, (100.0 * 8e6 - 80.0 * std::pow(180.0, 3)) / 12 / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, (200.0 * 1e6 - 180.0 * std::pow(80.0, 3)) / 12 / 1e4, 1e-6);
  EXPECT_NEAR(ObwodZarysu(Sekvio(), true) + ObwodZarysu(Sekvio(), false), 600 + 520, 1e-9);

  // A counter-clockwise hole: its sums are reversed on page 4 only.
  std::vector<TPunktP> odwrotny(otwor.rbegin(), otwor.rend());
  Wielokat(Prostokat(-50, -100, 100, 200), odwrotny);
  EXPECT_NEAR(Licz(4).A, 56.0, 1e-9);
  Wielokat(Prostokat(-50, -100, 100, 200), odwrotny);
  EXPECT_NEAR(Licz(0).A, 200.0 + 144.0, 1e-9);
}

TEST_F(Calki, WielokatZOtworemPozaSrodkiem) {
  // Square 100 centred with a 20 x 20 hole centred at (20, 0).
  std::vector<TPunktP> otwor = {{10, -10}, {10, 10}, {30, 10}, {30, -10}};
  Wielokat(Prostokat(-50, -50, 100, 100), otwor);
  Parametry P = Licz();
  double A = 10000 - 400, xc = -400.0 * 20 / A;
  double Ix = (std::pow(100.0, 4) - std::pow(20.0, 4)) / 12;
  double Iy = std::pow(100.0, 4) / 12 + 10000 * xc * xc - (std::pow(20.0, 4) / 12 + 400 * (20 - xc) * (20 - xc));
  EXPECT_NEAR(P.A, A / 100, 1e-9);
  EXPECT_NEAR(P.xS, xc, 1e-9);
  EXPECT_NEAR(P.yS, 0, 1e-9);
  EXPECT_NEAR(P.Jx, Ix / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, Iy / 1e4, 1e-6);
  EXPECT_EQ(P.Alfa, 0);
}

TEST_F(Calki, KatownikNierownoramiennyOsieGlowne) {
  // Sharp angle: vertical leg 10 x 100, horizontal leg 40 x 10 beside it.
  // Closed form from the two rectangles with the parallel-axis rule.
  Wielokat({{0, 0}, {50, 0}, {50, 10}, {10, 10}, {10, 100}, {0, 100}});
  Parametry P = Licz();
  struct R {
    double A, x, y, Ix, Iy;
  } r[2] = {{1000, 5, 50, 10 * 1e6 / 12, 100 * 1e3 / 12}, {400, 30, 5, 40 * 1e3 / 12, 10 * 64e3 / 12}};
  double A = 1400, xc = (1000 * 5 + 400 * 30) / A, yc = (1000 * 50 + 400 * 5) / A;
  double Ix = 0, Iy = 0, Ixy = 0;
  for (auto& q : r) {
    Ix += q.Ix + q.A * (q.y - yc) * (q.y - yc);
    Iy += q.Iy + q.A * (q.x - xc) * (q.x - xc);
    Ixy += q.A * (q.x - xc) * (q.y - yc);
  }
  double sr = (Ix + Iy) / 2, pr = std::sqrt((Ix - Iy) * (Ix - Iy) / 4 + Ixy * Ixy);
  EXPECT_NEAR(P.xS, xc, 1e-9);
  EXPECT_NEAR(P.yS, yc, 1e-9);
  EXPECT_NEAR(P.Jx, (sr + pr) / 1e4, 1e-6);
  EXPECT_NEAR(P.Jy, (sr - pr) / 1e4, 1e-6);
  // The major axis turns from x towards the vertical leg: tan 2α = −2Ixy/(Ix − Iy).
  EXPECT_NEAR(P.Alfa, std::atan2(-2 * Ixy, Ix - Iy) / 2, 1e-12);
  EXPECT_GT(P.Alfa, 0.2);
  EXPECT_LT(P.Alfa, 0.3);
}

TEST_F(Calki, ModulyPlastyczneDwuteownika) {
  // Sharp I, h 200, b 100, tw 6, tf 10:
  // Wplx = b tf (h − tf) + tw (h − 2tf)²/4, Wply = 2 tf b²/4 + (h − 2tf) tw²/4.
  double h = 200, b = 100, tw = 6, tf = 10;
  Wielokat({{b / 2, -h / 2}, {b / 2, -h / 2 + tf}, {tw / 2, -h / 2 + tf}, {tw / 2, h / 2 - tf}, {b / 2, h / 2 - tf},
            {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2 + tf},
            {-b / 2, -h / 2 + tf}, {-b / 2, -h / 2}});
  Parametry P = Licz();
  EXPECT_NEAR(P.Wplx, (b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4) / 1000, 1e-4);
  EXPECT_NEAR(P.Wply, (2 * tf * b * b / 4 + (h - 2 * tf) * tw * tw / 4) / 1000, 1e-4);
  EXPECT_NEAR(P.PrzesuniecieX, 0, 1e-6);
  EXPECT_NEAR(P.PrzesuniecieY, 0, 1e-6);
}

TEST_F(Calki, OsPlastycznaTeownikaDzieliPole) {
  // Tee: flange 100 x 20 at the bottom, stem 20 x 80; 3600 mm² in all. Half
  // the area (1800 mm²) lies below y = 18 in the flange, so the plastic axis
  // is there and Wplx = 1800·9 + 200·1 + 1600·42 (mm³).
  Wielokat({{50, 0}, {50, 20}, {10, 20}, {10, 100}, {-10, 100}, {-10, 20}, {-50, 20}, {-50, 0}});
  Parametry P = Licz();
  double yc = (2000 * 10 + 1600 * 60) / 3600.0;
  EXPECT_NEAR(P.yS, yc, 1e-9);
  EXPECT_NEAR(P.yS - P.PrzesuniecieY, 18, 1e-6);  // plastic axis at y′ = −PrzesuniecieY
  EXPECT_NEAR(P.Wplx, (1800 * 9 + 200 * 1 + 1600 * 42.0) / 1000, 1e-4);
}

TEST_F(Calki, PolaUstawionePrzedCalkamiZostaja) {
  Wielokat(Prostokat(-50, -100, 100, 200));
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Proste;
  Parametry P{};
  UstawOpis(P, "x");
  P.A = 123;
  PoliczCharakterystyki(Sekvio(), P);
  EXPECT_EQ(P.A, 123);
  EXPECT_NEAR(P.Jx, 6666.6667, 1e-3);
  P.Wcx = 1;  // moduli are always recomputed
  WskaznikiPrzekroju(Sekvio(), 0, 0, P);
  EXPECT_NEAR(P.Wcx, 666.66667, 1e-4);
}

TEST_F(Calki, ZerowePoleDajeKomunikatIZerujeElement) {
  Wielokat({{10, 10}, {10, 10}, {10, 10}});
  Element(Sekvio(), 0).Parametry.A = 5;
  Parametry P{};
  P.Jx = 7;
  PoliczCharakterystyki(Sekvio(), P);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].linia1, "Zerowe pole przekroju");
  EXPECT_EQ(Element(Sekvio(), 0).Parametry.A, 0);
  EXPECT_EQ(P.Jx, 7);
}

TEST_F(Calki, PustyOpisNieRuszaWynikow) {
  Wielokat(Prostokat(-50, -100, 100, 200));
  Parametry P{};
  P.Jx = 10;
  WskaznikiPrzekroju(Sekvio(), 0, 0, P);
  CharakterystykiZlozone(Sekvio(), true, P);
  EXPECT_EQ(P.Wcx, 0);
  EXPECT_EQ(P.Jx, 10);
}

TEST_F(Calki, PrzycinanieOdcinka) {
  TPunktP q0, q1;
  // Crossing x′ = 0: the negative end moves onto the axis at the crossing.
  PrzytnijOdcinek({-1, 0}, {1, 2}, 1, q0, q1, true);
  EXPECT_DOUBLE_EQ(q0.x, 0);
  EXPECT_DOUBLE_EQ(q0.y, 1);
  EXPECT_DOUBLE_EQ(q1.x, 1);
  EXPECT_DOUBLE_EQ(q1.y, 2);
  // Wholly on the wrong side: collapses onto the axis.
  PrzytnijOdcinek({-3, 5}, {-1, 7}, 1, q0, q1, true);
  EXPECT_DOUBLE_EQ(q0.x, 0);
  EXPECT_DOUBLE_EQ(q1.x, 0);
  // Axis 2, keeping y′ ≤ 0.
  PrzytnijOdcinek({0, -2}, {4, 2}, 2, q0, q1, false);
  EXPECT_DOUBLE_EQ(q0.y, -2);
  EXPECT_DOUBLE_EQ(q1.x, 2);
  EXPECT_DOUBLE_EQ(q1.y, 0);
}

TEST_F(Calki, DwaMaterialyPrzekrojZastepczy) {
  // Flange 100 x 20 (steel, centre y = 110) on a web 50 x 200 of modulus ratio 2
  // (centre y = 0). Transformed: A* = 20 + 2·100 cm², yS* = 20·110/220 mm.
  auto& st = Sekvio();
  st.RodzajPrzekroju = StronaPrzekroju::Zlozone;
  st.LiczbaCzesci = 2;
  Element(Sekvio(), 2);  // the store grows first so that the references below stay valid
  Parametry& p1 = Element(Sekvio(), 1).Parametry;
  p1.A = 20;
  p1.yS = 110;
  p1.Jx = 100.0 * 8000 / 12 / 1e4;
  p1.Jy = 20.0 * 1e6 / 12 / 1e4;
  Parametry& p2 = Element(Sekvio(), 2).Parametry;
  p2.A = 100;
  p2.Jx = 50.0 * 8e6 / 12 / 1e4;
  p2.Jy = 200.0 * 125000 / 12 / 1e4;
  p2.WagaE = 2;
  Parametry P{};
  UstawOpis(P, "Złożona");
  CharakterystykiZlozone(Sekvio(), true, P);
  double ys = 20.0 * 110 / 220;
  EXPECT_TRUE(st.PrzekrojZastepczy);
  EXPECT_EQ(Opis(P), "Zespolony");
  EXPECT_NEAR(P.A, 220, 1e-9);
  EXPECT_NEAR(P.yS, ys, 1e-9);
  EXPECT_NEAR(P.Jx, p1.Jx + 20 * (ys - 110) * (ys - 110) / 100 + 2 * (p2.Jx + 100 * ys * ys / 100), 1e-6);
  EXPECT_NEAR(P.Jy, p1.Jy + 2 * p2.Jy, 1e-6);
  EXPECT_TRUE(st.Okno.WagaEWidoczna);

  // The same parts of one material are plain parallel-axis sums.
  p2.WagaE = 0;
  Parametry Q{};
  UstawOpis(Q, "Złożona");
  CharakterystykiZlozone(Sekvio(), true, Q);
  double y2 = 20.0 * 110 / 120;
  EXPECT_FALSE(st.PrzekrojZastepczy);
  EXPECT_EQ(Opis(Q), "Złożona");
  EXPECT_NEAR(Q.A, 120, 1e-9);
  EXPECT_NEAR(Q.Jx, p1.Jx + 20 * (110 - y2) * (110 - y2) / 100 + p2.Jx + 100 * y2 * y2 / 100, 1e-6);
}

TEST_F(Calki, ObwodyZarysuIOtworu) {
  std::vector<TPunktP> otwor = {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
  Wielokat(Prostokat(-50, -100, 100, 200), otwor);
  EXPECT_DOUBLE_EQ(ObwodZarysu(Sekvio(), true), 600);
  EXPECT_DOUBLE_EQ(ObwodZarysu(Sekvio(), false), 80);
  Element(Sekvio(), 0).LiczbaPunktow = 1;
  Element(Sekvio(), 0).LiczbaPunktowOtworu = 0;
  EXPECT_EQ(ObwodZarysu(Sekvio(), true), 0);
  EXPECT_EQ(ObwodZarysu(Sekvio(), false), 0);
}

// Principal axes from Mohr's circle: centre (Ix + Iy)/2, radius
// sqrt(((Ix - Iy)/2)^2 + Ixy^2), angle atan2(-2 Ixy, Ix - Iy)/2.
TEST(OsieGlowne, KoloMohra) {
  struct {
    long double Ix, Iy, Ixy, alfa, J1, J2;
  } tab[] = {
      {2, 1, 0, 0, 2, 1},                                   // already principal
      {1, 2, 0, -std::numbers::pi_v<long double> / 2, 2, 1},  // on y: atan2(-0, -1) = -pi
      {1, 1, 0.5L, -std::numbers::pi_v<long double> / 4, 1.5L, 0.5L},
      {3, 1, 1, -std::numbers::pi_v<long double> / 8, 2 + std::sqrt(2.0L), 2 - std::sqrt(2.0L)},
      {1, 1 - 1e-7L, 5e-7L, 0, 1 - 0.5e-7L + std::sqrt(0.25e-14L + 25e-14L),  // near-circle: no angle
       1 - 0.5e-7L - std::sqrt(0.25e-14L + 25e-14L)},
  };
  for (const auto& p : tab) {
    const TOsieGlowne o = OsieGlowne(p.Ix, p.Iy, p.Ixy);
    EXPECT_NEAR(o.Alfa, p.alfa, 1e-15L) << p.Ix << " " << p.Iy << " " << p.Ixy;
    EXPECT_NEAR(o.J1, p.J1, 1e-15L);
    EXPECT_NEAR(o.J2, p.J2, 1e-15L);
  }
}

}  // namespace
}  // namespace qd6::sekvio::testy
