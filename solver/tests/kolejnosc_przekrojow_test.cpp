// The ordering of large systems on the graph of their nodes: the equations
// of a node are found as one group wherever their columns share a pattern
// (and told apart where one of them is joined to more), the ordering is a
// permutation that keeps each node's equations together in their order,
// and a system whose minimum-degree ordering leaves much fill (a block of
// solids) is solved through it as exactly as any other.
#include "solver/kolejnosc_przekrojow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "solver/rozklad.h"
#include "solver/rozklad_rzadki.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

// A grid of nx x ny x nz nodes with `s` equations each (node k: equations
// s k + 1 .. s k + s), each cell joining the equations of its corner nodes
// (a plate or a block of solids), and the extra pairs of equations given.
struct SiatkaWezlow {
  int nx, ny, nz, s;
  int Wezly() const { return nx * ny * nz; }
  int Rownania() const { return s * Wezly(); }
  int Wezel(int i, int j, int k) const { return (k * ny + j) * nx + i; }
  void Wzor(MacierzRzadka& A, const std::vector<std::pair<int, int>>& dodatkowe = {}) const {
    std::vector<std::int32_t> rownania;
    std::vector<std::int64_t> poczatki{0};
    const int kz = std::max(nz - 1, 1);
    for (int k = 0; k < kz; ++k)
      for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
          for (int dk = 0; dk < (nz > 1 ? 2 : 1); ++dk)
            for (int dj = 0; dj < 2; ++dj)
              for (int di = 0; di < 2; ++di)
                for (int e = 1; e <= s; ++e) rownania.push_back(s * Wezel(i + di, j + dj, k + dk) + e);
          poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
        }
    for (const auto& [a, b] : dodatkowe) {
      rownania.insert(rownania.end(), {a, b});
      poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
    }
    ASSERT_TRUE(A.ZbudujWzor(Rownania(), rownania, poczatki));
  }
};

TEST(KolejnoscPrzekrojow, GrupyToRownaniaWezlaOTymSamymWzorze) {
  const SiatkaWezlow plyta{20, 20, 1, 3};
  MacierzRzadka A;
  plyta.Wzor(A);
  std::vector<int> grupy = GrupyRownan(A);
  ASSERT_EQ(grupy.size(), 401u);
  for (int g = 0; g <= 400; ++g) EXPECT_EQ(grupy[g], 3 * g) << g;

  // The middle equation of the first node joined to the middle equation of
  // the last: both nodes fall apart into their three equations (the first
  // and last equation of each no longer share a pattern with the middle
  // one), every other node stays whole.
  MacierzRzadka B;
  plyta.Wzor(B, {{2, 3 * 399 + 2}});
  grupy = GrupyRownan(B);
  ASSERT_EQ(grupy.size(), 405u);
  EXPECT_EQ((std::vector<int>(grupy.begin(), grupy.begin() + 5)), (std::vector<int>{0, 1, 2, 3, 6}));
  EXPECT_EQ((std::vector<int>(grupy.end() - 5, grupy.end())), (std::vector<int>{1194, 1197, 1198, 1199, 1200}));
  EXPECT_EQ(grupy.back(), 1200);
}

TEST(KolejnoscPrzekrojow, PermutacjaZRownaniamiWezlaRazem) {
  for (const SiatkaWezlow siatka : {SiatkaWezlow{30, 30, 1, 3}, SiatkaWezlow{8, 7, 6, 3}, SiatkaWezlow{25, 9, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << siatka.nx << "x" << siatka.ny << "x" << siatka.nz << " s=" << siatka.s);
    MacierzRzadka A;
    siatka.Wzor(A);
    std::vector<int> p;
    ASSERT_TRUE(KolejnoscPrzekrojow(A, p));
    ASSERT_EQ(static_cast<int>(p.size()), siatka.Rownania());
    std::vector<int> posortowane = p;
    std::sort(posortowane.begin(), posortowane.end());
    for (int e = 0; e < siatka.Rownania(); ++e) ASSERT_EQ(posortowane[e], e);
    for (std::size_t k = 0; k < p.size(); k += siatka.s)
      for (int e = 0; e < siatka.s; ++e) {
        ASSERT_EQ(p[k + e] / siatka.s, p[k] / siatka.s) << k;
        ASSERT_EQ(p[k + e] % siatka.s, e) << k;
      }
  }
}

// A block of 14 x 14 x 14 solid nodes (8,232 equations): minimum degree
// leaves a factor whose operations exceed 500 per entry, so the nodes'
// nested dissection is tried and taken. The solution satisfies the system
// to what extended precision resolves, the residual summed here on its own
// from the matrix's entries.
TEST(KolejnoscPrzekrojow, BlokBrylRozwiazanyDokladnie) {
  test::FolderTestu folder;
  const SiatkaWezlow blok{14, 14, 14, 3};
  const int n = blok.Rownania();
  UkladRownan u;
  u.NEQ = n, u.NRHS = 1;
  blok.Wzor(u.rzadka);
  // Entries in [-1, 1], each diagonal above the sum of its row.
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> los(-1.0, 1.0);
  const auto& K = u.rzadka.Kolumny();
  const auto& W = u.rzadka.Wiersze();
  std::vector<long double> suma(static_cast<std::size_t>(n), 0.0L);
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = K[j] + 1; k < K[j + 1]; ++k) {
      u.rzadka[k] = los(gen);
      suma[j] += std::fabs(u.rzadka[k]);
      suma[W[k]] += std::fabs(u.rzadka[k]);
    }
  for (int j = 0; j < n; ++j) u.rzadka[K[j]] = suma[j] + 0.5;
  std::vector<long double> b(static_cast<std::size_t>(n));
  for (int e = 0; e < n; ++e) b[e] = los(gen) * 100;
  u.prawe.assign(b.begin(), b.end());
  u.BAND = 1;
  for (int j = 0; j < n; ++j) u.BAND = std::max(u.BAND, W[K[j + 1] - 1] - j + 1);
  const MacierzRzadka A = u.rzadka;
  ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
  EXPECT_EQ(u.ROWS, 0);  // solved on the sparse path
  const std::vector<long double> x = test::CzytajDisp(n, 1)[0];
  // The solve empties the system's matrix: the copy gives the entries.
  std::vector<long double> r = b;
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = A.Kolumny()[j]; k < A.Kolumny()[j + 1]; ++k) {
      const int i = A.Wiersze()[k];
      r[i] -= A.Wartosci()[k] * x[j];
      if (i != j) r[j] -= A.Wartosci()[k] * x[i];
    }
  long double najwiekszy = 0;
  for (long double v : r) najwiekszy = std::max(najwiekszy, std::fabs(v));
  EXPECT_LT(najwiekszy / 100, 1e-17L);
}

}  // namespace
}  // namespace qd6::kalder
