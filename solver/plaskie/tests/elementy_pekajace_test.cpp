// The strength criteria that switch a cracking wall element off, by hand:
// sx = 100, sy = -50, txy = 0 kPa (principal 100 and -50), and a pure shear
// of 60 kPa (principal +60 and -60).
#include "solver/plaskie/elementy_pekajace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qd6::kalder {
namespace {

TEST(ElementyPekajace, KryteriaWedlugNaprezen) {
  struct Przypadek {
    int c;
    double L, sx, sy, txy;
    bool wylacza;
  };
  // Huber-Mises (hypothesis 6, criterion 16): sqrt(100^2 + 50^2 + 100 50) =
  // 132.29; of the shear sqrt(3) 60 = 103.92. Tresca (2, criterion 12):
  // 100 - (-50) = 150 (the third principal stress, 0, lies between).
  // Hypotheses above 8 give 0.
  const Przypadek tabela[] = {
      {1, 90, 100, -50, 0, true},     {1, 110, 100, -50, 0, false},  {2, 110, 100, -50, 0, true},  
      {2, 90, 100, -50, 0, false},     {3, -60, 100, -50, 0, true},   {4, -40, 100, -50, 0, true},
      {4, -60, 100, -50, 0, false},   {5, 50, 0, 0, 60, true},       {5, 70, 0, 0, -60, false},
      {6, 55, 0, 0, 60, true},        {6, 65, 0, 0, 60, false},      {7, -55, 0, 0, 60, true},
      {7, -65, 0, 0, 60, false},      {8, 20, 100, -50, 0, true},    {8, 30, 100, -50, 0, false},
      {9, -1e9, 100, -50, 0, false},  {10, -1e9, 100, -50, 0, false}, {16, 132, 100, -50, 0, true},
      {16, 133, 100, -50, 0, false},  {16, 103, 0, 0, 60, true},     {16, 104.5, 0, 0, 60, false},
      {12, 149, 100, -50, 0, true},   {12, 151, 100, -50, 0, false}, {19, 0, 100, -50, 0, false},
  };
  for (const auto& p : tabela)
    EXPECT_EQ(PrzekroczoneKryterium(p.c, p.L, p.sx, p.sy, 0, p.txy, 0, 0), p.wylacza)
        << "c=" << p.c << " L=" << p.L << " sx=" << p.sx << " sy=" << p.sy << " txy=" << p.txy;
}

}  // namespace
}  // namespace qd6::kalder
