// The cut of a mesh by a plane on two squares of 1 m side by side,
// (0,0)-(1,1) and (1,0)-(2,1) in the XY plane, against hand-placed planes:
// the pieces' areas by the shoelace formula, the mesh's conformity and the
// side of each piece.
#include <algorithm>
#include <set>

#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class Plaszczyzna : public TestSiatki {
 protected:
  void SetUp() override {
    TestSiatki::SetUp();
    E().Naglowek().OczkoX = E().Naglowek().OczkoY = 1;
    ASSERT_TRUE(SiatkaProstokata(E(), 2, 1, 90));
    ASSERT_EQ(E().ElementyPlaskie.size(), 2u);
  }
  // A plane square to XY through two points, nodes within 1 cm moved.
  static TParametryPlaszczyzny PrzezDwa() {
    TParametryPlaszczyzny p;
    p.Rodzaj = TRodzajPlaszczyzny::ProstopadlaDoXY, p.DwaPunkty = 1, p.Odleglosc = 0.01;
    return p;
  }
  std::vector<double> Pola() {
    std::vector<double> v;
    for (const auto& el : E().ElementyPlaskie) v.push_back(std::fabs(PoleElementu(E(), el)));
    std::sort(v.begin(), v.end());
    return v;
  }
  void OczekujPol(const std::vector<double>& oczekiwane) {
    const std::vector<double> p = Pola();
    ASSERT_EQ(p.size(), oczekiwane.size());
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], oczekiwane[i], 1e-12) << i;
  }
  // The mean x of element i's corners.
  double SrodekX(std::size_t i) {
    double s = 0;
    const auto w = Obwod(E().ElementyPlaskie[i]);
    for (std::int32_t n : w) s += Wezel(E(), n).x;
    return s / w.size();
  }
  const std::function<bool(const TWezel&, const TWezel&)> obrys = Wielobok({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
};

// x = 0,5 crosses two opposite edges of the first square: two
// quadrilaterals of 0,5 m² sharing the two new nodes; the second square is
// not touched. The left piece is on one side, the others on the other.
TEST_F(Plaszczyzna, OppositeEdgesGiveTwoQuadrilaterals) {
  const CiecieSiatki c = PodzielPlaszczyzna(E(), PrzezDwa(), {{0.5, 0, 0}, {0.5, 1, 0}});
  ASSERT_EQ(c.Wynik, WynikCiecia::Podzielono);
  EXPECT_EQ(E().LiczbaWezlow(), 6 + 2);
  OczekujPol({0.5, 0.5, 1});
  Zgodna(obrys);
  ASSERT_EQ(c.NowePlaskie.size(), 1u);
  std::set<int> lewe, prawe;  // the marks of the pieces on each side
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.Dodatnie[i] + c.Ujemne[i], 1) << i;
    (SrodekX(i) < 0.5 ? lewe : prawe).insert(c.Dodatnie[i]);
  }
  ASSERT_EQ(lewe.size(), 1u);
  ASSERT_EQ(prawe.size(), 1u);
  EXPECT_NE(*lewe.begin(), *prawe.begin());
}

// The plane through (0,0) and (1,1) runs along the first square's diagonal:
// two triangles of 0,5 m²; the second square touches it at a corner only.
TEST_F(Plaszczyzna, DiagonalGivesTwoTriangles) {
  const CiecieSiatki c = PodzielPlaszczyzna(E(), PrzezDwa(), {{0, 0, 0}, {1, 1, 0}});
  ASSERT_EQ(c.Wynik, WynikCiecia::Podzielono);
  EXPECT_EQ(E().LiczbaWezlow(), 6);
  OczekujPol({0.5, 0.5, 1});
  Zgodna(obrys);
}

// x + y = 0,5 cuts the corner (0,0) off: a triangle of 0,125 m² and a
// five-node element of 0,875 m². A second cut through the five-node
// element divides nothing and names it.
TEST_F(Plaszczyzna, NeighbouringEdgesCutACornerOffAndFiveNodeElementsStop) {
  const CiecieSiatki c = PodzielPlaszczyzna(E(), PrzezDwa(), {{0.5, 0, 0}, {0, 0.5, 0}});
  ASSERT_EQ(c.Wynik, WynikCiecia::Podzielono);
  OczekujPol({0.125, 0.875, 1});
  Zgodna(obrys);
  const auto przed = E().ElementyPlaskie;
  const CiecieSiatki d = PodzielPlaszczyzna(E(), PrzezDwa(), {{0.25, 0, 0}, {0.25, 1, 0}});
  ASSERT_EQ(d.Wynik, WynikCiecia::Pieciowezlowe);
  ASSERT_EQ(d.Pieciowezlowe.size(), 1u);
  EXPECT_EQ(E().ElementyPlaskie[d.Pieciowezlowe[0] - 1].Wezly[4] > 0, true);
  EXPECT_EQ(E().ElementyPlaskie.size(), przed.size());
}

// Nodes nearer than the distance move onto the plane first: x = 0,995 with
// 1 cm brings the middle nodes there, and then no element is crossed.
TEST_F(Plaszczyzna, NearNodesMoveOntoThePlane) {
  const CiecieSiatki c = PodzielPlaszczyzna(E(), PrzezDwa(), {{0.995, 0, 0}, {0.995, 1, 0}});
  EXPECT_EQ(c.Wynik, WynikCiecia::BrakElementow);
  EXPECT_TRUE(c.Przesuniete);
  EXPECT_EQ(E().ElementyPlaskie.size(), 2u);
  int naPlaszczyznie = 0;
  for (const TWezel& w : E().WspolrzedneWezlow) naPlaszczyznie += std::fabs(w.x - 0.995) < 1e-12;
  EXPECT_EQ(naPlaszczyznie, 2);
}

// The refusals leave the mesh as it was.
TEST_F(Plaszczyzna, NoPlaneNoDivision) {
  const auto wezly = E().WspolrzedneWezlow;
  EXPECT_EQ(PodzielPlaszczyzna(E(), PrzezDwa(), {{0.5, 0.5, 0}, {0.5, 0.5, 3}}).Wynik, WynikCiecia::BrakPlaszczyzny);
  EXPECT_EQ(PodzielPlaszczyzna(E(), PrzezDwa(), {{0.5, 0.5, 0}}).Wynik, WynikCiecia::ZaMaloPunktow);
  TParametryPlaszczyzny trzy;
  trzy.Rodzaj = TRodzajPlaszczyzny::PrzezTrzyPunkty, trzy.Odleglosc = 0.01;
  EXPECT_EQ(PodzielPlaszczyzna(E(), trzy, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}).Wynik, WynikCiecia::NaProstej);
  // Far from every node: nothing crossed, nothing moved.
  const CiecieSiatki c = PodzielPlaszczyzna(E(), PrzezDwa(), {{5, 0, 0}, {5, 1, 0}});
  EXPECT_EQ(c.Wynik, WynikCiecia::BrakElementow);
  EXPECT_FALSE(c.Przesuniete);
  EXPECT_EQ(E().ElementyPlaskie.size(), 2u);
  for (std::size_t i = 0; i < wezly.size(); ++i) EXPECT_EQ(E().WspolrzedneWezlow[i].x, wezly[i].x);
}

// "Punkt i kąt": a plane square to XY through one point at 90° to X is
// x = 0,5 again.
TEST_F(Plaszczyzna, PointAndAngle) {
  TParametryPlaszczyzny p = PrzezDwa();
  p.DwaPunkty = 0, p.Kat = 90;
  ASSERT_EQ(PodzielPlaszczyzna(E(), p, {{0.5, 0.2, 0}}).Wynik, WynikCiecia::Podzielono);
  OczekujPol({0.5, 0.5, 1});
}

}  // namespace
}  // namespace qd6::edytor::test
