// Shrinkage of plane elements: the initial stresses and nodal loads of a
// restrained element, and the free shrinking of a supported one.
#include <gtest/gtest.h>

#include "solver/plaskie/skurcz_plaskich.h"
#include "solver/prety/tests/model.h"

namespace qd6::kalder {
namespace {

using test::Folder;
using test::Model;

constexpr double E = 3.0e7, nu = 0.2, t = 0.2;  // kPa, -, m
constexpr float s = 0.05f;  // %, as the record holds it
constexpr double eps = -static_cast<double>(s) / 100;

// A unit square wall element of four nodes on the given supports. The
// material and the shrinkage are singles, hence tolerances of 1e-7.
struct SkurczTarczy : ::testing::Test {
  Folder folder;
  Model m;
  SkurczTarczy() {
    m.typ = 8;
    m.DodajMaterial(30000, nu);
    TGrubosc g{};
    g.h = t;
    m.grubosci.push_back(g);
    m.DodajWezel(0, 0, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(1, 0, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(1, 1, 0, {1, 1, 0, 0, 0, 0});
    m.DodajWezel(0, 1, 0, {1, 1, 0, 0, 0, 0});
    TDaneSolveraPLS e{};
    e.Element = 1;
    for (int k = 0; k < 4; ++k) e.Dane.Wezly[k] = k + 1;
    e.Dane.Material = 1;
    e.Dane.Grubosc = 1;
    m.plaskie.push_back(e);
    Model::Zapisz("SKP", std::vector{TSkurcz{1, 1, s}});
  }
};

// Restrained: the initial stress -D eps0 = E |eps| / (1 - nu) in x and y
// (plane stress, no shear), and the equivalent nodal loads sigma t / 2
// pulling each corner inwards.
TEST_F(SkurczTarczy, NaprezeniaPoczatkoweINaciskWezlow) {
  Solver& sv = NowyStanSolvera();
  UstawZadanie(sv, "T");
  test::OknoTestu okno;
  sv.okno = &okno;
  m.ZapiszPliki(sv.Naglowek());
  ASSERT_TRUE(PrzygotujTabliceWezlow(sv));
  ZliczPodpory(sv);
  UstawStanSchematu(sv);
  ASSERT_TRUE(PrzygotujPodpory(sv));
  ObciazeniaSchematu o;
  o.Przygotuj(4, 1);
  UstawWspolczynnikiSchematu(o, 1, 1);
  ASSERT_TRUE(WektorObciazenSkurczu(sv, o, 1));
  const double sigma = -E * eps / (1 - nu);
  std::vector<TWynikPlaskiego> swp;
  EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Zniszczony);
  ASSERT_EQ(swp.size(), 1u);
  EXPECT_NEAR(swp[0].Naprezenia[0], sigma, 1e-7 * sigma);
  EXPECT_NEAR(swp[0].Naprezenia[1], sigma, 1e-7 * sigma);
  EXPECT_NEAR(swp[0].Naprezenia[3], 0.0, 1e-7 * sigma);
  const double F = sigma * t / 2;
  const double znaki[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(static_cast<double>(o.Wezly[k][0]), znaki[k][0] * F, 1e-7 * F) << k;
    EXPECT_NEAR(static_cast<double>(o.Wezly[k][1]), znaki[k][1] * F, 1e-7 * F) << k;
  }
}

// Free on a statically determinate support: every point moves by eps x and
// the element keeps no stress.
TEST_F(SkurczTarczy, SwobodnySkurcz) {
  const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
  m.DodajPodpore(1, sztywna, {1, 1, 0, 0, 0, 0});
  m.DodajPodpore(2, sztywna, {0, 1, 0, 0, 0, 0});
  test::Wyniki w;
  ASSERT_TRUE(test::Uruchom(m, w, [](Solver& sv, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(WektorObciazenSkurczu(sv, o, v));
  }));
  EXPECT_NEAR(w.U(2, 0), eps, 1e-9);
  EXPECT_NEAR(w.U(3, 0), eps, 1e-9);
  EXPECT_NEAR(w.U(3, 1), eps, 1e-9);
  EXPECT_NEAR(w.U(4, 1), eps, 1e-9);
  EXPECT_NEAR(w.U(4, 0), 0.0, 1e-9);
  std::vector<TWynikPlaskiego> swp;
  EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(swp), StanPliku::Zniszczony);
  ASSERT_EQ(swp.size(), 1u);
  for (int q = 0; q < 4; ++q) EXPECT_NEAR(swp[0].Naprezenia[q], 0.0, 1e-3) << q;
  EXPECT_NEAR(w.SumaReakcji(0), 0.0, 1e-6);
}

}  // namespace
}  // namespace qd6::kalder
