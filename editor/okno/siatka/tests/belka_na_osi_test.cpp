// Beams of a plate built as strips of new elements along an axis picked by
// nodes ("Więcej możliwości", " Zadawanie belki teowej w płycie", "O osi
// wyznaczonej punktami"): the real editor run by script, the mesh read back
// from the task's files and checked against hand-worked geometry.
#include <algorithm>
#include <cmath>

#include "editor/okno/siatka/belki_plyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/siatka/belka_teowa.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class BelkaNaOsi : public TestObszaru {
 protected:
  // A grid of quadrilaterals, nodes row after row at the x and y given
  // (node r * nx + c + 1 at x[c], y[r]), material 1, the 0,2 m group.
  void Siatka(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<TWezel> w;
    for (double yy : y)
      for (double xx : x) w.push_back(W(xx, yy));
    std::vector<TElementPlaski> el;
    const auto nx = static_cast<std::int32_t>(x.size());
    for (std::int32_t r = 0; r + 1 < static_cast<std::int32_t>(y.size()); ++r)
      for (std::int32_t c = 0; c + 1 < nx; ++c) {
        TElementPlaski q{};
        const std::int32_t a = r * nx + c + 1;
        q.Wezly[0] = a, q.Wezly[1] = a + 1, q.Wezly[2] = a + nx + 1, q.Wezly[3] = a + nx;
        q.Material = 1, q.Grubosc = 1;
        el.push_back(q);
      }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  }
  // A quarter ring of four squares: nodes at the radii 1, 2 and 3 m on the
  // rays 0°, 45° and 90° (node 3j + r at ray j, radius r).
  void CwiercPierscienia() {
    const double pi = std::acos(-1.0);
    std::vector<TWezel> w;
    for (int j = 0; j < 3; ++j)
      for (int r = 1; r <= 3; ++r) w.push_back(W(r * std::cos(j * pi / 4), r * std::sin(j * pi / 4)));
    std::vector<TElementPlaski> el;
    for (int j = 0; j < 2; ++j)
      for (int r = 0; r < 2; ++r) {
        TElementPlaski q{};
        const std::int32_t a = 3 * j + r + 1;
        q.Wezly[0] = a, q.Wezly[1] = a + 1, q.Wezly[2] = a + 4, q.Wezly[3] = a + 3;
        q.Material = 1, q.Grubosc = 1;
        el.push_back(q);
      }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  }
  // "Belka w płycie" → "Więcej możliwości" → the axis way with a 0,3 m web,
  // 0,5 m height, 1 m flange, 0,5 m division, 0,1 m node distance, no edge
  // strip, the joins given; then the axis from node a to node b.
  // With `luk` the axis is the arc through a, c and b.
  int BelkaPoOsi(std::int32_t a, std::int32_t b, bool prawa, bool lewa, std::int32_t c = 0) {
    const std::vector<ui::TPoint> p = PikseleWezlow();
    const std::string d = "TFormBelka.";
    std::string skrypt =
        "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
        "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.BelkaWPlycie\n"
        "click TFormDaneBel.SpeedButtonWiecej\n"
        "click " + d + "RadioButtonOsi\n" + (c ? "click " + d + "RadioButtonLukowa\n" : std::string()) +
        "set " + d + "ComboBoxSzer 0,3 m\nset " + d + "ComboBoxWys 0,5 m\nset " + d + "ComboBoxPolka 1 m\n" +
        "set " + d + "EditPodz 0,5 m\nset " + d + "EditOdl 0,1 m\n";
    skrypt += "set " + d + "CheckBoxPrawa " + (prawa ? "1" : "0") + "\nset " + d + "CheckBoxLewa " + (lewa ? "1" : "0") + "\n";
    skrypt += "click " + d + "ButtonOK\n" + KlikSzkicu(p[a - 1]) + (c ? KlikSzkicu(p[c - 1]) : std::string()) +
              KlikSzkicu(p[b - 1]) + "click TFormDane.SpeedButtonZakoncz\n";
    return UruchomEdytor(skrypt);
  }
  // "Więcej możliwości" with the way named (a radio of the dialog) and the
  // axis kind, a 0,3 m web and 0,5 m height; `dalej` picks the places.
  int Sposob(const std::string& sposob, bool luk, const std::string& dalej) {
    const std::string d = "TFormBelka.";
    return UruchomEdytor(
        "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
        "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.BelkaWPlycie\n"
        "click TFormDaneBel.SpeedButtonWiecej\nclick " + d + sposob + "\n" +
        (luk ? "click " + d + "RadioButtonLukowa\n" : std::string()) + "set " + d + "ComboBoxSzer 0,3 m\nset " + d +
        "ComboBoxWys 0,5 m\nset " + d + "ComboBoxPolka 1 m\nclick " + d + "ButtonOK\n" + dalej +
        "click TFormDane.SpeedButtonZakoncz\n");
  }
  static std::vector<TElementPlaski> Zywe(const std::vector<TElementPlaski>& el) {
    std::vector<TElementPlaski> z;
    std::copy_if(el.begin(), el.end(), std::back_inserter(z), [](const TElementPlaski& q) { return q.Wezly[0] > 0; });
    return z;
  }
  static TPunkt3 SrodekElementu(const std::vector<TWezel>& w, const TElementPlaski& q) {
    TPunkt3 s{};
    int n = 0;
    for (std::int32_t k : q.Wezly)
      if (k > 0) s.x += w[k - 1].x, s.y += w[k - 1].y, ++n;
    return {s.x / n, s.y / n, 0};
  }
  static bool JestWezel(const std::vector<TWezel>& w, double x, double y) {
    return std::any_of(w.begin(), w.end(),
                       [&](const TWezel& v) { return std::fabs(v.x - x) < 1e-9 && std::fabs(v.y - y) < 1e-9; });
  }
};

// A 3 m x 4 m plate of 0,5 m squares (7 x 9 nodes, 48 elements); the axis
// along y = 2 from node 29 (0; 2) to node 35 (3; 2), both sides joined.
// By hand: L = 3, k = trunc(3/0,5) + 1 = 7 nodes a side; the strip's long
// sides at y = 2 +- 0,15 and two elements across each of the 6 divisions
// (12 of type 1, 0,3 x 3 = 0,9 m²). The 12 old squares touching y = 2 go
// (their inner nodes at y = 2 fall inside Bi = max(0,15 - 0,1; 0,1)); the
// rows y = 1,5 and 2,5 stay (0,5 > B + 0,1). Each row node (x; 2,15) is
// nearest to (x; 2,5), so each side gets six 0,5 x 0,35 quadrilaterals
// that take the old elements' material and thickness. Total: 48 - 12 + 24
// = 60 elements covering exactly 12 m², conforming (no edge in more than
// two elements, the outline 2(3 + 4) = 14 m); nodes: 63 old (the 5 new
// axis nodes merged into the old ones at y = 2) + 14 on the strip's sides.
TEST_F(BelkaNaOsi, StraightAxisInsertsTheStripAndStitchesBothSides) {
  std::vector<double> x, y;
  for (int i = 0; i <= 6; ++i) x.push_back(0.5 * i);
  for (int i = 0; i <= 8; ++i) y.push_back(0.5 * i);
  ASSERT_NO_FATAL_FAILURE(Siatka(x, y));
  ASSERT_EQ(BelkaPoOsi(29, 35, true, true), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;

  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Szerokosc, 30);
  EXPECT_EQ(b[0].SzerokoscPolki, 100);
  EXPECT_EQ(b[0].Grubosc, 3);
  const std::vector<TWezel> w = Wezly();
  EXPECT_EQ(w.size(), 77u);
  for (int i = 0; i <= 6; ++i) {
    EXPECT_TRUE(JestWezel(w, 0.5 * i, 2.15)) << i;
    EXPECT_TRUE(JestWezel(w, 0.5 * i, 1.85)) << i;
  }
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 60u);
  double pole = 0, poleBelki = 0, poleSzwu = 0;
  int belka = 0;
  for (const TElementPlaski& q : el) {
    const double a = std::fabs(Pole(w, q));
    EXPECT_GT(a, 1e-6);
    pole += a;
    const double yc = SrodekElementu(w, q).y;
    if (q.BelkaWPlycie != 0) {
      ++belka;
      poleBelki += a;
      EXPECT_EQ(q.BelkaWPlycie, 1);
      EXPECT_EQ(q.SzerokoscBelki, 30);
      EXPECT_EQ(q.SzerokoscPolki, 100);
      EXPECT_EQ(q.Grubosc, 3);
      EXPECT_LT(std::fabs(yc - 2), 0.15);
    } else {
      EXPECT_EQ(q.Grubosc, 1);
      EXPECT_EQ(q.SzerokoscBelki, 0);
      if (std::fabs(yc - 2) < 0.5) poleSzwu += a;
    }
    EXPECT_EQ(q.Material, 1);
  }
  EXPECT_EQ(belka, 12);
  EXPECT_NEAR(poleBelki, 0.9, 1e-9);
  EXPECT_NEAR(poleSzwu, 2 * 6 * 0.5 * 0.35, 1e-9);
  EXPECT_NEAR(pole, 12.0, 1e-9);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 14.0, 1e-9);
}

// Neither side joined: the strip stands in a gap 0,35 m wide on both sides
// (12 - 2 x 0,35 x 3 = 9,9 m², 48 - 12 + 12 elements).
TEST_F(BelkaNaOsi, WithoutJoinsTheStripLeavesAGapOnBothSides) {
  std::vector<double> x, y;
  for (int i = 0; i <= 6; ++i) x.push_back(0.5 * i);
  for (int i = 0; i <= 8; ++i) y.push_back(0.5 * i);
  ASSERT_NO_FATAL_FAILURE(Siatka(x, y));
  ASSERT_EQ(BelkaPoOsi(29, 35, false, false), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 48u);
  double pole = 0;
  for (const TElementPlaski& q : el) pole += std::fabs(Pole(w, q));
  EXPECT_NEAR(pole, 9.9, 1e-9);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// Rows at y = 0; 0,8; 1; 2 and columns at x = 0; 1,5; 3; the axis along
// y = 1 from node 7 to node 9. The row y = 0,8 lies 0,05 m from the beam
// edge (y = 0,85): with the node distance 0,1 m it moves to y = 0,75. The
// elements above the axis all touch it and go, and no old element is left
// there, so the left side has nothing to join. On the right the row
// (x; 0,85), x = 3 back to 0, meets the boundary nodes x = 3; 1,5; 0 at
// y = 0,75: a triangle at each boundary node a row node shares with its
// neighbour and a trapezoid between (0,5 over 1,5, height 0,1), together
// the band 3 x 0,1 = 0,3 m². Area: 3 x 0,75 + 0,3 + 0,9 = 3,45 m²; nodes:
// 12 old - 3 (y = 2, left unused) + 14 on the sides + 4 new on the axis.
TEST_F(BelkaNaOsi, NearNodesMoveOffTheEdgeAndTheStitchFillsTheBand) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1.5, 3}, {0, 0.8, 1, 2}));
  ASSERT_EQ(BelkaPoOsi(7, 9, true, true), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  EXPECT_EQ(w.size(), 27u);
  for (double xx : {0.0, 1.5, 3.0}) {
    EXPECT_TRUE(JestWezel(w, xx, 0.75)) << xx;
    EXPECT_FALSE(JestWezel(w, xx, 0.8)) << xx;
    EXPECT_FALSE(JestWezel(w, xx, 2.0)) << xx;
  }
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  double pole = 0, pas = 0;
  int trojkaty = 0;
  for (const TElementPlaski& q : el) {
    const double a = std::fabs(Pole(w, q));
    EXPECT_GT(a, 1e-6);
    pole += a;
    const double yc = SrodekElementu(w, q).y;
    if (yc > 0.75 && yc < 0.85) {
      pas += a;
      if (q.Wezly[3] == 0) ++trojkaty;
    }
  }
  EXPECT_EQ(el.size(), 2u + 12u + 6u);
  EXPECT_EQ(trojkaty, 4);
  EXPECT_NEAR(pas, 0.3, 1e-9);
  EXPECT_NEAR(pole, 3.45, 1e-9);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// An arc axis: a quarter ring of four squares (radii 1, 2, 3 m on the
// rays 0°, 45° and 90°, node 3j + r at ray j and radius r), the arc
// through nodes 2, 5 and 8, nothing joined. The centre is the origin, R = 2
// m; k = round(π/2 · 2 / 0,5) + 1 = 7 nodes a row at 15° steps, rows at
// 2,15, 2 and 1,85 m: 12 elements of type 1, of area 6 · ½ sin 15° (2,15² -
// 1,85²) = 3,6 sin 15°. The old squares all touch the taken axis nodes
// and go; their outer and inner nodes, left unused, are deleted, and the
// new nodes on nodes 2, 5 and 8 merge into them: 3 rows x 7 places = 21
// nodes. Sweeping the other way round (270°) would give 20 nodes a row.
TEST_F(BelkaNaOsi, ArcAxisSweepsThroughTheMiddlePoint) {
  const double pi = std::acos(-1.0);
  ASSERT_NO_FATAL_FAILURE(CwiercPierscienia());
  ASSERT_EQ(BelkaPoOsi(2, 8, false, false, 5), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> v = Wezly();
  EXPECT_EQ(v.size(), 21u);
  for (const TWezel& x : v) {
    const double r = std::hypot(x.x, x.y);
    EXPECT_TRUE(std::fabs(r - 1.85) < 1e-9 || std::fabs(r - 2) < 1e-9 || std::fabs(r - 2.15) < 1e-9) << r;
    EXPECT_GE(x.x, -1e-9);
    EXPECT_GE(x.y, -1e-9);
  }
  const std::vector<TElementPlaski> z = Zywe(Elementy());
  ASSERT_EQ(z.size(), 12u);
  double pole = 0;
  for (const TElementPlaski& q : z) {
    pole += std::fabs(Pole(v, q));
    EXPECT_EQ(q.BelkaWPlycie, 1);
    EXPECT_EQ(q.SzerokoscBelki, 30);
  }
  EXPECT_NEAR(pole, 3.6 * std::sin(pi / 12), 1e-9);
  EXPECT_EQ(Krawedzie(v, z).ponadDwie, 0);
}

// "Krawędziowa" on the straight edge y = 0 of a 4 m x 1 m plate of 1 m
// squares, picked from node 1 to node 5 (five edge nodes): the plate lies
// on +y, so two rows of four elements go to y < 0, the middle nodes at
// y = -0,15 and the outer at -0,3 (b = 0,3 m): 8 elements of type 1 and
// web 30 cm over 4 x 0,3 = 1,2 m², 10 new nodes; the old mesh untouched
// and joined along the edge.
TEST_F(BelkaNaOsi, EdgeBeamAddsTwoRowsOutsideAStraightEdge) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1, 2, 3, 4}, {0, 1}));
  const std::vector<ui::TPoint> p = PikseleWezlow();
  ASSERT_EQ(Sposob("RadioButtonKrawedz", false, KlikSzkicu(p[0]) + KlikSzkicu(p[4])), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 20u);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_TRUE(JestWezel(w, i, -0.15)) << i;
    EXPECT_TRUE(JestWezel(w, i, -0.3)) << i;
  }
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 12u);
  double pole = 0;
  int belka = 0;
  for (const TElementPlaski& q : el) {
    if (q.BelkaWPlycie == 0) continue;
    ++belka;
    pole += std::fabs(Pole(w, q));
    EXPECT_EQ(q.SzerokoscBelki, 30);
    EXPECT_EQ(q.Grubosc, 3);
    EXPECT_LT(SrodekElementu(w, q).y, 0);
  }
  EXPECT_EQ(belka, 8);
  EXPECT_NEAR(pole, 1.2, 1e-9);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 2 * (4 + 1.3), 1e-9);
}

// The edge beam on an arc edge: the quarter ring's outer arc (nodes 3, 6
// and 9 at 3 m) with the plate inside the circle builds outward, rows at
// 3,15 and 3,3 m on the rays 0°, 45°, 90°: 4 elements over
// 2 · ½ sin 45° (3,3² - 3²) = 1,89 sin 45° m². The inner arc (nodes 1, 4
// and 7 at 1 m) with the plate outside builds inward, at 0,85 and 0,7 m.
TEST_F(BelkaNaOsi, EdgeBeamOnAnArcGoesAwayFromThePlate) {
  const double pi = std::acos(-1.0);
  const struct {
    std::int32_t a, b, c;
    double r1, r2, r3;
  } przypadki[] = {{3, 6, 9, 3.0, 3.15, 3.3}, {1, 4, 7, 1.0, 0.85, 0.7}};
  for (const auto& pr : przypadki) {
    fs::remove(Plik("BLP"));
    ASSERT_NO_FATAL_FAILURE(CwiercPierscienia());
    const std::vector<ui::TPoint> p = PikseleWezlow();
    ASSERT_EQ(Sposob("RadioButtonKrawedz", true, KlikSzkicu(p[pr.a - 1]) + KlikSzkicu(p[pr.b - 1]) + KlikSzkicu(p[pr.c - 1])), 0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    const std::vector<TWezel> v = Wezly();
    ASSERT_EQ(v.size(), 15u) << pr.r1;
    for (int j = 0; j < 3; ++j)
      for (double r : {pr.r2, pr.r3}) EXPECT_TRUE(JestWezel(v, r * std::cos(j * pi / 4), r * std::sin(j * pi / 4))) << r;
    double pole = 0;
    int belka = 0;
    for (const TElementPlaski& q : Zywe(Elementy()))
      if (q.BelkaWPlycie == 1) ++belka, pole += std::fabs(Pole(v, q));
    EXPECT_EQ(belka, 4);
    EXPECT_NEAR(pole, std::sin(pi / 4) * std::fabs(pr.r3 * pr.r3 - pr.r1 * pr.r1), 1e-9);
  }
}

// "Przez podział pasma" picked along a segment: clicks on the first and the
// last element of the lower row of a 3 m x 2 m plate of 1 m squares take
// the three squares whose centres lie on y = 0,5 (not the upper row) and
// mark them as type 1 (web 30, flange 100, the 0,5 m group); they are cut
// through y = 0,5 (four new nodes on the axis). The axis runs from H
// (0; 0,5) to m (1; 0,5) and every corner of the strip goes to 0,3 / 2 =
// 0,15 m from it on its own side: y = 0,35 and 0,65. Six halves of
// 1 x 0,15 = 0,15 m², the strip exactly the web, 3 x 0,3 = 0,9 m²; the
// upper row follows its lower corners: 3 x 1 x 1,35 m.
TEST_F(BelkaNaOsi, StripDivisionAlongASegmentMarksAndCutsThePickedStrip) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1, 2, 3}, {0, 1, 2}));
  const std::vector<ui::TPoint> s = PikseleSrodkowPlaskich();
  ASSERT_EQ(s.size(), 6u);
  ASSERT_EQ(Sposob("RadioButtonPodzial", false, KlikSzkicu(s[0]) + KlikSzkicu(s[2])), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 16u);
  for (int i = 0; i <= 3; ++i)
    for (double y : {0.35, 0.5, 0.65, 2.0}) EXPECT_TRUE(JestWezel(w, i, y)) << i << " " << y;
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 9u);
  int belka = 0;
  for (const TElementPlaski& q : el) {
    if (q.BelkaWPlycie == 0) {
      EXPECT_NEAR(std::fabs(Pole(w, q)), 1.35, 1e-9);
      EXPECT_EQ(q.Grubosc, 1);
      continue;
    }
    ++belka;
    EXPECT_NEAR(std::fabs(Pole(w, q)), 0.15, 1e-9);
    EXPECT_EQ(q.BelkaWPlycie, 1);
    EXPECT_EQ(q.SzerokoscBelki, 30);
    EXPECT_EQ(q.SzerokoscPolki, 100);
    EXPECT_EQ(q.Grubosc, 3);
  }
  EXPECT_EQ(belka, 6);
}

// A plain "Podziel pasmo" after the beam dialog: the beam (material 2,
// "Beton C20/25", web 30 cm) is confirmed and its pick ended at once, then
// "Podziel pasmo" along the lower row of a 3 x 2 block of 1 m squares. The
// strip takes the beam's material only: its halves are 1 x 0,5 m (the new
// nodes stay at y = 0,5, not 0,15 m from the axis), of the old thickness
// group and without the beam's number or widths; the upper row keeps
// material 1.
TEST_F(BelkaNaOsi, PlainStripDivisionTakesOnlyTheBeamsMaterial) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1, 2, 3}, {0, 1, 2}));
  std::vector<TMaterial> m(2);
  m[0].Nazwa.Ustaw("Beton C30/37");
  m[1].Nazwa.Ustaw("Beton C20/25");
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  const std::vector<ui::TPoint> s = PikseleSrodkowPlaskich();
  ASSERT_EQ(s.size(), 6u);
  ASSERT_EQ(Sposob("RadioButtonPodzial\nchoose TFormBelka.ComboBoxMat Beton C20/25", false,
                   "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonElem\nclick TFormDane.PodzielPasmo\n" +
                       KlikSzkicu(s[0]) + KlikSzkicu(s[2])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 16u);
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(JestWezel(w, i, 0.5)) << i;
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 9u);
  int polowki = 0;
  for (const TElementPlaski& q : el) {
    EXPECT_EQ(q.Grubosc, 1);
    EXPECT_EQ(q.BelkaWPlycie, 0);
    EXPECT_EQ(q.SzerokoscBelki, 0);
    EXPECT_EQ(q.SzerokoscPolki, 0);
    if (std::fabs(std::fabs(Pole(w, q)) - 0.5) < 1e-9) {
      ++polowki;
      EXPECT_EQ(q.Material, 2);
    } else {
      EXPECT_NEAR(std::fabs(Pole(w, q)), 1, 1e-9);
      EXPECT_EQ(q.Material, 1);
    }
  }
  EXPECT_EQ(polowki, 6);
}

// "Krawędziowa" offers only the end nodes of the mesh's free edges: in a
// 3 x 2 block of 1 m squares (nodes on a 4 x 3 grid) the ten nodes of the
// outline, not the two inside it (x = 1 and 2 at y = 1).
TEST_F(BelkaNaOsi, EdgeBeamOffersOnlyTheNodesOfFreeEdges) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1, 2, 3}, {0, 1, 2}));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* t = dynamic_cast<TFormDaneBel*>(&d)) {
      t->SpeedButtonWiecej.Click();
    } else if (auto* b = dynamic_cast<TFormBelka*>(&d)) {
      b->RadioButtonKrawedz.Click();
      b->ComboBoxWys.SetText("0,5 m");
      b->ButtonOK.Click();
    }
  };
  f.SpeedButtonMenu.SetDown(true);
  f.SpeedButtonElem.Click();
  f.Siatka->Belki.BelkaWPlycie.Click();
  ui::App().ModalHandler = nullptr;
  const std::vector<std::uint8_t>& maska = E().Edycja.WezelDoWyboru;
  ASSERT_EQ(maska.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    const TWezel& w = E().WspolrzedneWezlow[i];
    const bool wewnatrz = w.y == 1 && (w.x == 1 || w.x == 2);
    EXPECT_EQ(maska[i], wewnatrz ? 0 : 1) << "node " << i + 1;
  }
  f.SpeedButtonZakoncz.Click();
}

// "Przez podział pasma" with "Łukowa": clicks on the three elements of a
// quarter-circle strip (radii 1 and 2 m, rays 0°, 30°, 60°, 90°) in order.
// Each element is a trapezoid whose parallel sides, of lengths 2 sin 15°
// and 4 sin 15°, lie cos 15° and 2 cos 15° from the origin: its centroid
// lies (1 + 2·2) / (3·(1 + 2)) = 5/9 of the height cos 15° beyond the
// inner side, at rho = 14/9 cos 15° = 1,502551 m from the origin, which is
// the arc's centre. The strip is cut through the mid-points of its radial
// sides (radius 1,5 on each ray), and its corners go along their rays to
// rho -/+ 0,15. Each half is a quadrilateral on two rays 30° apart, of
// area ½ sin 30° (r2² - r1²); the six together 3 · ½ · ½ · 0,3 · 2 rho =
// 0,45 rho = 0,676148 m².
TEST_F(BelkaNaOsi, StripDivisionAlongAnArcMakesTheStripTheWebWidthAboutTheArc) {
  ASSERT_NO_FATAL_FAILURE(WycinekPierscienia());
  const std::vector<ui::TPoint> s = PikseleSrodkowPlaskich();
  ASSERT_EQ(s.size(), 3u);
  ASSERT_EQ(Sposob("RadioButtonPodzial", true, KlikSzkicu(s[0]) + KlikSzkicu(s[1]) + KlikSzkicu(s[2])), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const double pi = std::acos(-1.0), rho = 14.0 / 9 * std::cos(pi / 12);
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 12u);
  for (int j = 0; j < 4; ++j)
    for (double r : {rho - 0.15, 1.5, rho + 0.15})
      EXPECT_TRUE(JestWezel(w, r * std::cos(j * pi / 6), r * std::sin(j * pi / 6))) << j << " " << r;
  const std::vector<TElementPlaski> el = Zywe(Elementy());
  ASSERT_EQ(el.size(), 6u);
  double pole = 0;
  for (const TElementPlaski& q : el) {
    EXPECT_EQ(q.BelkaWPlycie, 1);
    pole += std::fabs(Pole(w, q));
  }
  EXPECT_NEAR(pole, 0.676148, 1e-6);
}

// "Nowa belka" of the pick menu while the first beam's places are picked
// starts the next type: its dialog offers "Belka nr: 2" (type 1 written
// by the first OK); "Anuluj" there ends the command with .BLP holding the
// first type alone.
TEST_F(BelkaNaOsi, PickMenuStartsTheNextBeam) {
  ASSERT_NO_FATAL_FAILURE(Siatka({0, 1, 2, 3}, {0, 1}));
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.BelkaWPlycie\n"
                          "set TFormDaneBel.ComboBoxWys 0,5 m\nclick TFormDaneBel.RadioButtonElementy\n"
                          "click TFormDaneBel.ButtonOK\n"
                          "click TFormDane.NowaWartoscWybor\nexpect TFormDaneBel.EditNazwa Belka nr: 2\n"
                          "click TFormDaneBel.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Nazwa.Tekst(), "Belka nr: 1");
}

}  // namespace
}  // namespace qd6::edytor::test
