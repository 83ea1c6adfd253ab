// The cone over a circular contour of twelve nodes of radius 2 m in the XY
// plane, 3 m high: its rows lie on the faces of the regular twelve-sided
// pyramid (or frustum) over the contour, so the elements' area is that of
// the faces, ½ · perimeter · slant height (the frustum: the mean of the two
// perimeters), worked by hand; no edge is shared by more than two elements.
#include <cmath>

#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class Stozek : public TestSiatki {
 protected:
  static constexpr double R = 2, H = 3;
  ListaNumerow Kontur() {
    ListaNumerow k;
    for (int i = 0; i < 12; ++i) k.push_back(DodajWezel(E(), {R * std::cos(i * pi / 6), R * std::sin(i * pi / 6), 0}));
    return k;
  }
  // The area of an element in space (corners in one plane): the fan of
  // triangles from its first corner.
  double Pole3D(const TElementPlaski& el) {
    const auto w = Obwod(el);
    double s = 0;
    const TWezel a = Wezel(E(), w[0]);
    for (std::size_t i = 1; i + 1 < w.size(); ++i) {
      const TWezel b = Wezel(E(), w[i]), c = Wezel(E(), w[i + 1]);
      const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
      s += std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / 2;
    }
    return s;
  }
  double Suma() {
    double s = 0;
    for (const auto& el : E().ElementyPlaskie) s += Pole3D(el);
    return s;
  }
};

TEST_F(Stozek, FullConeEndsInAnApexFan) {
  TParametryStozka p;
  p.Wysokosc = H, p.Podzial = 3;
  ASSERT_TRUE(SiatkaStozkowa(E(), Kontur(), p));
  // Two rows of twelve quadrilaterals, twelve triangles at the apex.
  EXPECT_EQ(E().ElementyPlaskie.size(), 36u);
  EXPECT_EQ(E().LiczbaWezlow(), 12 + 24 + 1);
  const TWezel szczyt = E().WspolrzedneWezlow.back();
  EXPECT_NEAR(std::hypot(szczyt.x, szczyt.y), 0, 1e-12);
  EXPECT_NEAR(std::fabs(szczyt.z), H, 1e-12);
  const double obwod = 24 * R * std::sin(pi / 12), apotema = R * std::cos(pi / 12);
  EXPECT_NEAR(Suma(), obwod / 2 * std::hypot(H, apotema), 1e-9);
  EXPECT_EQ(PoliczKrawedzie(E()).ponadDwie, 0);
  // The contour is the only outline: twelve edges.
  EXPECT_EQ(PoliczKrawedzie(E()).brzegowe.size(), 12u);
}

TEST_F(Stozek, TruncatedConeEndsAtItsSecondRadius) {
  TParametryStozka p;
  p.Sciety = true, p.DrugiPromien = 1, p.Wysokosc = H, p.Podzial = 3;
  ASSERT_TRUE(SiatkaStozkowa(E(), Kontur(), p));
  EXPECT_EQ(E().ElementyPlaskie.size(), 36u);
  EXPECT_EQ(E().LiczbaWezlow(), 12 + 36);
  for (std::size_t i = 36; i < 48; ++i) {
    const TWezel& w = E().WspolrzedneWezlow[i];
    EXPECT_NEAR(std::hypot(w.x, w.y), 1, 1e-12);
    EXPECT_NEAR(std::fabs(w.z), H, 1e-12);
  }
  const double s = std::sin(pi / 12), c = std::cos(pi / 12);
  EXPECT_NEAR(Suma(), (24 * R * s + 24 * 1 * s) / 2 * std::hypot(H, (R - 1) * c), 1e-9);
  EXPECT_EQ(PoliczKrawedzie(E()).ponadDwie, 0);
  EXPECT_EQ(PoliczKrawedzie(E()).brzegowe.size(), 24u);
}

// One division of a full cone: the triangles go from the contour straight
// to the apex. Nodes on a line make no cone and nothing is added.
TEST_F(Stozek, OneDivisionAndNoCircle) {
  TParametryStozka p;
  p.Wysokosc = H, p.Podzial = 1;
  ASSERT_TRUE(SiatkaStozkowa(E(), Kontur(), p));
  EXPECT_EQ(E().ElementyPlaskie.size(), 12u);
  E().ElementyPlaskie.clear();
  const std::int32_t wezly = E().LiczbaWezlow();
  const ListaNumerow prosta = {DodajWezel(E(), {10, 0, 0}), DodajWezel(E(), {11, 0, 0}), DodajWezel(E(), {12, 0, 0})};
  EXPECT_FALSE(SiatkaStozkowa(E(), prosta, p));
  EXPECT_TRUE(BylKomunikat("Nie można wyznaczyć środka koła"));
  EXPECT_EQ(E().LiczbaWezlow(), wezly + 3);
  EXPECT_TRUE(E().ElementyPlaskie.empty());
}

}  // namespace
}  // namespace qd6::edytor::test
