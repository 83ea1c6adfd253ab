// Walls and axisymmetric solids: patch test on a distorted mesh, a cantilever
// wall against beam theory with shear, a thick cylinder against Lame, and
// kernel properties.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "solver/plaskie/tests/uklad_testowy.h"

namespace qd6::kalder {
namespace {

using test::DofyWezlow;
using FolderTestuTarcze = test::FolderUkladu;
using test::Kwadratowa;
using test::UkladTestowy;

// Corners of the distorted patch: the outer rectangle 0.24 x 0.12 and four
// inner nodes placed off any regular pattern.
const long double kPxTarcze[8] = {0, 0.24L, 0.24L, 0, 0.04L, 0.18L, 0.16L, 0.08L};
const long double kPyTarcze[8] = {0, 0, 0.12L, 0.12L, 0.02L, 0.03L, 0.08L, 0.08L};

const std::vector<std::vector<int>> kCzworokaty = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
// The same patch with the bottom and centre quadrilaterals cut into
// triangles and the top one and the left one joined into a pentagon-free
// mix of three- and four-node elements.
const std::vector<std::vector<int>> kMieszane = {{0, 1, 5}, {0, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6},
                                                 {3, 0, 4, 7}, {4, 5, 6}, {4, 6, 7}};
// Two pentagons (each a fan of triangles from its fifth node) sharing the
// extra node 8 between nodes 7 and 4.
const std::vector<std::vector<int>> kZPieciokatem = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 8, 7},
                                                     {4, 5, 6, 7, 8}};

struct PoleLiniowe {
  const char* nazwa;
  long double ux, uy, vx, vy;  // u = ux x + uy y, v = vx x + vy y
};
// A failing case prints as its name.
void PrintTo(const PoleLiniowe& p, std::ostream* os) { *os << p.nazwa; }

class PatchTarczy : public ::testing::TestWithParam<PoleLiniowe> {};

// Every boundary node is held at the linear field; the inner nodes must
// reproduce it and every element must show the constant stress D eps.
TEST_P(PatchTarczy, StaleNaprezenieNaZnieksztalconejSiatce) {
  FolderTestuTarcze folder;
  const auto p = GetParam();
  const double E = 1e6, nu = 0.25, t = 0.001;
  TMacierzSprezystosci D;
  MacierzSprezystosci(true, D, E, nu);
  const long double eps[4] = {p.ux, p.vy, 0, p.uy + p.vx};
  long double sigma[4];
  long double skala = 0;
  for (int m = 0; m < 4; ++m) {
    sigma[m] = 0;
    for (int q = 0; q < 4; ++q) sigma[m] += D[m][q] * eps[q];
    skala = std::max(skala, std::fabs(sigma[m]));
  }
  long double px[9], py[9];
  for (int i = 0; i < 8; ++i) px[i] = kPxTarcze[i], py[i] = kPyTarcze[i];
  px[8] = 0.07L, py[8] = 0.05L;  // the node shared by the pentagons
  for (const auto* siatka : {&kCzworokaty, &kMieszane, &kZPieciokatem}) {
    const int wezly = siatka == &kZPieciokatem ? 9 : 8;
    UkladTestowy u(wezly, 2);
    for (int w = 0; w < 4; ++w) {
      u.Ustal(w, 0, p.ux * px[w] + p.uy * py[w]);
      u.Ustal(w, 1, p.vx * px[w] + p.vy * py[w]);
    }
    std::vector<ElementTarczy> el(siatka->size());
    for (std::size_t i = 0; i < siatka->size(); ++i) {
      const auto& n = (*siatka)[i];
      long double x[5], y[5];
      for (std::size_t k = 0; k < n.size(); ++k) x[k] = px[n[k]], y[k] = py[n[k]];
      ASSERT_EQ(ZbudujElementTarczy(kModelTarcza, static_cast<int>(n.size()), x, y, D, t, el[i]), BladElementu::Brak);
      u.Dodaj(DofyWezlow(n, 2), Kwadratowa(el[i].K, 2 * static_cast<int>(n.size())));
    }
    ASSERT_TRUE(u.Rozwiaz());
    for (int w = 4; w < wezly; ++w) {
      EXPECT_NEAR(static_cast<double>(u.U(w, 0)), static_cast<double>(p.ux * px[w] + p.uy * py[w]), 1e-8 * 1e-3);
      EXPECT_NEAR(static_cast<double>(u.U(w, 1)), static_cast<double>(p.vx * px[w] + p.vy * py[w]), 1e-8 * 1e-3);
    }
    for (std::size_t i = 0; i < siatka->size(); ++i) {
      const auto ue = u.U(DofyWezlow((*siatka)[i], 2));
      for (int m : {0, 1, 3}) {
        long double s = 0;
        for (std::size_t c = 0; c < ue.size(); ++c) s += el[i].DB[m][c] * ue[c];
        EXPECT_NEAR(static_cast<double>(s), static_cast<double>(sigma[m]), static_cast<double>(1e-8 * skala))
            << p.nazwa << " mesh " << wezly << " element " << i + 1 << " row " << m;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pola, PatchTarczy,
                         ::testing::Values(PoleLiniowe{"rozciaganie", 1e-3L, 0, 0, 0},
                                           PoleLiniowe{"scinanie", 0, 1e-3L, 0, 0},
                                           PoleLiniowe{"ogolne", 1e-3L, 0.5e-3L, 0.5e-3L, 1e-3L}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

// A cantilever deep beam (L/h = 5, nu = 0) clamped at x = 0 and loaded at its
// free end by a parabolic shear: tip deflection against Timoshenko beam
// theory, P L^3 / (3 E I) + P L / (k G A) with k = 5/6; the reactions
// balance the load.
TEST(Tarcza, WspornikZgodnyZTeoriaBelkiZeScinaniem) {
  FolderTestuTarcze folder;
  const double L = 5, h = 1, t = 0.2, E = 3e7, nu = 0;
  const int nx = 40, ny = 8;
  TMacierzSprezystosci D;
  MacierzSprezystosci(true, D, E, nu);
  auto W = [&](int i, int j) { return j * (nx + 1) + i; };
  UkladTestowy u((nx + 1) * (ny + 1), 2);
  for (int j = 0; j <= ny; ++j) {
    u.Ustal(W(0, j), 0);
    u.Ustal(W(0, j), 1);
  }
  // Parabolic shear at x = L lumped by the trapezoid rule, downwards.
  const double q0 = 1000;  // kPa at the axis
  long double P = 0;
  const double dy = h / ny;
  for (int j = 0; j <= ny; ++j) {
    const double y = j * dy - h / 2;
    const double f = q0 * (1 - 4 * y * y / (h * h)) * t * dy * ((j == 0 || j == ny) ? 0.5 : 1.0);
    u.Obciaz(W(nx, j), 1, -f);
    P += f;
  }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const std::vector<int> n = {W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)};
      const long double x[4] = {i * L / nx, (i + 1) * L / nx, (i + 1) * L / nx, i * L / nx};
      const long double y[4] = {j * dy, j * dy, (j + 1) * dy, (j + 1) * dy};
      ElementTarczy e;
      ASSERT_EQ(ZbudujElementTarczy(kModelTarcza, 4, x, y, D, t, e), BladElementu::Brak);
      u.Dodaj(DofyWezlow(n, 2), Kwadratowa(e.K, 8));
    }
  ASSERT_TRUE(u.Rozwiaz());
  const double I = t * h * h * h / 12, A = t * h, G = E / (2 * (1 + nu));
  const double wzor = static_cast<double>(P) * (L * L * L / (3 * E * I) + L / (5.0 / 6.0 * G * A));
  const double v = -static_cast<double>(u.U(W(nx, ny / 2), 1));
  EXPECT_NEAR(v, wzor, 0.02 * wzor);
  const auto R = u.Reakcje();
  long double Rx = 0, Ry = 0;
  for (int j = 0; j <= ny; ++j) Rx += R[2 * W(0, j)], Ry += R[2 * W(0, j) + 1];
  EXPECT_NEAR(static_cast<double>(Ry), static_cast<double>(P), 1e-9 * static_cast<double>(P));
  EXPECT_NEAR(static_cast<double>(Rx), 0.0, 1e-9 * static_cast<double>(P));
}

// A thick cylinder a = 1, b = 2 under internal pressure, its ends held
// axially (plane strain): radial displacement at both faces against Lame.
TEST(Tarcza, GrubaRuraOsiowoSymetrycznaZgodnaZLame) {
  FolderTestuTarcze folder;
  const double a = 1, b = 2, p = 100, E = 2e7, nu = 0.3, H = 0.1;
  const int nr = 20;
  TMacierzSprezystosci D;
  MacierzSprezystosci(false, D, E, nu);
  UkladTestowy u(2 * (nr + 1), 2);
  auto W = [&](int i, int j) { return j * (nr + 1) + i; };
  for (int i = 0; i <= nr; ++i) {
    u.Ustal(W(i, 0), 1);
    u.Ustal(W(i, 1), 1);
  }
  const long double pi = std::numbers::pi_v<long double>;
  // Pressure on the inner face r = a: p 2 pi a H, half to each node.
  u.Obciaz(W(0, 0), 0, p * 2 * pi * a * H / 2);
  u.Obciaz(W(0, 1), 0, p * 2 * pi * a * H / 2);
  for (int i = 0; i < nr; ++i) {
    const long double r0 = a + (b - a) * i / nr, r1 = a + (b - a) * (i + 1) / nr;
    const long double x[4] = {r0, r1, r1, r0}, y[4] = {0, 0, H, H};
    ElementTarczy e;
    ASSERT_EQ(ZbudujElementTarczy(kModelOsiowy, 4, x, y, D, 1.0, e), BladElementu::Brak);
    u.Dodaj(DofyWezlow({W(i, 0), W(i + 1, 0), W(i + 1, 1), W(i, 1)}, 2), Kwadratowa(e.K, 8));
  }
  ASSERT_TRUE(u.Rozwiaz());
  const double A = p * a * a / (b * b - a * a);
  auto Lame = [&](double r) {
    const double sr = A * (1 - b * b / (r * r)), st = A * (1 + b * b / (r * r));
    return r / E * (st - nu * sr - nu * (2 * nu * A));
  };
  EXPECT_NEAR(static_cast<double>(u.U(W(0, 0), 0)), Lame(a), 0.01 * Lame(a));
  EXPECT_NEAR(static_cast<double>(u.U(W(nr, 0), 0)), Lame(b), 0.01 * Lame(b));
}

// The unit square: shares of a quarter, symmetric stiffness, rigid-body
// motions without forces; numbered clockwise the signs turn over.
TEST(JadraTarczy, KwadratJednostkowyIKolejnoscNarozy) {
  TMacierzSprezystosci D;
  MacierzSprezystosci(true, D, 1000, 0.2);
  const long double X[4] = {0, 1, 1, 0}, Y[4] = {0, 0, 1, 1}, T[4] = {}, E0[4] = {};
  long double B[4][12], DB[4][12], K[12][12], F[2][12], S0[4], det;
  MacierzCzworokata(kModelTarcza, X, Y, T, E0, D, 1.0, B, DB, K, F, S0, det);
  ASSERT_NE(det, 0);
  for (int c = 0; c < 12; ++c) EXPECT_NEAR(static_cast<double>(F[0][c]), 0.25, 1e-15);
  const long double ruchy[3][8] = {{1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0, 1},
                                   {-Y[0], X[0], -Y[1], X[1], -Y[2], X[2], -Y[3], X[3]}};
  for (const auto& r : ruchy)
    for (int i = 0; i < 8; ++i) {
      long double s = 0;
      for (int j = 0; j < 8; ++j) s += K[i][j] * r[j];
      EXPECT_NEAR(static_cast<double>(s), 0.0, 1e-10);
    }
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) EXPECT_NEAR(static_cast<double>(K[i][j] - K[j][i]), 0.0, 1e-10);

  const long double Xc[4] = {0, 0, 1, 1}, Yc[4] = {0, 1, 1, 0};
  long double Kc[12][12], Fc[2][12];
  MacierzCzworokata(kModelTarcza, Xc, Yc, T, E0, D, 1.0, B, DB, Kc, Fc, S0, det);
  EXPECT_LT(det, 0);
  EXPECT_LT(Kc[0][0], 0);
  const long double Xt[3] = {0, 1, 0}, Yt[3] = {0, 0, 1}, Yt2[3] = {0, 1, 0}, Xt2[3] = {0, 0, 1};
  long double Kt[12][12], Kt2[12][12];
  ASSERT_TRUE(MacierzTrojkata(kModelTarcza, Xt, Yt, T, E0, D, 1.0, B, DB, Kt, F, S0));
  ASSERT_TRUE(MacierzTrojkata(kModelTarcza, Xt2, Yt2, T, E0, D, 1.0, B, DB, Kt2, Fc, S0));
  EXPECT_NEAR(static_cast<double>(F[0][0]), 1.0 / 6, 1e-15);
  EXPECT_NEAR(static_cast<double>(Fc[0][0]), -1.0 / 6, 1e-15);
}

// Degenerate elements are reported, not computed: corners on one line, a
// re-entrant quadrilateral whose Jacobian changes sign inside, a pentagon
// whose fifth node lies out of place so that its outline crosses itself and
// one triangle of its fan turns over; plates refuse the same shapes.
TEST(JadraTarczy, ElementZdegenerowanyZglaszany) {
  TMacierzSprezystosci D;
  MacierzSprezystosci(true, D, 1000, 0.2);
  const long double P[3][3] = {{1, 0.2L, 0}, {0.2L, 1, 0}, {0, 0, 0.4L}};
  struct Przypadek {
    const char* nazwa;
    int n;
    long double X[5], Y[5];
    BladElementu blad;
  };
  const Przypadek przypadki[] = {
      {"trojkat na prostej", 3, {0, 1, 2}, {0, 1, 2}, BladElementu::ZerowePole},
      {"czworokat na prostej", 4, {0, 1, 2, 3}, {0, 1, 2, 3}, BladElementu::ZerowyWyznacznik},
      {"czworokat wklesly", 4, {0, 2, 0.3L, 0}, {0, 0, 0.3L, 2}, BladElementu::ZerowyWyznacznik},
      {"piaty wezel poza", 5, {0, 2, 2, 0, 3}, {0, 0, 2, 2, 1}, BladElementu::ZerowePole},
  };
  for (const auto& p : przypadki) {
    ElementTarczy e;
    EXPECT_EQ(ZbudujElementTarczy(kModelTarcza, p.n, p.X, p.Y, D, 1, e), p.blad) << p.nazwa;
    ElementPlyty ep;
    EXPECT_FALSE(ZbudujElementPlyty(p.n, p.X, p.Y, P, nullptr, 0, 0, ep)) << p.nazwa;
  }
}

// Plane strain and the axisymmetric hoop row of the triangle: 1/(3 r) for
// every radial displacement, volume factor 2 pi r.
TEST(JadraTarczy, OsiowaSymetriaTrojkata) {
  TMacierzSprezystosci D;
  MacierzSprezystosci(false, D, 1000, 0.25);
  EXPECT_NEAR(D[0][0], 1000 * 0.75 / (1.25 * 0.5), 1e-9);
  EXPECT_NEAR(D[0][2], 1000 * 0.25 / (1.25 * 0.5), 1e-9);
  EXPECT_NEAR(D[3][3], 400, 1e-12);
  const long double X[3] = {2, 3, 2}, Y[3] = {0, 0, 1}, T[3] = {}, E0[4] = {};
  long double B[4][12], DB[4][12], K[12][12], F[2][12], S0[4];
  ASSERT_TRUE(MacierzTrojkata(kModelOsiowy, X, Y, T, E0, D, 1.0, B, DB, K, F, S0));
  const double r = 7.0 / 3;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(static_cast<double>(B[2][2 * i]), 1 / (3 * r), 1e-15);
  EXPECT_NEAR(static_cast<double>(F[0][0]), 0.5 * 2 * std::numbers::pi * r / 3, 1e-12);
}

}  // namespace
}  // namespace qd6::kalder
