// "Podziel pasmo" on small plate meshes: a strip of squares cut along its
// middle, worked by hand (the new nodes, the halves, the neighbour across a
// free end side taking the mid-node), the halves keeping their bytes and
// their local axes; strips that cannot be cut leave the model as it was.
#include <algorithm>
#include <cmath>

#include "editor/okno/geometria_elementow.h"
#include "editor/okno/siatka/podzial_pasma.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

TElementPlaski Q(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = 0) {
  TElementPlaski el{};
  el.Wezly[0] = a, el.Wezly[1] = b, el.Wezly[2] = c, el.Wezly[3] = d;
  el.Material = 1, el.Grubosc = 1;
  return el;
}

class PasmoElementow : public TestObszaru {
 protected:
  std::int32_t WezelW(double x, double y) {
    std::int32_t n = 0;
    for (std::size_t i = 0; i < E().WspolrzedneWezlow.size(); ++i)
      if (std::hypot(E().WspolrzedneWezlow[i].x - x, E().WspolrzedneWezlow[i].y - y) < 1e-9) {
        EXPECT_EQ(n, 0) << "two nodes at " << x << " " << y;
        n = static_cast<std::int32_t>(i + 1);
      }
    return n;
  }
  double SumaPol() {
    double s = 0;
    for (const TElementPlaski& el : E().ElementyPlaskie) s += std::fabs(Pole(E().WspolrzedneWezlow, el));
    return s;
  }
};

// Three 1 m squares along X on (0..3) x (0..1), the square (-1..0) x (0..1)
// beside the first, and a loose node at (3; 0,5), the mid-point of the far
// end side. The cut runs along y = 0,5: new nodes at x = 0, 1 and 2 (the one
// at x = 3 is the loose node, reused), six halves of 1 x 0,5 m, and the
// neighbour takes (0; 0,5) as its fifth node. Nothing else moves: 14 nodes,
// 7 elements, 4 m², no edge of more than two elements, every edge of one
// element on the rectangle (-1..3) x (0..1).
TEST_F(PasmoElementow, StripOfThreeSquaresIsCutAlongItsMiddle) {
  std::vector<TElementPlaski> el{Q(1, 2, 6, 5), Q(2, 3, 7, 6), Q(3, 4, 8, 7), Q(9, 1, 5, 10)};
  for (int i = 0; i < 3; ++i) el[i].Grubosc = 2, el[i].WartoscZnacznika = 7.5f;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(3, 0), W(0, 1), W(1, 1), W(2, 1), W(3, 1), W(-1, 0),
                                   W(-1, 1), W(3, 0.5)},
                                  el));
  ASSERT_TRUE(PodzielPasmo(E(), {1, 2, 3}));
  ASSERT_EQ(E().WspolrzedneWezlow.size(), 14u);
  ASSERT_EQ(E().ElementyPlaskie.size(), 7u);
  const std::int32_t s0 = WezelW(0, 0.5), s1 = WezelW(1, 0.5), s2 = WezelW(2, 0.5);
  EXPECT_TRUE(s0 > 11 && s1 > 11 && s2 > 11);
  EXPECT_EQ(WezelW(3, 0.5), 11);
  EXPECT_NEAR(SumaPol(), 4, 1e-12);
  const KrawedzieSiatki k = Krawedzie(E().WspolrzedneWezlow, E().ElementyPlaskie);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 10, 1e-12);
  for (const auto& [a, b] : k.brzeg) {
    const TWezel p = E().WspolrzedneWezlow[a - 1], q = E().WspolrzedneWezlow[b - 1];
    const bool naBoku = (p.x == q.x && (p.x == -1 || p.x == 3)) || (p.y == q.y && (p.y == 0 || p.y == 1));
    EXPECT_TRUE(naBoku) << a << "-" << b;
  }
  // The halves: 0,5 m² each, the strip's bytes, the axes of the squares.
  std::vector<std::int32_t> polowki{1, 2, 3, 5, 6, 7};
  for (std::int32_t n : polowki) {
    const TElementPlaski& h = E().ElementyPlaskie[n - 1];
    EXPECT_NEAR(Pole(E().WspolrzedneWezlow, h), 0.5, 1e-12) << n;  // counter-clockwise
    EXPECT_EQ(h.Wezly[4], 0) << n;
    EXPECT_EQ(h.Grubosc, 2) << n;
    EXPECT_EQ(h.WartoscZnacznika, 7.5f) << n;
    TMacierz3 osie{};
    ASSERT_TRUE(OsieLokalnePlaskiego(E(), n, osie));
    EXPECT_NEAR(osie[0][0], 1, 1e-9) << n;
    EXPECT_NEAR(osie[1][1], 1, 1e-9) << n;
  }
  // The neighbour: its own corners and the new mid-node between 1 and 5.
  const TElementPlaski& s = E().ElementyPlaskie[3];
  std::vector<std::int32_t> rogi(s.Wezly, s.Wezly + 5);
  for (std::int32_t n : {1, 5, 9, 10, s0}) EXPECT_EQ(std::count(rogi.begin(), rogi.end(), n), 1) << n;
  EXPECT_NEAR(Pole(E().WspolrzedneWezlow, s), 1, 1e-12);
}

// Picked by a window the strip comes in number order; ordered along its
// sides it runs from one end to the other.
TEST_F(PasmoElementow, WindowPickIsOrderedAlongTheStrip) {
  // Squares 1 | 3 | 2 from left to right.
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(3, 0), W(0, 1), W(1, 1), W(2, 1), W(3, 1)},
                                  {Q(1, 2, 6, 5), Q(3, 4, 8, 7), Q(2, 3, 7, 6)}));
  const std::vector<std::int32_t> p = UporzadkujPasmo(E(), {1, 2, 3});
  EXPECT_TRUE(p == (std::vector<std::int32_t>{1, 3, 2}) || p == (std::vector<std::int32_t>{2, 3, 1}));
  ASSERT_TRUE(PodzielPasmo(E(), p));
  EXPECT_EQ(E().ElementyPlaskie.size(), 6u);
  EXPECT_NEAR(SumaPol(), 3, 1e-12);
  EXPECT_EQ(Krawedzie(E().WspolrzedneWezlow, E().ElementyPlaskie).brzeg.size(), 10u);
}

// Strips that cannot be cut: one quadrilateral, a triangle and one
// quadrilateral, two squares without a shared side, a strip turning a
// corner of a 2 x 2 block. Each leaves nodes and elements as they were.
TEST_F(PasmoElementow, StripsThatCannotBeCutLeaveTheModel) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::int32_t> pasmo;
  };
  // 2 x 2 block of squares on nodes 1..9, row by row; element 5 a triangle
  // beside it.
  const std::vector<TWezel> w{W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1), W(0, 2), W(1, 2), W(2, 2), W(3, 0)};
  const std::vector<TElementPlaski> el{Q(1, 2, 5, 4), Q(2, 3, 6, 5), Q(5, 6, 9, 8), Q(4, 5, 8, 7), Q(3, 10, 6)};
  for (const Przypadek& p : std::vector<Przypadek>{{"jeden", {1}},
                                                    {"trojkat", {5, 2}},
                                                    {"bez wspolnego boku", {1, 3}},
                                                    {"zakret", {1, 2, 3}}}) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    EXPECT_FALSE(PodzielPasmo(E(), p.pasmo));
    EXPECT_EQ(E().WspolrzedneWezlow.size(), w.size());
    ASSERT_EQ(E().ElementyPlaskie.size(), el.size());
    for (std::size_t i = 0; i < el.size(); ++i)
      EXPECT_TRUE(std::equal(el[i].Wezly, el[i].Wezly + 5, E().ElementyPlaskie[i].Wezly)) << i + 1;
  }
}

// "Podziel pasmo" in the editor, its strip picked by "Ł&ukiem": clicks on
// the three elements of a quarter-circle strip (radii 1 and 2 m, rays 0°,
// 30°, 60°, 90°) in order. Each is cut through the mid-points of its
// radial sides, the nodes at radius 1,5 on the four rays; the plain
// division moves no node. Halves of ½ sin 30° (1,5² - 1²) = 0,3125 m²
// inside and ½ sin 30° (2² - 1,5²) = 0,4375 m² outside, three of each.
TEST_F(PasmoElementow, StripPickedAlongAnArcIsCutInTheEditor) {
  ASSERT_NO_FATAL_FAILURE(WycinekPierscienia());
  const std::vector<ui::TPoint> s = PikseleSrodkowPlaskich();
  ASSERT_EQ(s.size(), 3u);
  ASSERT_EQ(PodzielPasmoWEdytorze("expect TFormDane.OdcinekWybor 1\nclick TFormDane.LukWybor\n" + KlikSzkicu(s[0]) +
                                  KlikSzkicu(s[1]) + KlikSzkicu(s[2])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const double pi = std::acos(-1.0);
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 12u);
  for (int j = 0; j < 4; ++j) {
    const double c = std::cos(j * pi / 6), sn = std::sin(j * pi / 6);
    for (double r : {1.0, 1.5, 2.0})
      EXPECT_EQ(std::count_if(w.begin(), w.end(), [&](const TWezel& v) {
                  return std::hypot(v.x - r * c, v.y - r * sn) < 1e-9;
                }), 1) << j << " " << r;
  }
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 6u);
  int wewnatrz = 0, zewnatrz = 0;
  for (const TElementPlaski& q : el) {
    const double a = Pole(w, q);
    if (std::fabs(a - 0.3125) < 1e-9) ++wewnatrz;
    if (std::fabs(a - 0.4375) < 1e-9) ++zewnatrz;
  }
  EXPECT_EQ(wewnatrz, 3);
  EXPECT_EQ(zewnatrz, 3);
}

// A segment pick takes only the elements whose centres lie on it: clicks
// on the first and the last square of the lower row of a 3 x 2 block cut
// that row (four new nodes at y = 0,5, x = 0..3) into six halves of
// 0,5 m² and leave the upper row's three squares whole.
TEST_F(PasmoElementow, SegmentPickCutsOnlyTheRowItRunsAlong) {
  std::vector<TWezel> w;
  for (double y : {0.0, 1.0, 2.0})
    for (double x : {0.0, 1.0, 2.0, 3.0}) w.push_back(W(x, y));
  std::vector<TElementPlaski> el;
  for (std::int32_t r = 0; r < 2; ++r)
    for (std::int32_t c = 0; c < 3; ++c) el.push_back(Q(4 * r + c + 1, 4 * r + c + 2, 4 * r + c + 6, 4 * r + c + 5));
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  const std::vector<ui::TPoint> s = PikseleSrodkowPlaskich();
  ASSERT_EQ(PodzielPasmoWEdytorze(KlikSzkicu(s[0]) + KlikSzkicu(s[2])), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> v = Wezly();
  ASSERT_EQ(v.size(), 16u);
  const std::vector<TElementPlaski> po = Elementy();
  ASSERT_EQ(po.size(), 9u);
  int polowki = 0, cale = 0;
  for (const TElementPlaski& q : po) {
    const double a = Pole(v, q);
    if (std::fabs(a - 0.5) < 1e-9) ++polowki;
    if (std::fabs(a - 1) < 1e-9) ++cale;
  }
  EXPECT_EQ(polowki, 6);
  EXPECT_EQ(cale, 3);
}

}  // namespace
}  // namespace qd6::edytor::test
