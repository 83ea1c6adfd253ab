// A mesh cut by a plane ("Płaszczyzna..") and a circle set into a mesh
// ("Dodaj łuk.."), clicked in the real Tobrin6 with everything kept: read
// back, no element has corners on both sides of the plane or the circle,
// and the elements still cover the mesh's area exactly; a plane that meets
// the mesh at one corner alone divides nothing, says so and leaves the
// files as they were.
#include <cmath>
#include <string>

#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

const std::string kMenuCiec = "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                              "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n";

class CieciaSiatki : public TestObszaru {
 protected:
  // A 3-D shell (not worked as a wall) of nx × nz unit squares in the XZ
  // plane; node (i, j) at (i, 0, j) is number j(nx + 1) + i + 1.
  void SiatkaXZ(int nx, int nz) {
    std::vector<TWezel> w;
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i <= nx; ++i) {
        TWezel q{};
        q.x = i, q.z = j;
        w.push_back(q);
      }
    std::vector<TElementPlaski> el;
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        TElementPlaski e{};
        const std::int32_t a = j * (nx + 1) + i + 1;
        e.Wezly[0] = a, e.Wezly[1] = a + 1, e.Wezly[2] = a + nx + 2, e.Wezly[3] = a + nx + 1;
        e.Material = e.Grubosc = e.Grupa = 1;
        el.push_back(e);
      }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The live elements of the files and their summed area.
  double PoleZywych(const std::vector<TWezel>& w, std::vector<TElementPlaski>& el) {
    std::erase_if(el, [](const TElementPlaski& e) { return e.Wezly[0] <= 0; });
    double a = 0;
    for (const TElementPlaski& e : el) a += Pole3D(w, e);
    return a;
  }
  // How many elements have corners on both sides of the level set of f
  // (more than tol off it either way).
  template <class F>
  static int Przeciete(const std::vector<TWezel>& w, const std::vector<TElementPlaski>& el, double tol, F f) {
    int n = 0;
    for (const TElementPlaski& e : el) {
      bool plus = false, minus = false;
      for (std::int32_t k : e.Wezly) {
        if (k <= 0) continue;
        const double d = f(w[k - 1]);
        plus |= d > tol, minus |= d < -tol;
      }
      n += plus && minus;
    }
    return n;
  }
};

// 4 × 3 unit squares cut by the plane square to XZ through (0, 0, 0) and
// (4, 0, 3), nodes 1 and 20, kept whole ("Zakończyć"). The line z = 3x/4
// meets no other node (the nearest are 0,2 m off it, beyond the 0,01 m of
// the dialog) and crosses six squares: the corner squares (0, 0) and
// (3, 2) from their corner to (1, 0,75) and (3, 2,25), the four between
// through two neighbouring edges at (1, 0,75), (4/3, 1), (2, 1,5), (8/3,
// 2), (3, 2,25). Each of the six becomes two pieces: 18 elements, 25 nodes,
// all 12 m² kept, no piece on both sides of the plane.
TEST_F(CieciaSiatki, PlaneCutLeavesNoElementAcrossItAndTheAreaWhole) {
  ASSERT_NO_FATAL_FAILURE(SiatkaXZ(4, 3));
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 20u);
  ASSERT_EQ(UruchomEdytor(kMenuCiec + "click TFormDane.Plaszczyzna\nclick TFormPlaszcz.RadioButtonZX\n"
                                      "set TFormPlaszcz.EditOdl 0,01 m\nclick TFormPlaszcz.ButtonOK\n" +
                          KlikSzkicu(px[0]) + KlikSzkicu(px[19]) + "click TFormUsuwanie.SpeedButton4\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  std::vector<TElementPlaski> el = Elementy();
  EXPECT_NEAR(PoleZywych(w, el), 12, 1e-12);
  EXPECT_EQ(el.size(), 18u);
  EXPECT_EQ(w.size(), 25u);
  EXPECT_EQ(Przeciete(w, el, 1e-9, [](const TWezel& q) { return (3 * q.x - 4 * q.z) / 5; }), 0);
  const double nowe[5][2] = {{1, 0.75}, {4.0 / 3, 1}, {2, 1.5}, {8.0 / 3, 2}, {3, 2.25}};
  for (const auto& p : nowe) {
    bool jest = false;
    for (const TWezel& q : w) jest |= std::hypot(q.x - p[0], q.y, q.z - p[1]) < 1e-9;
    EXPECT_TRUE(jest) << p[0] << ", " << p[1];
  }
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

// The plane square to XZ through nodes 1 and 5, along the mesh's lower
// edge z = 0, with no distance for bringing nodes onto it: every element
// lies on one side (its corners at z = 0 or above), none is crossed and no
// node is moved, so "Brak elementów do podziału", and the node and element
// files are as they were.
TEST_F(CieciaSiatki, PlaneMissingTheMeshDividesNothing) {
  ASSERT_NO_FATAL_FAILURE(SiatkaXZ(4, 3));
  const std::vector<std::uint8_t> wez = Bajty("WEZ"), ply = Bajty("PLY");
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 20u);
  ASSERT_EQ(UruchomEdytor(kMenuCiec + "click TFormDane.Plaszczyzna\nclick TFormPlaszcz.RadioButtonZX\n"
                                      "set TFormPlaszcz.EditOdl 0 m\nclick TFormPlaszcz.ButtonOK\n" +
                          KlikSzkicu(px[0]) + KlikSzkicu(px[4]) + "answer \"Brak elementów do podziału\" OK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(Bajty("WEZ"), wez);
  EXPECT_EQ(Bajty("PLY"), ply);
}

// The circle of radius 1,5 m about (2, 2) set into a plate of 8 × 8 squares
// of 0,5 m ("Środek, początek i koniec": the centre node, (3,5, 2) and
// (2, 3,5)), everything kept ("Ustawić"), nodes nearer than 0,2 m moved
// onto it. The moved nodes lie within 1,7 m of the centre, inside the
// plate, so its outline stays the 16 m square: the elements cover 16 m²,
// and none has corners both inside and outside the circle (the crossings
// of edges are found to within 1 mm of it, so a corner that near counts
// as on it).
TEST_F(CieciaSiatki, ArcSetIntoAPlateLeavesNoElementAcrossItAndTheAreaWhole) {
  std::vector<TWezel> w0;
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 8; ++i) w0.push_back(W(0.5 * i, 0.5 * j));
  std::vector<TElementPlaski> el0;
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      TElementPlaski e{};
      const std::int32_t a = j * 9 + i + 1;
      e.Wezly[0] = a, e.Wezly[1] = a + 1, e.Wezly[2] = a + 10, e.Wezly[3] = a + 9;
      e.Material = e.Grubosc = e.Grupa = 1;
      el0.push_back(e);
    }
  ASSERT_NO_FATAL_FAILURE(Zadanie(w0, el0));
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 81u);
  auto wezel = [](int i, int j) { return static_cast<std::size_t>(j * 9 + i); };
  const std::string d = "TFormUstNaLuku.";
  ASSERT_EQ(UruchomEdytor(kMenuCiec + "click TFormDane.DodajNaLuku\nclick " + d + "RadioButtonSPK\nclick " + d +
                          "RadioButtonUstaw\nset " + d + "EditOd 0,2\nclick " + d + "ButtonOK\n" +
                          KlikSzkicu(px[wezel(4, 4)]) + KlikSzkicu(px[wezel(7, 4)]) + KlikSzkicu(px[wezel(4, 7)])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  std::vector<TElementPlaski> el = Elementy();
  EXPECT_NEAR(PoleZywych(w, el), 16, 1e-9);
  EXPECT_GT(el.size(), 64u);
  EXPECT_EQ(Przeciete(w, el, 1e-3, [](const TWezel& q) { return std::hypot(q.x - 2, q.y - 2) - 1.5; }), 0);
  int naOkregu = 0;
  for (const TWezel& q : w) naOkregu += std::fabs(std::hypot(q.x - 2, q.y - 2) - 1.5) < 1e-3;
  EXPECT_GE(naOkregu, 12);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
