// Division of a 4 m x 4 m plate of 1 m squares along a line: counts by
// hand, the area kept and the mesh still conforming (kontrola_siatki.h).
#include "editor/siatka/tests/kontrola_siatki.h"

namespace qd6::edytor::test {
namespace {

class LiniaPodzialu : public TestSiatki {
 protected:
  void SetUp() override {
    TestSiatki::SetUp();
    E().Naglowek().OczkoX = E().Naglowek().OczkoY = 1.0f;
    ASSERT_TRUE(SiatkaProstokata(E(), 4, 4, 90));
    ASSERT_EQ(E().LiczbaPlaskich(), 16);
  }
  int Istniejace() {
    int n = 0;
    for (const auto& el : E().ElementyPlaskie) n += el.Wezly[0] > 0;
    return n;
  }
  double PoleIstniejacych() {
    double s = 0;
    for (const auto& el : E().ElementyPlaskie)
      if (el.Wezly[0] > 0) s += PoleElementu(E(), el);
    return s;
  }
  static std::function<bool(const TWezel&, const TWezel&)> Kwadrat() {
    return Wielobok({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  }
};

struct PrzypadekLinii {
  const char* nazwa;
  TPunkt3 I, J;
  int elementy;  // after the division, by hand
};
// A failing case prints as its name.
void PrintTo(const PrzypadekLinii& p, std::ostream* os) { *os << p.nazwa; }
class LiniaPrzez : public LiniaPodzialu, public ::testing::WithParamInterface<PrzypadekLinii> {};

TEST_P(LiniaPrzez, PodzialZachowujePoleIZgodnosc) {
  const auto& p = GetParam();
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.1;
  SiatkaSciany(E(), {p.I, p.J}, l);
  EXPECT_EQ(Istniejace(), p.elementy);
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 16, 1e-9);
  Zgodna(Kwadrat());
  std::vector<TElementPlaski> ply;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(ply), StanPliku::Ok);
  EXPECT_EQ(static_cast<int>(ply.size()), p.elementy);
}

INSTANTIATE_TEST_SUITE_P(
    LiniaPodzialu, LiniaPrzez,
    ::testing::Values(
        // Across the second row of squares: each of the 4 into two
        // quadrilaterals.
        PrzypadekLinii{"PoziomaPrzezWnetrza", {0, 1.5, 0}, {4, 1.5, 0}, 20},
        // Along the diagonal through corners: 4 squares into two triangles.
        PrzypadekLinii{"PrzekatnaPrzezWezly", {0, 0, 0}, {4, 4, 0}, 20},
        // y = 1.05 lies within 0.1 m of the row of nodes at y = 1: they are
        // brought onto the line, which then runs along element edges; nothing
        // is divided.
        PrzypadekLinii{"WezlySprowadzoneNaLinie", {0, 1.05, 0}, {4, 1.05, 0}, 16},
        // From (0, 0.5) to (4, 2.5), slope 1/2, through the nodes (1, 1) and
        // (3, 2): it crosses 4 squares, each through a corner and an edge
        // (a triangle and a quadrilateral); the squares it touches only at
        // those nodes stay whole.
        PrzypadekLinii{"Skosna", {0, 0.5, 0}, {4, 2.5, 0}, 20}),
    [](const auto& i) { return std::string(i.param.nazwa); });

// The side of the third point removed: the line x = 2.5 (K 1 m along +X
// from I) cuts the third column; the elements whose centres lie at x > 2.5
// go, 2.5 x 4 = 10 m² stay.
TEST_F(LiniaPodzialu, UsuniecieStrony) {
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.1, l.UsunStrone = 1;
  SiatkaSciany(E(), {{2.5, 0, 0}, {2.5, 4, 0}}, l);
  EXPECT_EQ(Istniejace(), 12);
  EXPECT_NEAR(PoleIstniejacych(), 10, 1e-9);
}

// Only the segment from (0, 1.5) to (2.5, 1.5): the squares of x 0-1 and 1-2
// are divided; the square of x 2-3, where the segment ends, takes the
// crossing node at x = 2 into its edge as a five-node element; the last
// square is not touched: 18 elements, still conforming.
TEST_F(LiniaPodzialu, TylkoOdcinek) {
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.1, l.TylkoOdcinek = 1;
  SiatkaSciany(E(), {{0, 1.5, 0}, {2.5, 1.5, 0}}, l);
  EXPECT_EQ(Istniejace(), 18);
  int piec = 0;
  for (const auto& el : E().ElementyPlaskie) piec += el.Wezly[4] > 0;
  EXPECT_EQ(piec, 1);
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 16, 1e-9);
  Zgodna(Kwadrat());
}

// A second segment, from (4, 1.25) to (2.6, 1.25), ends inside the
// five-node element the first one left (x 2-3, y 1-2, its fifth node at
// (2, 1.5)): the square of x 3-4 is divided, the crossing node (3, 1.25) it
// shares goes into the five-node element's edge, which is therefore split
// too; 18 + 1 + 1 = 20 elements, the area and conformity kept.
TEST_F(LiniaPodzialu, OdcinekKonczacySieWPieciowezlowym) {
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.1, l.TylkoOdcinek = 1;
  SiatkaSciany(E(), {{0, 1.5, 0}, {2.5, 1.5, 0}}, l);
  ASSERT_EQ(Istniejace(), 18);
  SiatkaSciany(E(), {{4, 1.25, 0}, {2.6, 1.25, 0}}, l);
  EXPECT_EQ(Istniejace(), 20);
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 16, 1e-9);
  Zgodna(Kwadrat());
}

// A segment cutting off the corner (3, 1) of the five-node element the
// first segment left (x 2-3, y 1-2, its fifth node (2, 1.5)): from
// (2.7, 0.95) to (3.05, 1.3) it crosses that element's edges at (2.75, 1)
// and (3, 1.25). Four corners lie on the far side: with the chord's ends a
// piece of six nodes, stored as two quadrilaterals; the corner piece is a
// triangle. The segment ends inside the squares below and to the right,
// which take the crossing nodes into their edges. 18 + 2 = 20 elements, no
// area lost (a dropped corner would take 0,25 m² of the piece away), the
// mesh conforming.
TEST_F(LiniaPodzialu, PieceOfSixNodesIsStoredAsTwoQuadrilaterals) {
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.01, l.TylkoOdcinek = 1;
  SiatkaSciany(E(), {{0, 1.5, 0}, {2.5, 1.5, 0}}, l);
  ASSERT_EQ(Istniejace(), 18);
  SiatkaSciany(E(), {{2.7, 0.95, 0}, {3.05, 1.3, 0}}, l);
  EXPECT_EQ(Istniejace(), 20);
  ElementyDodatnie();
  EXPECT_NEAR(SumaPol(), 16, 1e-9);
  Zgodna(Kwadrat());
}

// The side of the third point removed: its corners off the line leave the
// command's nodes too, so a second line of the same pick does not bring
// them onto itself. After the cut at x = 2.5, the line x = 3.05 passes
// 0,05 m from the removed nodes at x = 3: they stay where they were.
TEST_F(LiniaPodzialu, RemovedSideLeavesTheNodesOfTheCommand) {
  TParametryLiniiPodzialu l{};
  l.SprowadzWezly = 1, l.Odleglosc = 0.1, l.UsunStrone = 1;
  SiatkaSciany(E(), {{2.5, 0, 0}, {2.5, 4, 0}}, l);
  ASSERT_EQ(Istniejace(), 12);
  l.UsunStrone = 0;
  SiatkaSciany(E(), {{3.05, 0, 0}, {3.05, 4, 0}}, l);
  int naX3 = 0;
  for (const TWezel& w : E().WspolrzedneWezlow) naX3 += std::fabs(w.x - 3) < 1e-12;
  EXPECT_EQ(naX3, 5);
  EXPECT_EQ(Istniejace(), 12);
}

// Three collinear points in a shell model: nothing changes.
TEST_F(LiniaPodzialu, WspolliniowePunktyNicNieZmieniaja) {
  E().Naglowek().TypModelu = 10;
  const auto przed = E().ElementyPlaskie.size();
  SiatkaSciany(E(), {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, TParametryLiniiPodzialu{});
  EXPECT_EQ(E().ElementyPlaskie.size(), przed);
}

}  // namespace
}  // namespace qd6::edytor::test
