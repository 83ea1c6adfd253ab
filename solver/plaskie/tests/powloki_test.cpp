// Shells and subsoil: a flat plate modelled by shells in an inclined plane
// gives the plate model's results; a plate on Winkler subsoil settles by q/k.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/plaskie/podloze_plaskie.h"
#include "solver/plaskie/tests/uklad_testowy.h"

namespace qd6::kalder {
namespace {

using test::DofyWezlow;
using FolderTestuPowloki = test::FolderUkladu;
using test::Kwadratowa;
using test::UkladTestowy;

void Sztywnosci(double E, double nu, double h, TMacierzSprezystosci Dm, long double Db[3][3]) {
  MacierzSprezystosci(true, Dm, E, nu);
  const double c = h * h * h / 12;
  const long double t[3][3] = {{Dm[0][0], Dm[0][1], 0}, {Dm[1][0], Dm[1][1], 0}, {0, 0, Dm[3][3]}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) Db[i][j] = c * t[i][j];
}

// A clamped 6 x 4 plate (8 x 6 elements, slightly distorted inside) under
// uniform pressure: once as plates in the x-y plane, once as shells whose
// plane is turned about two axes with the pressure along its normal. The
// deflections along the normal and the element moments agree.
TEST(Powloka, PlaskaPowlokaJakPlyta) {
  FolderTestuPowloki folder;
  const double E = 3e7, nu = 0.2, h = 0.2, q = 5;
  const int nx = 8, ny = 6;
  TMacierzSprezystosci Dm;
  long double Db[3][3];
  Sztywnosci(E, nu, h, Dm, Db);
  auto W = [&](int i, int j) { return j * (nx + 1) + i; };
  std::vector<long double> px((nx + 1) * (ny + 1)), py(px.size());
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      const bool brzeg = i == 0 || j == 0 || i == nx || j == ny;
      px[W(i, j)] = 6.0L * i / nx + (brzeg ? 0 : 0.08L * std::sin(1.7L * i + j));
      py[W(i, j)] = 4.0L * j / ny + (brzeg ? 0 : 0.06L * std::cos(0.9L * i + 2 * j));
    }
  // The turned plane: rows of R are the element axes in global components.
  const long double a = 0.5L, b = 0.3L;
  const long double Rz[3][3] = {{std::cos(b), std::sin(b), 0}, {-std::sin(b), std::cos(b), 0}, {0, 0, 1}};
  const long double Rx[3][3] = {{1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}};
  long double R[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = 0;
      for (int k = 0; k < 3; ++k) R[i][j] += Rx[i][k] * Rz[k][j];
    }
  UkladTestowy plyta(px.size(), 3), powloka(px.size(), 6);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i)
      if (i == 0 || j == 0 || i == nx || j == ny) {
        for (int d = 0; d < 3; ++d) plyta.Ustal(W(i, j), d);
        for (int d = 0; d < 6; ++d) powloka.Ustal(W(i, j), d);
      }
  std::vector<ElementPlyty> ep;
  std::vector<ElementPowloki> es;
  std::vector<std::vector<int>> wezly;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const std::vector<int> n = {W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)};
      long double x[4], y[4];
      for (int k = 0; k < 4; ++k) x[k] = px[n[k]], y[k] = py[n[k]];
      ElementPlyty p;
      ASSERT_TRUE(ZbudujElementPlyty(4, x, y, Db, nullptr, 0, 0, p));
      plyta.Dodaj(DofyWezlow(n, 3), Kwadratowa(p.G, 12));
      std::vector<long double> f(12);
      for (int c = 0; c < 12; ++c) f[c] = q * p.L1[c];
      plyta.DodajObciazenie(DofyWezlow(n, 3), f);
      ElementPowloki s;
      ASSERT_EQ(ZbudujElementPowloki(4, x, y, Dm, h, Db, h, 0, 0, s), BladElementu::Brak);
      // The pressure loads in element axes, turned to global ones.
      std::vector<long double> g(24, 0.0L);
      for (int k = 0; k < 4; ++k)
        for (int grp = 0; grp < 2; ++grp)
          for (int d = 0; d < 3; ++d)
            for (int l = 0; l < 3; ++l) g[6 * k + 3 * grp + d] += R[l][d] * q * s.Udzialy[6 * k + 3 * grp + l] *
                                                                 (3 * grp + l >= 2 && 3 * grp + l <= 4 ? 1 : 0);
      ObrocElementDoUkladuGlobalnego(4, R, s.K, s.Naprezenia);
      powloka.Dodaj(DofyWezlow(n, 6), Kwadratowa(s.K, 24));
      powloka.DodajObciazenie(DofyWezlow(n, 6), g);
      ep.push_back(p);
      es.push_back(s);
      wezly.push_back(n);
    }
  ASSERT_TRUE(plyta.Rozwiaz());
  ASSERT_TRUE(powloka.Rozwiaz());
  long double wmax = 0;
  for (std::size_t w = 0; w < px.size(); ++w) wmax = std::max(wmax, std::fabs(plyta.U(w, 0)));
  ASSERT_GT(wmax, 0);
  for (std::size_t w = 0; w < px.size(); ++w) {
    const long double wn = R[2][0] * powloka.U(w, 0) + R[2][1] * powloka.U(w, 1) + R[2][2] * powloka.U(w, 2);
    EXPECT_NEAR(static_cast<double>(wn), static_cast<double>(plyta.U(w, 0)), 1e-8 * static_cast<double>(wmax)) << w;
  }
  for (std::size_t e = 0; e < ep.size(); ++e) {
    const auto up = plyta.U(DofyWezlow(wezly[e], 3));
    const auto us = powloka.U(DofyWezlow(wezly[e], 6));
    for (int r = 0; r < 3; ++r) {
      long double mp = 0, ms = 0;
      for (int c = 0; c < 12; ++c) mp += ep[e].M[r][c] * up[c];
      for (int c = 0; c < 24; ++c) ms += es[e].Naprezenia[4 + r][c] * us[c];
      EXPECT_NEAR(static_cast<double>(ms), static_cast<double>(mp), 1e-8 * q * 16) << e << " " << r;
    }
  }
}

// Patch test of the flat shell on the distorted patch of the wall and plate
// tests, the patch lying in a plane turned about two axes: the boundary
// nodes held at a linear membrane field (u = 1e-3 (x + y/2), v = 1e-3
// (x/2 + 2 y)) plus the quadratic deflection w = 1e-3 (x^2 + x y + 3 y^2)/2
// in the patch's axes; the inner nodes reproduce both and every element
// shows the constant stresses D eps and moments D kappa.
TEST(Powloka, PatchNaZnieksztalconejSiatceWPlaszczyznieObroconej) {
  FolderTestuPowloki folder;
  const double E = 2e6, nu = 0.25, h = 0.01;
  TMacierzSprezystosci Dm;
  long double Db[3][3];
  Sztywnosci(E, nu, h, Dm, Db);
  const long double px[8] = {0, 0.24L, 0.24L, 0, 0.04L, 0.18L, 0.16L, 0.08L};
  const long double py[8] = {0, 0, 0.12L, 0.12L, 0.02L, 0.03L, 0.08L, 0.08L};
  const std::vector<std::vector<int>> siatka = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
  const long double a = 0.7L, b = -0.4L;
  const long double Ry[3][3] = {{std::cos(b), 0, -std::sin(b)}, {0, 1, 0}, {std::sin(b), 0, std::cos(b)}};
  const long double Rx[3][3] = {{1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}};
  long double R[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = 0;
      for (int k = 0; k < 3; ++k) R[i][j] += Rx[i][k] * Ry[k][j];
    }
  // The exact field in the patch's axes: (u, v, w, tx, ty, 0).
  auto Pole = [](long double x, long double y, long double f[6]) {
    f[0] = 1e-3L * (x + y / 2);
    f[1] = 1e-3L * (x / 2 + 2 * y);
    f[2] = 1e-3L * (x * x + x * y + 3 * y * y) / 2;
    f[3] = 1e-3L * (x / 2 + 3 * y);   // w,y
    f[4] = -1e-3L * (x + y / 2);      // -w,x
    f[5] = 0;
  };
  auto Globalne = [&](const long double l[6], long double g[6]) {
    for (int grp = 0; grp < 2; ++grp)
      for (int j = 0; j < 3; ++j) g[3 * grp + j] = R[0][j] * l[3 * grp] + R[1][j] * l[3 * grp + 1] + R[2][j] * l[3 * grp + 2];
  };
  UkladTestowy u(8, 6);
  for (int w = 0; w < 4; ++w) {
    long double l[6], g[6];
    Pole(px[w], py[w], l);
    Globalne(l, g);
    for (int c = 0; c < 6; ++c) u.Ustal(w, c, g[c]);
  }
  std::vector<ElementPowloki> el(siatka.size());
  for (std::size_t i = 0; i < siatka.size(); ++i) {
    long double x[4], y[4];
    for (int k = 0; k < 4; ++k) x[k] = px[siatka[i][k]], y[k] = py[siatka[i][k]];
    ASSERT_EQ(ZbudujElementPowloki(4, x, y, Dm, h, Db, h, 0, 0, el[i]), BladElementu::Brak);
    ObrocElementDoUkladuGlobalnego(4, R, el[i].K, el[i].Naprezenia);
    u.Dodaj(DofyWezlow(siatka[i], 6), Kwadratowa(el[i].K, 24));
  }
  ASSERT_TRUE(u.Rozwiaz());
  for (int w = 4; w < 8; ++w) {
    long double l[6], g[6];
    Pole(px[w], py[w], l);
    Globalne(l, g);
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(static_cast<double>(u.U(w, c)), static_cast<double>(g[c]), 1e-8 * 1e-3) << w << " " << c;
  }
  const long double eps[4] = {1e-3L, 2e-3L, 0, 1e-3L}, kappa[3] = {-1e-3L, -3e-3L, -1e-3L};
  long double sigma[4], m[3];
  for (int r = 0; r < 4; ++r) {
    sigma[r] = 0;
    for (int c = 0; c < 4; ++c) sigma[r] += Dm[r][c] * eps[c];
  }
  for (int r = 0; r < 3; ++r) m[r] = Db[r][0] * kappa[0] + Db[r][1] * kappa[1] + Db[r][2] * kappa[2];
  for (std::size_t i = 0; i < siatka.size(); ++i) {
    const auto ue = u.U(DofyWezlow(siatka[i], 6));
    for (int r = 0; r < 7; ++r) {
      if (r == 2) continue;
      long double s = 0;
      for (int c = 0; c < 24; ++c) s += el[i].Naprezenia[r][c] * ue[c];
      const long double wzor = r < 4 ? sigma[r] : m[r - 4];
      const long double skala = r < 4 ? sigma[1] : std::fabs(m[1]);
      EXPECT_NEAR(static_cast<double>(s), static_cast<double>(wzor), static_cast<double>(1e-8 * skala)) << i << " " << r;
    }
  }
}

// A free square plate 5 m x 5 m on Winkler subsoil (k in MPa/m) under
// uniform pressure q settles by q / (1000 k). The subsoil carries the whole
// load at every mesh: the spring-weighted settlement is q / k exactly. The
// lumped springs of the nodes take no share of the edge moments of the
// consistent pressure loads, so the free edges bend slightly; that deviation
// falls with the element size and is below 1 % on the 20 x 20 mesh.
double PlytaNaPodlozu(int N, double q, double k) {
  const double E = 3e7, nu = 0.2, h = 0.3, bok = 5;
  TMacierzSprezystosci Dm;
  long double Db[3][3];
  Sztywnosci(E, nu, h, Dm, Db);
  const double d = bok / N;
  auto W = [&](int i, int j) { return j * (N + 1) + i; };
  UkladTestowy u((N + 1) * (N + 1), 3);
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      const std::vector<int> n = {W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)};
      const long double x[4] = {i * d, (i + 1) * d, (i + 1) * d, i * d}, y[4] = {j * d, j * d, (j + 1) * d, (j + 1) * d};
      ElementPlyty p;
      EXPECT_TRUE(ZbudujElementPlyty(4, x, y, Db, nullptr, 0, 0, p));
      long double S[5][3], Pola[5];
      EXPECT_TRUE(SprezynyPodlozaPlaskiego(4, x, y, k, 0, false, S, Pola));
      // A square of side a gets a^2 k 1000 / 4 at each node.
      EXPECT_NEAR(static_cast<double>(S[2][2]), d * d * k * 1000 / 4, 1e-9);
      EXPECT_NEAR(static_cast<double>(Pola[1]), d * d / 4, 1e-15);
      auto K = Kwadratowa(p.G, 12);
      for (int c = 0; c < 4; ++c) K[3 * c][3 * c] += S[c][2];
      u.Dodaj(DofyWezlow(n, 3), K);
      std::vector<long double> f(12);
      for (int c = 0; c < 12; ++c) f[c] = q * p.L1[c];
      u.DodajObciazenie(DofyWezlow(n, 3), f);
    }
  EXPECT_TRUE(u.Rozwiaz());
  const double s = q / (1000 * k);
  long double sila = 0;
  double odchylka = 0;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      const double wsp = (i == 0 || i == N ? 0.5 : 1.0) * (j == 0 || j == N ? 0.5 : 1.0);
      sila += wsp * d * d * k * 1000 * u.U(W(i, j), 0);
      odchylka = std::max(odchylka, std::fabs(static_cast<double>(u.U(W(i, j), 0)) / s - 1));
    }
  EXPECT_NEAR(static_cast<double>(sila), q * bok * bok, 1e-9 * q * bok * bok);
  return odchylka;
}

TEST(Podloze, PlytaNaPodlozuWinkleraOsiadaRownomiernie) {
  FolderTestuPowloki folder;
  const double zgrubna = PlytaNaPodlozu(10, 40, 20);
  const double drobna = PlytaNaPodlozu(20, 40, 20);
  EXPECT_LT(drobna, 0.6 * zgrubna);
  EXPECT_LT(drobna, 0.01);
}

// A solve after a full run in the same process: that run left the process's
// solver state bound to its task "T", whose work folder this test's folder
// lacks. The settlement still comes out as q / k (here 25 kPa on
// 50 MPa/m: 0.5 mm) and the subsoil still carries the whole load.
TEST(Podloze, OsiadanieNiezalezneOdPoprzedniegoPrzebieguWProcesie) {
  FolderTestuPowloki folder;
  UstawZadanie(NowyStanSolvera(), "T");
  EXPECT_LT(PlytaNaPodlozu(20, 25, 50), 0.01);
}

// A triangle and a pentagon share their area by the sides meeting at each
// node; an element without area gets no springs.
TEST(Podloze, UdzialyWezlowZBokow) {
  long double S[5][3], Pola[5];
  const long double X[3] = {0, 4, 0}, Y[3] = {0, 0, 3};  // sides 4, 5, 3; area 6
  ASSERT_TRUE(SprezynyPodlozaPlaskiego(3, X, Y, 10, 2, true, S, Pola));
  EXPECT_NEAR(static_cast<double>(Pola[0]), 6.0 * (3 + 4) / 2 / 12, 1e-15);
  EXPECT_NEAR(static_cast<double>(Pola[1]), 6.0 * (4 + 5) / 2 / 12, 1e-15);
  EXPECT_NEAR(static_cast<double>(S[2][2]), 6.0 * (5 + 3) / 2 / 12 * 10 * 1000, 1e-9);
  EXPECT_NEAR(static_cast<double>(S[2][0]), 6.0 * (5 + 3) / 2 / 12 * 2 * 1000, 1e-9);
  const long double Xl[3] = {0, 1, 2}, Yl[3] = {0, 1, 2};
  EXPECT_FALSE(SprezynyPodlozaPlaskiego(3, Xl, Yl, 10, 0, false, S, Pola));
}

}  // namespace
}  // namespace qd6::kalder
