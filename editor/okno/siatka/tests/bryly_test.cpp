// "Walec.." and "Dodaj słup.." in the real Tobrin6: the cylinder family made
// from its dialog, and columns of bars on a picked node, in a 3-D object
// that already holds one square element; the task files read back against
// hand-worked coordinates.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/okno/siatka/okno_rury.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class Bryly : public TestObszaru {
 protected:
  // A 3-D shell task of one unit square in the XZ plane at x = 2..3,
  // z = -1..0; thickness groups 0,2 and 0,3 m.
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(PowlokaZKwadratem());
  }
  // The editor run on the script after the element menu is opened.
  int MenuElementow(const std::string& skrypt) {
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n" + skrypt);
  }
  int Walec(const std::string& pola) {
    return MenuElementow("click TFormDane.DodajWalec\n" + pola + "click TFormDaneWalca.ButtonOK\n");
  }
  // The cylinder R = 2 m, H = 3 m in 3 rows of 4 round (nodes 4..19,
  // thickness 0,3 m, group "Walec") made through its dialog, and the sketch
  // pixels of its nodes.
  void WalecCzteryWokol(std::vector<ui::TPoint>& px) {
    ASSERT_EQ(Walec("set TFormDaneWalca.EditR 2 m\nset TFormDaneWalca.EditH 3 m\nset TFormDaneWalca.EditPh 3\n"
                    "set TFormDaneWalca.EditPk 4\nset TFormDaneWalca.ComboBoxGr 0,3 m\n"),
              0)
        << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
    px = PikseleWezlow();
    ASSERT_EQ(px.size(), 19u);
  }
  // A 3-D shell task of a disc of 8 triangles round node 9 at the origin,
  // its rim nodes 1..8 on the unit circle of the XY plane at 0°, 45° ..
  // 315°.
  void Tarcza(std::vector<TWezel>& w) {
    w.assign(9, TWezel{});
    for (int i = 0; i < 8; ++i)
      w[i].x = std::cos(i * std::numbers::pi / 4), w[i].y = std::sin(i * std::numbers::pi / 4);
    std::vector<TElementPlaski> el(8);
    for (int i = 0; i < 8; ++i) {
      el[i].Wezly[0] = 9, el[i].Wezly[1] = i + 1, el[i].Wezly[2] = (i + 1) % 8 + 1;
      el[i].Material = el[i].Grubosc = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.Odchylka = 0.01f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The thickness records of the task's file.
  std::vector<TGrubosc> Grubosci() {
    std::vector<TGrubosc> g;
    EXPECT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
    return g;
  }
  // The two rings of an elbow of 90° in 2 steps from the disc's rim about
  // E = (2,0,0): the rim node (cos φ, sin φ, 0), ρ = 2 − cos φ from the
  // turning axis, at (2 − ρ cos θ, sin φ, ρ sin θ), θ = 45° (nodes 10..17)
  // and 90° (18..25).
  static void OczekujKolana(const std::vector<TWezel>& wez) {
    ASSERT_GE(wez.size(), 25u);
    for (int k = 1; k <= 2; ++k)
      for (int i = 0; i < 8; ++i) {
        const double fi = i * std::numbers::pi / 4, t = k * std::numbers::pi / 4, rho = 2 - std::cos(fi);
        const int n = 10 + 8 * (k - 1) + i;
        OczekujWezla(wez[n - 1], 2 - rho * std::cos(t), std::sin(fi), rho * std::sin(t), n);
      }
  }
  static void OczekujWezla(const TWezel& w, double x, double y, double z, int numer) {
    EXPECT_NEAR(w.x, x, 1e-9) << "node " << numer;
    EXPECT_NEAR(w.y, y, 1e-9) << "node " << numer;
    EXPECT_NEAR(w.z, z, 1e-9) << "node " << numer;
  }
};

// R = 2 m, H = 3 m, 3 divisions up, 4 round a full turn, thickness 0,3 m.
// By hand: rows at z = 0, 1, 2, 3 of the four points (2,0), (0,2), (-2,0),
// (0,-2); the first row starts on the square's corner 4 (2,0,0), so the
// nodes are 4, 5, 6, 7 / 8..11 / 12..15 / 16..19, and the closing column is
// the first one again. 12 quadrilaterals, each 2√2 m wide (the chord of a
// quarter of R = 2) and 1 m high; the outline is the tube's two rims of 4
// chords (16√2 m) and the square's own 4 m: no seam is left open.
// Thickness 0,3 m is group 2; the model had no named groups, so "Walec" is
// its first.
TEST_F(Bryly, CylinderClosesRoundAndSharesTheModelsNodes) {
  ASSERT_EQ(Walec("set TFormDaneWalca.EditR 2 m\nset TFormDaneWalca.EditH 3 m\nset TFormDaneWalca.EditPh 3\n"
                  "set TFormDaneWalca.EditPk 4\nset TFormDaneWalca.ComboBoxGr 0,3 m\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 19u);
  const double kolo[4][2] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
  const int numery[4][4] = {{4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) OczekujWezla(w[numery[i][j] - 1], kolo[j][0], kolo[j][1], i, numery[i][j]);
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 13u);
  double pole = 0;
  for (std::size_t i = 1; i < el.size(); ++i) {
    // A plane quadrilateral: half the cross product of its diagonals.
    const TWezel &a = w[el[i].Wezly[0] - 1], &b = w[el[i].Wezly[1] - 1], &c = w[el[i].Wezly[2] - 1],
                 &d = w[el[i].Wezly[3] - 1];
    const double p[3] = {c.x - a.x, c.y - a.y, c.z - a.z}, q[3] = {d.x - b.x, d.y - b.y, d.z - b.z};
    pole += std::hypot(p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]) / 2;
    EXPECT_EQ(el[i].Grubosc, 2);
    EXPECT_EQ(el[i].Grupa, 1);
    EXPECT_EQ(el[i].Material, 1);
    EXPECT_EQ(el[i].Wezly[4], 0);
  }
  EXPECT_NEAR(pole, 12 * 2 * std::numbers::sqrt2, 1e-9);
  std::vector<TNazwaGrupy> grupy;
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grupy), StanPliku::Ok);
  ASSERT_EQ(grupy.size(), 1u);
  EXPECT_EQ(grupy[0].Nazwa.Tekst(), "Walec");
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 16 * std::numbers::sqrt2 + 4, 1e-9);
}

// A quarter barrel along X from (10, 0, 0): R = 3 m, 4 m at half height,
// H = 2 m, 2 divisions up and 4 round 90°. R2 - R = H/2, so the meridian is
// the half circle of radius 1 about (3, 1): radii 3, 4, 3 at a = 0, 1, 2.
// Axis "do osi X": a point is (10 + a, ρ cos θ, ρ sin θ), θ = 0, 22.5° .. 90°.
// The thickness varies from 0,2 m at the base to 0,4 m at H: the lower row
// at its mean level 0,5 m takes 0,25 m, the upper row at 1,5 m 0,35 m. OK
// first looks up the list's 0,25 m and appends it (group 3); the upper row's
// 0,35 m is appended by the mesh (group 4).
TEST_F(Bryly, QuarterBarrelAlongXWithThicknessGrowingUp) {
  ASSERT_EQ(Walec("click TFormDaneWalca.RadioButtonBecz\nset TFormDaneWalca.EditR 3 m\n"
                  "set TFormDaneWalca.EditH 2 m\nset TFormDaneWalca.EditRp 4 m\nset TFormDaneWalca.EditPh 2\n"
                  "set TFormDaneWalca.EditPk 4\nset TFormDaneWalca.EditK 90°\nset TFormDaneWalca.EditX0 10 m\n"
                  "click TFormDaneWalca.RadioButtonX\nset TFormDaneWalca.CheckBoxZm 1\n"
                  "set TFormDaneWalca.EditGrP 0,2 m\nset TFormDaneWalca.EditGrH 0,4 m\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 4u + 15u);
  const double r[3] = {3, 4, 3};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 5; ++j) {
      const double t = j * std::numbers::pi / 8;
      const int n = 5 + 5 * i + j;
      OczekujWezla(w[n - 1], 10 + i, r[i] * std::cos(t), r[i] * std::sin(t), n);
    }
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 9u);
  for (std::size_t i = 1; i < el.size(); ++i) EXPECT_EQ(el[i].Grubosc, i <= 4 ? 3 : 4) << "element " << i + 1;
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.25);
  EXPECT_NEAR(g[3].h, 0.35, 1e-12);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// The tolerance falls to a tenth of the smaller step and stays in the task:
// R = 3 m, H = 3 m, 10 divisions up; round a full turn in 64 the steps are
// 2π·3/64 = 0,2945 m and 0,3 m, so the task's 0,01 m stays; in 640 the
// tenth of 2π·3/640 is 0,002945 m. Then 11 rings of 640 distinct nodes.
TEST_F(Bryly, PickToleranceFallsToATenthOfTheSmallerStep) {
  ASSERT_EQ(Walec("set TFormDaneWalca.EditX0 10 m\nset TFormDaneWalca.EditPk 64\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_FLOAT_EQ(NaglowekZPliku().Odchylka, 0.01f);
  EXPECT_EQ(Wezly().size(), 4u + 11 * 64);
  ASSERT_EQ(Walec("set TFormDaneWalca.EditX0 -10 m\nset TFormDaneWalca.EditPk 640\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_NEAR(NaglowekZPliku().Odchylka, 2 * std::numbers::pi * 3 / 640 / 10, 1e-8);
  EXPECT_EQ(Wezly().size(), 4u + 11 * 64 + 11 * 640);
  EXPECT_EQ(Elementy().size(), 1u + 10 * 64 + 10 * 640);
}

// The nodes of the surface made after the fixture's four lie on the sphere
// of the centre and radius given.
void OczekujNaKuli(const std::vector<TWezel>& w, double x, double y, double z, double r) {
  for (std::size_t i = 4; i < w.size(); ++i)
    EXPECT_NEAR(std::hypot(w[i].x - x, w[i].y - y, w[i].z - z), r, 1e-9) << "node " << i + 1;
}

// "Kulę..", a full sphere of R = 2 m about (10, 0, 0), constant division,
// 8 divisions round 360°: a quarter has L = 8/4 = 2 intervals, so rings at
// 0° and 45° of 3 points and one fan element at the pole: 3 elements a
// quarter, 12 over the upper half and 24 with the lower. Joined at the
// seams and poles the surface keeps 8 + 8 + 8 nodes on the rings at 0°,
// ±45° and the two poles: 26, on V - E + F = 2 with no outline of its own
// (every edge shared by two elements, E = 4·24/2 = 48).
TEST_F(Bryly, SphereOfConstantDivisionClosesAtSeamsAndPoles) {
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKule\nset TFormDaneKuli.EditR 2 m\nset TFormDaneKuli.ComboBoxPodz 8\n"
                          "set TFormDaneKuli.EditX0 10 m\nclick TFormDaneKuli.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(w.size(), 4u + 26);
  ASSERT_EQ(el.size(), 1u + 24);
  OczekujNaKuli(w, 10, 0, 0, 2);
  const KrawedzieSiatki k = Krawedzie(w, el);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 4, 1e-9);  // the square's alone
  std::vector<TNazwaGrupy> grupy;
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grupy), StanPliku::Ok);
  ASSERT_FALSE(grupy.empty());
  EXPECT_EQ(grupy.back().Nazwa.Tekst(), "Kula");
}

// "Stożek.." of the plane-element menu: a full cone R = 3 m, H = 3 m about
// (10, 0, 0) on +Z, 3 divisions of the height and 3 round. Rings of radius
// 3, 2 and 1 m at z = 0, 1 and 2 and the apex (10, 0, 3): 10 new nodes,
// 6 trapezia and 3 triangles at the apex, the faces of a regular
// three-sided pyramid of lateral area 3 · ½ · 3√3 · √(1,5² + 3²); the group
// "Stożek". The square already there keeps its own 4 nodes.
TEST_F(Bryly, ConeOfTheElementMenuIsAddedToTheModel) {
  const std::string s = "TFormDaneStozka.";
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\nclick TFormDane.DodajStozek\n"
                          "set " + s + "EditR 3 m\nset " + s + "EditH 3 m\nset " + s + "EditX0 10 m\nset " + s +
                          "EditPh 3\nset " + s + "EditPo 3\nclick " + s + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(w.size(), 4u + 10);
  ASSERT_EQ(el.size(), 1u + 9);
  // The area of a flat polygon in space: half the length of the sum of the
  // cross products of its consecutive corners.
  double pole = 0;
  int trojkaty = 0;
  for (std::size_t i = 1; i < el.size(); ++i) {
    trojkaty += el[i].Wezly[3] == 0;
    std::vector<TWezel> r;
    for (std::int32_t k : el[i].Wezly)
      if (k > 0) r.push_back(w[k - 1]);
    double sx = 0, sy = 0, sz = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
      const TWezel &a = r[k], &b = r[(k + 1) % r.size()];
      sx += a.y * b.z - a.z * b.y, sy += a.z * b.x - a.x * b.z, sz += a.x * b.y - a.y * b.x;
    }
    pole += std::hypot(sx, sy, sz) / 2;
  }
  EXPECT_EQ(trojkaty, 3);
  EXPECT_NEAR(pole, 3 * 0.5 * 3 * std::sqrt(3.0) * std::sqrt(1.5 * 1.5 + 9), 1e-9);
  for (std::size_t i = 4; i < w.size(); ++i) EXPECT_NEAR(std::hypot(w[i].x - 10, w[i].y), 3 - w[i].z, 1e-9) << i;
  std::vector<TNazwaGrupy> grupy;
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grupy), StanPliku::Ok);
  ASSERT_FALSE(grupy.empty());
  EXPECT_EQ(grupy.back().Nazwa.Tekst(), "Stożek");
}

// A dome of base radius 3 m and height 1 m over 90°, variable division of
// 4 rings, 64 round: its sphere has ρ = (3² + 1²)/2 = 5 m, the centre 4 m
// below the base, half-angle arccos(4/5). From the pole (0, 0, 1) outwards
// the rings have 3 points (K = 1, one fan element), 5 (K doubled at ring 2,
// joined by 2 five-node elements), 5 and 5 (ring 4 is not below the ring
// count: 4 quadrilaterals each): 1 + 3 + 5 + 5 + 5 = 19 nodes and 11
// elements; the last ring is the base circle (radius 3 at z = 0).
TEST_F(Bryly, DomeOfVariableDivisionDoublesItsRingsAwayFromThePole) {
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKule\nclick TFormDaneKuli.RadioButtonOdc\n"
                          "set TFormDaneKuli.EditR 3 m\nset TFormDaneKuli.EditH 1 m\n"
                          "set TFormDaneKuli.CheckBoxStaly 0\nset TFormDaneKuli.EditPp 4\n"
                          "set TFormDaneKuli.ComboBoxKat 90°\nset TFormDaneKuli.EditX0 10 m\n"
                          "click TFormDaneKuli.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(w.size(), 4u + 19);
  ASSERT_EQ(el.size(), 1u + 11);
  OczekujNaKuli(w, 10, 0, -4, 5);
  int piecio = 0, podstawa = 0, biegun = 0;
  for (std::size_t i = 1; i < el.size(); ++i) piecio += el[i].Wezly[4] > 0;
  for (std::size_t i = 4; i < w.size(); ++i) {
    if (std::fabs(w[i].z) < 1e-9 && std::fabs(std::hypot(w[i].x - 10, w[i].y) - 3) < 1e-9) ++podstawa;
    if (std::fabs(w[i].z - 1) < 1e-9 && std::fabs(w[i].x - 10) < 1e-9 && std::fabs(w[i].y) < 1e-9) ++biegun;
  }
  EXPECT_EQ(piecio, 2);
  EXPECT_EQ(podstawa, 5);
  EXPECT_EQ(biegun, 1);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// "Łupina": B = 4 m, rise f = 1 m, 4 arcs across, L = 6 m in 2 rows along
// X about the base centre (-1, 2, 0). By hand: ρ = B²/8f + f/2 = 2,5 m,
// half angle δ = arccos(1 - f/ρ) = arccos 0,6; the section angles 36,87°,
// 63,43°, 90°, 116,57°, 143,13° give across u = 2, √5/2, 0, -√5/2, -2 and up
// v = ρ sin θ - 1,5 = 0, √5 - 1,5, 1, √5 - 1,5, 0. Rows at x = -4, -1, 2;
// the last row's point u = -2 is (2, 0, 0), the square's node 4, which the
// vault shares: nodes 5..9, 10..14, 15..18 and 4. 8 quadrilaterals of the
// thickness 0,3 m (group 2) in the new group "Łupina", each normal up +Z.
TEST_F(Bryly, VaultAlongXOnItsCircularSegmentSharesAModelNode) {
  ASSERT_EQ(Walec("click TFormDaneWalca.RadioButtonLup\nset TFormDaneWalca.EditR 4 m\n"
                  "set TFormDaneWalca.EditPk 1 m\nset TFormDaneWalca.EditRp 4\nset TFormDaneWalca.EditH 6 m\n"
                  "set TFormDaneWalca.EditPh 2\nset TFormDaneWalca.EditX0 -1 m\nset TFormDaneWalca.EditY0 2 m\n"
                  "set TFormDaneWalca.ComboBoxGr 0,3 m\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 18u);
  const double r5 = std::sqrt(5.0);
  const double u[5] = {2, r5 / 2, 0, -r5 / 2, -2}, v[5] = {0, r5 - 1.5, 1, r5 - 1.5, 0};
  const int numery[3][5] = {{5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 4}};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 5; ++i) OczekujWezla(w[numery[k][i] - 1], -4 + 3 * k, 2 + u[i], v[i], numery[k][i]);
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 9u);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) {
      const TElementPlaski& x = el[1 + 4 * k + i];
      const std::int32_t oczekiwane[5] = {numery[k][i], numery[k][i + 1], numery[k + 1][i + 1], numery[k + 1][i], 0};
      for (int c = 0; c < 5; ++c) EXPECT_EQ(x.Wezly[c], oczekiwane[c]) << "element " << 2 + 4 * k + i;
      EXPECT_EQ(x.Grubosc, 2);
      EXPECT_EQ(x.Grupa, 1);
      // (b - a) × (d - a): the first side runs across, the last along +X.
      const TWezel &a = w[x.Wezly[0] - 1], &b = w[x.Wezly[1] - 1], &d = w[x.Wezly[3] - 1];
      const double p[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, q[3] = {d.x - a.x, d.y - a.y, d.z - a.z};
      EXPECT_GT(p[0] * q[1] - p[1] * q[0], 0) << "element " << 2 + 4 * k + i;
    }
  std::vector<TNazwaGrupy> grupy;
  ASSERT_EQ(E().Pliki().GRP.CzytajWszystkie(grupy), StanPliku::Ok);
  ASSERT_EQ(grupy.size(), 1u);
  EXPECT_EQ(grupy[0].Nazwa.Tekst(), "Łupina");
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// "Konoida" along Y, hanging down (f = -1 m), B = 4 m, L = 6 m, 4 parts
// across and 3 along, centre at the origin. The arch at y = +3 (rows run
// down Y): (2, 3, 0), (√5/2, 3, 1,5 - √5), (0, 3, -1), ...; the far chord at
// y = -3 from (2, -3, 0) to (-2, -3, 0) in 4 equal parts; each generator
// line in thirds. Nodes: arch 5..9, far chord 10..14, then the two inner
// nodes of each line 15..24; the crown line's first inner node is
// (0, 1, -2/3). 12 quadrilaterals; the far row's far corners all at z = 0.
TEST_F(Bryly, ConoidJoinsTheArchToTheFarChordByStraightLines) {
  ASSERT_EQ(Walec("click TFormDaneWalca.RadioButtonLup\nset TFormDaneWalca.CheckBoxKono 1\n"
                  "set TFormDaneWalca.EditR 4 m\nset TFormDaneWalca.EditPk -1 m\nset TFormDaneWalca.EditRp 4\n"
                  "set TFormDaneWalca.EditH 6 m\nset TFormDaneWalca.EditPh 3\nclick TFormDaneWalca.RadioButtonY\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 24u);
  const double r5 = std::sqrt(5.0);
  const double u[5] = {2, r5 / 2, 0, -r5 / 2, -2}, v[5] = {0, 1.5 - r5, -1, 1.5 - r5, 0};
  for (int i = 0; i < 5; ++i) {
    OczekujWezla(w[4 + i], u[i], 3, v[i], 5 + i);
    OczekujWezla(w[9 + i], 2 - i, -3, 0, 10 + i);
    for (int j = 1; j <= 2; ++j) {
      const double t = j / 3.0;
      OczekujWezla(w[14 + 2 * i + j - 1], u[i] + t * (2 - i - u[i]), 3 - 6 * t, v[i] * (1 - t), 15 + 2 * i + j - 1);
    }
  }
  OczekujWezla(w[14 + 2 * 2], 0, 1, -2.0 / 3, 19);
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 13u);
  for (std::size_t n = 1; n < el.size(); ++n) {
    EXPECT_EQ(el[n].Wezly[4], 0);
    EXPECT_GT(el[n].Wezly[3], 0);
  }
  // The last element between each pair of lines reaches the far chord.
  for (int i = 0; i < 4; ++i) {
    const TElementPlaski& x = el[1 + 3 * i + 2];
    EXPECT_EQ(x.Wezly[2], 11 + i) << "far corners";
    EXPECT_EQ(x.Wezly[3], 10 + i) << "far corners";
  }
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// A rise of 0 is refused with the dialog's message, "0,5 m" back in its box,
// and nothing is meshed.
TEST_F(Bryly, VaultOfNoRiseIsRefused) {
  const std::vector<std::uint8_t> wez = Bajty("WEZ"), ply = Bajty("PLY");
  ASSERT_EQ(MenuElementow("click TFormDane.DodajWalec\nclick TFormDaneWalca.RadioButtonLup\n"
                          "set TFormDaneWalca.EditPk 0 m\nclick TFormDaneWalca.ButtonOK\n"
                          "answer \"Wysokość łupiny nie może być zerem\" OK\n"
                          "expect TFormDaneWalca.EditPk 0,5 m\nclick TFormDaneWalca.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("PLY"), ply);
}

// "Złe wymiary odcinka": a dome as high as its base radius is refused and
// the model is left as it was.
TEST_F(Bryly, DomeAsHighAsItsRadiusIsRefused) {
  const std::vector<std::uint8_t> wez = Bajty("WEZ"), ply = Bajty("PLY");
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKule\nclick TFormDaneKuli.RadioButtonOdc\n"
                          "set TFormDaneKuli.EditR 3 m\nset TFormDaneKuli.EditH 3 m\n"
                          "click TFormDaneKuli.ButtonOK\nanswer \"Złe wymiary odcinka\" OK\n"
                          "click TFormDaneKuli.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("PLY"), ply);
}

// "Rura..": a disc of 8 triangles (centre node 9) whose rim nodes 1..8 lie
// on the unit circle at 0°, 45° .. 315°, the arc picked through nodes 1,
// 4 and 8 (the rim from 0° round by 135° to 315°): a contour of 8 nodes
// whose ends 1 and 8 are corners of one triangle, so each ring closes.
// The axis is the circle's normal turned from node 1 to node 2: +Z. 2 m in
// 2 steps: rings of 8 new nodes at z = 1 and z = 2, 16 quadrilaterals of
// 2 sin(π/8) × 1 m; the outline is the top ring's 8 chords alone.
TEST_F(Bryly, PipeContinuesAClosedContourAlongItsNormal) {
  std::vector<TWezel> w;
  ASSERT_NO_FATAL_FAILURE(Tarcza(w));
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  // With no decimals in the task's number format the box still shows the
  // first record as 0,2 m, and left untouched it gives that record.
  ASSERT_EQ(MenuElementow("click TFormDane.DodajRure\nset TFormRura.EditL 2 m\nset TFormRura.EditP 2\n"
                          "expect TFormRura.ComboBoxGr 0,2 m\nclick TFormRura.ButtonOK\n" +
                          KlikSzkicu(px[0]) + KlikSzkicu(px[3]) + KlikSzkicu(px[7])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> wez = Wezly();
  const std::vector<TElementPlaski> ply = Elementy();
  ASSERT_EQ(wez.size(), 9u + 16) << wynikEdytora_.Bledy;
  ASSERT_EQ(ply.size(), 8u + 16);
  for (int k = 1; k <= 2; ++k)
    for (int i = 0; i < 8; ++i) {
      const int n = 10 + 8 * (k - 1) + i;
      OczekujWezla(wez[n - 1], w[i].x, w[i].y, k, n);
    }
  const KrawedzieSiatki kr = Krawedzie(wez, ply);
  EXPECT_EQ(kr.ponadDwie, 0);
  EXPECT_NEAR(kr.dlugoscBrzegu, 16 * std::sin(std::numbers::pi / 8), 1e-9);
  for (std::size_t i = 8; i < ply.size(); ++i) EXPECT_EQ(ply[i].Grubosc, 1) << "element " << i + 1;
  EXPECT_EQ(Grubosci().size(), 2u);
}

// A thickness that is no positive number ("0 m", a word, a negative value,
// nothing) is refused in every generator dialog that takes one: "UWAGA" /
// "Grubość musi być dodatnia", the dialog stays open ("Anuluj" is pressed
// on it after the answer) and nothing is written: the thickness file keeps
// its two records, the model its nodes and elements.
TEST_F(Bryly, ThicknessThatIsNoPositiveNumberIsRefusedAndTheDialogStaysOpen) {
  std::vector<TWezel> w;
  ASSERT_NO_FATAL_FAILURE(Tarcza(w));
  const std::vector<std::uint8_t> gru = Bajty("GRU"), ply = Bajty("PLY"), wez = Bajty("WEZ");
  struct Okno {
    const char* polecenie;
    const char* formularz;
    const char* pole;
  };
  const Okno okna[] = {{"DodajRure", "TFormRura", "ComboBoxGr"},
                       {"DodajKolano", "TFormKolano", "ComboBoxGr"},
                       {"DodajKrociec", "TFormKrociec", "ComboBoxGrB"},
                       {"DodajPierscien", "TFormPierscien", "ComboBoxGr"},
                       {"DodajWalec", "TFormDaneWalca", "ComboBoxGr"},
                       {"DodajKule", "TFormDaneKuli", "ComboBoxGr"}};
  for (const Okno& o : okna)
    for (const char* tekst : {"0 m", "gruba", "-0,1 m", ""}) {
      const std::string f = o.formularz;
      EXPECT_EQ(MenuElementow("click TFormDane." + std::string(o.polecenie) + "\nset " + f + "." + o.pole + " " + tekst +
                              "\nclick " + f + ".ButtonOK\nanswer \"Grubość musi być dodatnia\" OK\nclick " + f +
                              ".SpeedButtonAnuluj\n"),
                0)
          << f << " \"" << tekst << "\": " << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
      EXPECT_EQ(Bajty("GRU"), gru) << f << " \"" << tekst << "\"";
      EXPECT_EQ(Bajty("PLY"), ply) << f << " \"" << tekst << "\"";
      EXPECT_EQ(Bajty("WEZ"), wez) << f << " \"" << tekst << "\"";
    }
}

// The four fitting dialogs, opened on the disc's task, under real keys: a
// digit typed in the first field shows "Zakończ klawiszem Enter", Enter
// hides it and gives the focus to OK; so does the thickness box. The box
// takes number keys only (the letter x is refused), so the 0,2 m entry
// rubbed out and 0 typed is a thickness of 0: OK refuses it with
// "Grubość musi być dodatnia" and the dialog stays open.
TEST_F(Bryly, FittingDialogsShowTheEnterLabelWhileTypingAndRefuseATypedZero) {
  std::vector<TWezel> w;
  ASSERT_NO_FATAL_FAILURE(Tarcza(w));
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  // The task's number format of no decimals, given back to the shared
  // editor state at the end.
  struct Format {
    UstawieniaLiczb& u;
    UstawieniaLiczb dawne;
    ~Format() { u = dawne; }
  } format{E().Liczby, E().Liczby};
  E().Liczby.MiejscaSzkicu = 0;
  TParametryRury rura{};
  TParametryKolana kolano{};
  TParametryPierscienia pierscien{};
  TParametryKrocca krociec{};
  std::string opis;
  TFormRura dr(E(), rura);
  TFormKolano dk(E(), kolano);
  TFormPierscien dp(E(), pierscien, opis);
  TFormKrociec dc(E(), krociec, opis);
  struct Okno {
    ui::Form& f;
    ui::WinControl& pole;
    ui::ComboBox& gr;
    ui::Label& enter;
    ui::Button& ok;
  };
  const Okno okna[] = {{dr, dr.EditL, dr.ComboBoxGr, dr.LabelEnter, dr.ButtonOK},
                       {dk, dk.EditR, dk.ComboBoxGr, dk.LabelEnter, dk.ButtonOK},
                       {dp, dp.EditBp, dp.ComboBoxGr, dp.LabelEnter, dp.ButtonOK},
                       {dc, dc.EditD, dc.ComboBoxGrK, dc.LabelEnter, dc.ButtonOK}};
  for (const Okno& o : okna) {
    SCOPED_TRACE(o.f.Caption());
    o.f.SetVisible(true);
    auto klawisz = [&o](ui::WinControl& c, ui::Word k, ui::KeyChar z) {
      o.f.SetActiveControl(&c);
      o.f.PressKey(&c, k, 0, z);
    };
    EXPECT_FALSE(o.enter.Visible());
    klawisz(o.pole, '1', U'1');
    EXPECT_TRUE(o.enter.Visible());
    klawisz(o.pole, 13, U'\r');
    EXPECT_FALSE(o.enter.Visible());
    EXPECT_EQ(o.f.ActiveControl(), &o.ok);
    EXPECT_EQ(o.gr.Text(), "0,2 m");
    for (int i = 0; i < 5; ++i) klawisz(o.gr, 8, 8);
    klawisz(o.gr, 'X', U'x');
    klawisz(o.gr, '0', U'0');
    EXPECT_EQ(o.gr.Text(), "0");
    EXPECT_TRUE(o.enter.Visible());
    klawisz(o.gr, 13, U'\r');
    EXPECT_FALSE(o.enter.Visible());
    komunikaty_.clear();
    o.ok.Click();
    EXPECT_TRUE(BylKomunikat("Grubość musi być dodatnia"));
    EXPECT_EQ(o.f.GetModalResult(), ui::mrNone);
    o.f.SetVisible(false);
  }
  EXPECT_EQ(Grubosci().size(), 2u);
}

// "Kolano..": the disc's rim picked on the arc through nodes 1, 4 and 8 (a
// closed contour of 8), the bend towards the first node: pipe centre
// (0,0,0), bend centre E = (2,0,0) for a radius of 2 m; x = +X, the pipe
// axis z = +Z (from node 1 towards node 2), the turning axis y = +Y. A rim
// node (cos φ, sin φ, 0) lies ρ = 2 − cos φ from the axis, so after θ it is
// (2 − ρ cos θ, sin φ, ρ sin θ): 90° in 2 steps gives θ = 45° and 90°, the
// last ring in the plane x = 2 through E. An angle of 0 is refused first;
// the typed thickness 0,15 m is new: record 3 of the thickness file.
TEST_F(Bryly, ElbowTurnsAClosedContourAboutItsBendCentre) {
  std::vector<TWezel> w;
  ASSERT_NO_FATAL_FAILURE(Tarcza(w));
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKolano\nset TFormKolano.EditR 2 m\nset TFormKolano.EditK 0°\n"
                          "set TFormKolano.EditP 2\nset TFormKolano.ComboBoxGr 0,15 m\n"
                          "click TFormKolano.ButtonOK\nanswer \"Kąt nie może być zerem\" OK\n"
                          "set TFormKolano.EditK 90°\nclick TFormKolano.ButtonOK\n" +
                          KlikSzkicu(px[0]) + KlikSzkicu(px[3]) + KlikSzkicu(px[7])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> wez = Wezly();
  const std::vector<TElementPlaski> ply = Elementy();
  ASSERT_EQ(wez.size(), 9u + 16) << wynikEdytora_.Bledy;
  ASSERT_EQ(ply.size(), 8u + 16);
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_NEAR(g[2].h, 0.15, 1e-12);
  OczekujKolana(wez);
  for (std::size_t i = 8; i < ply.size(); ++i) {
    EXPECT_EQ(ply[i].Grubosc, 3) << "element " << i + 1;
    EXPECT_EQ(ply[i].Material, 1) << "element " << i + 1;
    EXPECT_EQ(ply[i].Grupa, 0) << "element " << i + 1;
  }
  // The first ring's closing quadrilateral joins the rim's node 8 to node 1.
  const std::int32_t zamykajacy[4] = {8, 1, 10, 17};
  EXPECT_TRUE(std::equal(zamykajacy, zamykajacy + 4, ply[15].Wezly));
  // Closed round and onto the disc: the only free edges are the far ring's
  // 8 chords of the unit circle, every other edge has two elements.
  const KrawedzieSiatki k = Krawedzie(wez, ply);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 16 * std::sin(std::numbers::pi / 8), 1e-9);
  for (const auto& [a, b] : k.brzeg) {
    EXPECT_GE(a, 18) << a << "-" << b;
    EXPECT_GE(b, 18) << a << "-" << b;
  }
}

// "Kolano.." with "Rura" unticked: the pipe centre typed (the origin, the
// fields' own 0 m) and the contour picked along a polyline, the rim's nodes
// 1, 2 .. 8 clicked in turn and node 1 again to close it. The bend is as
// on the arc above: E = (2,0,0), the rim node (cos φ, sin φ, 0) turned to
// (2 − ρ cos θ, sin φ, ρ sin θ) with ρ = 2 − cos φ. The thickness entry
// chosen is a third record of 0,123456 m, listed to four digits as
// "0,1235 m": the elements get that record, and nothing is added to the
// thickness file (the listed text is not the record's value).
TEST_F(Bryly, ElbowAlongAPolylineAboutATypedPipeCentreTakesTheChosenRecord) {
  std::vector<TWezel> w;
  ASSERT_NO_FATAL_FAILURE(Tarcza(w));
  std::vector<TGrubosc> g(3);
  g[0].h = 0.2, g[1].h = 0.3, g[2].h = 0.123456;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 9u);
  std::string kontur;
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 0}) kontur += KlikSzkicu(px[i]);
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKolano\nset TFormKolano.EditR 2 m\nset TFormKolano.EditP 2\n"
                          "set TFormKolano.CheckBoxRura 0\nchoose TFormKolano.ComboBoxGr 0,1235 m\n"
                          "click TFormKolano.ButtonOK\n" +
                          kontur),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> wez = Wezly();
  const std::vector<TElementPlaski> ply = Elementy();
  ASSERT_EQ(wez.size(), 9u + 16) << wynikEdytora_.Bledy;
  ASSERT_EQ(ply.size(), 8u + 16);
  OczekujKolana(wez);
  for (std::size_t i = 8; i < ply.size(); ++i) EXPECT_EQ(ply[i].Grubosc, 3) << "element " << i + 1;
  EXPECT_EQ(Grubosci().size(), 3u);
  EXPECT_EQ(Krawedzie(wez, ply).ponadDwie, 0);
}

// "Pierścieniowy.." on the top rim of the 4-round cylinder (R = 2 m at
// z = 3: nodes 16..19 at 0°, 90°, 180°, 270°), picked on the arc through
// 16, 17 and 19: the edge 16..19, whose ends share the closing column's
// element, so each row closes round. Inner, 0,5 m in 2 strips: rows at the
// radii 1,75 m (nodes 20..23) and 1,5 m (24..27), 8 quadrilaterals. The
// thickness falls from 0,20 m at the cylinder to 0,10 m: the strip
// middles 0,125 m and 0,375 m in give 0,175 m and 0,125 m, both new (the
// task holds 0,2 and 0,3 m): records 3 and 4. The elements join the new
// group "Pierścień", the second after "Walec".
TEST_F(Bryly, InnerRingOnACylinderRimClosesRoundWithGradedThickness) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(WalecCzteryWokol(px));
  ASSERT_EQ(MenuElementow("click TFormDane.DodajPierscien\nclick TFormPierscien.RadioButtonWew\n"
                          "set TFormPierscien.EditBp 0,5 m\nset TFormPierscien.EditPodzBp 2\n"
                          "set TFormPierscien.ComboBoxGr 0,2 m\nset TFormPierscien.CheckBoxZmienna 1\n"
                          "set TFormPierscien.EditG2 0,1 m\nclick TFormPierscien.ButtonOK\n" +
                          KlikSzkicu(px[15]) + KlikSzkicu(px[16]) + KlikSzkicu(px[18])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 27u);
  const double kierunek[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) {
      const double r = 1.75 - 0.25 * i;
      const int n = 20 + 4 * i + j;
      OczekujWezla(w[n - 1], r * kierunek[j][0], r * kierunek[j][1], 3, n);
    }
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 21u);
  const std::int32_t rogi[8][4] = {{16, 17, 21, 20}, {17, 18, 22, 21}, {18, 19, 23, 22}, {19, 16, 20, 23},
                                   {20, 21, 25, 24}, {21, 22, 26, 25}, {22, 23, 27, 26}, {23, 20, 24, 27}};
  for (int k = 0; k < 8; ++k) {
    const TElementPlaski& e = el[13 + k];
    EXPECT_TRUE(std::equal(rogi[k], rogi[k] + 4, e.Wezly)) << "element " << 14 + k;
    EXPECT_EQ(e.Grubosc, k < 4 ? 3 : 4) << "element " << 14 + k;
    EXPECT_EQ(e.Grupa, 2) << "element " << 14 + k;
    EXPECT_EQ(e.Material, 1) << "element " << 14 + k;
  }
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_NEAR(g[2].h, 0.175, 1e-12);
  EXPECT_NEAR(g[3].h, 0.125, 1e-12);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// The same rim picked on the open arc 16, 17, 18 (16 and 18 share no
// element): an outer ring 0,5 m in one strip of the single thickness
// 0,3 m, record 2 of the task (nothing added): nodes 20..22 at the radius
// 2,5 m and 2 quadrilaterals, no closing one.
TEST_F(Bryly, OuterRingOnAnOpenArcHasNoClosingElement) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(WalecCzteryWokol(px));
  ASSERT_EQ(MenuElementow("click TFormDane.DodajPierscien\nset TFormPierscien.EditBp 0,5 m\n"
                          "set TFormPierscien.EditPodzBp 1\nset TFormPierscien.ComboBoxGr 0,3 m\n"
                          "click TFormPierscien.ButtonOK\n" +
                          KlikSzkicu(px[15]) + KlikSzkicu(px[16]) + KlikSzkicu(px[17])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 22u);
  OczekujWezla(w[19], 2.5, 0, 3, 20);
  OczekujWezla(w[20], 0, 2.5, 3, 21);
  OczekujWezla(w[21], -2.5, 0, 3, 22);
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 15u);
  const std::int32_t rogi[2][4] = {{16, 17, 21, 20}, {17, 18, 22, 21}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(std::equal(rogi[k], rogi[k] + 4, el[13 + k].Wezly)) << "element " << 14 + k;
    EXPECT_EQ(el[13 + k].Grubosc, 2) << "element " << 14 + k;
  }
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  EXPECT_EQ(g.size(), 2u);
}

// "Króciec.." on the 4-round cylinder (R = 2 m about Z), the section at
// z = 1 picked through nodes 8 (2,0,1), 9 and 10: the nozzle on node 8,
// its axis +X, the cylinder's axis +Z. Half model, D = 0,5 m, H = 0,5 m,
// G = 0; the band typed 0 becomes D and the division 5 becomes 8 (both
// told). Points at φ = jπ/8, j = 0..8, lateral (y, z) = ρ(sin φ, cos φ):
// the intersection curve ρ = 0,25 m at x = √(4 − y²), the band row on the
// cylinder at the ρ whose chord to the curve point is 0,5 m (found here by
// bisection; the program steps by 1e-5 m), the tube's end at x = 2,5 m.
// 27 nodes, 8 band elements in the cylinder's group 1 with the typed
// 0,3 m (record 2), 8 tube elements of group 0 with the typed 0,2 m
// (record 1), no "Kruciec" group. The only former node within 0,75 m of the axis is 8:
// its 4 elements are removed.
TEST_F(Bryly, HalfNozzleOnACylinderNodeWithItsBand) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(WalecCzteryWokol(px));
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKrociec\nset TFormKrociec.EditB 0 m\n"
                          "set TFormKrociec.EditPodz 5\nset TFormKrociec.EditPodzB 1\n"
                          "set TFormKrociec.ComboBoxGrK 0,2 m\nset TFormKrociec.ComboBoxGrB 0,3 m\n"
                          "click TFormKrociec.ButtonOK\n"
                          "answer \"Przyjęto szerokość pierścienia\" OK\n"
                          "answer \"Przyjęto podział obwodu króćca: 8\" OK\n" +
                          KlikSzkicu(px[7]) + KlikSzkicu(px[8]) + KlikSzkicu(px[9]) +
                          // Opened again under the task's no decimals, the
                          // dialog shows the stored 0,5 m, not 0 m.
                          "click TFormDane.SpeedButtonElem\nclick TFormDane.DodajKrociec\n"
                          "expect TFormKrociec.EditD 0,5 m\nexpect TFormKrociec.EditB 0,5 m\n"
                          "expect TFormKrociec.EditPodz 8\nclick TFormKrociec.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 19u + 27);
  for (int j = 0; j <= 8; ++j) {
    const double s = std::sin(j * std::numbers::pi / 8), c = std::cos(j * std::numbers::pi / 8);
    const double y0 = 0.25 * s, x0 = std::sqrt(4 - y0 * y0);
    OczekujWezla(w[19 + j], x0, y0, 1 + 0.25 * c, 20 + j);
    // The band's radius: the chord to the curve point grows with ρ.
    double lo = 0.25, hi = 0.75;
    for (int k = 0; k < 60; ++k) {
      const double r = (lo + hi) / 2, y = r * s;
      (std::hypot(std::sqrt(4 - y * y) - x0, y - y0, (r - 0.25) * c) > 0.5 ? hi : lo) = r;
    }
    const TWezel& b = w[28 + j];
    EXPECT_NEAR(b.y, lo * s, 2e-5) << "node " << 29 + j;
    EXPECT_NEAR(b.z, 1 + lo * c, 2e-5) << "node " << 29 + j;
    EXPECT_NEAR(b.x * b.x + b.y * b.y, 4, 1e-9) << "node " << 29 + j;
    OczekujWezla(w[37 + j], 2.5, y0, 1 + 0.25 * c, 38 + j);
  }
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 13u + 16);
  for (std::size_t i = 0; i < 13; ++i) {
    const bool przy8 = std::find(el[i].Wezly, el[i].Wezly + 4, 8) != el[i].Wezly + 4 ||
                       std::find(el[i].Wezly, el[i].Wezly + 4, -8) != el[i].Wezly + 4;
    EXPECT_EQ(el[i].Wezly[0] < 0, przy8) << "element " << i + 1;
  }
  EXPECT_EQ(std::count_if(el.begin(), el.end(), [](const TElementPlaski& e) { return e.Wezly[0] < 0; }), 4);
  for (int k = 0; k < 16; ++k) {
    const TElementPlaski& e = el[13 + k];
    EXPECT_EQ(e.Grubosc, k < 8 ? 2 : 1) << "element " << 14 + k;
    EXPECT_EQ(e.Grupa, k < 8 ? 1 : 0) << "element " << 14 + k;
    EXPECT_EQ(e.Material, 1) << "element " << 14 + k;
  }
  // The band joins the curve to its row, the tube the curve to its end.
  const std::int32_t pierwszyPasa[4] = {20, 21, 30, 29}, pierwszyRury[4] = {20, 21, 39, 38};
  EXPECT_TRUE(std::equal(pierwszyPasa, pierwszyPasa + 4, el[13].Wezly));
  EXPECT_TRUE(std::equal(pierwszyRury, pierwszyRury + 4, el[21].Wezly));
}

// The whole nozzle on the same node with G = 0,2 m and a pad 0,25 m wide
// in one row, the band 0,5 m in 2 rows: 17 points round (the last the
// first again), so each ring has 16 nodes and each strip 16 elements.
// Rings: curve, inner end (x = 1,8 m), 2 band rows, pad collar, pad row,
// tube end: 7 × 16 nodes. Strips: inner tube, 2 band rows, collar, pad
// row, pad to the first band row (0,25 m ≥ 0,25 − 0,01), tube: 7 × 16
// elements. The pad lies (0,3 + 0,2)/2 = 0,25 m off the shell: its collar
// and row on the radius 2,25 m. Tube, inner end and collar in the new
// group "Kruciec" (2), the pad in group 0, the band in the cylinder's 1.
TEST_F(Bryly, FullNozzleWithDepthAndPad) {
  std::vector<ui::TPoint> px;
  ASSERT_NO_FATAL_FAILURE(WalecCzteryWokol(px));
  ASSERT_EQ(MenuElementow("click TFormDane.DodajKrociec\nclick TFormKrociec.RadioButtonPelny\n"
                          "set TFormKrociec.EditG 0,2 m\nset TFormKrociec.EditPodz 8\n"
                          "set TFormKrociec.ComboBoxGrK 0,2 m\nset TFormKrociec.ComboBoxGrB 0,3 m\n"
                          "set TFormKrociec.CheckBoxNakladka 1\nset TFormKrociec.EditP 0,25 m\n"
                          "set TFormKrociec.EditPodzP 1\nset TFormKrociec.ComboBoxGrP 0,2 m\n"
                          "click TFormKrociec.ButtonOK\n" +
                          KlikSzkicu(px[7]) + KlikSzkicu(px[8]) + KlikSzkicu(px[9])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 19u + 7 * 16);
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 13u + 7 * 16);
  EXPECT_EQ(std::count_if(el.begin(), el.end(), [](const TElementPlaski& e) { return e.Wezly[0] < 0; }), 4);
  // Nodes 20..35 the curve, 36..51 the inner end, 52..83 the band, 84..99
  // the collar, 100..115 the pad row, 116..131 the tube end.
  for (int k = 0; k < 16; ++k) {
    EXPECT_NEAR(w[35 + k].x, 1.8, 1e-9) << "node " << 36 + k;
    for (int rzad : {83, 99}) EXPECT_NEAR(std::hypot(w[rzad + k].x, w[rzad + k].y), 2.25, 1e-9) << "node " << rzad + k + 1;
    EXPECT_NEAR(w[115 + k].x, 2.5, 1e-9) << "node " << 116 + k;
  }
  // Strips in order: inner tube, band 1, band 2, collar, pad row, pad foot,
  // tube; their groups and thickness numbers.
  const int grupa[7] = {2, 1, 1, 2, 0, 0, 2}, grubosc[7] = {1, 2, 2, 1, 1, 1, 1};
  for (int s = 0; s < 7; ++s)
    for (int k = 0; k < 16; ++k) {
      const TElementPlaski& e = el[13 + 16 * s + k];
      EXPECT_EQ(e.Grupa, grupa[s]) << "element " << 14 + 16 * s + k;
      EXPECT_EQ(e.Grubosc, grubosc[s]) << "element " << 14 + 16 * s + k;
    }
  // The pad's outer row meets the first band row.
  const TElementPlaski& stopa = el[13 + 16 * 5];
  EXPECT_EQ(stopa.Wezly[0], 100);
  EXPECT_EQ(stopa.Wezly[3], 52);
}

// A column 3 m down from node 3 (3, 0, 0) in 3 bars, hinged at both ends,
// the section's axis along Y. By hand: its top (3, 0, -3) is new (told);
// the first inner point (3, 0, -1) is the square's node 2, the second
// (3, 0, -2) new: nodes 5 (top) and 6, bars 3-2, 2-6, 6-5, the first
// hinged at its start and the last at its end with the column hinge type 1
// (kind 8, released about y' and z'). The same node picked again makes no
// bar: each joins nodes a bar already joins.
TEST_F(Bryly, ColumnDownFromAPickedNodeInThreeHingedBars) {
  TPrzekroj prz{};
  prz.Nazwa.Ustaw("30x30");
  prz.A = 900;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{prz}), StanPliku::Ok);
  const std::string okno = OknoWokolWezla(3);
  ASSERT_EQ(MenuElementow("click TFormDane.DodajSlup\nset TFormSlupPow.EditH -3 m\nset TFormSlupPow.EditP 3\n"
                          "set TFormSlupPow.CheckBoxDol 1\nset TFormSlupPow.CheckBoxGora 1\n"
                          "click TFormSlupPow.RadioButtonY\nclick TFormSlupPow.ButtonOK\n" +
                          okno + "answer \"Przyjęto nowy węzeł\" OK\n" + okno +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 6u);
  OczekujWezla(w[4], 3, 0, -3, 5);
  OczekujWezla(w[5], 3, 0, -2, 6);
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 3u);
  const std::int32_t konce[3][2] = {{3, 2}, {2, 6}, {6, 5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(prety[i].Wezel1, konce[i][0]) << "bar " << i + 1;
    EXPECT_EQ(prety[i].Wezel2, konce[i][1]) << "bar " << i + 1;
    EXPECT_EQ(prety[i].Przekroj, 1);
    EXPECT_EQ(prety[i].Material, 1);
    EXPECT_EQ(prety[i].KodOsi, 2);
    EXPECT_EQ(prety[i].Koniec1, i == 0 ? 1 : 0) << "bar " << i + 1;
    EXPECT_EQ(prety[i].Koniec2, i == 2 ? 1 : 0) << "bar " << i + 1;
  }
  std::vector<TTypPrzegubu> typy;
  ASSERT_EQ(E().Pliki().TYG.CzytajWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPrzegubu::Obiektowy);
  EXPECT_NE(typy[0].Zwolnione[3], 0);
  EXPECT_NE(typy[0].Zwolnione[4], 0);
  EXPECT_EQ(NaglowekZPliku().PretyIPowloki, 1);
}

// "Dodaj słup.." of the bars menu: the 3-D object already has a bar (the
// rib 1-4), so the plane-element menu no longer offers the command and the
// bars menu does ("Pręty" of the element-kind menu). A column 2 m down from
// node 3 (3, 0, 0) in one bar: its top (3, 0, -2) is a new node 5 (told),
// the bar 3-5 the second of the file, the rib kept.
TEST_F(Bryly, ColumnFromTheBarsMenuOfAnObjectWithBars) {
  TPrzekroj prz{};
  prz.Nazwa.Ustaw("30x30");
  prz.A = 900;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{prz}), StanPliku::Ok);
  TPret zebro{};
  zebro.Wezel1 = 1, zebro.Wezel2 = 4, zebro.Material = 1, zebro.Przekroj = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(std::vector<TPret>{zebro}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaPretow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  const std::string okno = OknoWokolWezla(3);
  ASSERT_EQ(MenuElementow("click TFormDane.TylkoPretyElem\nclick TFormDane.DodajSlupPrety\n"
                          "set TFormSlupPow.EditH -2 m\nset TFormSlupPow.EditP 1\nclick TFormSlupPow.ButtonOK\n" +
                          okno + "answer \"Przyjęto nowy węzeł\" OK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  ASSERT_EQ(w.size(), 5u);
  OczekujWezla(w[4], 3, 0, -2, 5);
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 2u);
  EXPECT_EQ(prety[0].Wezel1, 1);
  EXPECT_EQ(prety[0].Wezel2, 4);
  EXPECT_EQ(prety[1].Wezel1, 3);
  EXPECT_EQ(prety[1].Wezel2, 5);
}

}  // namespace
}  // namespace qd6::edytor::test
