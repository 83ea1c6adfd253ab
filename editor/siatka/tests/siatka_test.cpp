// The region meshes of a new model and the four-sided region mesh, checked
// against hand-worked division counts and against the shoelace areas and
// edge counts of editor/siatka/tests/kontrola_siatki.h.
#include <cmath>
#include <functional>
#include <numbers>

#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"
#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class Siatka : public TestSiatki {};

// 6 m x 4 m at 0.5 m: Round(6 / 0.5) + 1 = 13 nodes along, Round(4 / 0.5) +
// 1 = 9 up (both whole numbers of cells), so 12 x 8 = 96 quadrilaterals on
// 13 x 9 = 117 nodes, and 24 m² of elements.
TEST_F(Siatka, Prostokat6x4) {
  ASSERT_TRUE(SiatkaProstokata(E(), 6, 4, 90));
  EXPECT_EQ(E().LiczbaWezlow(), 117);
  ASSERT_EQ(E().LiczbaPlaskich(), 96);
  EXPECT_NEAR(SumaPol(), 24.0, 1e-12);
  for (const auto& el : E().ElementyPlaskie) {
    EXPECT_GT(el.Wezly[3], 0);
    EXPECT_EQ(el.Grupa, 1);
    EXPECT_EQ(el.Material, 1);
    EXPECT_EQ(el.Grubosc, 1);
    EXPECT_NEAR(PoleElementu(E(), el), 0.25, 1e-12);
  }
  // Nodes of the outline lie exactly on the sides.
  const Krawedzie k = PoliczKrawedzie(E());
  EXPECT_EQ(k.brzegowe.size(), 2u * (12 + 8));
  for (const Krawedz& b : k.brzegowe)
    for (std::int32_t n : {b.a, b.b}) {
      const TWezel w = Wezel(E(), n);
      EXPECT_TRUE(w.x == 0 || w.x == 6 || w.y == 0 || w.y == 4) << w.x << ", " << w.y;
      EXPECT_EQ(w.z, 0);
    }
  Zgodna(Wielobok({{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0}}));

  // The files read back hold the same mesh, and the group is named.
  std::vector<TElementPlaski> ply;
  std::vector<TWezel> wez;
  std::vector<TNazwaGrupy> grp;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(ply), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(wez), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grp), StanPliku::Ok);
  EXPECT_EQ(ply.size(), 96u);
  EXPECT_EQ(wez.size(), 117u);
  ASSERT_EQ(grp.size(), 1u);
  EXPECT_EQ(grp[0].Nazwa.Tekst(), "Prostokąt");
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPlaskich, 96);
  EXPECT_EQ(h.LiczbaWezlow, 117);
  EXPECT_EQ(h.ModelZmieniony, 1);
  EXPECT_GE(E().NumerKroku, 1);
}

// Node counts of the base and the height by hand: Round(l / h) + 1, one
// more when the rounded cells miss the length by more than 1 mm.
struct PrzypadekProstokata {
  const char* nazwa;
  double B, H, kat;
  float oczko;
  int nB, nH;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekProstokata& p, std::ostream* os) { *os << p.nazwa; }
class SiatkaProstokata_ : public Siatka, public ::testing::WithParamInterface<PrzypadekProstokata> {};

TEST_P(SiatkaProstokata_, LiczbyWezlowIPole) {
  const auto& p = GetParam();
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = p.oczko;
  ASSERT_TRUE(SiatkaProstokata(E(), p.B, p.H, p.kat));
  EXPECT_EQ(E().LiczbaWezlow(), p.nB * p.nH);
  EXPECT_EQ(E().LiczbaPlaskich(), (p.nB - 1) * (p.nH - 1));
  EXPECT_NEAR(SumaPol(), p.B * p.H, 1e-9 * p.B * p.H);
  ElementyDodatnie();
  const double dx = p.H / std::tan(p.kat * pi / 180);
  Zgodna(Wielobok({{0, 0, 0}, {p.B, 0, 0}, {p.B + dx, p.H, 0}, {dx, p.H, 0}}));
  // The top row is shifted by H cot(angle).
  const TWezel gora = Wezel(E(), p.nB + 1);
  EXPECT_NEAR(gora.x, dx, 1e-12);
  EXPECT_NEAR(gora.y, p.H, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Siatka, SiatkaProstokata_,
    ::testing::Values(
        // 9 / 0.3 = 30 cells: 31 x 11 nodes, 300 quadrilaterals.
        PrzypadekProstokata{"Prostokat9x3", 9, 3, 90, 0.3f, 31, 11},
        // 1 / 0.3 rounds to 3 cells of 0.9 m, 0.1 m short: one more, 4 of 0.25 m.
        PrzypadekProstokata{"WezszyNizKrok", 1.0, 0.6, 90, 0.3f, 5, 3},
        PrzypadekProstokata{"Rownoleglobok60", 4, 2, 60, 0.5f, 9, 5},
        PrzypadekProstokata{"Rownoleglobok120", 3, 1.5, 120, 0.5f, 7, 4}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The four-sided region of sides with different division counts, meshed
// without the same-count flag. The rows run between the sides of equal
// counts; each row's count follows its length in cells but moves by three at
// most, and each strip between rows of p and c segments holds the Part's
// corner triangles (and, for a jump of three with an even row, a five-node
// element). Counts worked by hand per strip.
struct PrzypadekCzworoboku {
  const char* nazwa;
  TPunkt3 A, B, C, D;
  int n1, n2, n3, n4;  // divisions of A-B, B-C, D-C, A-D
  float oczko;
  int czworokaty, trojkaty, pieciowezlowe;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekCzworoboku& p, std::ostream* os) { *os << p.nazwa; }
class CzteryBoki : public Siatka, public ::testing::WithParamInterface<PrzypadekCzworoboku> {};

TEST_P(CzteryBoki, PrzejsciaTrojkatami) {
  const auto& p = GetParam();
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = p.oczko;
  const ListaNumerow s1 = Bok(p.A, p.B, p.n1), s2 = Bok(p.B, p.C, p.n2), s3 = Bok(p.D, p.C, p.n3),
                     s4 = Bok(p.A, p.D, p.n4);
  TElementPlaski wzor{};
  wzor.Material = 2, wzor.Grubosc = 3;
  SiatkaZCzterechBokow(E(), s1, s2, s3, s4, false, wzor);
  int q = 0, t = 0, f = 0;
  for (const auto& el : E().ElementyPlaskie) {
    (el.Wezly[4] > 0 ? f : el.Wezly[3] > 0 ? q : t)++;
    EXPECT_EQ(el.Material, 2);
    EXPECT_EQ(el.Grubosc, 3);
  }
  EXPECT_EQ(q, p.czworokaty);
  EXPECT_EQ(t, p.trojkaty);
  EXPECT_EQ(f, p.pieciowezlowe);
  ElementyDodatnie();
  // Shoelace area of the quadrilateral ABCD.
  const double pole = ((p.A.x * p.B.y - p.B.x * p.A.y) + (p.B.x * p.C.y - p.C.x * p.B.y) +
                       (p.C.x * p.D.y - p.D.x * p.C.y) + (p.D.x * p.A.y - p.A.x * p.D.y)) /
                      2;
  EXPECT_NEAR(SumaPol(), pole, 1e-9);
  Zgodna(Wielobok({p.A, p.B, p.C, p.D}));
}

INSTANTIATE_TEST_SUITE_P(
    Siatka, CzteryBoki,
    ::testing::Values(
        // A-B 10, B-C 7, D-C 10, A-D 4 on the trapezium (0,0) (10,0) (10,7)
        // (0,4) at 1 m: rows run from A-D to B-C; row i spans 4 + 0.3 i m,
        // giving 4, 5, 5, 5, 6, 6, 6, 7, 7, 7 and the side B-C's 7 segments:
        // three strips gain a segment (one triangle each), the 58 other
        // elements are quadrilaterals; 55 m² in all.
        PrzypadekCzworoboku{"Boki10_7_10_4", {0, 0, 0}, {10, 0, 0}, {10, 7, 0}, {0, 4, 0}, 10, 7, 10, 4, 1.0f, 58, 3, 0},
        // A-D 2 and B-C 8 segments over 3 m at 0.1 m: rows want 41 and 61
        // segments, get 5 and 8; the strip 2 -> 5 has three triangles and two
        // quadrilaterals, 5 -> 8 five triangles and four quadrilaterals, 8 -> 8
        // eight quadrilaterals.
        PrzypadekCzworoboku{"Rozszerzenie2do8", {0, 0, 0}, {3, 0, 0}, {3, 8, 0}, {0, 2, 0}, 3, 8, 3, 2, 0.1f, 14, 8, 0},
        // The mirror: A-D 8 and B-C 2 at 10 m cells (rows want one segment):
        // 8 -> 5 gives two triangles, four quadrilaterals and one five-node
        // element, 5 -> 2 three triangles and two quadrilaterals, 2 -> 2 (the
        // side B-C) two quadrilaterals.
        PrzypadekCzworoboku{"Zwezenie8do2", {0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 8, 0}, 3, 2, 3, 8, 10.0f, 8, 5, 1},
        // A-B and D-C of 3, B-C and A-D of 5 on a 3 m x 5 m rectangle at 1 m:
        // rows along A-B of 3 + 1 = 4 segments: 3 -> 4 and 4 -> 3 one triangle
        // each, 18 quadrilaterals.
        PrzypadekCzworoboku{"WierszeWzdluzAB", {0, 0, 0}, {3, 0, 0}, {3, 5, 0}, {0, 5, 0}, 3, 5, 3, 5, 1.0f, 18, 2, 0},
        // B-C 5 and A-D 4 differ, A-B and D-C (3) agree: rows along A-D of
        // 5 + 1 = 6 segments: 4 -> 6 two triangles and four quadrilaterals,
        // 6 -> 6 six quadrilaterals, 6 -> 5 one triangle and five quadrilaterals.
        PrzypadekCzworoboku{"WierszeWzdluzAD", {0, 0, 0}, {3, 0, 0}, {3, 5, 0}, {0, 5, 0}, 3, 5, 3, 4, 1.0f, 15, 3, 0}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// Opposite sides of different counts on both pairs: nothing is made.
TEST_F(Siatka, BezRownychBokowNicNiePowstaje) {
  const ListaNumerow s1 = Bok({0, 0, 0}, {3, 0, 0}, 3), s2 = Bok({3, 0, 0}, {3, 2, 0}, 2),
                     s3 = Bok({0, 2, 0}, {3, 2, 0}, 4), s4 = Bok({0, 0, 0}, {0, 2, 0}, 3);
  const auto wezly = E().WspolrzedneWezlow.size();
  SiatkaZCzterechBokow(E(), s1, s2, s3, s4, false, TElementPlaski{});
  EXPECT_EQ(E().ElementyPlaskie.size(), 0u);
  EXPECT_EQ(E().WspolrzedneWezlow.size(), wezly);
}

// Circles of a new model, with every rim node on the circle, a conforming
// mesh and its area equal to the fan of its rim chords from the centre.
struct PrzypadekKola {
  const char* nazwa;
  bool typB, typD;
  double kat;
  int podzialLuku, podzialPromienia;
  int rim;  // segments of the rim by hand
};
// A failing case prints as its name.
void PrintTo(const PrzypadekKola& p, std::ostream* os) { *os << p.nazwa; }
class Kolo : public Siatka, public ::testing::WithParamInterface<PrzypadekKola> {};

TEST_P(Kolo, WezlyNaKoleIZgodnosc) {
  const auto& p = GetParam();
  const double R = 2.5;
  TParametryKola& k = E().Obszary.Kolo;
  k.TypB = p.typB, k.TypD = p.typD, k.Kat = p.kat, k.Promien = R;
  k.PodzialLuku = p.podzialLuku, k.PodzialPromienia = p.podzialPromienia;
  ASSERT_TRUE(SiatkaKola(E())) << (komunikaty_.empty() ? "" : komunikaty_[0].Linia1);
  ElementyDodatnie();
  Zgodna(Wycinek(R, p.kat));
  // The rim: edges of one element whose ends both lie at R.
  const Krawedzie kr = PoliczKrawedzie(E());
  int rim = 0;
  double wachlarz = 0;
  for (const Krawedz& b : kr.brzegowe) {
    const TWezel a = Wezel(E(), b.a), c = Wezel(E(), b.b);
    if (std::fabs(std::hypot(a.x, a.y) - R) < 1e-9 && std::fabs(std::hypot(c.x, c.y) - R) < 1e-9) {
      ++rim;
      wachlarz += std::fabs(a.x * c.y - c.x * a.y) / 2;
    }
  }
  EXPECT_EQ(rim, p.rim);
  EXPECT_NEAR(SumaPol(), wachlarz, 1e-9);
  // The polygon falls short of the exact sector by less than its segments.
  const double dokladne = pi * R * R * p.kat / 360, kat = p.kat * pi / 180 / p.rim;
  EXPECT_LT(SumaPol(), dokladne);
  EXPECT_GT(SumaPol(), dokladne - p.rim * R * R * (kat - std::sin(kat)) / 2 - 1e-9);
  if (p.kat == 360) {
    // The full circle has no other outline than its rim.
    for (const Krawedz& b : kr.brzegowe)
      for (std::int32_t n : {b.a, b.b}) EXPECT_NEAR(std::hypot(Wezel(E(), n).x, Wezel(E(), n).y), R, 1e-12 * R);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Siatka, Kolo,
    ::testing::Values(
        // Square core, k = 16 / 4 = 4 segments a quarter.
        PrzypadekKola{"TypB360_16", true, false, 360, 16, 16, 16},
        // k = 5 per quarter, odd: the extra corner row.
        PrzypadekKola{"TypB360_20", true, false, 360, 20, 20, 20},
        PrzypadekKola{"TypB180_10", true, false, 180, 10, 10, 10},
        PrzypadekKola{"TypB90_3", true, false, 90, 3, 3, 3},
        // 14 is raised to the next multiple of 4.
        PrzypadekKola{"TypB360_14", true, false, 360, 14, 14, 16},
        // Rings: 16 segments at the rim and the next ring, then fewer inwards.
        PrzypadekKola{"TypD360", false, true, 360, 16, 4, 16},
        PrzypadekKola{"TypD120", false, true, 120, 8, 3, 8},
        // A fan of sectors: the radius turned in equal steps.
        PrzypadekKola{"Wachlarz360", false, false, 360, 24, 5, 24},
        PrzypadekKola{"Wachlarz270Nieparzysty", false, false, 270, 9, 3, 9}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// A full square-core circle of 16 divisions by hand (R = 1): per quarter
// k = 4, dr = 0.2; 6 radial nodes, 4 new nodes on each arc, two rows of
// 3 + 1 new nodes, two columns of 1 new node: 24 nodes, 6 of them on the
// y axis (x = 0, 0.2 ... 1). The half mirrors the other 18: 42 nodes, 11 on
// the x axis; the full circle mirrors the other 31: 73 nodes. Elements: 4 in
// the outer ring, 2 rows of 4 and 2 columns of 2 a quarter: 64 in all.
TEST_F(Siatka, KoloTypB16WezlyIElementy) {
  TParametryKola& k = E().Obszary.Kolo;
  k.TypB = 1, k.Kat = 360, k.Promien = 1, k.PodzialLuku = 16;
  ASSERT_TRUE(SiatkaKola(E()));
  EXPECT_EQ(E().LiczbaPlaskich(), 64);
  EXPECT_EQ(E().LiczbaWezlow(), 73);
  // The core's corner (m dr = 0.4) is pulled 0.4 dr towards the centre:
  // 0.4 - 0.08 = 0.32 in x and y.
  bool rog = false;
  for (const TWezel& w : E().WspolrzedneWezlow)
    if (std::fabs(w.x - 0.32) < 1e-12 && std::fabs(w.y - 0.32) < 1e-12) rog = true;
  EXPECT_TRUE(rog);
}

// A half circle keeps the quarter's nodes on the y axis unmirrored, so the
// half has no seam along x = 0.
TEST_F(Siatka, PolowaKolaBezSzwu) {
  TParametryKola& k = E().Obszary.Kolo;
  k.TypB = 1, k.Kat = 180, k.Promien = 1, k.PodzialLuku = 8;
  ASSERT_TRUE(SiatkaKola(E()));
  const Krawedzie kr = PoliczKrawedzie(E());
  for (const Krawedz& b : kr.brzegowe) {
    const TWezel p = Wezel(E(), b.a), q = Wezel(E(), b.b);
    EXPECT_FALSE(std::fabs(p.x) < 1e-9 && std::fabs(q.x) < 1e-9 && (p.y > 1e-9 || q.y > 1e-9))
        << "seam edge at x = 0";
  }
}

// Bad input: the message, and neither the model in memory nor a file
// changed.
struct ZleDane {
  const char* nazwa;
  std::function<bool(Edytor&)> polecenie;
  const char* komunikat;
};
// A failing case prints as its name.
void PrintTo(const ZleDane& p, std::ostream* os) { *os << p.nazwa; }
class ZleDaneSiatki : public Siatka, public ::testing::WithParamInterface<ZleDane> {};

TEST_P(ZleDaneSiatki, KomunikatIModelBezZmian) {
  // A model already on disk.
  ASSERT_TRUE(SiatkaProstokata(E(), 2, 1, 90));
  komunikaty_.clear();
  const auto przed = Migawka();
  const auto wezly = E().WspolrzedneWezlow.size(), elementy = E().ElementyPlaskie.size();
  const auto grupy = E().GrupyElementow.size();
  const auto krok = E().NumerKroku;
  EXPECT_FALSE(GetParam().polecenie(E()));
  EXPECT_TRUE(BylKomunikat(GetParam().komunikat));
  EXPECT_EQ(Rozne(przed, Migawka()), std::vector<std::string>{});
  EXPECT_EQ(E().WspolrzedneWezlow.size(), wezly);
  EXPECT_EQ(E().ElementyPlaskie.size(), elementy);
  EXPECT_EQ(E().GrupyElementow.size(), grupy);
  EXPECT_EQ(E().NumerKroku, krok);
}

bool Kolo_(Edytor& e, double R, double kat, int luk, int promien, bool typB = false) {
  e.Obszary.Kolo = {};
  e.Obszary.Kolo.TypB = typB;
  e.Obszary.Kolo.Kat = kat, e.Obszary.Kolo.Promien = R;
  e.Obszary.Kolo.PodzialLuku = luk, e.Obszary.Kolo.PodzialPromienia = promien;
  return SiatkaKola(e);
}

INSTANTIATE_TEST_SUITE_P(
    Siatka, ZleDaneSiatki,
    ::testing::Values(
        ZleDane{"SzerokoscZero", [](Edytor& e) { return SiatkaProstokata(e, 0, 3, 90); }, "Wymiar obszaru musi być dodatni"},
        ZleDane{"WysokoscUjemna", [](Edytor& e) { return SiatkaProstokata(e, 3, -1, 90); }, "Wymiar obszaru musi być dodatni"},
        ZleDane{"BokPlaski", [](Edytor& e) { return SiatkaProstokata(e, 3, 1, 180); }, "Zły kąt boku"},
        ZleDane{"KatZero", [](Edytor& e) { return SiatkaProstokata(e, 3, 1, 0); }, "Zły kąt boku"},
        ZleDane{"OczkoZero",
                [](Edytor& e) {
                  e.Naglowek().OczkoX = 0;
                  return SiatkaProstokata(e, 3, 1, 90);
                },
                "Krok siatki musi być dodatni"},
        ZleDane{"OczkoUjemne",
                [](Edytor& e) {
                  e.Naglowek().OczkoY = -0.3f;
                  return SiatkaProstokata(e, 3, 1, 90);
                },
                "Krok siatki musi być dodatni"},
        // 1 km square at 0.5 mm: 4e12 elements.
        ZleDane{"PonadLimit",
                [](Edytor& e) {
                  e.Naglowek().OczkoX = e.Naglowek().OczkoY = 0.0005f;
                  return SiatkaProstokata(e, 1000, 1000, 90);
                },
                "Za dużo elementów"},
        ZleDane{"PromienZero", [](Edytor& e) { return Kolo_(e, 0, 360, 16, 4); }, "Promień nie może być zerem"},
        ZleDane{"KatKolaZero", [](Edytor& e) { return Kolo_(e, 1, 0, 16, 4); }, "Kąt zerowy"},
        ZleDane{"KatPonad360", [](Edytor& e) { return Kolo_(e, 1, 400, 16, 4); }, "Kąt większy od 360°"},
        ZleDane{"PodzialZero", [](Edytor& e) { return Kolo_(e, 1, 360, 0, 4); }, "Podział nie może być zerem"},
        ZleDane{"KoloPonadLimit", [](Edytor& e) { return Kolo_(e, 1, 360, 100000, 100000); }, "Za dużo elementów"},
        ZleDane{"ElipsaPolosZero",
                [](Edytor& e) {
                  e.Obszary.PolosX = 0, e.Obszary.PolosY = 2, e.Obszary.Kolo.Kat = 360;
                  return SiatkaElipsy(e);
                },
                "Półoś elipsy musi być dodatnia"},
        ZleDane{"ElipsaKat45",
                [](Edytor& e) {
                  e.Obszary.PolosX = 3, e.Obszary.PolosY = 2, e.Obszary.Kolo.Kat = 45;
                  return SiatkaElipsy(e);
                },
                "Kąt elipsy: 90°, 180° albo 360°"},
        ZleDane{"ElipsaKrokWiekszyOdPolosi",
                [](Edytor& e) {
                  e.Obszary.PolosX = 3, e.Obszary.PolosY = 0.4, e.Obszary.Kolo.Kat = 360;
                  return SiatkaElipsy(e);
                },
                "Za duży krok siatki"}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The arc centre: a quarter arc through (1,0) and (0,1) on the origin's side
// has radius 1 and centre (0,0); the radius 1 given gives the angle 90°.
TEST_F(Siatka, SrodekLukuKatIPromien) {
  double kat = pi / 2, R = 0;
  TPunkt3 c{0, 0, 0};
  ASSERT_TRUE(SrodekLuku({1, 0, 0}, {0, 1, 0}, true, kat, R, c));
  EXPECT_NEAR(R, 1, 1e-12);
  EXPECT_NEAR(c.x, 0, 1e-12);
  EXPECT_NEAR(c.y, 0, 1e-12);
  kat = 0, R = 1, c = {0.1, 0.1, 0};
  ASSERT_TRUE(SrodekLuku({1, 0, 0}, {0, 1, 0}, false, kat, R, c));
  EXPECT_NEAR(std::fabs(kat), pi / 2, 1e-12);
  EXPECT_NEAR(c.x, 0, 1e-12);
  // A radius shorter than half the chord has no arc.
  R = 0.5, c = {0, 0, 0};
  EXPECT_FALSE(SrodekLuku({1, 0, 0}, {0, 1, 0}, false, kat, R, c));
  // A half circle: the chord's midpoint.
  kat = pi;
  ASSERT_TRUE(SrodekLuku({-2, 0, 0}, {2, 0, 0}, true, kat, R, c));
  EXPECT_NEAR(R, 2, 1e-12);
  EXPECT_NEAR(c.x, 0, 1e-12);
}

// Straightening a side keeps each inner node's position along the line.
TEST_F(Siatka, WyprostujBokRzutujeNaProsta) {
  ListaNumerow bok{DodajWezel(E(), {0, 0, 0}), DodajWezel(E(), {1, 0.3, 0}), DodajWezel(E(), {3, -0.2, 0}), DodajWezel(E(), {4, 0, 0})};
  WyprostujBok(E(), bok);
  EXPECT_NEAR(Wezel(E(), bok[1]).x, 1, 1e-12);
  EXPECT_NEAR(Wezel(E(), bok[1]).y, 0, 1e-12);
  EXPECT_NEAR(Wezel(E(), bok[2]).x, 3, 1e-12);
  EXPECT_NEAR(Wezel(E(), bok[2]).y, 0, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
