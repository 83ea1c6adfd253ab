// Field forces and moving forces placed on a plate of 2 x 2 square elements
// of 1 m (nodes 1..9 row by row from (0, 0)).
#include <gtest/gtest.h>

#include "solver/plaskie/sily_polowe.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"

namespace qd6::kalder {
namespace {

using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

Model Plyta2x2() {
  Model m;
  m.typ = 9;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) {
      const bool brzeg = i == 0 || j == 0 || i == 2 || j == 2;
      m.DodajWezel(i, j, 0, {0, 0, !brzeg, 1, 1, 0});
    }
  const int mat = m.DodajMaterial(30000, 0.2);
  const int gr = test::DodajGrubosc(m, 0.2);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const int w = 3 * j + i + 1;
      m.plaskie.push_back(test::Element({w, w + 1, w + 4, w + 3}, mat, gr));
    }
  return m;
}

TSilaPola Sila(double pz, double x, double y, double px = 0) {
  TSilaPola r{};
  r.Schemat = 1;
  r.P[0] = px;
  r.P[2] = pz;
  r.Punkt[0] = x, r.Punkt[1] = y;
  return r;
}

// Runs the plate with the loads of `obc` and hands the nodal loads of the
// case (before they are written) to `sprawdz`.
void Uruchom(Model& m, const std::function<void(Solver&, ObciazeniaSchematu&, int)>& obc,
             const std::function<void(const ObciazeniaSchematu&)>& sprawdz, OknoTestu& okno) {
  WynikiPlaskie w;
  ASSERT_TRUE(test::UruchomPlaskie(
      m, w,
      [&](Solver& s, ObciazeniaSchematu& o, int v) {
        obc(s, o, v);
        sprawdz(o);
      },
      okno, [](TNaglowekZadania& h) { h.Odchylka = 0.001f; }));
}

// At a node the force goes whole to it; a point on the diagonal 1-3 of an
// element goes to the triangle (1, 2, 3) with half to each end; PX is
// dropped on a plate; a point off the plate is counted in one message.
TEST(SilyPolowe, NaWezleNaPrzekatnejIPozaPlyta) {
  FolderPlaskich folder;
  Model m = Plyta2x2();
  Model::Zapisz("SPR", std::vector<TSilaPola>{Sila(-10, 1, 1), Sila(-90, 0.5, 0.5, 7), Sila(-5, 3, 3), Sila(-5, -1, 0)});
  OknoTestu okno;
  Uruchom(
      m, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorSilPolowych(s, o, v); },
      [](const ObciazeniaSchematu& o) {
        EXPECT_NEAR(static_cast<double>(o.Wezly[4][2]), -10 - 45, 1e-12);  // node 5 at (1, 1)
        EXPECT_NEAR(static_cast<double>(o.Wezly[0][2]), -45, 1e-12);
        EXPECT_NEAR(static_cast<double>(o.Wezly[1][2]), 0, 1e-12);
        EXPECT_NEAR(static_cast<double>(o.Wezly[3][2]), 0, 1e-12);
        for (const auto& w : o.Wezly) EXPECT_EQ(w[0], 0);
        EXPECT_NEAR(o.Sumy[0][2], -100, 1e-5);
      },
      okno);
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0], "UWAGA: Liczba opuszczonych sił polowych: 2 / Spróbuj zwiększyć odchyłkę wyboru");
}

// Triangle coordinates with snapping: a point within the tolerance of an
// edge counts as on it.
TEST(SilyPolowe, PunktWTrojkacieZPrzyciaganiem) {
  double l[3];
  EXPECT_TRUE(PunktWTrojkacie(1.0 / 3, 1.0 / 3, 0, 0, 1, 0, 0, 1, 1e-6, l));
  for (double x : l) EXPECT_NEAR(x, 1.0 / 3, 1e-15);
  EXPECT_TRUE(PunktWTrojkacie(0.5, -1e-4, 0, 0, 1, 0, 0, 1, 1e-3, l));
  EXPECT_EQ(l[2], 0);
  EXPECT_FALSE(PunktWTrojkacie(0.5, -1e-2, 0, 0, 1, 0, 0, 1, 1e-3, l));
  EXPECT_FALSE(PunktWTrojkacie(0.5, 0.5, 0, 0, 1, 1, 2, 2, 1e-3, l));
}

// Moving forces: with no contact square (a = 0) a force at the centre of an
// element gives each corner a quarter; with n = 2 and a = 1 m a force at the
// plate's centre is nine part forces of P / 9, all on the plate.
TEST(SilyRuchome, PolaKontaktuNaPlycie) {
  struct Przypadek {
    int n;
    double a, x, y;
    std::vector<std::pair<int, double>> udzialy;  // node (1-based), share of PZ
  };
  const std::vector<Przypadek> przypadki = {
      {0, 0, 0.5, 0.5, {{1, 0.25}, {2, 0.25}, {4, 0.25}, {5, 0.25}}},
      // Part forces of 4 kN at x, y in {0.5, 1, 1.5}, worked by hand: one at
      // an element centre gives each corner a quarter, one on an element
      // edge half to each end, one at a node all to it.
      {2, 1, 1, 1, {{1, 1.0 / 36}, {2, 4.0 / 36}, {5, 16.0 / 36}, {9, 1.0 / 36}}},
  };
  for (const auto& p : przypadki) {
    FolderPlaskich folder;
    Model m = Plyta2x2();
    TObcDrogowe d{};
    d.ModelSil = static_cast<std::uint8_t>(p.n);
    d.Odchylka = 0.001;
    d.BokPola = p.a;
    Model::Zapisz("DRU", std::vector<TObcDrogowe>{d});
    Model::Zapisz("SRU", std::vector<TSilaRuchoma>{Sila(-36, p.x, p.y)});
    OknoTestu okno;
    Uruchom(
        m, [](Solver& s, ObciazeniaSchematu& o, int v) { WektorObciazenRuchomych(s, o, v); },
        [&](const ObciazeniaSchematu& o) {
          for (const auto& [w, u] : p.udzialy) EXPECT_NEAR(static_cast<double>(o.Wezly[w - 1][2]), -36 * u, 1e-9) << w;
          EXPECT_NEAR(o.Sumy[0][2], -36, 1e-5);
        },
        okno);
  }
}

}  // namespace
}  // namespace qd6::kalder
