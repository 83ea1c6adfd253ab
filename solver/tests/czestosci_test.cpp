// The subspace iteration and its generalized Jacobi solver on small
// problems with closed-form eigenvalues.
#include "solver/czestosci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qd6::kalder {
namespace {

constexpr double kPi = 3.14159265358979323846;

// K = [[6, -2], [-2, 3]], M = I: lambda = 2 and 7. K = [[4, -1], [-1, 2]],
// M = diag(2, 1): det(K - l M) = 2 l^2 - 8 l + 7 = 0, l = 2 -+ 1/sqrt(2).
TEST(JacobiUogolniony, WartosciWlasneDwochStopni) {
  struct Przypadek {
    double k11, k12, k22, m11, m22, l1, l2;
  } przypadki[] = {
      {6, -2, 3, 1, 1, 2, 7},
      {4, -1, 2, 2, 1, 2 - 1 / std::sqrt(2.0), 2 + 1 / std::sqrt(2.0)},
  };
  for (const auto& p : przypadki) {
    MacierzKwadratowa K(2), M(2), Phi;
    K(0, 0) = p.k11, K(0, 1) = K(1, 0) = p.k12, K(1, 1) = p.k22;
    M(0, 0) = p.m11, M(1, 1) = p.m22;
    std::vector<long double> l;
    ASSERT_TRUE(JacobiUogolniony(K, M, l, Phi));
    const double a = static_cast<double>(std::min(l[0], l[1])), b = static_cast<double>(std::max(l[0], l[1]));
    EXPECT_NEAR(a, p.l1, 1e-12);
    EXPECT_NEAR(b, p.l2, 1e-12);
  }
}

// K proportional to M (a pair of equal eigenvalues with coupling): the
// rotation's discriminant is 0, which is no breakdown; both are 3.
TEST(JacobiUogolniony, RownaWartoscPodwojna) {
  MacierzKwadratowa K(2), M(2), Phi;
  M(0, 0) = 2, M(0, 1) = M(1, 0) = 1, M(1, 1) = 2;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) K(i, j) = 3 * M(i, j);
  std::vector<long double> l;
  ASSERT_TRUE(JacobiUogolniony(K, M, l, Phi));
  EXPECT_NEAR(static_cast<double>(l[0]), 3, 1e-12);
  EXPECT_NEAR(static_cast<double>(l[1]), 3, 1e-12);
}

// A chain of n equal masses m joined by springs k, fixed at one end:
// omega_j = 2 sqrt(k / m) sin((2j - 1) pi / (2 (2n + 1))). The band matrix
// has the diagonal 2k (k at the free end) and -k beside it.
TEST(IteracjaPodprzestrzeni, LancuchMasISprezyn) {
  const int n = 30;
  const double k = 1000, m = 2;
  MacierzPasmowa K;
  ASSERT_TRUE(K.Wymiaruj(n, 3));
  for (int i = 1; i <= n; ++i) {
    K(i, 1) = i < n ? 2 * k : k;
    if (i < n) K(i, 2) = -k;
  }
  std::vector<long double> masy(n, m);
  ZadanieCzestosci z;
  z.p = 4;
  z.limitIteracji = 200;
  z.dokladnosc = 1e-10;
  int kroki = 0;
  z.krok = [&](int nr) { kroki = nr; };
  const WynikCzestosci w = IteracjaPodprzestrzeni(K, n, 2, masy, z);
  ASSERT_EQ(w.kod, kCzestosciGotowe);
  ASSERT_EQ(w.omega.size(), 4u);
  EXPECT_EQ(kroki, w.iteracje);
  for (int j = 1; j <= 4; ++j)
    EXPECT_NEAR(static_cast<double>(w.omega[j - 1]), 2 * std::sqrt(k / m) * std::sin((2 * j - 1) * kPi / (2 * (2 * n + 1))),
                1e-8)
        << j;
  // Mode 1 bends one way, largest at the free end (exactly 1 there).
  ASSERT_EQ(w.postacie.size(), 4u);
  EXPECT_EQ(w.postacie[0][n - 1], 1.0L);
  for (int i = 0; i + 1 < n; ++i) EXPECT_LT(w.postacie[0][i], w.postacie[0][i + 1]);
}

// A square grid of m x m unit masses, each joined to its four neighbours by
// springs k and the outer ones to fixed points (equations row by row, band
// m + 1): lambda_ij = k (4 - 2 cos(i pi / (m + 1)) - 2 cos(j pi / (m + 1))),
// pairs (i, j) and (j, i) equal, like the modes of a square plate. Both ways
// of solving, the sparse factor and the decomposed band, find the lowest
// six within 1e-9, converging in the same number of steps (the sparse path
// takes one step more, whose solutions are refined, for the results), and
// the first mode sin(a pi / (m + 1)) sin(b pi / (m + 1)) scaled to 1 at its
// largest.
TEST(IteracjaPodprzestrzeni, SiatkaMasNaObuSciezkach) {
  const int m = 12, n = m * m;
  const double k = 1000;
  const double h = kPi / (m + 1);
  std::vector<double> oczekiwane;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= m; ++j) oczekiwane.push_back(k * (4 - 2 * std::cos(i * h) - 2 * std::cos(j * h)));
  std::sort(oczekiwane.begin(), oczekiwane.end());
  std::vector<int> kroki;
  for (const SciezkaRownan sciezka : {SciezkaRownan::Rzadka, SciezkaRownan::Pasmowa}) {
    SCOPED_TRACE(sciezka == SciezkaRownan::Rzadka ? "rzadka" : "pasmowa");
    MacierzPasmowa K;
    ASSERT_TRUE(K.Wymiaruj(n, m + 1));
    for (int e = 1; e <= n; ++e) {
      K(e, 1) = 4 * k;
      if (e % m != 0) K(e, 2) = -k;
      if (e + m <= n) K(e, m + 1) = -k;
    }
    const std::vector<long double> masy(n, 1.0L);
    ZadanieCzestosci z;
    z.p = 6;
    z.limitIteracji = 100;
    z.dokladnosc = 1e-8;
    z.sciezka = sciezka;
    const WynikCzestosci w = IteracjaPodprzestrzeni(K, n, m + 1, masy, z);
    ASSERT_EQ(w.kod, kCzestosciGotowe);
    EXPECT_EQ(w.rozkladRzadki, sciezka == SciezkaRownan::Rzadka);
    ASSERT_EQ(w.omega.size(), 6u);
    for (int j = 0; j < 6; ++j)
      EXPECT_NEAR(static_cast<double>(w.omega[j] * w.omega[j]) / oczekiwane[j], 1.0, 1e-9) << j;
    kroki.push_back(w.iteracje);
    ASSERT_EQ(w.postacie.size(), 6u);
    const double szczyt = std::sin(m / 2 * h) * std::sin(m / 2 * h);
    const double znak = w.postacie[0][0] > 0 ? 1 : -1;
    for (int a = 1; a <= m; ++a)
      for (int b = 1; b <= m; ++b)
        EXPECT_NEAR(znak * static_cast<double>(w.postacie[0][(b - 1) * m + a - 1]),
                    std::sin(a * h) * std::sin(b * h) / szczyt, 1e-9);
  }
  EXPECT_EQ(kroki[0], kroki[1] + 1);
}

TEST(IteracjaPodprzestrzeni, RozmiarPodprzestrzeniIMasy) {
  EXPECT_EQ(RozmiarPodprzestrzeni(8), 16);
  EXPECT_EQ(RozmiarPodprzestrzeni(9), 17);
  EXPECT_EQ(DopuszczalnaLiczbaCzestosci(6, 10), 5);
  EXPECT_EQ(DopuszczalnaLiczbaCzestosci(3, 1), 0);
  EXPECT_EQ(DopuszczalnaLiczbaCzestosci(0, 10), 0);
}

}  // namespace
}  // namespace qd6::kalder
