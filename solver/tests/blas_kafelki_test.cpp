// The factorisation's BLAS routines in tiles on the run's threads: each
// gives what its definition gives (against sums in extended precision), on
// calls large enough to be cut into tiles, in every form the factorisation
// and its solves call; and the same bits on one thread and on several.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "solver/rozklad_rzadki.h"
#include "solver/watki.h"

extern "C" {
void dgemm_(const char*, const char*, const int*, const int*, const int*, const double*, const double*, const int*,
            const double*, const int*, const double*, double*, const int*);
void dsyrk_(const char*, const char*, const int*, const int*, const double*, const double*, const int*, const double*,
            double*, const int*);
void dtrsm_(const char*, const char*, const char*, const char*, const int*, const int*, const double*, const double*,
            const int*, double*, const int*);
void dpotrf_(const char*, const int*, double*, const int*, int*);
void GOMP_parallel(void (*)(void*), void*, unsigned, unsigned);
}

namespace qd6::kalder {
namespace {

std::vector<double> Losowe(std::size_t n, unsigned ziarno) {
  std::mt19937 gen(ziarno);
  std::uniform_real_distribution<double> los(-1, 1);
  std::vector<double> v(n);
  for (double& x : v) x = los(gen);
  return v;
}

// Entry (i, j) of op(X) for X of leading dimension ld.
double Op(const std::vector<double>& x, int ld, bool t, int i, int j) {
  return t ? x[static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * ld]
           : x[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * ld];
}

// A symmetric positive definite n x n matrix (column-major, lower part
// used): G Gᵀ / n + I.
std::vector<double> Dodatnia(int n, unsigned ziarno) {
  const std::vector<double> g = Losowe(static_cast<std::size_t>(n) * n, ziarno);
  std::vector<double> a(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      long double s = 0;
      for (int k = 0; k < n; k += 3) s += static_cast<long double>(g[i + k * n]) * g[j + k * n];
      a[i + static_cast<std::size_t>(j) * n] = a[j + static_cast<std::size_t>(i) * n] =
          static_cast<double>(s / n) + (i == j ? 1.0 : 0.0);
    }
  return a;
}

// The largest difference against the largest entry of the reference.
double Blad(const std::vector<double>& a, const std::vector<long double>& ref) {
  long double d = 0, m = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    d = std::max(d, std::fabs(a[i] - ref[i]));
    m = std::max(m, std::fabs(ref[i]));
  }
  return static_cast<double>(d / m);
}

class BlasKafelki : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { UstawWatkiBibliotek(GetParam()); }
  void TearDown() override { UstawWatkiBibliotek(1); }
};

TEST_P(BlasKafelki, DgemmKazdaTranspozycja) {
  const int m = 300, n = 270, k = 60;  // tiles of 128: three by three
  for (const char* t : {"NN", "NT", "TN", "TT"}) {
    SCOPED_TRACE(t);
    const bool ta = t[0] == 'T', tb = t[1] == 'T';
    const int lda = (ta ? k : m) + 3, ldb = (tb ? n : k) + 1, ldc = m + 2;
    const auto a = Losowe(static_cast<std::size_t>(lda) * (ta ? m : k), 1);
    const auto b = Losowe(static_cast<std::size_t>(ldb) * (tb ? k : n), 2);
    auto c = Losowe(static_cast<std::size_t>(ldc) * n, 3);
    std::vector<long double> ref(c.begin(), c.end());
    const double alfa = -1.5, beta = 0.5;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        long double s = 0;
        for (int q = 0; q < k; ++q) s += static_cast<long double>(Op(a, lda, ta, i, q)) * Op(b, ldb, tb, q, j);
        ref[i + static_cast<std::size_t>(j) * ldc] = alfa * s + beta * ref[i + static_cast<std::size_t>(j) * ldc];
      }
    dgemm_(&t[0], &t[1], &m, &n, &k, &alfa, a.data(), &lda, b.data(), &ldb, &beta, c.data(), &ldc);
    EXPECT_LT(Blad(c, ref), 1e-13);
  }
}

TEST_P(BlasKafelki, DsyrkTrojkatyITranspozycje) {
  const int n = 300, k = 100;  // three tiles of the triangle
  for (const char* t : {"LN", "LT", "UN", "UT"}) {
    SCOPED_TRACE(t);
    const bool dolny = t[0] == 'L', tr = t[1] == 'T';
    const int lda = (tr ? k : n) + 2, ldc = n + 1;
    const auto a = Losowe(static_cast<std::size_t>(lda) * (tr ? n : k), 4);
    auto c = Losowe(static_cast<std::size_t>(ldc) * n, 5);
    std::vector<long double> ref(c.begin(), c.end());
    const double alfa = -1, beta = 1;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        if (dolny ? j > i : j < i) continue;  // the other triangle stays as it was
        long double s = 0;
        for (int q = 0; q < k; ++q) s += static_cast<long double>(Op(a, lda, tr, i, q)) * Op(a, lda, tr, j, q);
        ref[i + static_cast<std::size_t>(j) * ldc] = alfa * s + beta * ref[i + static_cast<std::size_t>(j) * ldc];
      }
    dsyrk_(&t[0], &t[1], &n, &k, &alfa, a.data(), &lda, &beta, c.data(), &ldc);
    EXPECT_LT(Blad(c, ref), 1e-13);
  }
}

// X := B·L⁻ᵀ (the rows below a supernode's diagonal block) and
// X := L⁻¹·B (the forward solve of many right-hand sides): X times the
// triangle gives B back.
TEST_P(BlasKafelki, DtrsmZPrawejIZLewej) {
  const int r = 200;
  std::vector<double> L = Dodatnia(r, 6);
  int info = 0;
  dpotrf_("L", &r, L.data(), &r, &info);
  ASSERT_EQ(info, 0);
  for (const bool prawa : {true, false}) {
    SCOPED_TRACE(prawa);
    const int m = prawa ? 300 : r, n = prawa ? r : 300, ldb = m + 5;
    const auto b = Losowe(static_cast<std::size_t>(ldb) * n, 7);
    auto x = b;
    const double jeden = 1;
    if (prawa)
      dtrsm_("R", "L", "T", "N", &m, &n, &jeden, L.data(), &r, x.data(), &ldb);
    else
      dtrsm_("L", "L", "N", "N", &m, &n, &jeden, L.data(), &r, x.data(), &ldb);
    std::vector<long double> iloczyn(b.size());
    std::vector<double> odtworzone(b.size());
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) {
        long double s = 0;
        // B = X·Lᵀ: sum over q <= j of X(i, q) L(j, q); B = L·X: sum over q <= i.
        if (prawa)
          for (int q = 0; q <= j; ++q) s += static_cast<long double>(x[i + q * static_cast<std::size_t>(ldb)]) * L[j + q * r];
        else
          for (int q = 0; q <= i; ++q) s += static_cast<long double>(L[i + q * r]) * x[q + j * static_cast<std::size_t>(ldb)];
        odtworzone[i + static_cast<std::size_t>(j) * ldb] = static_cast<double>(s);
        iloczyn[i + static_cast<std::size_t>(j) * ldb] = b[i + static_cast<std::size_t>(j) * ldb];
      }
    EXPECT_LT(Blad(odtworzone, iloczyn), 1e-12);
  }
}

// The Cholesky factor of a block of 520 columns (factored by columns of
// 256): L·Lᵀ gives the matrix back; a matrix that is not positive definite
// names its first failing column, as LAPACK does.
TEST_P(BlasKafelki, DpotrfBlokami) {
  const int n = 520;
  const std::vector<double> a = Dodatnia(n, 8);
  std::vector<double> L = a;
  int info = -1;
  dpotrf_("L", &n, L.data(), &n, &info);
  ASSERT_EQ(info, 0);
  std::vector<long double> ref(a.begin(), a.end());
  std::vector<double> llt(a.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) {
      long double s = 0;
      for (int q = 0; q <= j; ++q) s += static_cast<long double>(L[i + q * n]) * L[j + q * n];
      llt[i + static_cast<std::size_t>(j) * n] = llt[j + static_cast<std::size_t>(i) * n] = static_cast<double>(s);
    }
  EXPECT_LT(Blad(llt, ref), 1e-13);
  // Column 300 (1-based, in the second block) made to fail: a negative
  // diagonal.
  std::vector<double> zla = a;
  zla[299 + 299 * static_cast<std::size_t>(n)] = -1;
  dpotrf_("L", &n, zla.data(), &n, &info);
  EXPECT_EQ(info, 300);
}

INSTANTIATE_TEST_SUITE_P(Watki, BlasKafelki, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "watki" + std::to_string(i.param); });

// The same calls on one thread, on two and on four: the same bits.
TEST(BlasKafelkiWatki, WynikNiezaleznyOdLiczbyWatkow) {
  const int n = 520, m = 700, k = 300;
  std::vector<std::vector<double>> wyniki;
  for (const int w : {1, 2, 4}) {
    UstawWatkiBibliotek(w);
    std::vector<double> L = Dodatnia(n, 9);
    int info = 0;
    dpotrf_("L", &n, L.data(), &n, &info);
    EXPECT_EQ(info, 0);
    std::vector<double> x = Losowe(static_cast<std::size_t>(m) * n, 10);
    const double jeden = 1, minus = -1, zero = 0;
    dtrsm_("R", "L", "T", "N", &m, &n, &jeden, L.data(), &n, x.data(), &m);
    std::vector<double> c(static_cast<std::size_t>(m) * m), s(static_cast<std::size_t>(m) * m);
    dgemm_("N", "T", &m, &m, &k, &minus, x.data(), &m, x.data(), &m, &zero, c.data(), &m);
    dsyrk_("L", "N", &m, &k, &minus, x.data(), &m, &zero, s.data(), &m);
    std::vector<double> razem = L;
    razem.insert(razem.end(), x.begin(), x.end());
    razem.insert(razem.end(), c.begin(), c.end());
    razem.insert(razem.end(), s.begin(), s.end());
    wyniki.push_back(std::move(razem));
  }
  UstawWatkiBibliotek(1);
  for (std::size_t w = 1; w < wyniki.size(); ++w)
    EXPECT_EQ(std::memcmp(wyniki[0].data(), wyniki[w].data(), wyniki[0].size() * sizeof(double)), 0) << w;
}

// The shared libraries bind these names in the process's global scope, the
// program first: each must be the program's own, or the factorisation
// library's calls go past the tiles and its regions into the OpenMP
// runtime (as when a linker leaves the program's symbol unexported).
TEST(BlasKafelkiWatki, BibliotekiWolajaWersjeProgramu) {
  const std::pair<const char*, void*> nazwy[] = {{"dgemm_", reinterpret_cast<void*>(&dgemm_)},
                                                {"dsyrk_", reinterpret_cast<void*>(&dsyrk_)},
                                                {"dtrsm_", reinterpret_cast<void*>(&dtrsm_)},
                                                {"GOMP_parallel", reinterpret_cast<void*>(&GOMP_parallel)}};
  for (const auto& [nazwa, wlasna] : nazwy) EXPECT_EQ(dlsym(RTLD_DEFAULT, nazwa), wlasna) << nazwa;
}

}  // namespace
}  // namespace qd6::kalder
