// Regions on corner nodes and the arched regions, checked against hand
// counts, closed-form areas and the edge count of kontrola_siatki.h.
#include <cmath>

#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class Obszary : public TestSiatki {
 protected:
  void Podzialy(int podstawa, int wysokosc, bool cdRowny = true) {
    TParametryObszaru& p = E().Obszary.Obszar;
    p.PodzialPodstawy = podstawa, p.PodzialWysokosci = wysokosc;
    p.BokCDRowny = cdRowny;
  }
  int Policz(int rodzaj) {  // 3 triangles, 4 quadrilaterals, 5 five-node elements
    int n = 0;
    for (const auto& el : E().ElementyPlaskie) {
      const int r = el.Wezly[4] > 0 ? 5 : el.Wezly[3] > 0 ? 4 : 3;
      n += r == rodzaj;
    }
    return n;
  }
  bool Jest(TPunkt3 p) {
    for (const TWezel& w : E().WspolrzedneWezlow)
      if (std::fabs(w.x - p.x) < 1e-12 && std::fabs(w.y - p.y) < 1e-12 && std::fabs(w.z - p.z) < 1e-12) return true;
    return false;
  }
};

// The trapezoid of a new model: corners by hand in each working plane (the
// planes other than XY in a shell model, whose elements lie in any plane);
// with D-C "as the base" every row keeps the base's 6 segments: 18
// quadrilaterals.
struct PrzypadekTrapezu {
  const char* nazwa;
  PlaszczyznaObszaru plaszczyzna;
  double B, H, T;
  TPunkt3 C, D;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekTrapezu& p, std::ostream* os) { *os << p.nazwa; }
class Trapez : public Obszary, public ::testing::WithParamInterface<PrzypadekTrapezu> {};

TEST_P(Trapez, NarozaPoleIZgodnosc) {
  const auto& p = GetParam();
  E().Obszary.Obszar.Plaszczyzna = p.plaszczyzna;
  if (p.plaszczyzna != PlaszczyznaObszaru::XY) E().Naglowek().TypModelu = 10;
  Podzialy(6, 3, false);
  CzworobokZWymiarow(E(), p.B, p.H, p.T);
  EXPECT_TRUE(Jest(p.C));
  EXPECT_TRUE(Jest(p.D));
  ASSERT_EQ(E().LiczbaPlaskich(), 18);
  std::vector<TNazwaGrupy> grp;
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grp), StanPliku::Ok);
  ASSERT_EQ(grp.size(), 1u);
  EXPECT_EQ(grp[0].Nazwa.Tekst(), "Czworobok");
  if (p.plaszczyzna == PlaszczyznaObszaru::XY) {
    ElementyDodatnie();
    EXPECT_NEAR(SumaPol(), (p.B + p.T) / 2 * p.H, 1e-12);
    Zgodna(Wielobok({{0, 0, 0}, {p.B, 0, 0}, p.C, p.D}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Obszary, Trapez,
    ::testing::Values(PrzypadekTrapezu{"Prostokat", PlaszczyznaObszaru::XY, 6, 3, 6, {6, 3, 0}, {0, 3, 0}},
                      PrzypadekTrapezu{"Trapez", PlaszczyznaObszaru::XY, 6, 3, 2, {4, 3, 0}, {2, 3, 0}},
                      PrzypadekTrapezu{"PlaszczyznaYZ", PlaszczyznaObszaru::YZ, 6, 3, 6, {0, 6, 3}, {0, 0, 3}},
                      PrzypadekTrapezu{"PlaszczyznaXZ", PlaszczyznaObszaru::XZ, 6, 3, 2, {4, 0, 3}, {2, 0, 3}}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Side D-C "as the base": its inner nodes follow the base's spacing and every
// row keeps the base's 3 segments (6 quadrilaterals); without it, D-C is in
// equal parts and the middle row follows its 6 m length at 0.5 m cells, held
// to 3 + 3 segments: the strips 3 -> 6 (five triangles, two quadrilaterals)
// and 6 -> 3 (two triangles, two quadrilaterals, a five-node element), 12
// elements. The base has existing nodes at 0, 1, 3, 6 on the bottom of a
// 6 m x 2 m rectangle, straightened first (one is 0.2 m off the line).
TEST_F(Obszary, BokCDWgPodstawyLubRowno) {
  for (const bool rowno : {false, true}) {
    SetUp();
    const std::int32_t A = DodajWezel(E(), {0, 0, 0}), B = DodajWezel(E(), {6, 0, 0}), C = DodajWezel(E(), {6, 2, 0}),
                       D = DodajWezel(E(), {0, 2, 0});
    const std::int32_t b1 = DodajWezel(E(), {1, 0.2, 0}), b2 = DodajWezel(E(), {3, 0, 0});
    E().ListaWezlow = {A, b1, b2, B};
    TParametryObszaru& p = E().Obszary.Obszar;
    p.StanPodstawy = BokDoWyprostowania;
    p.Material = p.Grubosc = 1;
    Podzialy(3, 2, rowno);
    ASSERT_TRUE(SiatkaCzworoboku(E(), {A, B, C, D}));
    EXPECT_EQ(Wezel(E(), b1).y, 0);
    const double oczekiwane[2][2] = {{1, 3}, {2, 4}};
    for (double x : oczekiwane[rowno]) EXPECT_TRUE(Jest({x, 2, 0})) << "x = " << x << (rowno ? " equal" : " pattern");
    EXPECT_EQ(E().LiczbaPlaskich(), rowno ? 12 : 6);
    ElementyDodatnie();
    EXPECT_NEAR(SumaPol(), 12, 1e-12);
    Zgodna(Wielobok({{0, 0, 0}, {6, 0, 0}, {6, 2, 0}, {0, 2, 0}}));
  }
}

// The isosceles triangle of base 10 m and height 8 m, base in 10 parts and
// the side in 4, at 1 m cells. Row i of the 4 lies at the fraction i/4 of
// the height and spans 10 (1 - i/4) m; the row by its length would take
// trunc(7.5) + 1 = 8 segments, but two rows cannot close a gap of 7 to the
// top row's single segment, so it takes 1 + 2 x 3 = 7, then 4, then the top
// row 1. The strips: 10 -> 7 two triangles, six quadrilaterals and a
// five-node element; 7 -> 4 three triangles, four quadrilaterals; 4 -> 1 two
// triangles and a five-node element; the apex triangle: 8 triangles, 10
// quadrilaterals, 2 five-node elements, 40 m², no hole.
TEST_F(Obszary, TrojkatZWezszymiRzedami) {
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = 1.0f;
  Podzialy(10, 4);
  ASSERT_TRUE(TrojkatZWymiarow(E(), 10, 8));
  EXPECT_EQ(Policz(3), 8);
  EXPECT_EQ(Policz(4), 10);
  EXPECT_EQ(Policz(5), 2);
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 40, 1e-9);
  Zgodna(Wielobok({{0, 0, 0}, {10, 0, 0}, {5, 8, 0}}));
}

// Divisions that follow the length (the triangle dialog's defaults, 11 and
// 10 at 1 m) shrink by one segment a row.
TEST_F(Obszary, TrojkatDomyslnePodzialy) {
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = 1.0f;
  Podzialy(11, 10);
  ASSERT_TRUE(TrojkatZWymiarow(E(), 10, 8));
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 40, 1e-9);
  Zgodna(Wielobok({{0, 0, 0}, {10, 0, 0}, {5, 8, 0}}));
}

// The parallelogram over the base (0,0)-(4,0), height 2 m, side angle 60°:
// row r at d = r, shifted by -d cot 60°.
TEST_F(Obszary, Rownoleglobok) {
  const std::int32_t A = DodajWezel(E(), {0, 0, 0}), B = DodajWezel(E(), {4, 0, 0});
  TMacierz3 rama{};
  ASSERT_TRUE(NormalnaTrojkata({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, rama));
  TParametryObszaru& p = E().Obszary.Obszar;
  p.Wysokosc = 2, p.Kat = 60, p.Material = p.Grubosc = 1;
  Podzialy(4, 2);
  ASSERT_TRUE(SiatkaRownolegloboku(E(), A, B, rama));
  EXPECT_EQ(E().LiczbaPlaskich(), 8);
  const double g = -2 / std::tan(pi / 3);
  EXPECT_TRUE(Jest({g, 2, 0}));
  EXPECT_TRUE(Jest({4 + g, 2, 0}));
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 8, 1e-12);
  Zgodna(Wielobok({{0, 0, 0}, {4, 0, 0}, {4 + g, 2, 0}, {g, 2, 0}}));
}

// The arched region of a new model: na x nr quadrilaterals of the annular
// sector; the polygon's area is na (1/2) sin(dt) (Ro² - Ri²), short of the
// exact sector by at most na (dt - sin dt)/2 (Ro² - Ri²), the chord error.
struct PrzypadekLuku {
  const char* nazwa;
  int na, nr;
  double w, rin, kat;
  int wezly;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekLuku& p, std::ostream* os) { *os << p.nazwa; }
class Luk : public Obszary, public ::testing::WithParamInterface<PrzypadekLuku> {};

TEST_P(Luk, PoleWGranicyCieciw) {
  const auto& p = GetParam();
  ASSERT_TRUE(SiatkaLukowa(E(), p.na, p.nr, p.w, p.rin, p.kat));
  EXPECT_EQ(E().LiczbaWezlow(), p.wezly);
  EXPECT_EQ(E().LiczbaPlaskich(), p.na * p.nr);
  const double ro = p.rin + p.w, dt = p.kat * pi / 180 / p.na;
  const double wielobok = p.na * 0.5 * std::sin(dt) * (ro * ro - p.rin * p.rin);
  const double dokladne = p.kat * pi / 360 * (ro * ro - p.rin * p.rin);
  EXPECT_NEAR(SumaPol(), wielobok, 1e-9);
  EXPECT_LE(dokladne - SumaPol(), p.na * (dt - std::sin(dt)) / 2 * (ro * ro - p.rin * p.rin) + 1e-12);
  ElementyDodatnie();
  Zgodna(Wycinek(ro, p.kat, p.rin, -p.rin, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Obszary, Luk,
    ::testing::Values(PrzypadekLuku{"Cwiartka", 12, 3, 1, 2, 90, 13 * 4},
                      PrzypadekLuku{"Pierscien", 24, 2, 0.5, 3, 360, 24 * 3},
                      PrzypadekLuku{"Rozwarty", 10, 4, 2, 1, 270, 11 * 5}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Concentric arcs over the picked base (0,0)-(1,0) towards (0,1), first
// radius 2 m, 90° in 8 steps: a quarter ring about (-2, 0) of radii 2 to 3.
TEST_F(Obszary, LukNaTrzechPunktach) {
  const std::int32_t p1 = DodajWezel(E(), {0, 0, 0}), p2 = DodajWezel(E(), {1, 0, 0}), p3 = DodajWezel(E(), {0, 1, 0});
  TParametryObszaru& p = E().Obszary.Obszar;
  p.PromienWewnetrzny = 2, p.Kat = 90, p.Material = p.Grubosc = 1;
  Podzialy(2, 8);
  ASSERT_TRUE(SiatkaLukowaNaPunktach(E(), p1, p2, p3));
  EXPECT_EQ(E().LiczbaPlaskich(), 16);
  EXPECT_TRUE(Jest({-2, 2, 0}));  // the inner arc's end
  ElementyDodatnie();
  const double dt = pi / 2 / 8;
  EXPECT_NEAR(SumaPol(), 8 * 0.5 * std::sin(dt) * (9 - 4), 1e-9);
  // p3 is inside the ring and lies on no element edge: leave it out.
  Zgodna(Wycinek(3, 90, 2, -2, 0));
}

// Bad regions: the message, and nothing in memory or on disk changed.
struct ZlyObszar {
  const char* nazwa;
  std::function<bool(Edytor&, std::int32_t, std::int32_t, std::int32_t)> polecenie;
  const char* komunikat;
};
// A failing case prints as its name.
void PrintTo(const ZlyObszar& p, std::ostream* os) { *os << p.nazwa; }
class ZleObszary : public Obszary, public ::testing::WithParamInterface<ZlyObszar> {};

TEST_P(ZleObszary, KomunikatIModelBezZmian) {
  // Three nodes on one line, and one off it.
  const std::int32_t a = DodajWezel(E(), {0, 0, 0}), b = DodajWezel(E(), {2, 0, 0}), c = DodajWezel(E(), {4, 0, 0});
  DodajWezel(E(), {0, 2, 0});
  Podzialy(4, 2);
  E().Obszary.Obszar.Kat = 90;
  E().Obszary.Obszar.Material = E().Obszary.Obszar.Grubosc = 1;
  const auto przed = Migawka();
  const auto wezly = E().WspolrzedneWezlow;
  const auto grupy = E().GrupyElementow;
  EXPECT_FALSE(GetParam().polecenie(E(), a, b, c));
  EXPECT_TRUE(BylKomunikat(GetParam().komunikat));
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
  EXPECT_EQ(E().WspolrzedneWezlow.size(), wezly.size());
  EXPECT_EQ(E().ElementyPlaskie.size(), 0u);
  EXPECT_EQ(E().GrupyElementow.size(), grupy.size());
}

INSTANTIATE_TEST_SUITE_P(
    Obszary, ZleObszary,
    ::testing::Values(
        ZlyObszar{"TrojkatNaProstej", [](Edytor& e, auto a, auto b, auto c) { return SiatkaTrojkata(e, a, b, c); },
                  "Trzy węzły na prostej"},
        ZlyObszar{"CzworobokNaProstej",
                  [](Edytor& e, auto a, auto b, auto c) { return SiatkaCzworoboku(e, {a, b, c, 4}); },
                  "Trzy węzły na prostej"},
        ZlyObszar{"CzworobokAiDJednymWezlem",
                  [](Edytor& e, auto a, auto b, auto) { return SiatkaCzworoboku(e, {a, b, 4, a}); }, "Zły kontur"},
        ZlyObszar{"ZerowyPodzialBazy",
                  [](Edytor& e, auto a, auto b, auto) {
                    e.Obszary.Obszar.PodzialPodstawy = 0;
                    return SiatkaTrojkata(e, a, b, 4);
                  },
                  "Nie może być zerowy podział bazy"},
        ZlyObszar{"LukNaProstej", [](Edytor& e, auto a, auto b, auto c) { return SiatkaLukowaNaPunktach(e, a, b, c); },
                  "Trzy węzły na prostej"},
        ZlyObszar{"LukKatZero",
                  [](Edytor& e, auto a, auto b, auto) {
                    e.Obszary.Obszar.Kat = 0;
                    return SiatkaLukowaNaPunktach(e, a, b, 4);
                  },
                  "Zły kąt łuku"},
        ZlyObszar{"LukKatPonad360",
                  [](Edytor& e, auto a, auto b, auto) {
                    e.Obszary.Obszar.Kat = 361;
                    return SiatkaLukowaNaPunktach(e, a, b, 4);
                  },
                  "Zły kąt łuku"},
        ZlyObszar{"NowyLukKatZero", [](Edytor& e, auto, auto, auto) { return SiatkaLukowa(e, 8, 2, 1, 2, 0); },
                  "Zły kąt łuku"},
        ZlyObszar{"NowyLukKatPonad360", [](Edytor& e, auto, auto, auto) { return SiatkaLukowa(e, 8, 2, 1, 2, 400); },
                  "Zły kąt łuku"},
        ZlyObszar{"NowyLukSzerokoscZero", [](Edytor& e, auto, auto, auto) { return SiatkaLukowa(e, 8, 2, 0, 2, 90); },
                  "Zły wymiar łuku"},
        ZlyObszar{"NowyLukPonadLimit",
                  [](Edytor& e, auto, auto, auto) { return SiatkaLukowa(e, 100000, 100000, 1, 2, 90); },
                  "Za dużo elementów"},
        ZlyObszar{"RownoleglobokBezWysokosci",
                  [](Edytor& e, auto a, auto b, auto) {
                    TMacierz3 r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
                    e.Obszary.Obszar.Wysokosc = 0;
                    return SiatkaRownolegloboku(e, a, b, r);
                  },
                  "Wysokość nie może być zerowa"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// The ellipse of a new model: a quarter, half or full ellipse of semi-axes
// 3 m and 2 m at 0.3 m cells, either way round. The four-centre boundary
// keeps within a few per cent of the ellipse, so the outline test takes an
// edge as outline when both ends are within 5 % of the ellipse's equation
// (the ring of nodes one cell inside lies near 0.8) or on the axes of a
// quarter or half.
struct PrzypadekElipsy {
  const char* nazwa;
  double ax, ay, kat;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekElipsy& p, std::ostream* os) { *os << p.nazwa; }
class Elipsa : public Obszary, public ::testing::WithParamInterface<PrzypadekElipsy> {};

TEST_P(Elipsa, ZgodnaIPoleBliskieElipsy) {
  const auto& p = GetParam();
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = 0.3f;
  E().Obszary.PolosX = p.ax, E().Obszary.PolosY = p.ay;
  E().Obszary.Kolo.Kat = p.kat;
  ASSERT_TRUE(SiatkaElipsy(E())) << (komunikaty_.empty() ? "" : komunikaty_[0].Linia1);
  ElementyDodatnie();
  const double dokladne = pi * p.ax * p.ay * p.kat / 360;
  EXPECT_NEAR(SumaPol(), dokladne, 0.03 * dokladne);
  const double ax = p.ax, ay = p.ay, kat = p.kat;
  Zgodna([=](const TWezel& a, const TWezel& b) {
    auto naElipsie = [&](const TWezel& w) { return std::fabs(w.x * w.x / (ax * ax) + w.y * w.y / (ay * ay) - 1) < 0.05; };
    if (naElipsie(a) && naElipsie(b)) return true;
    if (kat <= 180 && std::fabs(a.y) < 1e-9 && std::fabs(b.y) < 1e-9) return true;
    if (kat <= 90 && std::fabs(a.x) < 1e-9 && std::fabs(b.x) < 1e-9) return true;
    return false;
  });
}

INSTANTIATE_TEST_SUITE_P(Obszary, Elipsa,
                         ::testing::Values(PrzypadekElipsy{"Cwiartka", 3, 2, 90}, PrzypadekElipsy{"Polowa", 3, 2, 180},
                                           PrzypadekElipsy{"Cala", 3, 2, 360},
                                           PrzypadekElipsy{"WiekszaPolosY", 2, 3, 360},
                                           // Equal semi-axes: the square-core circle.
                                           PrzypadekElipsy{"RownePolosie", 2.5, 2.5, 360}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test
