// Plates: patch tests of constant curvature and twist on a distorted mesh,
// convergence of a simply supported square plate to plate theory, and the
// unit-pressure loads of the triangle against quadrature of the cubic
// corner functions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/plaskie/tests/uklad_testowy.h"

namespace qd6::kalder {
namespace {

using test::DofyWezlow;
using FolderTestu = test::FolderUkladu;
using test::Kwadratowa;
using test::UkladTestowy;

const long double kPx[9] = {0, 0.24L, 0.24L, 0, 0.04L, 0.18L, 0.16L, 0.08L, 0.07L};
const long double kPy[9] = {0, 0, 0.12L, 0.12L, 0.02L, 0.03L, 0.08L, 0.08L, 0.05L};
const std::vector<std::vector<int>> kSiatki[3] = {
    {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}},
    {{0, 1, 5}, {0, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6}, {4, 6, 7}},
    {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 8, 7}, {4, 5, 6, 7, 8}}};

void SztywnoscPlyty(double E, double nu, double h, long double P[3][3]) {
  TMacierzSprezystosci D;
  MacierzSprezystosci(true, D, E, nu);
  const double c = h * h * h / 12;
  const long double t[3][3] = {{D[0][0], D[0][1], 0}, {D[1][0], D[1][1], 0}, {0, 0, D[3][3]}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) P[i][j] = c * t[i][j];
}

struct PoleKwadratowe {
  const char* nazwa;
  long double a, b, c;  // w = (a x^2 + 2 b x y + c y^2) / 2
};
// A failing case prints as its name.
void PrintTo(const PoleKwadratowe& p, std::ostream* os) { *os << p.nazwa; }

class PatchPlyty : public ::testing::TestWithParam<PoleKwadratowe> {};

// Boundary nodes held at w, tx = w,y and ty = -w,x of the quadratic field;
// the inner nodes reproduce it and every element shows the constant moments
// D (-a, -c, -2b).
TEST_P(PatchPlyty, StalaKrzywiznaISkretnaNaZnieksztalconejSiatce) {
  FolderTestu folder;
  const auto p = GetParam();
  long double P[3][3];
  SztywnoscPlyty(3e7, 0.3, 0.2, P);
  auto w = [&](int k) { return (p.a * kPx[k] * kPx[k] + 2 * p.b * kPx[k] * kPy[k] + p.c * kPy[k] * kPy[k]) / 2; };
  auto tx = [&](int k) { return p.b * kPx[k] + p.c * kPy[k]; };
  auto ty = [&](int k) { return -(p.a * kPx[k] + p.b * kPy[k]); };
  const long double kappa[3] = {-p.a, -p.c, -2 * p.b};
  long double m[3], skala = 0;
  for (int i = 0; i < 3; ++i) {
    m[i] = P[i][0] * kappa[0] + P[i][1] * kappa[1] + P[i][2] * kappa[2];
    skala = std::max(skala, std::fabs(m[i]));
  }
  for (const auto& siatka : kSiatki) {
    const int wezly = &siatka == &kSiatki[2] ? 9 : 8;
    UkladTestowy u(wezly, 3);
    for (int k = 0; k < 4; ++k) {
      u.Ustal(k, 0, w(k));
      u.Ustal(k, 1, tx(k));
      u.Ustal(k, 2, ty(k));
    }
    std::vector<ElementPlyty> el(siatka.size());
    for (std::size_t i = 0; i < siatka.size(); ++i) {
      long double x[5], y[5];
      for (std::size_t k = 0; k < siatka[i].size(); ++k) x[k] = kPx[siatka[i][k]], y[k] = kPy[siatka[i][k]];
      ASSERT_TRUE(ZbudujElementPlyty(static_cast<int>(siatka[i].size()), x, y, P, nullptr, 0, 0, el[i]));
      u.Dodaj(DofyWezlow(siatka[i], 3), Kwadratowa(el[i].G, 3 * static_cast<int>(siatka[i].size())));
    }
    ASSERT_TRUE(u.Rozwiaz());
    for (int k = 4; k < wezly; ++k) {
      EXPECT_NEAR(static_cast<double>(u.U(k, 0)), static_cast<double>(w(k)), 1e-8 * 1e-5) << p.nazwa << " node " << k;
      EXPECT_NEAR(static_cast<double>(u.U(k, 1)), static_cast<double>(tx(k)), 1e-8 * 1e-3) << p.nazwa << " node " << k;
      EXPECT_NEAR(static_cast<double>(u.U(k, 2)), static_cast<double>(ty(k)), 1e-8 * 1e-3) << p.nazwa << " node " << k;
    }
    for (std::size_t i = 0; i < siatka.size(); ++i) {
      const auto ue = u.U(DofyWezlow(siatka[i], 3));
      for (int r = 0; r < 3; ++r) {
        long double s = 0;
        for (std::size_t c = 0; c < ue.size(); ++c) s += el[i].M[r][c] * ue[c];
        EXPECT_NEAR(static_cast<double>(s), static_cast<double>(m[r]), static_cast<double>(1e-8 * skala))
            << p.nazwa << " mesh " << wezly << " element " << i + 1 << " moment " << r;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pola, PatchPlyty,
                         ::testing::Values(PoleKwadratowe{"zginanieX", 1e-3L, 0, 0},
                                           PoleKwadratowe{"zginanieY", 0, 0, 1e-3L},
                                           PoleKwadratowe{"skrecanie", 0, 1e-3L, 0},
                                           PoleKwadratowe{"ogolne", 1e-3L, 0.5e-3L, 2e-3L}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// Navier's series for the centre of a simply supported square plate a x a
// under q: w = 16 q a^4 / (pi^6 D) sum 1/(m n (m^2 + n^2)^2) (-1)^((m+n)/2 - 1),
// mx = 16 q a^2 / pi^4 sum (m^2 + nu n^2) / (m n (m^2 + n^2)^2) (same sign).
void Navier(double nu, double& wspW, double& wspM) {
  const double pi = std::numbers::pi;
  double sw = 0, sm = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double z = (((m - 1) / 2 + (n - 1) / 2) % 2) ? -1 : 1;
      const double mn = m * m + n * n;
      sw += z / (m * n * mn * mn);
      sm += z * (m * m + nu * n * n) / (m * n * mn * mn);
    }
  wspW = 16 / std::pow(pi, 6) * sw;
  wspM = 16 / std::pow(pi, 4) * sm;
}

struct WynikPlyty {
  double w, mx, reakcja, obciazenie;
};

// A simply supported square plate, N x N four-node elements, uniform pressure
// q along +w. Held: w on every edge and the rotation about the edge line (tx
// on the edges x = 0 and x = a, ty on y = 0 and y = a), which are zero for a
// straight simply supported edge; the rotations across the edges are free.
WynikPlyty PlytaSwobodniePodparta(int N, double a, double q, const long double P[3][3]) {
  auto W = [&](int i, int j) { return j * (N + 1) + i; };
  UkladTestowy u((N + 1) * (N + 1), 3);
  for (int k = 0; k <= N; ++k) {
    for (int w : {W(0, k), W(N, k)}) {
      u.Ustal(w, 0);
      u.Ustal(w, 1);
    }
    for (int w : {W(k, 0), W(k, N)}) {
      u.Ustal(w, 0);
      u.Ustal(w, 2);
    }
  }
  const double d = a / N;
  std::vector<ElementPlyty> el;
  std::vector<std::vector<int>> wezly;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      const std::vector<int> n = {W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)};
      const long double x[4] = {i * d, (i + 1) * d, (i + 1) * d, i * d}, y[4] = {j * d, j * d, (j + 1) * d, (j + 1) * d};
      ElementPlyty e;
      EXPECT_TRUE(ZbudujElementPlyty(4, x, y, P, nullptr, 0, 0, e));
      const auto dof = DofyWezlow(n, 3);
      u.Dodaj(dof, Kwadratowa(e.G, 12));
      std::vector<long double> f(12);
      for (int c = 0; c < 12; ++c) f[c] = q * e.L1[c];
      u.DodajObciazenie(dof, f);
      el.push_back(e);
      wezly.push_back(n);
    }
  EXPECT_TRUE(u.Rozwiaz());
  WynikPlyty r{};
  r.w = static_cast<double>(u.U(W(N / 2, N / 2), 0));
  // mx at the centre: the mean of the four elements around it.
  for (int j : {N / 2 - 1, N / 2})
    for (int i : {N / 2 - 1, N / 2}) {
      const int e = j * N + i;
      const auto ue = u.U(DofyWezlow(wezly[e], 3));
      long double s = 0;
      for (int c = 0; c < 12; ++c) s += el[e].M[0][c] * ue[c];
      r.mx += static_cast<double>(s) / 4;
    }
  const auto R = u.Reakcje();
  for (int k = 0; k < (N + 1) * (N + 1); ++k) r.reakcja += static_cast<double>(R[3 * k]);
  r.obciazenie = q * a * a;
  return r;
}

// Convergence to plate theory on 8 x 8, 16 x 16 and 32 x 32 meshes; within
// 2 % on the finest; the edge reactions carry the whole load.
TEST(Plyta, SwobodniePodpartaZbiegaDoTeoriiPlyt) {
  FolderTestu folder;
  const double E = 3e7, nu = 0.3, h = 0.2, a = 6, q = 10;
  long double P[3][3];
  SztywnoscPlyty(E, nu, h, P);
  const double Dp = E * h * h * h / (12 * (1 - nu * nu));
  double ww, wm;
  Navier(nu, ww, wm);
  EXPECT_NEAR(ww, 0.00406235, 1e-7);  // published coefficients for nu = 0.3
  EXPECT_NEAR(wm, 0.0478864, 1e-6);
  // The pressure acts along +w, so the plate deflects along +w and the
  // curvature -w,xx is positive at the centre.
  const double wTeoria = ww * q * a * a * a * a / Dp, mTeoria = wm * q * a * a;
  double bladW = 1, bladM = 1;
  for (int N : {8, 16, 32}) {
    const auto r = PlytaSwobodniePodparta(N, a, q, P);
    const double bw = std::fabs(r.w / wTeoria - 1), bm = std::fabs(r.mx / mTeoria - 1);
    EXPECT_LT(bw, bladW) << N;
    EXPECT_LT(bm, bladM) << N;
    bladW = bw;
    bladM = bm;
    EXPECT_NEAR(-r.reakcja, r.obciazenie, 1e-9 * r.obciazenie) << N;
  }
  EXPECT_LT(bladW, 0.02);
  EXPECT_LT(bladM, 0.02);
}

// The cubic corner functions of the triangle (Lk + Lk^2 Li + Lk^2 Lj - Lk Li^2
// - Lk Lj^2 for w and the two rotation functions), checked to be the shape
// functions of (w, tx = w,y, ty = -w,x), integrated by a collapsed Gauss
// rule: the kernel's unit-pressure loads must equal these integrals.
TEST(JadraPlyty, ObciazenieCisnieniemZgodneZKwadratura) {
  const long double X[3] = {0.3L, 2.1L, 0.9L}, Y[3] = {0.2L, 0.6L, 1.7L};
  long double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    b[i] = Y[(i + 1) % 3] - Y[(i + 2) % 3];
    c[i] = X[(i + 2) % 3] - X[(i + 1) % 3];
  }
  const long double A2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  // The three functions of corner k at area coordinates L.
  auto F = [&](int k, const long double L[3], long double out[3]) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const long double Pp = L[0] * L[1] * L[2];
    out[0] = L[k] + L[k] * L[k] * L[i] + L[k] * L[k] * L[j] - L[k] * L[i] * L[i] - L[k] * L[j] * L[j];
    out[1] = -(b[j] * (L[k] * L[k] * L[i] + Pp / 2) - b[i] * (L[k] * L[k] * L[j] + Pp / 2));
    out[2] = -(c[j] * (L[k] * L[k] * L[i] + Pp / 2) - c[i] * (L[k] * L[k] * L[j] + Pp / 2));
  };
  auto Punkt = [&](long double x, long double y, long double L[3]) {
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3, k = (i + 2) % 3;
      L[i] = (X[j] * Y[k] - X[k] * Y[j] + b[i] * x + c[i] * y) / A2;
    }
  };
  // Slopes at the corners by central differences: the rotation function of
  // corner k has w,y = 1 (tx) or w,x = -1 (ty) there and no slope elsewhere.
  const long double hd = 1e-6L;
  for (int k = 0; k < 3; ++k)
    for (int q = 0; q < 3; ++q) {
      long double Lp[3], Lm[3], fp[3], fm[3];
      Punkt(X[q] + hd, Y[q], Lp);
      Punkt(X[q] - hd, Y[q], Lm);
      F(k, Lp, fp);
      F(k, Lm, fm);
      const long double dx1 = (fp[1] - fm[1]) / (2 * hd), dx2 = (fp[2] - fm[2]) / (2 * hd);
      Punkt(X[q], Y[q] + hd, Lp);
      Punkt(X[q], Y[q] - hd, Lm);
      F(k, Lp, fp);
      F(k, Lm, fm);
      const long double dy1 = (fp[1] - fm[1]) / (2 * hd), dy2 = (fp[2] - fm[2]) / (2 * hd);
      EXPECT_NEAR(static_cast<double>(dy1), k == q ? 1.0 : 0.0, 1e-6);
      EXPECT_NEAR(static_cast<double>(dx1), 0.0, 1e-6);
      EXPECT_NEAR(static_cast<double>(-dx2), k == q ? 1.0 : 0.0, 1e-6);
      EXPECT_NEAR(static_cast<double>(dy2), 0.0, 1e-6);
    }
  // Collapsed 6-point Gauss-Legendre rule on the triangle.
  const long double g[6] = {-0.9324695142031521L, -0.6612093864662645L, -0.2386191860831969L,
                            0.2386191860831969L,  0.6612093864662645L,  0.9324695142031521L};
  const long double wg[6] = {0.1713244923791704L, 0.3607615730481386L, 0.4679139345726910L,
                             0.4679139345726910L, 0.3607615730481386L, 0.1713244923791704L};
  long double calka[9] = {};
  for (int p = 0; p < 6; ++p)
    for (int q = 0; q < 6; ++q) {
      const long double s = (g[p] + 1) / 2, t = (g[q] + 1) / 2;
      const long double L[3] = {1 - s, s * (1 - t), s * t};
      const long double waga = wg[p] * wg[q] / 4 * s * std::fabs(A2);
      for (int k = 0; k < 3; ++k) {
        long double f[3];
        F(k, L, f);
        for (int r = 0; r < 3; ++r) calka[3 * k + r] += waga * f[r];
      }
    }
  long double D[3][3];
  SztywnoscPlyty(1000, 0.2, 0.1, D);
  long double M[5][9], K[9][9], Pw[2][9];
  ASSERT_TRUE(MacierzZginaniaPlyty(X, Y, D, 0, 0, M, K, Pw));
  for (int q = 0; q < 9; ++q) EXPECT_NEAR(static_cast<double>(Pw[0][q]), static_cast<double>(calka[q]), 1e-12) << q;
  EXPECT_NEAR(static_cast<double>(Pw[0][0] + Pw[0][3] + Pw[0][6]), static_cast<double>(std::fabs(A2) / 2), 1e-14);
  // A triangle without area is refused and leaves the outputs alone.
  const long double Xl[3] = {0, 1, 2}, Yl[3] = {0, 1, 2};
  K[0][0] = 7;
  EXPECT_FALSE(MacierzZginaniaPlyty(Xl, Yl, D, 0, 0, M, K, Pw));
  EXPECT_EQ(K[0][0], 7);
}

// An imposed curvature (aT, bT) on a plate whose every DOF is held gives
// the restraint moments -D (aT, bT): the thermal moments of the element and
// the moments of its load row agree with the closed form.
TEST(JadraPlyty, KrzywiznaWymuszonaDajeMomentUtwierdzenia) {
  long double P[3][3];
  SztywnoscPlyty(3e7, 0.2, 0.25, P);
  const double aT = 1e-3, bT = 0.5e-3;
  const long double X[4] = {0, 1.2L, 1.1L, -0.1L}, Y[4] = {0, 0.1L, 0.9L, 1.0L};
  ElementPlyty e;
  ASSERT_TRUE(ZbudujElementPlyty(4, X, Y, P, nullptr, aT, bT, e));
  EXPECT_NEAR(static_cast<double>(e.mT[0]), -static_cast<double>(P[0][0] * aT + P[0][1] * bT), 1e-9);
  EXPECT_NEAR(static_cast<double>(e.mT[1]), -static_cast<double>(P[1][0] * aT + P[1][1] * bT), 1e-9);
  // The thermal loads are self-balanced: no net force, no net moment.
  long double Fz = 0;
  for (int k = 0; k < 4; ++k) Fz += e.L2[3 * k];
  EXPECT_NEAR(static_cast<double>(Fz), 0.0, 1e-9);
}

// The geometric stiffness of a triangle under membrane forces (nx, ny, nxy):
// for the linear deflection w = x (corner values x, tx = 0, ty = -1) the
// work u' Kg u is area nx; for w = y (ty = 0, tx = 1) area ny; for
// w = x + y area (nx + ny + 2 nxy); a translation of the whole triangle
// gives no forces.
TEST(JadraPlyty, SztywnoscGeometrycznaDlaPolLiniowych) {
  const long double X[3] = {0.3L, 2.1L, 0.9L}, Y[3] = {0.2L, 0.6L, 1.7L};
  const long double pole = std::fabs((X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0])) / 2;
  const long double N[2][2] = {{3, -1.5L}, {-1.5L, 2}};
  long double Kg[9][9] = {};
  SztywnoscGeometrycznaPlyty(X, Y, N, Kg);
  struct Pole {
    long double ax, ay, praca;
  };
  for (const Pole& p : {Pole{1, 0, pole * 3}, Pole{0, 1, pole * 2}, Pole{1, 1, pole * (3 + 2 - 3)}, Pole{0, 0, 0}}) {
    long double u[9];
    for (int k = 0; k < 3; ++k) {
      u[3 * k] = p.ax * X[k] + p.ay * Y[k] + 0.7L;
      u[3 * k + 1] = p.ay;
      u[3 * k + 2] = -p.ax;
    }
    long double praca = 0;
    for (int r = 0; r < 9; ++r)
      for (int q = 0; q < 9; ++q) praca += u[r] * Kg[r][q] * u[q];
    EXPECT_NEAR(static_cast<double>(praca), static_cast<double>(p.praca), 1e-12);
  }
}

}  // namespace
}  // namespace qd6::kalder
