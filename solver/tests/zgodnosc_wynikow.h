#pragma once
// Test helper: the result files of two runs of one task compared field by
// field, for the runs of the sparse and the band path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"

namespace qd6::kalder::test {

namespace fs = std::filesystem;

// The result files of a task, each as its records' fields: integers and
// flags ('i' 4 bytes, 'b' 1 byte), singles ('f') and doubles ('d'), at their
// offsets in the record.
struct PoleWyniku {
  std::size_t offset;
  char rodzaj;
  int ile;
};
struct PlikWynikow {
  const char* rozszerzenie;
  std::size_t rekord;
  std::vector<PoleWyniku> pola;
};
inline const std::vector<PlikWynikow>& PlikiWynikow() {
  static const std::vector<PlikWynikow> pliki{
      {"PRS", sizeof(TWynikSchematu), {{0, 'd', 6}}},
      {"SWB", sizeof(TWynikPreta), {{0, 'd', 26}}},
      {"SWP", sizeof(TWynikPlaskiego), {{0, 'd', 12}}},
      {"SWR", sizeof(TWynikReakcji), {{0, 'i', 1}, {4, 'f', 1}, {8, 'b', 8}, {16, 'd', 6}}},
      {"SWG", sizeof(TWynikPodloza), {{0, 'i', 3}, {12, 'f', 15}, {72, 'b', 16}, {88, 'd', 51}}},
      {"SWZ", sizeof(TWynikDodatkowy), {{0, 'i', 1}, {4, 'b', 4}, {8, 'd', 2}}},
      {"SUM", 24, {{0, 'f', 6}}},
      {"EPS", sizeof(TWynikEPS), {{0, 'd', 4}}},
      {"ASK", sizeof(TWynikSkurczu), {{0, 'd', 1}}},
  };
  return pliki;
}

// Compares the result files of task `zadanie` in folders a and b. They must
// exist in both or in neither, hold the same records, the same integers and
// flags, and every real within `wzgl` (doubles; 3e-7 for singles, whose own
// rounding is 6e-8) of the largest magnitude that field has in the file --
// far finer than the digits the results program prints. Returns the largest
// difference seen, as a share of that magnitude.
inline double PorownajWyniki(const fs::path& a, const fs::path& b, const std::string& zadanie, double wzgl = 1e-9) {
  double najwieksza = 0;
  auto Bajty = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  for (const PlikWynikow& plik : PlikiWynikow()) {
    const std::string nazwa = zadanie + "." + plik.rozszerzenie;
    const bool jestA = fs::exists(a / nazwa), jestB = fs::exists(b / nazwa);
    EXPECT_EQ(jestA, jestB) << nazwa;
    if (!jestA || !jestB) continue;
    const std::vector<char> x = Bajty(a / nazwa), y = Bajty(b / nazwa);
    EXPECT_EQ(x.size(), y.size()) << nazwa;
    if (x.size() != y.size() || x.size() % plik.rekord != 0) continue;
    const std::size_t rekordy = x.size() / plik.rekord;
    for (const PoleWyniku& p : plik.pola)
      for (int k = 0; k < p.ile; ++k) {
        const std::size_t o = p.offset + static_cast<std::size_t>(k) * (p.rodzaj == 'd' ? 8 : p.rodzaj == 'b' ? 1 : 4);
        auto Wartosc = [&](const std::vector<char>& v, std::size_t r) -> double {
          const char* z = v.data() + r * plik.rekord + o;
          if (p.rodzaj == 'd') {
            double d;
            std::memcpy(&d, z, 8);
            return d;
          }
          if (p.rodzaj == 'f') {
            float f;
            std::memcpy(&f, z, 4);
            return f;
          }
          if (p.rodzaj == 'b') return static_cast<unsigned char>(*z);
          std::int32_t i;
          std::memcpy(&i, z, 4);
          return i;
        };
        double skala = 0;
        for (std::size_t r = 0; r < rekordy; ++r) skala = std::max(skala, std::fabs(Wartosc(x, r)));
        const double tol = p.rodzaj == 'd' ? wzgl : p.rodzaj == 'f' ? 3e-7 : 0;
        for (std::size_t r = 0; r < rekordy; ++r) {
          const double u = Wartosc(x, r), v = Wartosc(y, r), roznica = std::fabs(u - v);
          if (skala > 0) najwieksza = std::max(najwieksza, roznica / skala);
          EXPECT_LE(roznica, tol * skala) << nazwa << " record " << r << " field at " << o << ": " << u << " vs " << v;
        }
      }
  }
  return najwieksza;
}

// Moves the result files of task `zadanie` from the current folder to `do_`.
inline void PrzeniesWyniki(const std::string& zadanie, const fs::path& do_) {
  fs::create_directories(do_);
  for (const PlikWynikow& plik : PlikiWynikow()) {
    const std::string nazwa = zadanie + "." + plik.rozszerzenie;
    if (fs::exists(nazwa)) fs::rename(nazwa, do_ / nazwa);
  }
}

}  // namespace qd6::kalder::test
