// Element geometry of the sketch against hand-worked figures: centres of
// bars and plane elements, local axes of plane elements and node systems,
// default bar axis codes, projected areas and the reference point beside a
// segment.
#include <cmath>

#include "common/typ_modelu.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

constexpr double tol = 1e-12;

class GeometriaElementow : public TestOkna {
 protected:
  void Model(TypModeluZadania typ, std::vector<TWezel> wezly) {
    TNaglowekZadania& h = E().Naglowek();
    h.TypModelu = static_cast<decltype(h.TypModelu)>(typ);
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    E().WspolrzedneWezlow = std::move(wezly);
  }
  std::int32_t Plaski(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = 0, std::int32_t f = 0,
                      std::uint8_t opcja = 0) {
    TElementPlaski p{};
    p.Wezly[0] = a, p.Wezly[1] = b, p.Wezly[2] = c, p.Wezly[3] = d, p.Wezly[4] = f;
    p.OpcjaOsi = opcja;
    E().ElementyPlaskie.push_back(p);
    return static_cast<std::int32_t>(E().ElementyPlaskie.size());
  }
  static void OczekujPunkt(const TPunkt3& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
  }
  // Columns of the axes: x′, y′, z′.
  static void OczekujOsie(const TMacierz3& m, TPunkt3 x, TPunkt3 y, TPunkt3 z) {
    const TPunkt3 k[3] = {x, y, z};
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(m[0][j], k[j].x, tol) << "oś " << j;
      EXPECT_NEAR(m[1][j], k[j].y, tol) << "oś " << j;
      EXPECT_NEAR(m[2][j], k[j].z, tol) << "oś " << j;
    }
  }
};

// Plate: the area centroid, not the mean of the corners; the trapezoid
// (0,0) (4,0) (4,1) (0,3) is a 4 × 1 strip (centre (2, 0.5)) and a triangle
// of area 4 (centre (4/3, 5/3)): (5/3, 13/12). Shell: the mean of the corners.
TEST_F(GeometriaElementow, SrodekPlytyToSrodekCiezkosciAPowlokiSredniaNaroznikow) {
  Model(TypModeluZadania::Plyta, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                  {4, 0, 0}, {4, 1, 0}, {0, 3, 0}});
  const std::int32_t trojkat = Plaski(1, 2, 3), kwadrat = Plaski(1, 4, 5, 6), trapez = Plaski(1, 7, 8, 9);
  TPunkt3 s;
  ASSERT_TRUE(SrodekPlaskiegoZKontrola(E(), trojkat, s));
  OczekujPunkt(s, 1, 1, 0);
  ASSERT_TRUE(SrodekPlaskiegoZKontrola(E(), kwadrat, s));
  OczekujPunkt(s, 1, 1, 0);
  ASSERT_TRUE(SrodekPlaskiegoZKontrola(E(), trapez, s));
  OczekujPunkt(s, 5.0 / 3, 13.0 / 12, 0);

  Model(TypModeluZadania::Powloka, {{0, 0, 0}, {4, 0, 0}, {4, 1, 2}, {0, 3, 2}});
  E().ElementyPlaskie.clear();
  const std::int32_t skos = Plaski(1, 2, 3, 4);
  ASSERT_TRUE(SrodekPlaskiegoZKontrola(E(), skos, s));
  OczekujPunkt(s, 2, 1, 1);
}

TEST_F(GeometriaElementow, SrodkiPlaskichOznaczajaElementZNieistniejacymWezlem) {
  Model(TypModeluZadania::Plyta, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  Plaski(1, 2, 3, 4);
  Plaski(1, 2, 7);
  Plaski(1, 2, 0);  // two corners only
  ObliczSrodkiPlaskich(E(), {1, 2, 3});
  ASSERT_EQ(E().SrodkiPlaskich.size(), 3u);
  OczekujPunkt(E().SrodkiPlaskich[0], 1, 1, 0);
  EXPECT_EQ(E().ElementyPlaskie[0].Wezly[0], 1);
  EXPECT_EQ(E().ElementyPlaskie[1].Wezly[0], -1);
  EXPECT_EQ(E().ElementyPlaskie[2].Wezly[0], -1);
}

TEST_F(GeometriaElementow, SrodkiPretowTakzeUsunietych) {
  Model(TypModeluZadania::Rama3D, {{0, 0, 0}, {4, 2, 0}, {4, 2, 6}});
  TPret a{}, b{};
  a.Wezel1 = 1, a.Wezel2 = 2;
  b.Wezel1 = -2, b.Wezel2 = 3;  // removed: the node by its absolute value
  E().ElementyPretowe = {a, b};
  ObliczSrodkiPretow(E(), {2});
  ASSERT_EQ(E().SrodkiPretow.size(), 2u);
  OczekujPunkt(E().SrodkiPretow[0], 0, 0, 0);
  OczekujPunkt(E().SrodkiPretow[1], 4, 2, 3);
  ObliczSrodkiPretow(E(), {1});
  OczekujPunkt(E().SrodkiPretow[0], 2, 1, 0);
}

// The four rules of the local axes on a skewed quadrilateral (0,0) (2,0)
// (2,4) (0,2): by the mid-sides x′ runs along (2,1); with the option byte
// from corner 1 to corner 3, along (1,2); a triangle from corner 1 to 2; a
// five-node element from the middle of side 1-2 to that of side 3-4, the
// fifth node on the right making z′ point down.
TEST_F(GeometriaElementow, OsieLokalnePlaskiegoWedlugLiczbyWezlow) {
  Model(TypModeluZadania::Powloka, {{0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 2, 0}, {3, 1, 0}, {2, 2, 0}});
  const double r5 = std::sqrt(5.0);
  TMacierz3 m;
  ASSERT_TRUE(OsieLokalnePlaskiego(E(), Plaski(1, 2, 3, 4), m));
  OczekujOsie(m, {2 / r5, 1 / r5, 0}, {-1 / r5, 2 / r5, 0}, {0, 0, 1});
  ASSERT_TRUE(OsieLokalnePlaskiego(E(), Plaski(1, 2, 3, 4, 0, 1), m));
  OczekujOsie(m, {1 / r5, 2 / r5, 0}, {-2 / r5, 1 / r5, 0}, {0, 0, 1});
  ASSERT_TRUE(OsieLokalnePlaskiego(E(), Plaski(-1, 2, 4), m));
  OczekujOsie(m, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(OsieLokalnePlaskiego(E(), Plaski(1, 2, 6, 4, 5), m));
  OczekujOsie(m, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});

  // A square standing in the x-z plane: z′ points to −y.
  Model(TypModeluZadania::Powloka, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
  ASSERT_TRUE(OsieLokalnePlaskiego(E(), Plaski(1, 2, 3, 4), m));
  OczekujOsie(m, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});

  // Collinear corners: false, the axes untouched.
  Model(TypModeluZadania::Powloka, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  TMacierz3 bez{{{7, 7, 7}, {7, 7, 7}, {7, 7, 7}}};
  m = bez;
  EXPECT_FALSE(OsieLokalnePlaskiego(E(), Plaski(1, 2, 3), m));
  EXPECT_EQ(m, bez);
}

TEST_F(GeometriaElementow, OsieUkladuWezlaZPunktowIKatow) {
  Model(TypModeluZadania::Rama3D, {{0, 0, 0}});
  TMacierz3 m;
  TUkladWezla u{};
  u.Wezel = 1;
  u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  u.Punkt1[1] = 1;  // A = (0, 1, 0)
  u.Punkt2[2] = 1;  // B = (0, 0, 1)
  OsieUkladuWezla(E(), u, m);
  OczekujOsie(m, {0, 1, 0}, {0, 0, 1}, {1, 0, 0});

  u.Punkt2[2] = 0, u.Punkt2[1] = 3;  // B on the line: the identity
  OsieUkladuWezla(E(), u, m);
  OczekujOsie(m, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

  const double c = std::sqrt(3.0) / 2, s = 0.5;
  struct Przypadek {
    float x, y, z;
    TMacierz3 osie;
  };
  const Przypadek przypadki[] = {
      {0, 0, 90, {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}},
      {30, 0, 0, {{{1, 0, 0}, {0, c, -s}, {0, s, c}}}},
      {0, 30, 45, {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}}},  // the first non-zero angle only
      {0, 0, 0, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
  };
  for (const Przypadek& p : przypadki) {
    TUkladWezla k{};
    k.Wezel = 1, k.Rodzaj = RodzajUkladuWezla::Katy, k.KatX = p.x, k.KatY = p.y, k.KatZ = p.z;
    OsieUkladuWezla(E(), k, m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], p.osie[i][j], 1e-7) << p.x << " " << p.y << " " << p.z;
  }
}

TEST_F(GeometriaElementow, DomyslneKodyOsiPretow) {
  Model(TypModeluZadania::Rama3D, {{0, 0, 0}, {5, 0, 0}, {0, 0, 3}, {1, 2, 2}});
  TPret poziomy{}, pionowy{}, skosny{}, zerowy{}, usuniety{};
  poziomy.Wezel1 = 1, poziomy.Wezel2 = 2, poziomy.WektorKIE = 4;
  pionowy.Wezel1 = 1, pionowy.Wezel2 = 3;
  skosny.Wezel1 = 1, skosny.Wezel2 = 4;
  zerowy.Wezel1 = 2, zerowy.Wezel2 = 2;
  usuniety.Wezel1 = -1, usuniety.Wezel2 = 2, usuniety.KodOsi = 5, usuniety.WektorKIE = 2;
  E().ElementyPretowe = {poziomy, pionowy, skosny, zerowy, usuniety};
  UstawOsiePretow(E());
  const auto& p = E().ElementyPretowe;
  EXPECT_EQ(p[0].KodOsi, 3);
  EXPECT_EQ(p[0].WektorKIE, 0);
  EXPECT_EQ(p[1].KodOsi, 1);
  EXPECT_EQ(p[2].KodOsi, 3);
  EXPECT_EQ(p[3].KodOsi, 2);
  EXPECT_EQ(p[4].KodOsi, 5);
  EXPECT_EQ(p[4].WektorKIE, 2);
}

// Projected areas: the unit square in x-y; the triangle cutting the three
// axes at 1 (each projection a right triangle of legs 1); a convex pentagon,
// a 2 × 2 square with a roof of height 1 (area 5).
TEST_F(GeometriaElementow, WymiarElementuToPoleRzutu) {
  Model(TypModeluZadania::Powloka, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0},
                                    {2, 2, 0}, {1, 3, 0}, {0, 2, 0}});
  const std::int32_t kwadrat = Plaski(1, 2, 3, 4), skos = Plaski(2, 4, 5), piec = Plaski(1, 6, 7, 8, 9);
  const struct {
    std::int32_t n;
    int k;
    double pole;
  } przypadki[] = {{kwadrat, 3, 1}, {kwadrat, 1, 0}, {kwadrat, 2, 0}, {kwadrat, 4, 0}, {kwadrat, 0, 0},
                   {skos, 1, 0.5},  {skos, 2, 0.5},  {skos, 3, 0.5},  {piec, 3, 5},    {99, 3, 0}};
  for (const auto& p : przypadki) EXPECT_NEAR(WymiarElementu(E(), p.n, p.k), p.pole, tol) << p.n << " " << p.k;
}

TEST_F(GeometriaElementow, PunktPrzyOdcinkuPoLewejKierunku) {
  const TPunkt3 a{1, 1, 2};
  const struct {
    double dx, dy;
    TPunkt3 r;
  } przypadki[] = {
      {1, 0, {1, 2, 2}},    {1, 0.9, {1, 2, 2}},  {1, 1, {0, 1, 2}},   {0, 1, {0, 1, 2}},
      {-1, 1, {0, 1, 2}},   {-1, 0.9, {1, 0, 2}}, {-1, 0, {1, 0, 2}},  {-1, -1, {2, 1, 2}},
      {0, -1, {2, 1, 2}},   {1, -1, {2, 1, 2}},   {1, -0.9, {1, 2, 2}}, {0, 0, {1, 2, 2}},
  };
  for (const auto& p : przypadki) {
    const TPunkt3 r = PrzeksztalcPunkt(a, {a.x + p.dx, a.y + p.dy, 7});
    EXPECT_EQ(r.x, p.r.x) << p.dx << " " << p.dy;
    EXPECT_EQ(r.y, p.r.y) << p.dx << " " << p.dy;
    EXPECT_EQ(r.z, p.r.z) << p.dx << " " << p.dy;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
