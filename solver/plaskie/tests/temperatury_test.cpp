// Temperature loads: restraint moments of a clamped plate and restraint
// stresses of a held wall against their closed forms, and the element-wise
// plate differences (.TEP) giving the same as node temperatures.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/plaskie/temperatury.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"

namespace qd6::kalder {
namespace {

using test::DodajGrubosc;
using test::Element;
using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

// A plate or wall on an N x N grid of a x a; edge nodes have no equations
// (clamped), inner nodes the given free directions.
Model Siatka(int typ, int N, double a, std::array<int, 6> wolne, double E, double nu, double h, double alfa) {
  Model m;
  m.typ = typ;
  const double d = a / N;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      const bool brzeg = i == 0 || j == 0 || i == N || j == N;
      // A slight distortion inside keeps the mesh from being regular.
      const double dx = brzeg ? 0 : 0.1 * d * std::sin(i + 2.0 * j), dy = brzeg ? 0 : 0.1 * d * std::cos(2.0 * i + j);
      m.DodajWezel(i * d + dx, j * d + dy, 0, brzeg ? std::array<int, 6>{} : wolne);
    }
  const int mat = m.DodajMaterial(E / 1000, nu);
  m.materialy[0].AlfaX = m.materialy[0].AlfaY = static_cast<float>(alfa);
  const int gr = DodajGrubosc(m, h);
  auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) m.plaskie.push_back(Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
  return m;
}

std::vector<TTemperatura> Temperatury(const Model& m, float tPlus, float tMinus) {
  std::vector<TTemperatura> t;
  for (std::size_t w = 1; w <= m.wezly.size(); ++w) {
    TTemperatura r{};
    r.Wezel = static_cast<std::int32_t>(w);
    r.Schemat = 1;
    r.TPlus = tPlus;
    r.TMinus = tMinus;
    t.push_back(r);
  }
  return t;
}

// A plate clamped on its edges, the + face 20 degrees warmer than the -
// face: it stays flat and every element carries mx = my = E h^2 alfa dT /
// (12 (1 - nu)), mxy = 0 (positive: tension at the - face). The load
// routines put these restraint moments into d4, d5 of the case's .SWP block;
// with no displacement they are the element moments.
void PlytaUtwierdzona(const char* plik, bool wynikiKoncowe) {
  const double E = 3e7, nu = 0.2, h = 0.25, alfa = 1e-5, dT = 20;
  // The material record keeps nu and alfa as singles.
  const double nuf = static_cast<float>(nu), alfaf = static_cast<float>(alfa);
  const double wzor = E * h * h * alfaf * dT / (12 * (1 - nuf));
  FolderPlaskich folder;
  Model m = Siatka(9, 6, 3, {0, 0, 1, 1, 1, 0}, E, nu, h, alfa);
  if (std::string(plik) == "TEN") {
    Model::Zapisz("TEN", Temperatury(m, 15, -5));
  } else {
    std::vector<TTemperatura> tep;
    for (std::size_t e = 1; e <= m.plaskie.size(); ++e) {
      TTemperatura r{};
      r.Wezel = static_cast<std::int32_t>(e);
      r.Schemat = 1;
      r.TMinus = static_cast<float>(dT);
      tep.push_back(r);
    }
    Model::Zapisz("TEP", tep);
  }
  WynikiPlaskie w;
  OknoTestu okno;
  std::vector<TWynikPlaskiego> poObciazeniach;
  ASSERT_TRUE(test::UruchomPlaskie(m, w, [&](Solver& s, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(std::string(plik) == "TEN" ? WektorObciazenTEN(s, o, v) : WektorObciazenTEB(s, o, v));
    EXPECT_NE(PlikZadania("T.SWP", sizeof(TWynikPlaskiego)).CzytajWszystkie(poObciazeniach), StanPliku::Zniszczony);
  }, okno)) << plik;
  for (std::size_t n = 1; n <= m.wezly.size(); ++n)
    for (int c : {2, 3, 4}) EXPECT_NEAR(w.U(static_cast<int>(n), c), 0.0, 1e-12) << plik << " " << n << " " << c;
  const auto& wyniki = wynikiKoncowe ? w.swp : poObciazeniach;
  ASSERT_EQ(wyniki.size(), m.plaskie.size());
  for (const auto& r : wyniki) {
    EXPECT_NEAR(r.Momenty[0], wzor, 1e-8 * wzor) << plik;
    EXPECT_NEAR(r.Momenty[1], wzor, 1e-8 * wzor) << plik;
    EXPECT_NEAR(r.Momenty[2], 0.0, 1e-8 * wzor) << plik;
  }
}

TEST(Temperatury, PlytaUtwierdzonaRoznicaTemperatur) {
  PlytaUtwierdzona("TEN", false);
  PlytaUtwierdzona("TEP", false);
}

// The same through the result stage. It reads the restraint moments of
// plates from d3..d5 while the load routines keep them in d4..d6, so the
// final moments lose them; enabled once the result stage reads d4..d6.
TEST(Temperatury, PlytaUtwierdzonaMomentyWynikowe) {
  PlytaUtwierdzona("TEN", true);
}

// A wall held on its edges and warmed uniformly by 30 degrees: no
// displacement, sigma x = sigma y = -E alfa T / (1 - nu) in plane stress,
// -E alfa T / (1 - 2 nu) in plane strain (mark 100).
TEST(Temperatury, TarczaUtwierdzonaTemperaturaSrednia) {
  const double E = 3e7, nu = 0.2, h = 0.2, alfa = 1e-5, T = 30;
  for (const bool odksztalcenie : {false, true}) {
    FolderPlaskich folder;
    Model m = Siatka(8, 4, 2, {1, 1, 0, 0, 0, 0}, E, nu, h, alfa);
    if (odksztalcenie)
      for (auto& e : m.plaskie) e.Dane.Znacznik = 100;
    Model::Zapisz("TEN", Temperatury(m, T, T));
    WynikiPlaskie w;
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
      ASSERT_TRUE(WektorObciazenTEN(s, o, v));
    }, okno));
    const double nuf = static_cast<float>(nu), alfaf = static_cast<float>(alfa);
    const double wzor = -E * alfaf * T / (odksztalcenie ? 1 - 2 * nuf : 1 - nuf);
    for (std::size_t e = 1; e <= m.plaskie.size(); ++e) {
      const auto& r = w.Element(static_cast<int>(e));
      EXPECT_NEAR(r.Naprezenia[0], wzor, 1e-8 * std::fabs(wzor)) << e;
      EXPECT_NEAR(r.Naprezenia[1], wzor, 1e-8 * std::fabs(wzor)) << e;
      EXPECT_NEAR(r.Naprezenia[3], 0.0, 1e-8 * std::fabs(wzor)) << e;
    }
  }
}

// Depths of a section from its outline (mm): h1 across the second
// coordinate, h2 across the first; 1 m with the flag; 1e11 without points.
TEST(Temperatury, GlebokosciPrzekroju) {
  TPrzekroj p{};
  p.LiczbaPunktow = 4;
  const double pkt[4][2] = {{-100, -250}, {100, -250}, {100, 250}, {-100, 250}};
  for (int k = 0; k < 4; ++k) p.Punkty[k][0] = pkt[k][0], p.Punkty[k][1] = pkt[k][1];
  long double h1, h2;
  GlebokosciPrzekroju(p, false, h1, h2);
  EXPECT_DOUBLE_EQ(static_cast<double>(h1), 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(h2), 0.2);
  GlebokosciPrzekroju(p, true, h1, h2);
  EXPECT_EQ(h1, 1);
  p.LiczbaPunktow = 0;
  GlebokosciPrzekroju(p, false, h1, h2);
  EXPECT_EQ(h2, 1e11L);
}

}  // namespace
}  // namespace qd6::kalder
