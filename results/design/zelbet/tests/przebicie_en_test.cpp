// The punching check by EN 1992-1-1 6.4, against hand calculation.
//
// The reference slab: 0,20 m of C30/37 (fck = 30 MPa, γc = 1,4 of the
// Polish annex, αcc = 1), top bars φ8 under covers of 25 mm (X) and 33 mm
// (Y): d = 0,2 − (25 + 33 + 4 + 4)/2000 = 0,167 m, dx = 0,171 m,
// dy = 0,163 m; k = 1 + √(200/167) = 2,094, taken as 2,0. The means
// As = 1352,3 mm²/m both ways give ρl = 1352,3/√(171000·163000) =
// 0,00809993 (0,81 %). vRd,c = 0,18/1,4·2,0·(100·0,00809993·30)^(1/3) =
// 0,257143·2,896460 = 0,744804 MPa
// above vmin = 0,035·2^1,5·√30 = 0,542218 MPa. ν = 0,6·(1 − 30/250) = 0,528,
// fcd = 30/1,4 = 21,4286, vRd,max = 0,5·ν·fcd = 5,657143 MPa.
// The perimeter lies r = 2d = 0,334 m off a 0,4 × 0,4 m column.
#include "results/design/zelbet/przebicie_en.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qd6::zelbet {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kR = 0.334;
constexpr double kvRdc = 0.744804;

Przebicie PlytaEN(double Rz, double Mx = 0, double My = 0) {
  Przebicie p;
  p.EN = true;
  p.Rodzaj = RodzajPrzebicia::Slup;
  DanePrzebicia& d = p.Dane;
  d.Bx = d.By = 0.4;
  d.h = 0.2;
  d.cX = 25;
  d.cY = 33;
  d.FiX = d.FiY = 8;
  d.AsX = d.AsY = 1352.3;
  d.Fck = 30;
  d.AlfaCC = 1;
  d.GammaC = 1.4;
  d.K2 = 1;
  p.Sily[0] = {Rz, Mx, My};
  return p;
}

// The slab's free edge along x = xe (a segment far longer than the place)
// and along y = ye, relative to the place, the slab on its left: on the
// side of the place.
std::array<double, 4> KrawedzX(double xe) {
  return xe <= 0 ? std::array<double, 4>{xe, 10, xe, -10} : std::array<double, 4>{xe, -10, xe, 10};
}
std::array<double, 4> KrawedzY(double ye) {
  return ye <= 0 ? std::array<double, 4>{-10, ye, 10, ye} : std::array<double, 4>{10, ye, -10, ye};
}

TEST(PrzebicieEN, WewnetrznySlupPrzypadekZgloszenia) {
  // u1 = 4·0,4 + 2π·0,334 = 3,698584 m; the plan area inside it
  // 0,16 + 4·0,4·0,334 + π·0,334² = 1,044863 m², its concrete
  // 27,5·0,2·1,044863 = 5,746746 kN. VEd = 571,6 kN: VEd,red = 565,853 kN,
  // vEd = 565,853/(3,698584·0,167)/1000 = 0,916119 MPa: 1,230 of vRd,c.
  // u0 = 1,6 m, vEd,0 = 571,6/(1,6·0,167)/1000 = 2,139222 MPa.
  Przebicie p = PlytaEN(571.6);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const WynikPrzebiciaEN& r = p.WynikEN;
  EXPECT_TRUE(r.BledneDane.empty()) << r.BledneDane;
  EXPECT_EQ(r.Polozenie, PolozenieSlupaEN::Wewnetrzny);
  EXPECT_NEAR(r.d, 0.167, 1e-12);
  EXPECT_DOUBLE_EQ(r.k, 2.0);
  EXPECT_NEAR(r.RhoL, 0.0081, 1e-6);
  EXPECT_NEAR(r.CRdc, 0.18 / 1.4, 1e-12);
  EXPECT_NEAR(r.vmin, 0.542218, 1e-6);
  EXPECT_NEAR(r.vRdc, kvRdc, 1e-6);
  EXPECT_NEAR(r.u1, 3.698584, 1e-6);
  EXPECT_NEAR(r.u1Podstawowy, 3.698584, 1e-6);
  EXPECT_NEAR(r.PoleWewnatrz, 1.044863, 1e-6);
  EXPECT_NEAR(r.DeltaVEd, 5.746746, 1e-5);
  EXPECT_DOUBLE_EQ(r.Beta, 1.0);
  EXPECT_NEAR(r.vEd, 0.916119, 1e-6);
  EXPECT_NEAR(r.Wykorzystanie, 1.230, 5e-4);
  EXPECT_NEAR(r.u0, 1.6, 1e-12);
  EXPECT_NEAR(r.vEd0, 2.139222, 1e-6);
  EXPECT_NEAR(r.Nu, 0.528, 1e-12);
  EXPECT_NEAR(r.vRdmax, 5.657143, 1e-6);
  EXPECT_EQ(r.Klasa, KlasaPrzebicia::Strzemiona);
  // The contour: 36 points along u1, each 2d off the column's outline.
  ASSERT_EQ(p.KonturKontrolny.size(), 37u);
  for (int i = 0; i < PunktowKonturu; ++i) {
    const PunktKonturu& q = p.KonturKontrolny[static_cast<std::size_t>(i)];
    const double dx = std::max(0.0, std::abs(q.x) - 0.2), dy = std::max(0.0, std::abs(q.y) - 0.2);
    EXPECT_NEAR(std::hypot(dx, dy), kR, 1e-12) << i + 1;
    EXPECT_TRUE(q.Aktywny);
  }
}

TEST(PrzebicieEN, ZbrojenieNaPrzebicie) {
  // The same place with stirrups of fywd = 435 MPa, φ8:
  // fywd,ef = 250 + 0,25·167 = 291,75 MPa; sr = 0,75·0,167 = 0,12525 m;
  // Asw = (0,916119 − 0,75·0,744804)·3,698584·0,12525/(1,5·291,75) = 378,448 mm²
  // a perimeter: 8 legs of 50,265 mm² = 402,124 mm²;
  // vRd,cs = 0,558603 + 1,5·(1/0,75)·402,124e-6·291,75/(3,698584·0,167) = 0,938485 MPa.
  // uout,ef = 565,853/(744,804·0,167) = 4,549309 m, (4,549309 − 1,6)/(2π)
  // = 0,469397 m off the face; perimeters from 0,5d every sr up to within
  // 1,5d of it: ⌈(0,469397 − 0,334)/0,12525⌉ + 1 = 3.
  Przebicie p = PlytaEN(571.6);
  p.Dane.fyd = 435;
  p.Dane.FiStrzemion = 8;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const WynikPrzebiciaEN& r = p.WynikEN;
  ASSERT_EQ(r.Klasa, KlasaPrzebicia::Strzemiona);
  EXPECT_NEAR(r.fywdef, 291.75, 1e-9);
  EXPECT_NEAR(r.sr, 0.12525, 1e-12);
  EXPECT_NEAR(r.AswWymagane, 378.448, 1e-3);
  EXPECT_EQ(r.Ramiona, 8);
  EXPECT_NEAR(r.AswZapewnione, 402.124, 1e-3);
  EXPECT_NEAR(r.vRdcs, 0.938485, 1e-6);
  EXPECT_GE(r.vRdcs, r.vEd);
  EXPECT_NEAR(r.uoutef, 4.549309, 1e-6);
  EXPECT_NEAR(r.rOut, 0.469397, 1e-6);
  EXPECT_EQ(r.Obwody, 3);
  // A stirrup steel above 250 + 0,25·d keeps its own fywd: 200 MPa.
  p.Dane.fyd = 200;
  PrzeliczMiejsce(p);
  EXPECT_DOUBLE_EQ(p.WynikEN.fywdef, 200);
}

// The column by a free edge at the face's distance a, and at a corner:
// Figure 6.15, the perimeter running to the edge and the shorter one
// governing.
struct PrzypadekKrawedzi {
  const char* Nazwa;
  std::vector<std::array<double, 4>> Krawedzie;
  PolozenieSlupaEN Polozenie;
  double u1, Pole, u0, Beta;
};

class PrzebicieENKrawedzie : public ::testing::TestWithParam<PrzypadekKrawedzi> {};

TEST_P(PrzebicieENKrawedzie, ObwodPoleIBeta) {
  const PrzypadekKrawedzi& c = GetParam();
  Przebicie p = PlytaEN(250);
  p.OdcinkiKrawedzi = c.Krawedzie;
  ASSERT_TRUE(PrzeliczMiejsce(p)) << p.WynikEN.BledneDane;
  const WynikPrzebiciaEN& r = p.WynikEN;
  EXPECT_EQ(r.Polozenie, c.Polozenie);
  EXPECT_NEAR(r.u1, c.u1, 1e-6);
  EXPECT_NEAR(r.PoleWewnatrz, c.Pole, 1e-6);
  EXPECT_NEAR(r.u0, c.u0, 1e-9);
  EXPECT_DOUBLE_EQ(r.Beta, c.Beta);
  const double red = 250 - 27.5 * 0.2 * c.Pole;
  EXPECT_NEAR(r.vEd, c.Beta * red / (c.u1 * 0.167) / 1000, 1e-9);
  EXPECT_NEAR(r.vEd0, c.Beta * 250 / (c.u0 * 0.167) / 1000, 1e-9);
  EXPECT_GT(r.u1, 0);
}

// Edge at the face (a = 0): u1 = 2·0,4 + 0,4 + π·0,334 = 2,249292 m; the
// plan area 0,4·0,4 + 2·0,334·0,4 + 0,334·0,4 + π·0,334²/2 = 0,736032 m²;
// u0 = min(0,4 + 3·0,167, 0,4 + 2·0,4) = 0,901 m; β = 1,4.
// Edge 0,1 m off the face: u1 = 2·0,5 + 0,4 + π·0,334 = 2,449292 m, area
// 0,5·0,4 + 2·0,334·0,5 + 0,334·0,4 + π·0,334²/2 = 0,842832 m².
// An edge 2 m away: 2·2,4 + 0,4 + π·0,334 > 3,698584, the inner perimeter.
// The edge through the column's middle (a = −0,2): the loaded area within
// the slab 0,2 m: u1 = 2·0,2 + 0,4 + π·0,334 = 1,849292 m, area
// 0,2·0,4 + 2·0,334·0,2 + 0,334·0,4 + π·0,334²/2 = 0,522432 m²,
// u0 = min(0,4 + 0,501, 0,4 + 0,4) = 0,8 m.
// Corner at both faces: u1 = 0,4 + 0,4 + π·0,334/2 = 1,324646 m; area
// 0,16 + 2·0,334·0,4 + π·0,334²/4 = 0,514816 m²; u0 = min(3·0,167, 0,8) =
// 0,501 m; β = 1,5.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzebicieENKrawedzie,
    ::testing::Values(
        PrzypadekKrawedzi{"KrawedzPrzyLicu", {KrawedzX(-0.2)}, PolozenieSlupaEN::Krawedziowy, 1.2 + kPi * kR,
                          0.16 + 3 * kR * 0.4 + kPi * kR * kR / 2, 0.901, 1.4},
        PrzypadekKrawedzi{"KrawedzOdsunieta", {KrawedzX(0.3)}, PolozenieSlupaEN::Krawedziowy, 1.4 + kPi * kR,
                          0.2 + 2 * kR * 0.5 + kR * 0.4 + kPi * kR * kR / 2, 0.901, 1.4},
        PrzypadekKrawedzi{"KrawedzDaleko", {KrawedzY(2.2)}, PolozenieSlupaEN::Wewnetrzny, 1.6 + 2 * kPi * kR,
                          0.16 + 4 * 0.4 * kR + kPi * kR * kR, 1.6, 1.0},
        PrzypadekKrawedzi{"KrawedzPrzezSlup", {{0, 10, 0, -10}}, PolozenieSlupaEN::Krawedziowy, 0.8 + kPi * kR,
                          0.08 + 2 * kR * 0.2 + kR * 0.4 + kPi * kR * kR / 2, 0.8, 1.4},
        PrzypadekKrawedzi{"Naroze", {KrawedzX(-0.2), KrawedzY(-0.2)}, PolozenieSlupaEN::Narozny,
                          0.8 + kPi * kR / 2, 0.16 + 2 * kR * 0.4 + kPi * kR * kR / 4, 0.501, 1.5}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

TEST(PrzebicieEN, KrawedzPoKazdejStronieSlupa) {
  // The edge at any of the four sides of the 0,6 × 0,4 column gives the
  // same perimeter for its side: along x the sides 0,6 (c1 across the edge
  // of the −x and +x sides), along y 0,4.
  for (int s = 0; s < 4; ++s) {
    Przebicie p = PlytaEN(250);
    p.Dane.Bx = 0.6;
    const double xe = s == 0 ? -0.3 : s == 2 ? 0.3 : 0, ye = s == 1 ? -0.2 : s == 3 ? 0.2 : 0;
    p.OdcinkiKrawedzi = {s % 2 == 0 ? KrawedzX(xe) : KrawedzY(ye)};
    ASSERT_TRUE(PrzeliczMiejsce(p));
    const double c1 = s % 2 == 0 ? 0.6 : 0.4, c2 = s % 2 == 0 ? 0.4 : 0.6;
    EXPECT_EQ(p.WynikEN.Polozenie, PolozenieSlupaEN::Krawedziowy) << s;
    EXPECT_NEAR(p.WynikEN.u1, 2 * c1 + c2 + kPi * kR, 1e-9) << s;
    // Every point of the perimeter lies in the slab.
    for (const PunktKonturu& q : p.KonturKontrolny) {
      const double wSrodek = s == 0 ? q.x - xe : s == 2 ? xe - q.x : s == 1 ? q.y - ye : ye - q.y;
      EXPECT_GE(wSrodek, -1e-9) << s;
    }
  }
}

TEST(PrzebicieEN, SlupOkragly) {
  // D = 0,4: u1 = π·(0,4 + 4·0,167) = 3,355221 m, the area π·0,534² =
  // 0,895852 m², u0 = π·0,4. (6.42) with My = 50 kNm and Rz = 500 kN:
  // e = 0,1 m, β = 1 + 0,6π·0,1/(0,4 + 0,668) = 1,176494.
  Przebicie p = PlytaEN(500, 0, 50);
  p.Dane.Okragly = true;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const WynikPrzebiciaEN& r = p.WynikEN;
  EXPECT_NEAR(r.u1, kPi * 1.068, 1e-9);
  EXPECT_NEAR(r.PoleWewnatrz, kPi * 0.534 * 0.534, 1e-9);
  EXPECT_NEAR(r.u0, kPi * 0.4, 1e-12);
  EXPECT_NEAR(r.Beta, 1.176494, 1e-6);
  EXPECT_EQ(r.WzorBeta, "(6.42)");
  // By an edge through its outline: the half circle and two lines of 0,2 m.
  p.OdcinkiKrawedzi = {KrawedzX(-0.2)};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_EQ(p.WynikEN.Polozenie, PolozenieSlupaEN::Krawedziowy);
  EXPECT_NEAR(p.WynikEN.u1, kPi * 0.534 + 0.4, 1e-9);
}

TEST(PrzebicieEN, BetaZMomentow) {
  // One moment, (6.39) with W1 of (6.41): My = 50, Rz = 500, e = 0,1 m;
  // c1 = c2 = 0,4, k = 0,6 (Table 6.1), W1 = 0,08 + 0,16 + 4·0,4·0,167 +
  // 16·0,167² + 2π·0,167·0,4 = 1,373141 m²; β = 1 + 0,6·0,1·3,698584/1,373141
  // = 1,161611. Two moments, (6.43): ex = ey = 0,1, bx = by = 1,068 m:
  // β = 1 + 1,8·√2·0,1/1,068 = 1,238351. A 0,8 × 0,4 column under My
  // (c1/c2 = 2, k = 0,70): W1 = 0,32 + 0,32 + 0,2672 + 0,446224 + 0,839434
  // = 2,192858, u1 = 2,4 + 2π·0,334 = 4,498584, β = 1 + 0,7·0,1·4,498584/2,192858.
  Przebicie p = PlytaEN(500, 0, 50);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.WynikEN.Beta, 1.161611, 1e-6);
  p.Sily[0].Mx = 50;
  ASSERT_TRUE(PrzeliczMiejsce(p));
  EXPECT_NEAR(p.WynikEN.Beta, 1.238351, 1e-6);
  Przebicie q = PlytaEN(500, 0, 50);
  q.Dane.Bx = 0.8;
  ASSERT_TRUE(PrzeliczMiejsce(q));
  EXPECT_NEAR(q.WynikEN.Beta, 1 + 0.7 * 0.1 * 4.498584 / 2.192858, 1e-6);
}

// An edge or a corner column under a moment takes β of 6.4.3(4)-(5) in
// place of Figure 6.21N. A reaction Rz at (x, y) off the column's centre
// has the moments Mx = Rz·y, My = −Rz·x: under Rz = 500 kN, My = −50 kNm
// puts the load 0,1 m to +x, into a slab whose free edge runs at the −x
// face. The edge at the face (c1 = c2 = 0,4 m, d = 0,167 m, r = 0,334 m):
// u1 = 1,2 + π·0,334 = 2,249292 m.
// Inwards: the reduced u1* of Figure 6.20 has legs min(1,5·0,167; 0,5·0,4)
// = 0,2 m: u1* = 0,4 + 0,4 + π·0,334 = 1,849292 m, β = u1/u1* = 1,216299
// (6.44). With Mx = 50 kNm too (e = 0,1 m along the edge), (6.45): k of
// Table 6.1 at c1/2c2 = 0,5 is 0,45, W1 = 0,4²/4 + 0,16 + 4·0,4·0,167 +
// 8·0,167² + π·0,167·0,4 = 0,900170 m², β = 1,216299 + 0,45·2,249292/
// 0,900170·0,1 = 1,328742.
// Outwards (My = +50 kNm, the load 0,1 m towards the edge): (6.39) with
// k = 0,6 (c1/c2 = 1) and W1 = ∫|e|dl of u1 with e from the centroid of
// the perimeter (6.4.3(4)). The legs (2 × 0,4 m, x from −0,2 to 0,2, mean
// 0), the arcs (x = 0,2 + r·sin φ, each ∫x·dl = 0,2·πr/2 + r²) and the back
// (0,4 m at x = 0,534): x̄ = (2·(0,1·π·0,334 + 0,334²) + 0,4·0,534)/
// 2,249292 = 0,287455 m, which the arcs pass at sin φc = (x̄ − 0,2)/r.
// W1 = legs 0,8·x̄ + arcs 2·r·[s·φc − r(1 − cos φc) + r·cos φc − s(π/2 −
// φc)] (s = x̄ − 0,2) + back 0,4·(0,534 − x̄) = 0,475314 m²; β = 1 + 0,6·
// 0,1·2,249292/0,475314 = 1,283933. With Mx = 50 kNm along the edge too,
// (6.45)'s term adds 0,112443: 1,396377. The same at the +x edge under
// My = −50 and at the −y edge under Mx = −50.
// The corner (edges at the −x and −y faces): u1 = 0,8 + π·0,334/2 =
// 1,324646 m. Inwards (My = −50): u1* = 0,2 + 0,2 + π·0,334/2 = 0,924646 m,
// β = 1,432598 (6.46). Outwards (My = +50): x̄ = (0,1·π·0,334 + 0,334² +
// 0,4·0,534)/1,324646 = 0,324679 m, W1 = 0,4·x̄ + r·[…] + 0,4·(0,534 − x̄)
// = 0,275477 m², β = 1 + 0,6·0,1·1,324646/0,275477 = 1,288513 (6.39).
TEST(PrzebicieEN, BetaKrawedziINarozaZMomentem) {
  struct P {
    const char* nazwa;
    std::vector<std::array<double, 4>> krawedzie;
    double Mx, My, beta;
    const char* wzor;
  };
  for (const P& c : {P{"krawedz, do srodka", {KrawedzX(-0.2)}, 0, -50, 1.216299, "(6.44)"},
                     P{"krawedz, oba momenty", {KrawedzX(-0.2)}, 50, -50, 1.328742, "(6.45)"},
                     P{"krawedz bez momentu", {KrawedzX(-0.2)}, 0, 0, 1.4, "rys. 6.21N"},
                     P{"krawedz, na zewnatrz", {KrawedzX(-0.2)}, 0, 50, 1.283933, "(6.39)"},
                     P{"krawedz, na zewnatrz i wzdluz", {KrawedzX(-0.2)}, 50, 50, 1.396377, "(6.39)"},
                     P{"krawedz +x, na zewnatrz", {KrawedzX(0.2)}, 0, -50, 1.283933, "(6.39)"},
                     P{"krawedz +x, do srodka", {KrawedzX(0.2)}, 0, 50, 1.216299, "(6.44)"},
                     P{"krawedz -y, na zewnatrz", {KrawedzY(-0.2)}, -50, 0, 1.283933, "(6.39)"},
                     P{"krawedz -y, do srodka", {KrawedzY(-0.2)}, 50, 0, 1.216299, "(6.44)"},
                     P{"naroze, do srodka", {KrawedzX(-0.2), KrawedzY(-0.2)}, 0, -50, 1.432598, "(6.46)"},
                     P{"naroze, na zewnatrz", {KrawedzX(-0.2), KrawedzY(-0.2)}, 0, 50, 1.288513, "(6.39)"}}) {
    Przebicie p = PlytaEN(500, c.Mx, c.My);
    p.OdcinkiKrawedzi = c.krawedzie;
    ASSERT_TRUE(PrzeliczMiejsce(p)) << c.nazwa;
    EXPECT_NEAR(p.WynikEN.Beta, c.beta, 1e-5) << c.nazwa;
    EXPECT_EQ(p.WynikEN.WzorBeta, c.wzor) << c.nazwa;
  }
}

// A foundation (a force on a footing slab, the subgrade pressing up with
// 400 kPa) is checked on perimeters at a from d to 2d, 6.4.4(2): u(a) =
// 1,6 + 2π·a, the plan area 0,16 + 1,6·a + π·a², VEd,red = VEd − 400·area,
// vEd = VEd,red/(u·d), vRd = 0,744804·2d/a. Under 800 kN at a = 1,35·d =
// 0,225450 m: u = 3,016544 m, area 0,680400 m², VEd,red = 527,840 kN, vEd =
// 1,047795 MPa, vRd = 1,103413 MPa, 0,949594, above the 0,830485 of a = 2d
// (and of every other step of d/20). Under 850 kN a = 1,4·d = 0,233800 m:
// u = 3,069009 m, area 0,705807 m², vEd = 567,677/(3,069009·0,167)/1000 =
// 1,107610 MPa over vRd = 1,064006 MPa, 1,040981: reinforcement, where the
// perimeter at 2d alone (0,939171) would have said none.
TEST(PrzebicieEN, FundamentObwodyOdDDo2d) {
  struct P {
    double Rz, a, u, pole, vEd, vRd, wykorzystanie;
    KlasaPrzebicia klasa;
  };
  for (const P& c : {P{800, 0.225450, 3.016544, 0.680400, 1.047795, 1.103413, 0.949594, KlasaPrzebicia::StrefaOk},
                     P{850, 0.233800, 3.069009, 0.705807, 1.107610, 1.064006, 1.040981, KlasaPrzebicia::Strzemiona}}) {
    Przebicie p = PlytaEN(c.Rz);
    p.Rodzaj = RodzajPrzebicia::SilySFund;
    p.Dane.q1 = -400;
    ASSERT_TRUE(PrzeliczMiejsce(p)) << p.WynikEN.BledneDane;
    const WynikPrzebiciaEN& r = p.WynikEN;
    EXPECT_TRUE(r.Fundament);
    EXPECT_NEAR(r.aFund, c.a, 1e-6) << c.Rz;
    EXPECT_NEAR(r.uFund, c.u, 1e-6) << c.Rz;
    EXPECT_NEAR(r.PoleFund, c.pole, 1e-6) << c.Rz;
    EXPECT_NEAR(r.vEdFund, c.vEd, 1e-5) << c.Rz;
    EXPECT_NEAR(r.vRdFund, c.vRd, 1e-5) << c.Rz;
    EXPECT_NEAR(r.Wykorzystanie, c.wykorzystanie, 1e-5) << c.Rz;
    EXPECT_EQ(r.Klasa, c.klasa) << c.Rz;
  }
  // A slab column is not a foundation: only its perimeter at 2d counts.
  Przebicie q = PlytaEN(850);
  ASSERT_TRUE(PrzeliczMiejsce(q));
  EXPECT_FALSE(q.WynikEN.Fundament);
}

TEST(PrzebicieEN, OtworSkracaObwod) {
  // An opening whose tangents from the column's centre span 45° to 135°:
  // the top side (x from −0,2 to 0,2 at y = 0,534, angles 69,5° to 110,5°)
  // lies wholly in it, and of each top arc the part from 45° (or up to
  // 135°): the arc round (0,2; 0,2) meets the ray at 45° where x = y,
  // i.e. at its own angle of 45°, so the arc from 45° to 90° of it goes,
  // 0,334·π/4 each. u1 = 3,698584 − 0,4 − 2·0,334·π/4 = 2,773940 m.
  Przebicie p = PlytaEN(300);
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const double a = kPi / 4, b = 3 * kPi / 4;
  UsunSektorOtworu(p, std::cos(a), std::sin(a), std::cos(b), std::sin(b));
  ASSERT_TRUE(PrzeliczKontur(p));
  EXPECT_NEAR(p.WynikEN.u1, 3.698584 - 0.4 - 2 * kR * kPi / 4, 2e-3);
  EXPECT_NEAR(p.WynikEN.u1Podstawowy, 3.698584, 1e-6);
  // The points taken back give the sector up.
  std::vector<int> wszystkie;
  for (int i = 0; i < PunktowKonturu; ++i) wszystkie.push_back(i);
  WlaczPunktyKonturu(p, wszystkie, true);
  EXPECT_TRUE(p.SektoryOtworow.empty());
  ASSERT_TRUE(PrzeliczKontur(p));
  EXPECT_NEAR(p.WynikEN.u1, 3.698584, 1e-6);
}

// Bad input: nothing designed, the field named.
struct PrzypadekBledu {
  const char* Nazwa;
  void (*Zmien)(Przebicie&);
  const char* Pole;
};
class PrzebicieENBledy : public ::testing::TestWithParam<PrzypadekBledu> {};

TEST_P(PrzebicieENBledy, NiepoprawneDaneNazywajaPole) {
  Przebicie p = PlytaEN(571.6);
  GetParam().Zmien(p);
  EXPECT_FALSE(PrzeliczMiejsce(p));
  EXPECT_EQ(p.WynikEN.BledneDane, GetParam().Pole);
  EXPECT_FALSE(p.WynikEN.Policzone);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzebicieENBledy,
    ::testing::Values(PrzypadekBledu{"ZeroweBx", [](Przebicie& p) { p.Dane.Bx = 0; }, "Wymiar słupa"},
                      PrzypadekBledu{"UjemneBy", [](Przebicie& p) { p.Dane.By = -0.4; }, "Wymiar słupa"},
                      PrzypadekBledu{"NaNBx", [](Przebicie& p) { p.Dane.Bx = std::nan(""); }, "Wymiar słupa"},
                      PrzypadekBledu{"DZerowe", [](Przebicie& p) { p.Dane.cX = p.Dane.cY = 196; },
                                     "Wysokość użyteczna d"},
                      PrzypadekBledu{"DUjemne", [](Przebicie& p) { p.Dane.cX = p.Dane.cY = 250; },
                                     "Wysokość użyteczna d"},
                      PrzypadekBledu{"BezZbrojenia", [](Przebicie& p) { p.Dane.AsX = 0; }, "Stopień zbrojenia rhol"},
                      PrzypadekBledu{"ZbrojenieUjemne", [](Przebicie& p) { p.Dane.AsY = -5; },
                                     "Stopień zbrojenia rhol"},
                      PrzypadekBledu{"ZbrojenieNieskonczone", [](Przebicie& p) { p.Dane.AsY = INFINITY; },
                                     "Stopień zbrojenia rhol"},
                      PrzypadekBledu{"BezObciazenia", [](Przebicie& p) { p.Sily[0].Rz = 0; }, "Obciążenie VEd"},
                      PrzypadekBledu{"ObciazenieNaN", [](Przebicie& p) { p.Sily[0].Rz = std::nan(""); },
                                     "Obciążenie VEd"},
                      PrzypadekBledu{"BezBetonu", [](Przebicie& p) { p.Dane.Fck = 0; }, "Wytrzymałość betonu fck"}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

}  // namespace
}  // namespace qd6::zelbet

namespace qd6::zelbet {
namespace {

TEST(PrzebicieEN, KrawedzieSwobodneZElementowPlyty) {
  // Four squares 1 m a side about the place at (1, 1), one of them
  // numbered clockwise: eight free sides, the slab on the left of each;
  // the inner sides, shared, are none. From the place the column meets the
  // edges 1 m away each way, 0,8 m off its faces.
  const std::vector<ElementPrzebicia> el = {{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                                            {{{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 1},
                                            {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}, 1},  // clockwise
                                            {{{0, 1}, {1, 1}, {1, 2}, {0, 2}}, 1}};
  const auto k = KrawedzieSwobodnePlyty(el, 1, 1);
  ASSERT_EQ(k.size(), 8u);
  for (const auto& o : k) {
    // The middle of the slab (the place) lies to the left of every edge.
    const double lewo = (o[2] - o[0]) * (0 - o[1]) - (o[3] - o[1]) * (0 - o[0]);
    EXPECT_GT(lewo, 0) << o[0] << "," << o[1] << " " << o[2] << "," << o[3];
    EXPECT_NEAR(std::max(std::abs(o[0]), std::abs(o[1])), 1, 1e-12);
  }
  DanePrzebicia d;
  d.Bx = d.By = 0.4;
  const KrawedzieSlupa s = KrawedzieWokolSlupa(d, k);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(s.Jest[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(s.Odleglosc[static_cast<std::size_t>(i)], 0.8, 1e-12);
  }
}

}  // namespace
}  // namespace qd6::zelbet
