#pragma once
// Test helpers: a private working folder per test, and an independent dense
// solver for checking band solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/okno_obliczen.h"
#include "testy_wsparcie/folder_testu.h"

namespace qd6::kalder::test {

// A window that records the messages it was asked to show.
class OknoZapisujace : public OknoObliczen {
 public:
  struct Wpis {
    std::string tytul, tekst, linia2;
  };
  std::vector<Wpis> komunikaty;
  bool Komunikat(const TrescKomunikatu& k) override {
    komunikaty.push_back({k.Naglowek, k.Linia1, k.Linia2});
    return true;
  }
};

using qd6::test::FolderTestu;

// Dense solve with partial pivoting in long double: x = K^-1 b for each column.
inline std::vector<std::vector<long double>> RozwiazGesto(std::vector<std::vector<long double>> K,
                                                         std::vector<std::vector<long double>> b) {
  const int n = static_cast<int>(K.size());
  const int m = static_cast<int>(b.size());
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(K[i][k]) > std::fabs(K[p][k])) p = i;
    std::swap(K[k], K[p]);
    for (int q = 0; q < m; ++q) std::swap(b[q][k], b[q][p]);
    for (int i = k + 1; i < n; ++i) {
      long double f = K[i][k] / K[k][k];
      if (f == 0) continue;
      for (int j = k; j < n; ++j) K[i][j] -= f * K[k][j];
      for (int q = 0; q < m; ++q) b[q][i] -= f * b[q][k];
    }
  }
  for (int q = 0; q < m; ++q)
    for (int i = n - 1; i >= 0; --i) {
      long double s = b[q][i];
      for (int j = i + 1; j < n; ++j) s -= K[i][j] * b[q][j];
      b[q][i] = s / K[i][i];
    }
  return b;
}

// All values of a file of 10-byte extended reals packed 100 to a 1000-byte record.
inline std::vector<long double> CzytajRozszerzone(const std::string& nazwa) {
  std::ifstream f(nazwa, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<long double> v(b.size() / 10);
  for (std::size_t i = 0; i < v.size(); ++i) {
    long double x = 0;
    std::memcpy(&x, b.data() + 10 * i, 10);
    v[i] = x;
  }
  return v;
}

// The displacements of "Disp.$$$" for n equations and nrhs right-hand
// sides: [right-hand side][equation].
inline std::vector<std::vector<long double>> CzytajDisp(int n, int nrhs) {
  const auto v = CzytajRozszerzone("Disp.$$$");
  const int naKolumne = ((n + 99) / 100) * 100;
  EXPECT_EQ(v.size(), static_cast<std::size_t>(naKolumne) * nrhs);
  std::vector<std::vector<long double>> x(nrhs, std::vector<long double>(n));
  for (int q = 0; q < nrhs; ++q)
    for (int e = 0; e < n && static_cast<std::size_t>(q * naKolumne + e) < v.size(); ++e) x[q][e] = v[q * naKolumne + e];
  return x;
}

}  // namespace qd6::kalder::test
