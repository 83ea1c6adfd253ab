// The plane-element stages on the solver's own road: task files written
// through the record layer, element stage, load routines, band assembly and
// solution, result files read back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/plaskie/tests/pierscien.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"

namespace qd6::kalder {
namespace {

using test::DodajGrubosc;
using test::Element;
using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

// A square plate a x a of N x N four-node elements in the x-y plane. Held on
// the edges: w and the rotation about the edge line (rx on x = 0 and x = a,
// ry on y = 0 and y = a); the rotations across the edges are free.
Model PlytaKwadratowa(int N, double a, double E, double nu, double h, double gamma = 0) {
  Model m;
  m.typ = 9;
  const double d = a / N;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      const bool bx = i == 0 || i == N, by = j == 0 || j == N;
      m.DodajWezel(i * d, j * d, 0, {0, 0, !(bx || by), !bx, !by, 0});
    }
  const int mat = m.DodajMaterial(E / 1000, nu, gamma);
  const int gr = DodajGrubosc(m, h);
  auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) m.plaskie.push_back(Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
  for (std::size_t e = 0; e < m.plaskie.size(); ++e) m.plaskie[e].Element = static_cast<std::int32_t>(e + 1);
  return m;
}

// Navier's centre values for nu = 0.3 (published coefficients).
constexpr double kWspW = 0.00406235, kWspM = 0.0478864;

// A uniform pressure downwards (q0 < 0 along +z) on every element: the
// centre deflection and the centre moment of the result files against plate
// theory (16 x 16 mesh: within 3 %), and the case sum.
TEST(PrzebiegPlyty, CisnienieNaPlycieSwobodniePodpartej) {
  FolderPlaskich folder;
  const int N = 16;
  const double a = 6, E = 3e7, nu = 0.3, h = 0.2, q = 10;
  Model m = PlytaKwadratowa(N, a, E, nu, h);
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = static_cast<float>(-q);
  std::vector<TCisnienie> cis;
  for (std::size_t e = 1; e <= m.plaskie.size(); ++e) {
    TCisnienie c{};
    c.Element = static_cast<std::int32_t>(e);
    c.Schemat = 1;
    c.Typ = 1;
    cis.push_back(c);
  }
  Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
  Model::Zapisz("CIS", cis);
  WynikiPlaskie w;
  OknoTestu okno;
  ASSERT_TRUE(test::UruchomPlaskie(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(WektorObciazenHydro(s, o, v));
  }, okno)) << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  const double wT = -kWspW * q * a * a * a * a / D, mT = kWspM * q * a * a;
  const int srodek = (N / 2) * (N + 1) + N / 2 + 1;
  EXPECT_NEAR(w.U(srodek, 2), wT, 0.03 * std::fabs(wT));
  double mx = 0;
  for (int j : {N / 2 - 1, N / 2})
    for (int i : {N / 2 - 1, N / 2}) mx += w.Element(j * N + i + 1).Momenty[0] / 4;
  EXPECT_NEAR(mx, mT, 0.03 * mT);
  ASSERT_EQ(w.sumy.size(), 1u);
  EXPECT_NEAR(w.sumy[0][2], -q * a * a, 1e-4 * q * a * a);
  EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacPly.$$$")));
}

// The same plate with every other element numbered clockwise and its
// reference line turned (node lists rotated): the element axes differ from
// the global ones and the normal of a clockwise element points down, yet
// the pressure loads and the results are those of the plain numbering.
TEST(PrzebiegPlyty, CisnienieNiezalezneOdNumeracjiElementow) {
  const int N = 6;
  const double a = 6, E = 3e7, nu = 0.3, h = 0.2, q = 10;
  WynikiPlaskie wyniki[2];
  for (int wariant : {0, 1}) {
    FolderPlaskich folder;
    Model m = PlytaKwadratowa(N, a, E, nu, h);
    if (wariant == 1)
      for (std::size_t e = 0; e < m.plaskie.size(); ++e) {
        auto& w = m.plaskie[e].Dane.Wezly;
        if (e % 2 == 0) {
          std::swap(w[1], w[3]);  // clockwise
        } else {
          const std::int32_t pierwszy = w[0];
          w[0] = w[1], w[1] = w[2], w[2] = w[3], w[3] = pierwszy;  // turned reference line
        }
      }
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    t.P[0] = static_cast<float>(-q);
    std::vector<TCisnienie> cis;
    for (std::size_t e = 1; e <= m.plaskie.size(); ++e) {
      TCisnienie c{};
      c.Element = static_cast<std::int32_t>(e), c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
    Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
    Model::Zapisz("CIS", cis);
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(m, wyniki[wariant], [](Solver& s, ObciazeniaSchematu& o, int v) {
      ASSERT_TRUE(WektorObciazenHydro(s, o, v));
    }, okno));
  }
  double wmax = 0;
  for (int n = 1; n <= wyniki[0].wezly; ++n) wmax = std::max(wmax, std::fabs(wyniki[0].U(n, 2)));
  ASSERT_GT(wmax, 0);
  for (int n = 1; n <= wyniki[0].wezly; ++n)
    for (int c : {2, 3, 4}) EXPECT_NEAR(wyniki[1].U(n, c), wyniki[0].U(n, c), 1e-9 * wmax) << n << " " << c;
  for (int e = 1; e <= wyniki[0].plaskie; ++e)
    for (int c = 0; c < 2; ++c)
      EXPECT_NEAR(wyniki[1].Element(e).Momenty[c], wyniki[0].Element(e).Momenty[c], 1e-8 * q * a * a) << e << " " << c;
  EXPECT_NEAR(wyniki[1].sumy[0][2], wyniki[0].sumy[0][2], 1e-4);
}

// Self-weight of a plate: the case sum is the weight gamma h a^2, downwards,
// and the centre deflection equals that of the same pressure.
TEST(PrzebiegPlyty, CiezarWlasnyPlyty) {
  FolderPlaskich folder;
  const int N = 8;
  const double a = 4, E = 3e7, nu = 0.3, h = 0.2, gamma = 25;
  Model m = PlytaKwadratowa(N, a, E, nu, h, gamma);
  WynikiPlaskie w;
  OknoTestu okno;
  ASSERT_TRUE(test::UruchomPlaskie(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(WektorCiezaruWlasnegoPlaskich(s, o, false, 0, 0, -1, v));
  }, okno));
  EXPECT_NEAR(w.sumy[0][2], -gamma * h * a * a, 1e-4 * gamma * h * a * a);
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  const double wT = -kWspW * gamma * h * a * a * a * a / D;
  EXPECT_NEAR(w.U((N / 2) * (N + 1) + N / 2 + 1, 2), wT, 0.05 * std::fabs(wT));
}

// A wall column 1 m wide and 4 m high, fixed at its foot, under its own
// weight (nu = 0): sigma y at every element centre is -gamma (H - y).
TEST(PrzebiegTarczy, SlupTarczowyPodCiezaremWlasnym) {
  FolderPlaskich folder;
  Model m;
  m.typ = 8;
  const int nx = 2, ny = 8;
  const double B = 1, H = 4, gamma = 24;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) m.DodajWezel(i * B / nx, j * H / ny, 0, {j > 0, j > 0, 0, 0, 0, 0});
  const int mat = m.DodajMaterial(30000, 0, gamma);
  const int gr = DodajGrubosc(m, 0.25);
  auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.plaskie.push_back(Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
  WynikiPlaskie w;
  OknoTestu okno;
  ASSERT_TRUE(test::UruchomPlaskie(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(WektorCiezaruWlasnegoPlaskich(s, o, false, 0, -1, 0, v));
  }, okno));
  EXPECT_NEAR(w.sumy[0][1], -gamma * 0.25 * B * H, 1e-3);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const double yc = (j + 0.5) * H / ny;
      EXPECT_NEAR(w.Element(j * nx + i + 1).Naprezenia[1], -gamma * (H - yc), 1e-6 * gamma * H) << i << " " << j;
      EXPECT_NEAR(w.Element(j * nx + i + 1).Naprezenia[0], 0.0, 1e-6 * gamma * H);
    }
}

// A thick ring (axisymmetric, a = 1, b = 2) under internal pressure given as
// a ring load of kind 3 on the inner edges, ends held axially: radial
// displacement at the inner face against Lame within 1 %.
TEST(PrzebiegTarczy, RuraPodCisnieniemPierscieniowym) {
  FolderPlaskich folder;
  Model m;
  m.typ = 7;
  const int nr = 20;
  const double a = 1, b = 2, Hh = 0.1, p = 100, E = 2e7, nu = 0.3;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= nr; ++i) m.DodajWezel(a + (b - a) * i / nr, j * Hh, 0, {1, 0, 0, 0, 0, 0});
  const int mat = m.DodajMaterial(E / 1000, nu);
  for (int i = 0; i < nr; ++i) m.plaskie.push_back(Element({i + 1, i + 2, nr + 1 + i + 2, nr + 1 + i + 1}, mat, 0));
  Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{test::TypCisnieniaPierscienia(p)});
  Model::Zapisz("LIC", std::vector<TObcLiniowe>{test::CisnienieWewnatrzPierscienia(nr)});
  WynikiPlaskie w;
  OknoTestu okno;
  ASSERT_TRUE(test::UruchomPlaskie(m, w, [](Solver& s, ObciazeniaSchematu& o, int v) {
    ASSERT_TRUE(WektorObciazenHydro(s, o, v));
  }, okno));
  const double A = p * a * a / (b * b - a * a);
  const double sr = A * (1 - b * b / (a * a)), st = A * (1 + b * b / (a * a));
  const double lame = a / E * (st - nu * sr - nu * (2 * nu * A));
  EXPECT_NEAR(w.U(1, 0), lame, 0.01 * lame);
}

// Bad input stops the stage with the system's message, leaves no temp files
// and no result.
TEST(PrzebiegPlyty, ZleDaneZatrzymujaZKomunikatem) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(Model&)> psuj;
    const char* komunikat;
  };
  const std::vector<Przypadek> przypadki = {
      {"material", [](Model& m) { m.plaskie[3].Dane.Material = 9; }, "BŁĄD: Nie ma danych materiałowych"},
      {"grubosc", [](Model& m) { m.plaskie[2].Dane.Grubosc = 4; }, "BŁĄD: Brak grubości"},
      {"bez_grubosci", [](Model& m) { m.grubosci.clear(); }, "BŁĄD: Brak grubości"},
      {"wspolliniowy", [](Model& m) {
         // Element 1 collapsed onto a line: its corners all on y = 0.
         m.wezly[3].x = 0.25, m.wezly[3].y = 0;
         m.wezly[4].y = 0;
       }, "BŁĄD: Brak transformacji w el: 1"},
  };
  for (const auto& p : przypadki) {
    FolderPlaskich folder;
    Model m = PlytaKwadratowa(2, 1, 3e7, 0.2, 0.2);
    p.psuj(m);
    WynikiPlaskie w;
    OknoTestu okno;
    EXPECT_FALSE(test::UruchomPlaskie(m, w, {}, okno)) << p.nazwa;
    ASSERT_FALSE(okno.komunikaty.empty()) << p.nazwa;
    EXPECT_EQ(okno.komunikaty[0], p.komunikat) << p.nazwa;
    EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacPly.$$$"))) << p.nazwa;
    EXPECT_FALSE(folder.Istnieje("T.PRS")) << p.nazwa;
  }
}

}  // namespace
}  // namespace qd6::kalder

namespace qd6::kalder {
namespace {

using test::DodajGrubosc;
using test::Element;
using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

// A free plate 5 m x 5 m (10 x 10 elements) on Winkler subsoil k = 20 MPa/m
// under q = 40 kPa downwards: it settles by about q / k = 2 mm (the free
// edges bend a little, see the element-level test), and the subsoil
// reactions of the result file carry the whole load.
TEST(PrzebiegPodloza, PlytaNaPodlozuWinklera) {
  FolderPlaskich folder;
  const int N = 10;
  const double bok = 5, d = bok / N, q = 40, k = 20;
  Model m;
  m.typ = 9;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) m.DodajWezel(i * d, j * d, 0, {0, 0, 1, 1, 1, 0});
  const int mat = m.DodajMaterial(30000, 0.2);
  const int gr = DodajGrubosc(m, 0.3);
  auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
  std::vector<TPodlozeElementu> egr;
  std::vector<TCisnienie> cis;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      m.plaskie.push_back(Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
      const int e = static_cast<int>(m.plaskie.size());
      m.plaskie.back().Element = e;
      TPodlozeElementu g{};
      g.Element = e;
      g.Opis = 1;
      egr.push_back(g);
      TCisnienie c{};
      c.Element = e, c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
  // The first element listed twice: its second record stays blank.
  egr.push_back(egr[0]);
  TPodloze typ{};
  typ.C = static_cast<float>(k);
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = static_cast<float>(-q);
  Model::Zapisz("EGR", egr);
  Model::Zapisz("TGR", std::vector<TPodloze>{typ});
  Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
  Model::Zapisz("CIS", cis);
  WynikiPlaskie w;
  OknoTestu okno;
  ASSERT_TRUE(test::UruchomPlaskie(
      m, w, [](Solver& s, ObciazeniaSchematu& o, int v) { ASSERT_TRUE(WektorObciazenHydro(s, o, v)); }, okno,
      [&](TNaglowekZadania& h) {
        h.RodzajPodloza = 3;
        h.LiczbaPodlozySolvera = static_cast<std::int32_t>(egr.size());
      }))
      << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  const double osiadanie = q / (1000 * k);
  for (int n = 1; n <= static_cast<int>(m.wezly.size()); ++n) EXPECT_NEAR(w.U(n, 2), -osiadanie, 0.02 * osiadanie) << n;
  ASSERT_EQ(w.swg.size(), egr.size());
  double suma = 0;
  for (const auto& r : w.swg)
    for (int n = 0; n < 5; ++n) suma += r.Sily[3 * n + 2];
  EXPECT_NEAR(std::fabs(suma), q * bok * bok, 1e-6 * q * bok * bok);
  for (float f : w.swg.back().Sily) EXPECT_EQ(f, 0.0f);
}

}  // namespace
}  // namespace qd6::kalder

namespace qd6::kalder {
namespace {

// The simply supported plate of the pressure test (8 x 8) once as plates,
// once as shells in the same plane (in-plane translations and the turn
// about the normal held at every node): deflections and element moments of
// the result files agree.
TEST(PrzebiegPowloki, PowlokaPlaskaJakPlyta) {
  const int N = 8;
  const double a = 6, E = 3e7, nu = 0.3, h = 0.2, q = 10;
  WynikiPlaskie wyniki[2];
  for (int typ : {9, 10}) {
    test::FolderPlaskich folder;
    Model m;
    m.typ = typ;
    const double d = a / N;
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) {
        const bool bx = i == 0 || i == N, by = j == 0 || j == N;
        m.DodajWezel(i * d, j * d, 0, {0, 0, !(bx || by), !bx, !by, 0});
      }
    const int mat = m.DodajMaterial(E / 1000, nu);
    const int gr = test::DodajGrubosc(m, h);
    auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
    std::vector<TCisnienie> cis;
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i) {
        m.plaskie.push_back(test::Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
        TCisnienie c{};
        c.Element = static_cast<std::int32_t>(m.plaskie.size()), c.Schemat = 1, c.Typ = 1;
        cis.push_back(c);
      }
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    t.P[0] = static_cast<float>(-q);
    Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
    Model::Zapisz("CIS", cis);
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(m, wyniki[typ - 9], [](Solver& s, ObciazeniaSchematu& o, int v) {
      ASSERT_TRUE(WektorObciazenHydro(s, o, v));
    }, okno)) << typ << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  }
  const auto& p = wyniki[0];
  const auto& s = wyniki[1];
  double wmax = 0;
  for (int n = 1; n <= p.wezly; ++n) wmax = std::max(wmax, std::fabs(p.U(n, 2)));
  ASSERT_GT(wmax, 0);
  for (int n = 1; n <= p.wezly; ++n)
    for (int c : {2, 3, 4}) EXPECT_NEAR(s.U(n, c), p.U(n, c), 1e-9 * (c == 2 ? wmax : wmax / 0.75)) << n << " " << c;
  double mmax = 0;
  for (int e = 1; e <= p.plaskie; ++e) mmax = std::max(mmax, std::fabs(p.Element(e).Momenty[0]));
  for (int e = 1; e <= p.plaskie; ++e)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(s.Element(e).Momenty[c], p.Element(e).Momenty[c], 1e-9 * mmax) << e << " " << c;
}

}  // namespace
}  // namespace qd6::kalder
