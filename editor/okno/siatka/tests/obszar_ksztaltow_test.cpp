// The triangle, parallelogram, sector and arched regions on three picked
// nodes of a plate task: each dialog driven by a script, the mesh read back
// from the files with its element count, area and outline worked by hand
// and its conformity by an edge count; bad input refused with its message
// and every file unchanged; the triangle made in the real Tobrin6 by clicks.
#include <cmath>
#include <set>
#include <algorithm>
#include <numbers>
#include <tuple>

#include "editor/okno/okno_dane.h"
#include "ui/aplikacja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

constexpr double piObszarKsztaltow = std::numbers::pi;

class ObszarKsztaltu : public TestObszaru {
 protected:
  void Czytaj() {
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w_));
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el_));
  }
  double PoleSiatki() const {
    double s = 0;
    for (const TElementPlaski& e : el_) s += std::fabs(PoleElementu(w_, e));
    return s;
  }
  // Every element of the same turn and of a real area; no edge shared by
  // more than two elements.
  void SprawdzElementy(double poleMinimalne) const {
    for (const TElementPlaski& e : el_) EXPECT_GT(PoleElementu(w_, e) * PoleElementu(w_, el_[0]), 0);
    for (const TElementPlaski& e : el_) EXPECT_GT(std::fabs(PoleElementu(w_, e)), poleMinimalne);
    EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  }
  double Od(std::int32_t n, double x, double y) const { return std::hypot(w_[n - 1].x - x, w_[n - 1].y - y); }
  bool JestWezel(double x, double y) const {
    for (const TWezel& p : w_)
      if (std::hypot(p.x - x, p.y - y) < 1e-9) return true;
    return false;
  }
  std::vector<TWezel> w_;
  std::vector<TElementPlaski> el_;
};

std::string Ustaw(const std::string& pole, const std::string& wartosc) { return "set " + pole + " " + wartosc + "\n"; }

// The right triangle A(0,0) B(4,0) C(0,4) in 2 base and 2 height divisions:
// the strip between the base row (3 nodes) and the row through the mid
// points of the legs (2 nodes) is a quadrilateral and a triangle, the apex
// one more triangle: 3 elements on 6 nodes, area 8 m², outline
// 4 + 4 + 4·√2 in six segments; every element of the thickness chosen.
TEST_F(ObszarKsztaltu, TriangleOnThreePicks) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(0, 4), W(20, 20)}));
  const std::string d = "TFormTrojkat.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      Ustaw(d + "EditB", "2") + Ustaw(d + "EditT", "2") + Ustaw(d + "ComboBoxGr", "0,3 m") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Trojkat));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_EQ(w_.size(), 7u);
  ASSERT_EQ(el_.size(), 3u);
  EXPECT_NEAR(PoleSiatki(), 8, 1e-12);
  SprawdzElementy(0.5);
  for (const TElementPlaski& e : el_) EXPECT_EQ(e.Grubosc, 2);
  const KrawedzieSiatki k = Krawedzie(w_, el_);
  EXPECT_EQ(k.brzeg.size(), 6u);
  EXPECT_NEAR(k.dlugoscBrzegu, 8 + 4 * std::sqrt(2.0), 1e-12);
  EXPECT_TRUE(JestWezel(2, 0) && JestWezel(2, 2) && JestWezel(0, 2));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.LiczbaPlaskich, 3);
  EXPECT_EQ(h.LiczbaWezlow, 7);
}

// "Równoboczny" moves the apex over the middle of A(0,0)-B(2,0) at √3:
// area √3 m², outline 6 m, C written at (1, √3).
TEST_F(ObszarKsztaltu, EquilateralKindMovesTheApex) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(0.3, 0.8), W(20, 20)}));
  const std::string d = "TFormTrojkat.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      "click " + d + "RadioButtonRowny\n" + Ustaw(d + "EditB", "2") + Ustaw(d + "EditT", "2") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Trojkat));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_NEAR(w_[2].x, 1, 1e-12);
  EXPECT_NEAR(w_[2].y, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(PoleSiatki(), std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 6, 1e-12);
  SprawdzElementy(0.05);
}

// The direction of the height: "minus T" turns it to the other side of the
// base in the plane; in a shell "plus N", "minus N" and "Kąt do T" raise it
// along the normal of the picked plane (A(0,0), B(4,0), C(4,1): the normal
// is +Z) or at the typed angle from T toward N. A rectangle of H = 2 m in
// 2 rows: its top row lies at 2·(cos φ, sin φ) across the base, φ = 180°,
// 90°, -90°, 45°; every element 1 m² whatever its plane.
TEST_F(ObszarKsztaltu, ParallelogramRisesInTheChosenDirection) {
  const struct {
    std::uint8_t typ;
    const char* wybor;
    double fi;
  } przypadki[] = {{9, "click TFormRomb.RadioButtonmT\n", 180},
                   {10, "click TFormRomb.RadioButtonpN\n", 90},
                   {10, "click TFormRomb.RadioButtonmN\n", -90},
                   {10, "click TFormRomb.RadioButtonFi\nset TFormRomb.EditFi 45\n", 45}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wybor);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(4, 1)}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = p.typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    const std::string d = "TFormRomb.";
    ASSERT_TRUE(Wykonaj({1, 2, 3},
                        std::string(p.wybor) + Ustaw(d + "EditH", "2") + Ustaw(d + "EditT", "2") +
                            Ustaw(d + "EditB", "4") + "click " + d + "ButtonOK\n",
                        KsztaltObszaru::Rownoleglobok));
    EXPECT_DOUBLE_EQ(E().Obszary.Obszar.KatKierunku, p.fi);
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(el_.size(), 8u);
    const double c = std::cos(p.fi * std::numbers::pi / 180), sn = std::sin(p.fi * std::numbers::pi / 180);
    int gora = 0;
    for (const TWezel& w : w_)
      if (std::fabs(w.y - 2 * c) < 1e-9 && std::fabs(w.z - 2 * sn) < 1e-9) ++gora;
    EXPECT_EQ(gora, 5);
    for (const TElementPlaski& e : el_) {
      const TWezel &a = w_[e.Wezly[0] - 1], &b = w_[e.Wezly[1] - 1], &cc = w_[e.Wezly[2] - 1], &dd = w_[e.Wezly[3] - 1];
      const double u[3] = {cc.x - a.x, cc.y - a.y, cc.z - a.z}, v[3] = {dd.x - b.x, dd.y - b.y, dd.z - b.z};
      EXPECT_NEAR(std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]) / 2, 1,
                  1e-12);
    }
  }
}

// "Ostatni" takes the last parallelogram's height, angle and divisions: a
// second rectangle on the same base with only "Ostatni" clicked is made
// 3 m high in 3 rows, sheared by 60° as the first.
TEST_F(ObszarKsztaltu, LastParallelogramsValuesTakenByOstatni) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(4, 1)}));
  const std::string d = "TFormRomb.";
  E().Obszary.Obszar.Wysokosc = 3, E().Obszary.Obszar.Kat = 60;
  E().Obszary.Obszar.PodzialWysokosci = 3, E().Obszary.Obszar.PodzialPodstawy = 2;
  ASSERT_TRUE(Wykonaj({1, 2, 3}, "click " + d + "SpeedButtonOstatni\nclick " + d + "ButtonOK\n",
                      KsztaltObszaru::Rownoleglobok));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 6u);
  EXPECT_TRUE(JestWezel(-3 / std::sqrt(3.0), 3));
  EXPECT_TRUE(JestWezel(4 - 3 / std::sqrt(3.0), 3));
}

// A shell whose base A(0,0)-B(3,0) is a bar: the parallelogram of 6 base
// and 2 height divisions, 1 m high, first cuts the bar into 6 bars of
// 0,5 m, and the mesh's base nodes are those bars' nodes: 7 nodes on y = 0,
// each a bar end, 12 elements of 0,25 m² (3 m²), none beside the bars.
// "Ostatni" in a shell then takes the last direction back: "minus N" is
// checked again, the field shows "-90°" and the height division "(N)".
TEST_F(ObszarKsztaltu, ParallelogramOnABarDividesItAndOstatniTakesTheDirection) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(3, 0), W(3, 1)}));
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = 10;
  h.LiczbaPretow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TPret pret{};
  pret.Wezel1 = 1, pret.Wezel2 = 2, pret.Material = 1, pret.Przekroj = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(std::vector<TPret>{pret}), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  const std::string d = "TFormRomb.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      "click " + d + "RadioButtonmN\n" + Ustaw(d + "EditH", "1") + Ustaw(d + "EditT", "2") +
                          Ustaw(d + "EditB", "6") + "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Rownoleglobok));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  std::vector<TPret> prety;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::BEL>(E().Pliki(), prety));
  ASSERT_EQ(prety.size(), 6u);
  std::set<std::int32_t> konce;
  for (const TPret& p : prety) {
    EXPECT_NEAR(std::hypot(w_[p.Wezel2 - 1].x - w_[p.Wezel1 - 1].x, w_[p.Wezel2 - 1].y - w_[p.Wezel1 - 1].y), 0.5,
                1e-12);
    konce.insert(p.Wezel1), konce.insert(p.Wezel2);
  }
  std::set<std::int32_t> naPodstawie;
  for (const TElementPlaski& e : el_)
    for (int i = 0; i < 4; ++i)
      if (e.Wezly[i] > 0 && std::fabs(w_[e.Wezly[i] - 1].y) < 1e-12 && std::fabs(w_[e.Wezly[i] - 1].z) < 1e-12)
        naPodstawie.insert(e.Wezly[i]);
  EXPECT_EQ(naPodstawie, konce);
  EXPECT_EQ(konce.size(), 7u);
  ASSERT_EQ(el_.size(), 12u);
  double pole = 0;
  for (const TElementPlaski& e : el_) {
    const TWezel &a = w_[e.Wezly[0] - 1], &b = w_[e.Wezly[1] - 1], &c = w_[e.Wezly[2] - 1], &dd = w_[e.Wezly[3] - 1];
    const double u[3] = {c.x - a.x, c.y - a.y, c.z - a.z}, v[3] = {dd.x - b.x, dd.y - b.y, dd.z - b.z};
    pole += std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]) / 2;
  }
  EXPECT_NEAR(pole, 3, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  // The next parallelogram, over the far edge of the first, abandoned.
  EXPECT_FALSE(Wykonaj({1, 2, 3}, "expect " + d + "RadioButtonpT 1\nclick " + d + "SpeedButtonOstatni\nexpect " + d +
                                      "RadioButtonmN 1\nexpect " + d + "EditFi -90°\nexpect " + d + "Label7 (N)\n" +
                                      "expect " + d + "EditT 2\nclick " + d + "SpeedButtonAnuluj\n",
                   KsztaltObszaru::Rownoleglobok));
}

// The parallelogram over A(0,0)-B(4,0) towards C(4,1), height 2 m, side
// angle 60°, 4 x 2 divisions: 8 cells of 1 m x 1 m sheared, each 1 m²; the
// top row starts at x = -2·cot 60° = -2/√3; 3 inner base nodes and two rows
// of 5 new nodes; outline 2·4 + 2·(2 / sin 60°).
TEST_F(ObszarKsztaltu, ParallelogramOnABaseAndADirection) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(4, 0), W(4, 1)}));
  const std::string d = "TFormRomb.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      Ustaw(d + "EditH", "2") + Ustaw(d + "EditAl", "60") + Ustaw(d + "EditT", "2") +
                          Ustaw(d + "EditB", "4") + "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Rownoleglobok));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_EQ(w_.size(), 3u + 3u + 10u);
  ASSERT_EQ(el_.size(), 8u);
  for (const TElementPlaski& e : el_) EXPECT_NEAR(std::fabs(PoleElementu(w_, e)), 1, 1e-12);
  SprawdzElementy(0.5);
  EXPECT_TRUE(JestWezel(-2 / std::sqrt(3.0), 2));
  EXPECT_TRUE(JestWezel(4 - 2 / std::sqrt(3.0), 2));
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 8 + 4 / std::sin(piObszarKsztaltow / 3), 1e-12);
}

// A sector about B(0,0) from the rim point A(0,2) towards C(-3,0): 90°
// swept from +Y towards -X, a free radius (one radial division) in 4 arc
// divisions makes a fan of two quadrilaterals over two arc segments each.
// The rim nodes lie on the circle of 2 m at 90°, 112.5°, ... 180°; the area
// is that of the rim polygon, 4 · ½ · 2² · sin 22.5°.
TEST_F(ObszarKsztaltu, SectorFanIsSweptTowardsTheDirectionNode) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 2), W(0, 0), W(-3, 0)}));
  const std::string d = "TFormWycinek.";
  ASSERT_TRUE(Wykonaj({1, 2, 3}, Ustaw(d + "EditPodz", "4") + "click " + d + "ButtonOK\n", KsztaltObszaru::Wycinek));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 2u);
  EXPECT_NEAR(PoleSiatki(), 8 * std::sin(piObszarKsztaltow / 8), 1e-12);
  SprawdzElementy(1);
  for (int k = 0; k <= 4; ++k) {
    const double t = piObszarKsztaltow / 2 + k * piObszarKsztaltow / 8;
    EXPECT_TRUE(JestWezel(2 * std::cos(t), 2 * std::sin(t))) << k;
  }
  // Every node of the mesh but the centre on the circle.
  for (const TElementPlaski& e : el_)
    for (int i = 0; i < 5; ++i)
      if (e.Wezly[i] > 0 && e.Wezly[i] != 2) { EXPECT_NEAR(Od(e.Wezly[i], 0, 0), 2, 1e-12); }
}

// The sector in rings on a radius A(3,0)-B(0,0) carrying the node (1,5,0):
// two radial divisions, 90° towards C(0,5) in 6 arc divisions. However the
// inner ring is divided, the mesh covers the polygon of its outline: the
// two straight radii and the rim of 6 chords, area 6 · ½ · 3² · sin 15°,
// outline 2·3 + 6 · 2 · 3 · sin 7.5°; the rim nodes lie on the circle.
TEST_F(ObszarKsztaltu, SectorInRingsKeepsTheNodesOfItsRadius) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(3, 0), W(0, 0), W(0, 5), W(1.5, 0)}));
  const std::string d = "TFormWycinek.";
  ASSERT_TRUE(Wykonaj({1, 2, 3}, Ustaw(d + "EditPodz", "6") + "click " + d + "ButtonOK\n", KsztaltObszaru::Wycinek));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_NEAR(PoleSiatki(), 27 * std::sin(piObszarKsztaltow / 12), 1e-9);
  SprawdzElementy(0.05);
  const KrawedzieSiatki k = Krawedzie(w_, el_);
  EXPECT_NEAR(k.dlugoscBrzegu, 6 + 36 * std::sin(piObszarKsztaltow / 24), 1e-9);
  for (int j = 0; j <= 6; ++j) {
    const double t = j * piObszarKsztaltow / 12;
    EXPECT_TRUE(JestWezel(3 * std::cos(t), 3 * std::sin(t))) << j;
  }
  // The radius's own node is a corner of the mesh.
  bool uzyty = false;
  for (const TElementPlaski& e : el_)
    for (int i = 0; i < 5; ++i) uzyty = uzyty || e.Wezly[i] == 4;
  EXPECT_TRUE(uzyty);
}

// The same sector closed on the radius B-C(0,3) that carries the node
// (0, 1,5): the arcs of 1,5 m and 3 m end on the nodes already there, so
// no second node lies at (0, 1,5) or at C, both are corners of the mesh,
// and the mesh keeps the area 27 · sin 15° of its outline.
TEST_F(ObszarKsztaltu, SectorInRingsEndsOnTheNodesOfItsClosingRadius) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(3, 0), W(0, 0), W(0, 3), W(1.5, 0), W(0, 1.5)}));
  const std::string d = "TFormWycinek.";
  ASSERT_TRUE(Wykonaj({1, 2, 3}, Ustaw(d + "EditPodz", "6") + "click " + d + "ButtonOK\n", KsztaltObszaru::Wycinek));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_NEAR(PoleSiatki(), 27 * std::sin(piObszarKsztaltow / 12), 1e-9);
  SprawdzElementy(0.05);
  for (const auto& [x, y, numer] : {std::tuple{0.0, 3.0, 3}, std::tuple{0.0, 1.5, 5}}) {
    SCOPED_TRACE(numer);
    EXPECT_EQ(std::count_if(w_.begin(), w_.end(),
                            [x = x, y = y](const TWezel& p) { return std::hypot(p.x - x, p.y - y) < 1e-6; }),
              1);
    bool uzyty = false;
    for (const TElementPlaski& e : el_)
      for (int i = 0; i < 5; ++i) uzyty = uzyty || e.Wezly[i] == numer;
    EXPECT_TRUE(uzyty);
  }
}

// The arched region on the radial side A(0,0)-B(1,0) carrying (0,5,0),
// towards C(0,1), inner radius 2 m, 90° in 8 arc divisions: the centre at
// (-2,0), arcs of 2, 2,5 and 3 m, 2 x 8 quadrilaterals. Each ring of chords
// covers 8 · ½ · (r2² - r1²) · sin(π/16), the whole 20 · sin(π/16) m², short
// of the true quarter annulus π/4 · (9 - 4) by the chord error.
TEST_F(ObszarKsztaltu, ArchOfConcentricArcs) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(0, 1), W(0.5, 0)}));
  const std::string d = "TFormLukowy.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      Ustaw(d + "EditRw", "2") + Ustaw(d + "EditRz", "90") + Ustaw(d + "EditPodz", "8") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Lukowy));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 16u);
  const double pole = PoleSiatki();
  EXPECT_NEAR(pole, 20 * std::sin(piObszarKsztaltow / 16), 1e-9);
  const double blad = piObszarKsztaltow / 4 * 5 - pole;
  EXPECT_GT(blad, 0);
  EXPECT_LT(blad, 5 * (piObszarKsztaltow / 4) * (piObszarKsztaltow / 16) * (piObszarKsztaltow / 16) / 6 + 1e-9);  // 1 - sin(x)/x ≤ x²/6
  SprawdzElementy(0.05);
  for (const TElementPlaski& e : el_)
    for (int i = 0; i < 4; ++i) {
      const double r = Od(e.Wezly[i], -2, 0);
      EXPECT_NEAR(r, std::round(2 * r) / 2, 1e-12);
      EXPECT_TRUE(r > 2 - 1e-12 && r < 3 + 1e-12);
    }
  EXPECT_TRUE(JestWezel(-2, 2) && JestWezel(-2, 3));
}

// The four-corner arch A(2,0) B(3,0) C(0,3) D(0,2), the base holding
// (2,5; 0), inner radius 2 m, outer 3 m, 6 arc divisions: radii 2, 2,5 and 3
// in proportion along the base, all about the origin (each chord from a base
// node to the node over it, the centre behind the base). 21 nodes at
// r·(cos jπ/12, sin jπ/12), 12 quadrilaterals covering 6 · ½ · (9 - 4) ·
// sin(π/12) m²; the outline is the two radial sides (2 m) and the chords,
// 6 · 2·(2 + 3)·sin(π/24).
TEST_F(ObszarKsztaltu, FourCornerArchOfConcentricArcs) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(2, 0), W(3, 0), W(0, 3), W(0, 2), W(2.5, 0)}));
  const std::string d = "TFormLukowy.";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4},
                      Ustaw(d + "EditRw", "2") + Ustaw(d + "EditRz", "3") + Ustaw(d + "EditPodz", "6") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Lukowy));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 12u);
  EXPECT_EQ(w_.size(), 21u);
  for (double r : {2.0, 2.5, 3.0})
    for (int j = 0; j <= 6; ++j) EXPECT_TRUE(JestWezel(r * std::cos(j * piObszarKsztaltow / 12), r * std::sin(j * piObszarKsztaltow / 12))) << r << " " << j;
  EXPECT_NEAR(PoleSiatki(), 15 * std::sin(piObszarKsztaltow / 12), 1e-9);
  for (const TElementPlaski& e : el_) EXPECT_GT(PoleElementu(w_, e), 0.01);  // counter-clockwise
  SprawdzElementy(0.01);
  const KrawedzieSiatki k = Krawedzie(w_, el_);
  EXPECT_EQ(k.brzeg.size(), 16u);
  EXPECT_NEAR(k.dlugoscBrzegu, 2 + 60 * std::sin(piObszarKsztaltow / 24), 1e-9);
}

// Fitted arcs of one radius: A(0,0) B(1,0) C(1,4) D(0,4), base through
// (0,5; 0), both radii 5 m, 4 arc divisions. Each arc joins (x,0) to (x,4)
// about (x - √21, 2), behind the base; its nodes lie at the angles -α + jα/2,
// sin α = 2/5. The strips are translates of one another by 0,5 m, so each
// element is a parallelogram and the mesh covers exactly 1 · 4 m².
TEST_F(ObszarKsztaltu, FourCornerArchOfFittedArcsOfOneRadius) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 4), W(0, 4), W(0.5, 0)}));
  const std::string d = "TFormLukowy.";
  ASSERT_TRUE(Wykonaj({1, 2, 3, 4},
                      Ustaw(d + "EditRw", "5") + Ustaw(d + "EditRz", "5") + Ustaw(d + "EditPodz", "4") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Lukowy));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 8u);
  EXPECT_EQ(w_.size(), 15u);
  const double a = std::asin(0.4), h = std::sqrt(21.0);
  for (double x : {0.0, 0.5, 1.0})
    for (int j = 0; j <= 4; ++j) {
      const double t = -a + j * a / 2;
      EXPECT_TRUE(JestWezel(x - h + 5 * std::cos(t), 2 + 5 * std::sin(t))) << x << " " << j;
    }
  EXPECT_NEAR(PoleSiatki(), 4, 1e-9);
  for (const TElementPlaski& e : el_) EXPECT_GT(PoleElementu(w_, e), 0.01);
  SprawdzElementy(0.01);
}

// "Nowy" at the end of the arch dialog's material list, then "Beton.." and
// its dialog accepted as it opens: the task's file gets a second material,
// the list shows it in place of "Nowy", and the mesh is made of material 2.
// A triangle's list offers no "Nowy".
TEST_F(ObszarKsztaltu, NewMaterialFromTheRegionDialog) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(0, 1)}));
  const std::string d = "TFormLukowy.";
  ASSERT_TRUE(Wykonaj({1, 2, 3},
                      "choose " + d + "ComboBoxMat Nowy\nclick " + d + "MatBeton\nclick TFormBeton.ButtonOK\n" +
                          Ustaw(d + "EditRw", "2") + Ustaw(d + "EditRz", "90") + Ustaw(d + "EditPodz", "4") +
                          "click " + d + "ButtonOK\n",
                      KsztaltObszaru::Lukowy));
  std::vector<TMaterial> m;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::MAT>(E().Pliki(), m));
  ASSERT_EQ(m.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_FALSE(el_.empty());
  for (const TElementPlaski& e : el_) EXPECT_EQ(e.Material, 2);
  TFormTrojkat t(E(), 1, 2, 3, 2, 2);
  for (int i = 0; i < t.ComboBoxMat.Items().Count(); ++i) EXPECT_NE(t.ComboBoxMat.Items()[i], "Nowy");
}

// The OK buttons name what follows them: the triangle, parallelogram and
// sector make the mesh at once, the arch (three or four corners) goes on to
// the pick of its base.
TEST_F(ObszarKsztaltu, OkHintsNameWhatFollows) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 1), W(0, 1)}));
  TFormTrojkat t(E(), 1, 2, 3, 2, 2);
  TFormRomb r(E(), 1, 2, 3, 2, 2, TParametryObszaru{});
  TFormWycinek w(E(), 1, 2, 3, 2);
  TFormLukowy l3(E(), 1, 2, 3), l4(E(), 1, 2, 3, 4);
  EXPECT_EQ(t.ButtonOK.Hint(), "Utworzenie siatki");
  EXPECT_EQ(r.ButtonOK.Hint(), "Utworzenie siatki");
  EXPECT_EQ(w.ButtonOK.Hint(), "Utworzenie siatki");
  EXPECT_EQ(l3.ButtonOK.Hint(), "Przyjęcie danych i wybór bazy");
  EXPECT_EQ(l4.ButtonOK.Hint(), "Przyjęcie danych i wybór bazy");
}

// A parallelogram in a task without materials offers no material list (and
// no "Nowy") and its elements carry material 0, no material file being made;
// with the task's material the list ends with "Nowy" and the elements take
// the material chosen, number 1.
TEST_F(ObszarKsztaltu, ParallelogramWithoutMaterialsHasNoMaterialList) {
  for (const bool zMaterialem : {false, true}) {
    SCOPED_TRACE(zMaterialem);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 1)}));
    if (!zMaterialem) { ASSERT_EQ(E().Pliki().MAT.Usun(), StanPliku::Ok); }
    {
      TFormRomb r(E(), 1, 2, 3, 2, 2, TParametryObszaru{});
      EXPECT_EQ(r.ComboBoxMat.Visible(), zMaterialem);
      EXPECT_EQ(r.LabelMat.Visible(), zMaterialem);
      EXPECT_TRUE(r.ComboBoxGr.Visible());
      ASSERT_EQ(r.ComboBoxMat.Items().Count(), zMaterialem ? 2 : 0);
      if (zMaterialem) { EXPECT_EQ(r.ComboBoxMat.Items()[1], "Nowy"); }
    }
    ASSERT_TRUE(Wykonaj({1, 2, 3}, "click TFormRomb.ButtonOK\n", KsztaltObszaru::Rownoleglobok));
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_FALSE(el_.empty());
    for (const TElementPlaski& e : el_) EXPECT_EQ(e.Material, zMaterialem ? 1 : 0);
    EXPECT_EQ(E().Pliki().MAT.Istnieje(), zMaterialem);
  }
}

// A region whose base is the side A(0,0)-B(2,0) of an existing element
// (the square up to y = 2) takes that side as one segment, though cells of
// 1 m would divide it: no node comes between A and B, and every edge on
// y = 0 is shared by the old element and a new one (none is on the outline),
// so the meshes join without a hanging node. Without the element the same
// base is divided.
TEST_F(ObszarKsztaltu, BaseOnAnElementSideStaysOneSegment) {
  struct Przypadek {
    const char* opis;
    std::vector<std::int32_t> rogi;
    KsztaltObszaru ksztalt;
    std::string okno;
  };
  const Przypadek przypadki[] = {
      {"triangle", {1, 2, 5}, KsztaltObszaru::Trojkat, "TFormTrojkat."},
      {"parallelogram", {1, 2, 5}, KsztaltObszaru::Rownoleglobok, "TFormRomb."},
      {"quadrilateral", {1, 2, 5, 6}, KsztaltObszaru::Czworokat, "TFormCzworoBok."},
  };
  for (const Przypadek& p : przypadki)
    for (const bool zElementem : {true, false}) {
      SCOPED_TRACE(std::string(p.opis) + (zElementem ? " on the element's side" : " on a free base"));
      TElementPlaski q{};
      q.Wezly[0] = 1, q.Wezly[1] = 2, q.Wezly[2] = 3, q.Wezly[3] = 4;
      q.Material = 1, q.Grubosc = 1;
      std::vector<TElementPlaski> plaskie;
      if (zElementem) plaskie.push_back(q);
      ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(2, -2), W(0, -2)}, plaskie));
      const std::string skrypt = p.ksztalt == KsztaltObszaru::Trojkat ? "" : "set " + p.okno + "EditT 2\n";
      ASSERT_TRUE(Wykonaj(p.rogi, skrypt + "click " + p.okno + "ButtonOK\n", p.ksztalt));
      ASSERT_NO_FATAL_FAILURE(Czytaj());
      ASSERT_GT(el_.size(), plaskie.size());
      int naPodstawie = 0;
      for (const TWezel& w : w_)
        if (std::fabs(w.y) < 1e-9 && w.x > 1e-9 && w.x < 2 - 1e-9) ++naPodstawie;
      int brzegNaPodstawie = 0;
      for (const auto& [a, b] : Krawedzie(w_, el_).brzeg)
        if (std::fabs(w_[a - 1].y) < 1e-9 && std::fabs(w_[b - 1].y) < 1e-9) ++brzegNaPodstawie;
      if (zElementem) {
        EXPECT_EQ(naPodstawie, 0);
        EXPECT_EQ(brzegNaPodstawie, 0);
        EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
      } else {
        EXPECT_GT(naPodstawie, 0);
      }
    }
}

// "Dodaj linię.." in a shell picks the line by three nodes: with "Tylko
// odcinek I-J" ticked the third node gives the plane ("… i wezeł
// płaszczyzny"), without it the side to remove ("… i wezeł usuwanego
// obszaru"); a plate without the removal picks two nodes.
TEST_F(ObszarKsztaltu, DivisionLinePromptNamesTheThirdNode) {
  std::vector<TElementPlaski> kwadrat(1);
  const std::int32_t rogi[4] = {1, 2, 3, 4};
  std::copy(rogi, rogi + 4, kwadrat[0].Wezly);
  kwadrat[0].Material = kwadrat[0].Grubosc = kwadrat[0].Grupa = 1;
  const struct {
    TypModeluZadania typ;
    bool odcinek;
    const char* prompt;
  } przypadki[] = {{TypModeluZadania::Powloka, true, "Wybierz dwa węzły kierunkowe i wezeł płaszczyzny"},
                   {TypModeluZadania::Powloka, false, "Wybierz dwa węzły kierunkowe i wezeł usuwanego obszaru"},
                   {TypModeluZadania::Plyta, false, "Wybierz dwa węzły kierunkowe"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.prompt);
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, kwadrat));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    h.TypModelu = p.typ;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    ui::App().ModalHandler = [&p](ui::Form& d) {
      auto& l = dynamic_cast<TFormNowaLinia&>(d);
      l.CheckBoxOdc.SetChecked(p.odcinek);
      l.CheckBoxUsun.SetChecked(false);
      l.ButtonOK.Click();
    };
    f.EdycjaGeometrii->DodajLinie.Click();
    ui::App().ModalHandler = nullptr;
    EXPECT_EQ(f.TekstPolecenia, p.prompt);
    f.SpeedButtonZakoncz.Click();
  }
}

// The disc on a contour picked in any order, "Koło" driven by the script.
// Worked by hand: a closed contour of n nodes in d radial divisions makes
// d - 1 rings of n quadrilaterals and a fan of n/2 quadrilaterals (and a
// triangle for odd n) on (d - 1)·n + 1 new nodes, covering the contour's
// polygon n · ½ · R² · sin(2π/n); an open arc of m segments makes m per
// ring and a fan over the arc, covering m · ½ · R² · sin(φ) for its step φ.
TEST_F(ObszarKsztaltu, DiscOnAContour) {
  struct Przypadek {
    int wezly;         // on the contour
    double krok;       // angle between neighbours, degrees
    double promien;
    int podzial;
    std::size_t elementow;
  };
  const std::vector<Przypadek> przypadki{
      {12, 30, 3, 3, 2 * 12 + 6},  // full circle
      {7, 360.0 / 7, 1.5, 1, 3 + 1},  // odd: the fan ends with a triangle
      {5, 22.5, 2, 2, 4 + 2},         // a quarter arc: open rings and fan
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wezly);
    std::vector<TWezel> kontur;
    // Every other node first, so that the order of the pick is not that of
    // the circle.
    std::vector<int> kolejnosc;
    for (int i = 0; i < p.wezly; i += 2) kolejnosc.push_back(i);
    for (int i = 1; i < p.wezly; i += 2) kolejnosc.push_back(i);
    for (int i : kolejnosc) {
      const double t = i * p.krok * piObszarKsztaltow / 180;
      kontur.push_back(W(1 + p.promien * std::cos(t), 2 + p.promien * std::sin(t)));
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(kontur));
    const std::string d = "TFormKolo.";
    ASSERT_TRUE(Uruchom(Ustaw(d + "EditP", std::to_string(p.podzial)) + "click " + d + "ButtonOK\n",
                        [this] { return DaneKolaKonturu(E()); }));
    std::vector<std::int32_t> wybrane;
    for (int i = 1; i <= p.wezly; ++i) wybrane.push_back(i);
    ASSERT_TRUE(WykonajKoloKonturu(E(), wybrane));
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(el_.size(), p.elementow);
    const bool zamkniety = std::fabs(p.wezly * p.krok - 360) < 1e-9;
    const int segmenty = zamkniety ? p.wezly : p.wezly - 1;
    EXPECT_EQ(w_.size(), static_cast<std::size_t>(p.wezly * p.podzial + 1));
    const double phi = p.krok * piObszarKsztaltow / 180;
    EXPECT_NEAR(PoleSiatki(), segmenty * p.promien * p.promien * std::sin(phi) / 2, 1e-9);
    SprawdzElementy(1e-3);
    const double luk = segmenty * 2 * p.promien * std::sin(phi / 2);
    EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, zamkniety ? luk : luk + 2 * p.promien, 1e-9);
    // Every node but the centre at a radius of the divisions.
    for (const TWezel& q : w_) {
      const double r = std::hypot(q.x - 1, q.y - 2) * p.podzial / p.promien;
      EXPECT_NEAR(r, std::round(r), 1e-9);
    }
  }
}

// "Kołowy.." in the real Tobrin6: the pick starts with the arc, and three
// clicked nodes of the full circle of 12 (at 0°, 150° and 330°, radius
// 3 m about (1, 2)) give an arc of 330° that takes all 12; three radial
// divisions make 2 rings of 12 quadrilaterals and a fan of 6, 30 elements
// on 2·12 + 1 new nodes, covering 12 · ½ · 3² · sin 30° = 27 m². The disc
// ends the command.
TEST_F(ObszarKsztaltu, DiscOnAContourPickedAlongItsArc) {
  // The contour is the inner edge of a ring of 12 triangles whose apexes
  // lie at 4 m between the contour nodes: each covers
  // 2 · ½ · 4 · 3 · sin 15° − ½ · 3² · sin 30° = 12 · sin 15° − 2,25.
  std::vector<TWezel> kontur;
  for (int i = 0; i < 12; ++i) kontur.push_back(W(1 + 3 * std::cos(i * piObszarKsztaltow / 6), 2 + 3 * std::sin(i * piObszarKsztaltow / 6)));
  for (int i = 0; i < 12; ++i)
    kontur.push_back(W(1 + 4 * std::cos((i + 0.5) * piObszarKsztaltow / 6), 2 + 4 * std::sin((i + 0.5) * piObszarKsztaltow / 6)));
  std::vector<TElementPlaski> pierscien(12);
  for (int i = 0; i < 12; ++i) {
    pierscien[i].Wezly[0] = i + 1, pierscien[i].Wezly[1] = 13 + i, pierscien[i].Wezly[2] = (i + 1) % 12 + 1;
    pierscien[i].Material = pierscien[i].Grubosc = pierscien[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie(kontur, pierscien));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(piksele.size(), 24u);
  std::string s =
      "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "click TFormDane.SpeedButtonElem\nclick TFormDane.KoloKonturu\n" +
      Ustaw("TFormKolo.EditP", "3") + "click TFormKolo.ButtonOK\nexpect TFormDane.LukWybor 1\n";
  // The same three clicks again find the command ended: one disc only.
  for (int i : {0, 5, 11, 0, 5, 11})
    s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(piksele[i].X) + " " + std::to_string(piksele[i].Y) + "\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_EQ(el_.size(), 12u + 30u);
  EXPECT_EQ(w_.size(), 24u + 2 * 12 + 1);
  EXPECT_NEAR(PoleSiatki(), 12 * (12 * std::sin(piObszarKsztaltow / 12) - 2.25) + 27, 1e-9);
  SprawdzElementy(0.1);
}

// Three contour nodes on one line have no circle, a node off the circle of
// the others is refused, two first nodes on one diameter are no hindrance;
// a division of 0 is refused by the dialog, which stays open until
// "Anuluj".
TEST_F(ObszarKsztaltu, DiscRefusals) {
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(3, 0)}));
  const auto wez = Bajty("WEZ"), ogl = Bajty("OGL");
  const std::string d = "TFormKolo.";
  EXPECT_FALSE(Uruchom(Ustaw(d + "EditP", "0") + "click " + d + "ButtonOK\nclick " + d + "SpeedButtonAnuluj\n",
                       [this] { return DaneKolaKonturu(E()); }));
  EXPECT_TRUE(BylKomunikat("Podział nie może być zerem"));
  ASSERT_TRUE(Uruchom("click " + d + "ButtonOK\n", [this] { return DaneKolaKonturu(E()); }));
  EXPECT_FALSE(WykonajKoloKonturu(E(), {1, 2, 3}));
  EXPECT_TRUE(BylKomunikat("Nie można wyznaczyć środka koła"));
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("OGL"), ogl);
  EXPECT_FALSE(Istnieje("PLY"));
  EXPECT_EQ(E().LiczbaWezlow(), 3);
  // The circle through (0,0), (2,0), (1,1) has its centre at (1,0) and a
  // radius of 1 m: (1,-0,5) lies off it, and no disc is made. The hexagon
  // on that circle picked from one diameter makes the disc of one radial
  // division: a fan of three quadrilaterals over two sides each, the
  // hexagon's 3·√3/2 m².
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(2, 0), W(1, 1), W(1, -0.5)}));
  E().Obszary.Kolo.PodzialPromienia = 1;
  EXPECT_FALSE(WykonajKoloKonturu(E(), {1, 2, 3, 4}));
  EXPECT_TRUE(BylKomunikat("Węzły nie leżą na okręgu"));
  EXPECT_FALSE(Istnieje("PLY"));
  EXPECT_EQ(E().LiczbaWezlow(), 4);
  const double s3 = std::sqrt(3.0) / 2;
  ASSERT_NO_FATAL_FAILURE(
      Zadanie({W(0, 0), W(2, 0), W(1.5, s3), W(0.5, s3), W(0.5, -s3), W(1.5, -s3)}));
  E().Obszary.Kolo.PodzialPromienia = 1;
  ASSERT_TRUE(WykonajKoloKonturu(E(), {1, 2, 3, 4, 5, 6}));
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  ASSERT_EQ(el_.size(), 3u);
  EXPECT_NEAR(PoleSiatki(), 3 * std::sqrt(3.0) / 2, 1e-12);
  SprawdzElementy(0.5);
}

// "Linia podziału" on a plate of two unit squares side by side, (0,0) to
// (2,1); the line's points are picked free of nodes. Worked by hand: the
// line x = 0,5 halves the first square into two 0,5 m² quadrilaterals
// through two new nodes; the diagonal (0,0)-(1,1) cuts it into two
// triangles; removing the side of (0, 0,5) leaves 1,5 m². The area, the
// outline and the conformity hold in each.
TEST_F(ObszarKsztaltu, DivisionLine) {
  struct Przypadek {
    std::vector<TPunkt3> punkty;
    bool usun;
    std::size_t zywych, wezlow;
    double pole, brzeg;
  };
  const std::vector<Przypadek> przypadki{
      {{{0.5, 0, 0}, {0.5, 1, 0}}, false, 3, 8, 2, 6},
      {{{0, 0, 0}, {1, 1, 0}}, false, 3, 6, 2, 6},
      {{{0.5, 0, 0}, {0.5, 1, 0}, {0, 0.5, 0}}, true, 2, 8, 1.5, 5},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.pole + p.punkty[1].x);
    std::vector<TElementPlaski> kwadraty(2);
    for (int i = 0; i < 2; ++i) {
      const std::int32_t w[4] = {1 + i, 2 + i, 5 + i, 4 + i};
      std::copy(w, w + 4, kwadraty[i].Wezly);
      kwadraty[i].Material = kwadraty[i].Grubosc = kwadraty[i].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, kwadraty));
    E().Obszary.LiniaPodzialu = {};  // the first line of a run: the dialog's defaults
    const std::string d = "TFormNowaLinia.";
    ASSERT_TRUE(Uruchom((p.usun ? "" : "click " + d + "CheckBoxUsun\n") + "click " + d + "ButtonOK\n",
                        [this] { return DaneLiniiPodzialu(E()); }));
    EXPECT_EQ(LiniaPodzialuPrzezTrzyPunkty(E()), p.usun);
    E().Edycja.PunktyWyboru.clear();
    for (const TPunkt3& q : p.punkty) E().Edycja.PunktyWyboru.push_back({0, 0, 0, q.x, q.y, q.z});
    WykonajLiniePodzialu(E());
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    EXPECT_EQ(w_.size(), p.wezlow);
    std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
    EXPECT_EQ(el_.size(), p.zywych);
    EXPECT_NEAR(PoleSiatki(), p.pole, 1e-12);
    EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, p.brzeg, 1e-12);
    SprawdzElementy(0.4);
  }
}

// The records attached to the first of two unit squares follow the piece
// the line x = 0,5 cuts off it (element 3): both of its pressures (each
// copy right after its original, in file order), only the first of its two
// subgrade records, its shrinkage; the second square's records stay alone.
// With the automatic correction off nothing is copied and the calculation
// is told to ask about the subgrade and the loads (state 4).
TEST_F(ObszarKsztaltu, DivisionCopiesTheRecordsOfTheElement) {
  for (const bool reczna : {false, true}) {
    SCOPED_TRACE(reczna);
    std::vector<TElementPlaski> kwadraty(2);
    for (int i = 0; i < 2; ++i) {
      const std::int32_t w[4] = {1 + i, 2 + i, 5 + i, 4 + i};
      std::copy(w, w + 4, kwadraty[i].Wezly);
      kwadraty[i].Material = kwadraty[i].Grubosc = kwadraty[i].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, kwadraty));
    E().Obliczenia.PodlozeElementow.clear();
    E().Obliczenia.ZnacznikDoSprawdzenia = 0;
    if (reczna) {
      E().Naglowek().PelneCofnij = 1;
      ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, E().Naglowek()), StanPliku::Ok);
    }
    auto cis = [](std::int32_t el, std::int32_t schemat) {
      TCisnienie c{};
      c.Element = el, c.Schemat = schemat, c.Typ = 1;
      return c;
    };
    auto egr = [](std::int32_t el, std::uint8_t opis) {
      TPodlozeElementu g{};
      g.Element = el, g.Opis = opis;
      return g;
    };
    TSkurcz sk{};
    sk.Element = 1, sk.Schemat = 1, sk.Skurcz = 0.03f;
    ASSERT_EQ(E().Pliki().CIS.ZapiszWszystkie(std::vector{cis(1, 1), cis(2, 1), cis(1, 2)}), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().EGR.ZapiszWszystkie(std::vector{egr(1, 1), egr(2, 2), egr(1, 3)}), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().SKP.ZapiszWszystkie(std::vector{sk}), StanPliku::Ok);
    E().Obszary.LiniaPodzialu = {};
    const std::string d = "TFormNowaLinia.";
    ASSERT_TRUE(Uruchom("click " + d + "CheckBoxUsun\nclick " + d + "ButtonOK\n", [this] { return DaneLiniiPodzialu(E()); }));
    E().Edycja.PunktyWyboru = {{0, 0, 0, 0.5, 0, 0}, {0, 0, 0, 0.5, 1, 0}};
    WykonajLiniePodzialu(E());
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_EQ(el_.size(), 3u);
    std::vector<TCisnienie> c;
    std::vector<TPodlozeElementu> g;
    std::vector<TSkurcz> k;
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::CIS>(E().Pliki(), c));
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::EGR>(E().Pliki(), g));
    ASSERT_TRUE(CzytajPlik<&PlikiZadania::SKP>(E().Pliki(), k));
    std::vector<std::pair<std::int32_t, std::int32_t>> cisnienia, podloze;
    for (const TCisnienie& r : c) cisnienia.push_back({r.Element, r.Schemat});
    for (const TPodlozeElementu& r : g) podloze.push_back({r.Element, r.Opis});
    using Pary = std::vector<std::pair<std::int32_t, std::int32_t>>;
    if (reczna) {
      EXPECT_EQ(cisnienia, (Pary{{1, 1}, {2, 1}, {1, 2}}));
      EXPECT_EQ(podloze, (Pary{{1, 1}, {2, 2}, {1, 3}}));
      EXPECT_EQ(k.size(), 1u);
      EXPECT_EQ(E().Obliczenia.ZnacznikDoSprawdzenia, 4);
    } else {
      EXPECT_EQ(cisnienia, (Pary{{1, 1}, {3, 1}, {2, 1}, {1, 2}, {3, 2}}));
      EXPECT_EQ(podloze, (Pary{{1, 1}, {2, 2}, {1, 3}, {3, 1}}));
      ASSERT_EQ(k.size(), 2u);
      EXPECT_EQ(k[1].Element, 3);
      EXPECT_FLOAT_EQ(k[1].Skurcz, 0.03f);
    }
  }
}

// Bad input through each dialog: its message, no mesh, and every
// file as it was.
TEST_F(ObszarKsztaltu, BadInputIsRefusedWithTheFilesUnchanged) {
  struct Przypadek {
    KsztaltObszaru ksztalt;
    std::vector<TWezel> wezly;
    std::string skrypt, komunikat;
    std::vector<std::int32_t> rogi = {1, 2, 3};
  };
  const std::string l = "TFormLukowy.", t = "TFormTrojkat.", r = "TFormRomb.", s = "TFormWycinek.";
  const std::vector<TWezel> luk{W(0, 0), W(1, 0), W(0, 1)};
  const std::vector<Przypadek> przypadki{
      {KsztaltObszaru::Lukowy, luk, Ustaw(l + "EditRz", "0") + "click " + l + "ButtonOK\n", "Zły kąt łuku"},
      {KsztaltObszaru::Lukowy, luk, Ustaw(l + "EditRz", "400") + "click " + l + "ButtonOK\n", "Zły kąt łuku"},
      {KsztaltObszaru::Lukowy, luk, Ustaw(l + "EditRw", "0") + "click " + l + "ButtonOK\n",
       "Promień nie może być zerem"},
      {KsztaltObszaru::Lukowy, {W(0, 0), W(1, 0), W(1, 4), W(0, 4)},
       Ustaw(l + "EditRw", "1,5") + "click " + l + "ButtonOK\n", "Nie można wyznaczyć łuku", {1, 2, 3, 4}},
      {KsztaltObszaru::Wycinek, {W(2, 0), W(0, 0), W(0, 3)},
       Ustaw(s + "EditKat", "0") + "click " + s + "ButtonOK\n", "Kąt zerowy"},
      {KsztaltObszaru::Wycinek, {W(2, 0), W(0, 0), W(0, 3)},
       Ustaw(s + "EditKat", "361") + "click " + s + "ButtonOK\n", "Kąt większy od 360°"},
      {KsztaltObszaru::Trojkat, {W(0, 0), W(4, 0), W(0, 4)},
       Ustaw(t + "EditB", "0") + "click " + t + "ButtonOK\nclick " + t + "SpeedButtonAnuluj\n",
       "Nie może być zerowy podział bazy"},
      {KsztaltObszaru::Trojkat, {W(0, 0), W(2, 0), W(5, 0)}, "", "Trzy węzły na prostej"},
      {KsztaltObszaru::Czworokat, {W(0, 0), W(4, 0), W(4, 2), W(0, 2)},
       Ustaw("TFormCzworoBok.EditT", "0") + "click TFormCzworoBok.ButtonOK\nclick TFormCzworoBok.SpeedButtonAnuluj\n",
       "Nie może być zerowy podział wysokości", {1, 2, 3, 4}},
      {KsztaltObszaru::Rownoleglobok, {W(0, 0), W(4, 0), W(4, 1)},
       Ustaw(r + "EditAl", "0") + "click " + r + "ButtonOK\nclick " + r + "SpeedButtonAnuluj\n",
       "Ten kąt nie może być zerem"},
      {KsztaltObszaru::Rownoleglobok, {W(0, 0), W(4, 0), W(4, 1)},
       Ustaw(r + "EditH", "0") + "click " + r + "ButtonOK\nclick " + r + "SpeedButtonAnuluj\n",
       "Wysokość nie może być zerem"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    ASSERT_NO_FATAL_FAILURE(Zadanie(p.wezly));
    komunikaty_.clear();
    const auto ogl = Bajty("OGL"), wez = Bajty("WEZ"), gru = Bajty("GRU");
    EXPECT_FALSE(Wykonaj(p.rogi, p.skrypt, p.ksztalt));
    EXPECT_TRUE(BylKomunikat(p.komunikat));
    EXPECT_EQ(Bajty("OGL"), ogl);
    EXPECT_EQ(Bajty("WEZ"), wez);
    EXPECT_EQ(Bajty("GRU"), gru);
    EXPECT_FALSE(Istnieje("PLY"));
    EXPECT_EQ(E().LiczbaPlaskich(), 0);
    EXPECT_EQ(E().LiczbaWezlow(), static_cast<std::int32_t>(p.wezly.size()));
    EXPECT_TRUE(E().Edycja.PunktyWyboru.empty());
  }
}

// The user's way in the real Tobrin6: "Elementy", "Trójkątny", the three
// corners clicked on the sketch (their pixels learnt from the same window
// opened here on the same task), the divisions typed, then "Zakończ". A
// plate already holding three triangles of 0,5 m² (legs of 1 m), one at
// each corner, gets the right triangle of 8 m² in 3 elements on 3 new
// nodes, meeting the old ones at corners only. The wire outline, on in a
// plate, and "tylko Pręty" are off once the region is made.
TEST_F(ObszarKsztaltu, TriangleClickedInTheWindow) {
  std::vector<TElementPlaski> stare(3);
  for (int i = 0; i < 3; ++i) {
    stare[i].Wezly[0] = i + 1, stare[i].Wezly[1] = 4 + 2 * i, stare[i].Wezly[2] = 5 + 2 * i;
    stare[i].Material = stare[i].Grubosc = stare[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(
      Zadanie({W(0, 0), W(4, 0), W(0, 4), W(-1, 0), W(-1, -1), W(5, 0), W(5, -1), W(0, 5), W(-1, 5)}, stare));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(piksele.size(), 9u);
  piksele.resize(3);
  const std::string d = "TFormTrojkat.";
  std::string s =
      "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "expect TFormDane.Druciany 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.Trojkatny\n";
  for (const ui::TPoint& p : piksele)
    s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  s += Ustaw(d + "EditB", "2") + Ustaw(d + "EditT", "2") + "click " + d +
       "ButtonOK\nexpect TFormDane.Druciany 0\nexpect TFormDane.TylkoBelki 0\nclick TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_EQ(w_.size(), 9u + 3u);
  ASSERT_EQ(el_.size(), 3u + 3u);
  EXPECT_NEAR(PoleSiatki(), 3 * 0.5 + 8, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 3 * (2 + std::sqrt(2.0)) + 8 + 4 * std::sqrt(2.0), 1e-12);
}

// "Dodaj linię.." in the real Tobrin6: the full option range "M", the
// dialog with the side removal unchecked, the diagonal of the first of two
// unit squares clicked node to node, "Zakończ". The square becomes two
// triangles of 0,5 m² on the same six nodes; the outline stays 6 m.
TEST_F(ObszarKsztaltu, DivisionLineClickedInTheWindow) {
  std::vector<TElementPlaski> kwadraty(2);
  for (int i = 0; i < 2; ++i) {
    const std::int32_t w[4] = {1 + i, 2 + i, 5 + i, 4 + i};
    std::copy(w, w + 4, kwadraty[i].Wezly);
    kwadraty[i].Material = kwadraty[i].Grubosc = kwadraty[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, kwadraty));
  std::vector<ui::TPoint> piksele;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    piksele = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(piksele.size(), 6u);
  const std::string d = "TFormNowaLinia.";
  std::string s =
      "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajLinie\n"
      "click " + d + "CheckBoxUsun\nclick " + d + "ButtonOK\n";
  for (int n : {1, 5})
    s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(piksele[n - 1].X) + " " +
         std::to_string(piksele[n - 1].Y) + "\n";
  s += "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  ASSERT_NO_FATAL_FAILURE(Czytaj());
  EXPECT_EQ(w_.size(), 6u);
  std::erase_if(el_, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
  ASSERT_EQ(el_.size(), 3u);
  std::vector<double> pola;
  for (const TElementPlaski& e : el_) pola.push_back(std::fabs(PoleElementu(w_, e)));
  std::sort(pola.begin(), pola.end());
  EXPECT_NEAR(pola[0], 0.5, 1e-12);
  EXPECT_NEAR(pola[1], 0.5, 1e-12);
  EXPECT_NEAR(pola[2], 1, 1e-12);
  EXPECT_NEAR(Krawedzie(w_, el_).dlugoscBrzegu, 6, 1e-12);
  EXPECT_EQ(Krawedzie(w_, el_).ponadDwie, 0);
}


// "Łukowy" in the real Tobrin6 ("M" down): after three corners the command
// waits for a fourth. The corners are clicked on the sketch, the dialog
// filled, OK, then "Zakończ" ends the command (which starts again after a
// mesh); `zakoncz` presses "Zakończ" after the three picks first.
class LukWOknie : public ObszarKsztaltu {
 protected:
  // `pomocnicze` are triangles on the nodes given (1-based) outside the
  // region, which make the picked corners nodes of the mesh the sketch
  // shows; they come first in the files and are taken out after reading.
  void Klikaj(const std::vector<TWezel>& wezly, const std::vector<std::array<std::int32_t, 3>>& pomocnicze,
              const std::vector<int>& klikniecia, bool zakoncz, const std::string& dialog) {
    std::vector<TElementPlaski> t(pomocnicze.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      for (int k = 0; k < 3; ++k) t[i].Wezly[k] = pomocnicze[i][k];
      t[i].Material = t[i].Grubosc = t[i].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(wezly, t));
    std::vector<ui::TPoint> piksele;
    {
      TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f.SetVisible(true);
      piksele = E().Widok.PunktyWezlow;
    }
    ASSERT_EQ(piksele.size(), wezly.size());
    std::string s =
        "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
        "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\nclick TFormDane.Lukowy\n";
    for (int n : klikniecia)
      s += "mouse TFormDane.PaintBoxSzkic click " + std::to_string(piksele[n - 1].X) + " " +
           std::to_string(piksele[n - 1].Y) + "\n";
    if (zakoncz) s += "click TFormDane.SpeedButtonZakoncz\n";
    s += dialog + "click TFormLukowy.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n";
    const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
    ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
    ASSERT_NO_FATAL_FAILURE(Czytaj());
    ASSERT_GE(el_.size(), t.size());
    el_.erase(el_.begin(), el_.begin() + static_cast<std::ptrdiff_t>(t.size()));
  }
};

// Four clicked corners A(2,0) B(3,0) C(0,3) D(0,2): the arch of fitted arcs,
// radii 2 and 3 m about the origin in 6 divisions, as in
// FourCornerArchOfConcentricArcs: 21 nodes, 12 elements, 15·sin(π/12) m².
TEST_F(LukWOknie, FourClickedCornersMakeTheFittedArch) {
  const std::string d = "TFormLukowy.";
  // Two triangles under the base and one left of the top side.
  ASSERT_NO_FATAL_FAILURE(Klikaj({W(2, 0), W(3, 0), W(0, 3), W(0, 2), W(2.5, 0), W(2.5, -0.5), W(-0.5, 2.5)},
                                 {{1, 5, 6}, {5, 2, 6}, {4, 7, 3}}, {1, 2, 3, 4}, false,
                                 Ustaw(d + "EditRw", "2") + Ustaw(d + "EditRz", "3") + Ustaw(d + "EditPodz", "6")));
  ASSERT_EQ(el_.size(), 12u);
  EXPECT_EQ(w_.size(), 21u + 2u);
  EXPECT_NEAR(PoleSiatki(), 15 * std::sin(piObszarKsztaltow / 12), 1e-9);
  for (const TElementPlaski& e : el_) EXPECT_GT(PoleElementu(w_, e), 0.01);  // counter-clockwise
  SprawdzElementy(0.01);
}

// Three clicked corners and "Zakończ": the concentric arch of the three, as
// in ArchOfConcentricArcs (the direction node C at (1,5), outside the
// arch, on the same side): 16 elements, 20·sin(π/16) m².
TEST_F(LukWOknie, ThreeCornersAndZakonczMakeTheConcentricArch) {
  const std::string d = "TFormLukowy.";
  ASSERT_NO_FATAL_FAILURE(Klikaj({W(0, 0), W(1, 0), W(1, 5), W(0.5, 0), W(0.5, -0.5), W(1.5, 5), W(1, 5.5)},
                                 {{1, 4, 5}, {4, 2, 5}, {3, 6, 7}}, {1, 2, 3}, true,
                                 Ustaw(d + "EditRw", "2") + Ustaw(d + "EditRz", "90") + Ustaw(d + "EditPodz", "8")));
  ASSERT_EQ(el_.size(), 16u);
  EXPECT_NEAR(PoleSiatki(), 20 * std::sin(piObszarKsztaltow / 16), 1e-9);
  for (const TElementPlaski& e : el_) EXPECT_GT(PoleElementu(w_, e), 0.01);
  SprawdzElementy(0.01);
}

// Every region dialog (quadrilateral, parallelogram, triangle, arch,
// sector) opens where the editor's last dialog was left (120, 80) and keeps
// the place it is left at (300, 200) for the next one; the quadrilateral or
// the triangle of a model holding only its corners opens in the middle of
// the screen instead.
TEST_F(ObszarKsztaltu, RegionDialogsOpenAtTheDialogsPlace) {
  struct Przypadek {
    const char* opis;
    std::vector<TWezel> wezly;
    std::vector<std::int32_t> rogi;
    KsztaltObszaru ksztalt;
    bool naSrodku;
  };
  const Przypadek przypadki[] = {
      {"quadrilateral of four nodes", {W(0, 0), W(2, 0), W(2, 2), W(0, 2)}, {1, 2, 3, 4}, KsztaltObszaru::Czworokat,
       true},
      {"quadrilateral of six nodes", {W(0, 0), W(2, 0), W(2, 2), W(0, 2), W(4, 0), W(4, 2)}, {1, 2, 3, 4},
       KsztaltObszaru::Czworokat, false},
      {"parallelogram of four nodes", {W(0, 0), W(2, 0), W(2, 2), W(0, 2)}, {1, 2, 3},
       KsztaltObszaru::Rownoleglobok, false},
      {"triangle of three nodes", {W(0, 0), W(2, 0), W(0, 2)}, {1, 2, 3}, KsztaltObszaru::Trojkat, true},
      {"triangle of four nodes", {W(0, 0), W(2, 0), W(0, 2), W(5, 5)}, {1, 2, 3}, KsztaltObszaru::Trojkat, false},
      {"arch", {W(0, 0), W(1, 0), W(0, 1)}, {1, 2, 3}, KsztaltObszaru::Lukowy, false},
      {"sector", {W(2, 0), W(0, 0), W(0, 3)}, {1, 2, 3}, KsztaltObszaru::Wycinek, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ASSERT_NO_FATAL_FAILURE(Zadanie(p.wezly));
    ui::TPoint miejsce{120, 80};
    E().MiejsceDialogow = &miejsce;
    E().Edycja.PunktyWyboru.clear();
    for (std::int32_t n : p.rogi) {
      const TWezel& w = E().WspolrzedneWezlow[n - 1];
      E().Edycja.PunktyWyboru.push_back({n, 0, 0, w.x, w.y, w.z});
    }
    E().Obszary.Ksztalt = p.ksztalt;
    bool naSrodku = false;
    ui::TPoint otwarty{};
    ui::App().ModalHandler = [&](ui::Form& f) {
      naSrodku = f.Position == ui::poScreenCenter;
      otwarty = {f.Left(), f.Top()};
      f.SetBounds(300, 200, f.Width(), f.Height());
      f.SetModalResult(ui::mrCancel);
    };
    EXPECT_FALSE(WykonajSiatkeObszaru(E()));
    ui::App().ModalHandler = nullptr;
    E().MiejsceDialogow = nullptr;
    EXPECT_EQ(naSrodku, p.naSrodku);
    if (!p.naSrodku) { EXPECT_EQ(otwarty, (ui::TPoint{120, 80})); }
    EXPECT_EQ(miejsce, (ui::TPoint{300, 200}));
  }
}

}  // namespace
}  // namespace qd6::edytor::test
