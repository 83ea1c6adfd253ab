#include "solver/transformacje.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "solver/solver.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

void Porownaj(const long double (*A)[3], const long double (*B)[3]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(A[i][j], B[i][j], 1e-18L) << i << " " << j;
}

TEST(MacierzTransformacjiPreta, OsieDomyslneIZPunktuOdniesienia) {
  long double R[3][3];
  ASSERT_TRUE(MacierzTransformacjiPreta(true, R, 3, 0, 4, 0, 0, 0, 3));
  const long double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Porownaj(R, I);  // a straight beam keeps the global axes
  ASSERT_TRUE(MacierzTransformacjiPreta(true, R, 3, 0, 4, 0, 0, 0, 4));
  const long double XZ[3][3] = {{0.6L, 0, 0.8L}, {-0.8L, 0, 0.6L}, {0, -1, 0}};
  Porownaj(R, XZ);
  // Bar along +x, reference point along +y: y' = +y, z' = +z.
  ASSERT_TRUE(MacierzTransformacjiPreta(false, R, 2, 0, 0, 5, 3, 0, 6));
  Porownaj(R, I);
  // Reference point on the bar's line: false after the first row.
  long double Q[3][3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
  EXPECT_FALSE(MacierzTransformacjiPreta(false, Q, 0, 0, 2, 0, 0, 1, 6));
  EXPECT_EQ(Q[0][2], 1.0L);
  EXPECT_EQ(Q[1][1], 9.0L);
  EXPECT_FALSE(MacierzTransformacjiPreta(false, Q, 0, 0, 0, 1, 0, 0, 6));
}

struct Wezly : ::testing::Test {
  Solver& s = NowyStanSolvera();
  Wezly() {
    s.wezly.Wspolrzedne = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    s.Naglowek().TypModelu = 6;
  }
};

TEST_F(Wezly, KoniecBezUkladuToMacierzElementu) {
  const long double R[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  std::copy(&R[0][0], &R[0][0] + 9, &s.MacierzElementu[0][0]);
  s.wezly.UkladWezla = {0, 0, 0};
  long double T[3][3];
  TransformacjaKoncaElementu(s, 2, T);
  Porownaj(T, R);
}

// A support turned by 90 degrees about z: S = [[0,1,0],[-1,0,0],[0,0,1]] and
// T = R S'; with R the unit matrix T = S'.
TEST_F(Wezly, PodporaObroconaO90StopniWokolZ) {
  TPodpora p{};
  p.Wezel = 2;
  p.Kat = 90;
  s.wezly.RekordyPOD = {p};
  s.wezly.LiczbaKIW = 1;
  s.wezly.LiczbaKIG = 0;
  s.wezly.RekordyKIW.resize(1);
  s.wezly.UkladWezla = {0, 2, 0};
  long double T[3][3];
  TransformacjaKoncaElementu(s, 2, T);
  const long double wzor[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  Porownaj(T, wzor);
}

TEST_F(Wezly, UkladZKataOsiXIZDwochPunktow) {
  TUkladWezla katy{};
  katy.Rodzaj = RodzajUkladuWezla::Katy;
  katy.KatX = 90;
  katy.KatZ = 45;  // the first non-zero angle decides
  TUkladWezla punkty{};
  punkty.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  // At node 3 (1,1,0): x' towards (1,1,5) = +z, the plane through (3,1,0): y' = +x.
  punkty.Punkt1[0] = 1;
  punkty.Punkt1[1] = 1;
  punkty.Punkt1[2] = 5;
  punkty.Punkt2[0] = 3;
  punkty.Punkt2[1] = 1;
  s.wezly.RekordyKIW = {katy};
  s.wezly.RekordyKIG = {punkty};
  s.wezly.LiczbaKIW = 1;
  s.wezly.LiczbaKIG = 1;
  s.wezly.UkladWezla = {0, 1, 2};
  long double T[3][3];
  TransformacjaKoncaElementu(s, 2, T);
  const long double Sx[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};  // S' of the turn about x
  Porownaj(T, Sx);
  TransformacjaKoncaElementu(s, 3, T);
  const long double S2t[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};  // rows x'=z, y'=x, z'=y; transposed
  Porownaj(T, S2t);
}

// Without node systems: K := R' K R per group of three. An axial spring k
// along the local x' of a bar lying along global y appears on the global
// uy of both ends; the force row of the axial force picks uy likewise.
TEST_F(Wezly, PretBezUkladowWezlowObracaGrupami) {
  const long double R[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  std::copy(&R[0][0], &R[0][0] + 9, &s.MacierzElementu[0][0]);
  TMacierzPreta k{};
  k.StopnieWezla = 6;
  const long double ea = 250;
  k.K[0][0].Ustaw(ea);
  k.K[0][6].Ustaw(-ea);
  k.K[6][0].Ustaw(-ea);
  k.K[6][6].Ustaw(ea);
  k.K[5][5].Ustaw(7);  // a rotation about z stays about z
  TWynikowaPreta w{};
  w.StopnieWezla = 6;
  w.A[0][0].Ustaw(-ea);
  w.A[0][6].Ustaw(ea);
  TDaneSolveraBES b{};
  b.Dane.Wezel1 = 1;
  b.Dane.Wezel2 = 2;
  TransformujMacierzePreta(s, b, k, w);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      long double wzor = 0;
      if ((i == 1 || i == 7) && (j == 1 || j == 7)) wzor = i == j ? ea : -ea;
      if (i == 5 && j == 5) wzor = 7;
      EXPECT_NEAR(k.K[i][j].Wartosc(), wzor, 1e-15L) << i << " " << j;
    }
  EXPECT_NEAR(w.A[0][1].Wartosc(), -ea, 1e-15L);
  EXPECT_NEAR(w.A[0][7].Wartosc(), ea, 1e-15L);
  EXPECT_NEAR(w.A[0][0].Wartosc(), 0, 1e-15L);
}

// A plane element whose second node has a system turned about z: only that
// node's two groups turn; the result matrix turns with them.
TEST_F(Wezly, ElementPlaskiZUklademWJednymWezle) {
  TPodpora p{};
  p.Kat = 90;
  s.wezly.RekordyPOD = {p};
  s.wezly.UkladWezla = {0, 1, 0};
  TMacierzPlaska k{};
  k.LiczbaWezlow = 3;
  for (int i = 0; i < 18; ++i) k.K[i][i].Ustaw(i + 1);
  auto w = std::make_unique<TWynikowaPlaska>();
  w->S[0][6].Ustaw(5);  // node 2, ux
  TDaneSolveraPLS e{};
  e.Dane.Wezly[0] = 1;
  e.Dane.Wezly[1] = 2;
  e.Dane.Wezly[2] = 3;
  TransformujMacierzeElementuPlaskiego(s, e, k, *w);
  // T of node 2 = S' = [[0,-1,0],[1,0,0],[0,0,1]]: diag(7, 8) of its ux, uy
  // becomes diag(8, 7).
  EXPECT_NEAR(k.K[6][6].Wartosc(), 8, 1e-15L);
  EXPECT_NEAR(k.K[7][7].Wartosc(), 7, 1e-15L);
  EXPECT_NEAR(k.K[9][9].Wartosc(), 11, 1e-15L);
  EXPECT_NEAR(k.K[10][10].Wartosc(), 10, 1e-15L);
  EXPECT_NEAR(k.K[0][0].Wartosc(), 1, 1e-15L);
  EXPECT_NEAR(k.K[13][13].Wartosc(), 14, 1e-15L);
  EXPECT_NEAR(w->S[0][7].Wartosc(), -5, 1e-15L);
  EXPECT_NEAR(w->S[0][6].Wartosc(), 0, 1e-15L);
}

// The turned matrices are those of the full products in extended precision,
// T' K T and A T with T the whole block-diagonal matrix and every sum taken
// over every index in order, to the last bit: of a bar with six and with
// three degrees of freedom at a node and of a plane element of five nodes,
// all of them turned by one general rotation.
void ObrotPelnymiIloczynami(int n, int wiersze, int krokK, int krokA, Extended10* K, Extended10* A,
                            const long double (*R)[3], const std::function<void()>& obroc) {
  std::vector<long double> T(static_cast<std::size_t>(n) * n, 0.0L), k0(static_cast<std::size_t>(n) * n),
      a0(static_cast<std::size_t>(wiersze) * n);
  for (int g = 0; g < n; g += 3)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) T[(g + i) * n + g + j] = R[i][j];
  unsigned ziarno = 12345u;
  auto Los = [&] {
    ziarno = ziarno * 1103515245u + 12345u;
    return static_cast<long double>((ziarno >> 8) % 20001) / 997 - 10;
  };
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) {
      k0[i * n + j] = k0[j * n + i] = Los();
      K[i * krokK + j].Ustaw(k0[i * n + j]);
      K[j * krokK + i].Ustaw(k0[i * n + j]);
    }
  for (int r = 0; r < wiersze; ++r)
    for (int j = 0; j < n; ++j) A[r * krokA + j].Ustaw(a0[r * n + j] = Los());
  obroc();
  std::vector<long double> KT(static_cast<std::size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      long double suma = 0;
      for (int m = 0; m < n; ++m) suma += k0[i * n + m] * T[m * n + j];
      KT[i * n + j] = suma;
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      long double suma = 0;
      for (int m = 0; m < n; ++m) suma += T[m * n + i] * KT[m * n + j];
      EXPECT_EQ(K[i * krokK + j].Wartosc(), suma) << "K " << i << " " << j;
    }
  for (int r = 0; r < wiersze; ++r)
    for (int j = 0; j < n; ++j) {
      long double suma = 0;
      for (int m = 0; m < n; ++m) suma += a0[r * n + m] * T[m * n + j];
      EXPECT_EQ(A[r * krokA + j].Wartosc(), suma) << "A " << r << " " << j;
    }
}

TEST_F(Wezly, ObrotRownyPelnymIloczynomDoBitu) {
  // Rotations of 30 degrees about z and then of 40 about the new x.
  const long double c1 = std::cos(0.5235987755982988731L), s1 = std::sin(0.5235987755982988731L);
  const long double c2 = std::cos(0.6981317007977318307L), s2 = std::sin(0.6981317007977318307L);
  const long double R[3][3] = {{c1, s1, 0}, {-c2 * s1, c2 * c1, s2}, {s2 * s1, -s2 * c1, c2}};
  std::copy(&R[0][0], &R[0][0] + 9, &s.MacierzElementu[0][0]);
  TDaneSolveraBES b{};
  b.Dane.Wezel1 = 1;
  b.Dane.Wezel2 = 2;
  for (const int stopnie : {6, 3}) {
    SCOPED_TRACE(stopnie);
    TMacierzPreta k{};
    TWynikowaPreta w{};
    k.StopnieWezla = w.StopnieWezla = static_cast<std::uint8_t>(stopnie);
    ObrotPelnymiIloczynami(2 * stopnie, 12, 12, 12, &k.K[0][0], &w.A[0][0], R,
                           [&] { TransformujMacierzePreta(s, b, k, w); });
  }
  SCOPED_TRACE("plaski");
  auto k = std::make_unique<TMacierzPlaska>();
  auto w = std::make_unique<TWynikowaPlaska>();
  k->LiczbaWezlow = 5;
  TDaneSolveraPLS e{};
  for (int i = 0; i < 5; ++i) e.Dane.Wezly[i] = 1 + i % 3;
  ObrotPelnymiIloczynami(30, 7, 30, 30, &k->K[0][0], &w->S[0][0], R,
                         [&] { TransformujMacierzeElementuPlaskiego(s, e, *k, *w); });
}

}  // namespace
}  // namespace qd6::kalder
