// Tapered sections: the section record at a place against hand-worked
// closed forms of the grown shapes, the half growth by the distance from
// the bar's reference point, and the description read from its file.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/opis_przekroju_zmiennego.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/przekroj_zmienny.h"
#include "results/tests/zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double pi = std::numbers::pi;

struct Oczekiwane {
  const char* nazwa;
  TOpisPrzekrojuParam opis;
  double s;  // half growth, mm
  double A, Ay, Az, Jy, Jz, Jx, Ws;  // cm², cm⁴, cm³
  std::vector<std::array<double, 2>> punkty;  // mm
};
// A failing case prints as its name.
void PrintTo(const Oczekiwane& p, std::ostream* os) { *os << p.nazwa; }

TOpisPrzekrojuParam Opis(std::uint8_t rodzaj, std::vector<PunktOpisu> zarys, std::vector<PunktOpisu> otwor = {}) {
  TOpisPrzekrojuParam o;
  o.rodzaj = rodzaj;
  o.n = static_cast<std::int32_t>(zarys.size());
  o.m = static_cast<std::int32_t>(otwor.size());
  for (std::size_t i = 0; i < zarys.size(); ++i) o.zarys[i] = zarys[i];
  for (std::size_t i = 0; i < otwor.size(); ++i) o.otwor[i] = otwor[i];
  return o;
}

std::vector<Oczekiwane> Przypadki() {
  std::vector<Oczekiwane> v;
  {
    // A 300 wide, 500 deep rectangle grown by 2 x 100 mm to 700 deep:
    // A = 30·70, Jy = 70·30³/12, Jz = 30·70³/12; J = 30³·70/3 by the thin
    // formula with the rectangle's wall of 30 cm as its modulus divisor.
    TOpisPrzekrojuParam o = Opis(0, {{150, 250}, {-150, 250}, {-150, -250}, {150, -250}});
    o.H = 500, o.D = 300, o.tA = 30;
    const double J = 27000.0 * 70 / 3;
    v.push_back({"Prostokat", o, 100, 2100, 1890, 1890, 70 * 27000.0 / 12, 30 * 343000.0 / 12, J, J / 30,
                 {{150, 350}, {-150, 350}, {-150, -350}, {150, -350}}});
  }
  {
    // A round tube 200 x 10 grown to d = 30 cm outside, 28 cm inside.
    TOpisPrzekrojuParam o = Opis(2, {});
    o.D = 200, o.t = 10;
    const double I = pi * (std::pow(30.0, 4) - std::pow(28.0, 4)) / 64;
    std::vector<std::array<double, 2>> p;
    for (int k = 0; k < 8; ++k) p.push_back({150 * std::cos(k * pi / 4), 150 * std::sin(k * pi / 4)});
    v.push_back({"Rura", o, 50, pi * (900 - 784) / 4, 58, 58, I, I, 2 * I, 2 * 2 * I / 30, p});
  }
  {
    // An I of 400 x 10 with a 200 x 20 top and a 100 x 20 bottom flange, not
    // grown. By parts: A = 40 + 36 + 20 = 96 cm²; the centroid 380000 / 9600
    // = 39.583 mm above mid-height; about it Ix = 255.68e6 - 9600 · yc² mm⁴;
    // Jy = (20·200³ + 360·10³ + 20·100³)/12 mm⁴.
    TOpisPrzekrojuParam o = Opis(6, {{100, 200},
                                     {-100, 200},
                                     {-100, 180},
                                     {-5, 180},
                                     {-5, -180},
                                     {-50, -180},
                                     {-50, -200},
                                     {50, -200},
                                     {50, -180},
                                     {5, -180},
                                     {5, 180},
                                     {100, 180}});
    o.H = 400, o.t = 10, o.b1 = 200, o.b2 = 100, o.tf1 = 20, o.tf2 = 20;
    const double yc = 380000.0 / 9600;
    const double Ix = (255.68e6 - 9600 * yc * yc) / 1e4;
    const double J = (1000.0 * 380 + 8000.0 * 200 + 8000.0 * 100) / 30000;
    v.push_back({"DwuteownikMonosymetryczny", o, 0, 96, 38, 60, 15.03e6 / 1e4, Ix, J, J,
                 {{100, 200 - yc}, {-100, 200 - yc}, {-50, -200 - yc}, {50, -200 - yc}}});
  }
  {
    // A rectangular tube 200 wide, 300 deep, wall 10, both ways grown by
    // 2 x 50 mm: 300 x 400 outside, 280 x 380 inside.
    TOpisPrzekrojuParam o = Opis(4, {{100, 150}, {-100, 150}, {-100, -150}, {100, -150}},
                                 {{90, 140}, {90, -140}, {-90, -140}, {-90, 140}});
    o.H = 300, o.D = 200, o.t = 10;
    const double Jy = (400.0 * std::pow(300.0, 3) - 380.0 * std::pow(280.0, 3)) / 12 / 1e4;
    const double Jz = (300.0 * std::pow(400.0, 3) - 280.0 * std::pow(380.0, 3)) / 12 / 1e4;
    const double Am = 390.0 * 290;  // mm², the mid-wall area
    const double g = 0.7071 * 10;
    v.push_back({"RuraProstokatna", o, 50, 136, 78, 58, Jy, Jz, 4 * Am * Am / (2 * 390.0 / 10 + 2 * 290.0 / 10) / 1e4,
                 2 * 10 * Am / 1000,
                 {{150, 0}, {140 + g, 190 + g}, {0, 200}, {-140 - g, 190 + g}, {-150, 0}, {-140 - g, -190 - g},
                  {0, -200}, {140 + g, -190 - g}}});
  }
  return v;
}

class CharakterystykiGrown : public ::testing::TestWithParam<Oczekiwane> {};

TEST_P(CharakterystykiGrown, RecordAndStressPointsAtThePlace) {
  const Oczekiwane& e = GetParam();
  TPrzekroj p{};
  p.Zbieznosc = 40;
  p.Nazwa.Ustaw("kept?");
  std::vector<std::array<double, 3>> punkty;
  ASSERT_TRUE(CharakterystykiPrzekroju(e.opis, p, e.s, punkty));
  const double tol = 1e-6;
  EXPECT_NEAR(p.A, e.A, tol * e.A);
  EXPECT_NEAR(p.Ay, e.Ay, tol * e.Ay);
  EXPECT_NEAR(p.Az, e.Az, tol * e.Az);
  EXPECT_NEAR(p.Jy, e.Jy, tol * e.Jy);
  EXPECT_NEAR(p.Jz, e.Jz, tol * e.Jz);
  EXPECT_NEAR(p.Jx, e.Jx, tol * e.Jx);
  EXPECT_NEAR(p.Ws, e.Ws, tol * e.Ws);
  // The record is made anew: the name goes, the rate and its flag stay.
  EXPECT_EQ(p.Nazwa.Tekst(), "");
  EXPECT_EQ(p.Zbieznosc, 40);
  EXPECT_EQ(p.Zmienny, 1);
  ASSERT_EQ(p.LiczbaPunktow, static_cast<std::int32_t>(e.punkty.size()));
  ASSERT_EQ(punkty.size(), e.punkty.size());
  for (std::size_t k = 0; k < e.punkty.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.Punkty[k][0], e.punkty[k][0], 1e-6);
    EXPECT_NEAR(p.Punkty[k][1], e.punkty[k][1], 1e-6);
    EXPECT_NEAR(punkty[k][0], e.punkty[k][0], 1e-6);
    EXPECT_NEAR(punkty[k][1], e.punkty[k][1], 1e-6);
    EXPECT_EQ(punkty[k][2], 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Ksztalty, CharakterystykiGrown, ::testing::ValuesIn(Przypadki()),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// An outline running clockwise has no area: false and the record zeroed,
// its rate with it. A vertex on an axis stays on it.
TEST(CharakterystykiPrzekroju, OutlineWithoutAreaZeroesTheRecord) {
  TOpisPrzekrojuParam o = Opis(0, {{150, 250}, {150, -250}, {-150, -250}, {-150, 250}});
  TPrzekroj p{};
  p.Zbieznosc = 40;
  p.A = 5;
  std::vector<std::array<double, 3>> punkty{{1, 1, 1}};
  EXPECT_FALSE(CharakterystykiPrzekroju(o, p, 10, punkty));
  EXPECT_EQ(p.A, 0);
  EXPECT_EQ(p.Zbieznosc, 0);
  EXPECT_TRUE(punkty.empty());

  // A triangle with its apex on the vertical axis and its base on the
  // horizontal one: the apex rises by s, the base corners stay at y = 0.
  o = Opis(0, {{100, 0}, {0, 300}, {-100, 0}});
  ASSERT_TRUE(CharakterystykiPrzekroju(o, p, 50, punkty));
  EXPECT_NEAR(p.A, 200.0 * 350 / 2 / 100, 1e-9);
}

class PrzekrojZmiennyZadania : public ZadanieTestowe {};

// A bar from (0,0,0) to (4,0,0): with the reference point at (6,0,0) the
// far end is nearer, so the section shrinks along the bar from the
// half growth 6 m · t/2 to 2 m · t/2; without one the origin is the
// reference, from 0 to 4 m · t/2.
TEST_F(PrzekrojZmiennyZadania, HalfGrowthRunsFromTheReferencePoint) {
  Wyniki& w = Stan();
  w.WspolrzedneWezlow = {{0, 0, 0}, {4, 0, 0}};
  w.WektoryOdniesieniaDrugie = {{6, 0, 0}};
  TPret p{};
  p.Wezel1 = 1, p.Wezel2 = 2, p.WektorKIZ = 1;
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 0), 300, 1e-9);
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 1), 250, 1e-9);
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 4), 100, 1e-9);
  p.WektorKIZ = 0;
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 0), 0, 1e-9);
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 4), 200, 1e-9);
  std::swap(p.Wezel1, p.Wezel2);
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 0), 200, 1e-9);
  EXPECT_NEAR(PolowaPrzyrostu(w, p, 100, 1), 150, 1e-9);
}

// The description file as the section program writes it (family 0, the
// depth and width as texts, the outline in record 1) grows at the place;
// a flag off or a rate below 0.1 mm/m, or a missing file, is a constant
// section.
TEST_F(PrzekrojZmiennyZadania, DescriptionFromItsFileAndTheConstantCases) {
  std::vector<TRekordPrzekrojuPlik> r(2);
  r[0].TekstyWymiarow[0].Ustaw("500 mm");
  r[0].TekstyWymiarow[1].Ustaw("300");
  r[0].GruboscMaks = 30;
  const double z[5][2] = {{150, 250}, {-150, 250}, {-150, -250}, {150, -250}, {0, 0}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {z[i][0], z[i][1]};
  r[1].LiczbaPunktow = 5;
  Zapisz(NazwaPlikuNumerowana("", 2).substr(1), r);

  Wyniki& w = Stan();
  w.WspolrzedneWezlow = {{0, 0, 0}, {3, 0, 0}};
  TPret pret{};
  pret.Wezel1 = 1, pret.Wezel2 = 2;
  TPrzekroj t{};
  t.Zmienny = 1;
  t.Zbieznosc = 100;
  t.A = 1500;
  PrzekrojeZmienne zm(w);
  ASSERT_TRUE(zm.Zmienny(2, t));
  TPrzekroj x{};
  // 2 m from the origin: 500 + 2 · 100 mm deep.
  ASSERT_TRUE(zm.WMiejscu(pret, 2, t, 2, x));
  EXPECT_NEAR(x.A, 30 * 70, 1e-9);
  EXPECT_NEAR(x.Jz, 30 * std::pow(70.0, 3) / 12, 1e-6);
  ASSERT_EQ(w.PunktyNaprezen.size(), 4u);
  EXPECT_NEAR(w.PunktyNaprezen[0][1], 350, 1e-9);

  t.Zbieznosc = 0.05;
  EXPECT_FALSE(zm.Zmienny(2, t));
  ASSERT_TRUE(zm.WMiejscu(pret, 2, t, 2, x));
  EXPECT_EQ(x.A, 1500);
  t.Zbieznosc = 100;
  t.Zmienny = 0;
  EXPECT_FALSE(zm.Zmienny(2, t));
  t.Zmienny = 1;
  EXPECT_FALSE(zm.Zmienny(3, t)) << "no description file: constant";
}

}  // namespace
}  // namespace qd6::wyniki::testy
