#include "solver/procedury_numeryczne.h"

#include <gtest/gtest.h>

#include <numbers>

#include "solver/macierz_pasmowa.h"
#include "solver/solver.h"
#include "solver/tensory_plaskie.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

constexpr long double kPiProceduryNumeryczne = std::numbers::pi_v<long double>;

TEST(CzytajTabliceBlokami, DwiesciePiecdziesiatRownanToTrzyRekordy) {
  test::FolderTestu folder;
  std::vector<long double> v(300);
  for (int i = 0; i < 300; ++i) v[i] = i < 250 ? i + 0.5L : -1.0L;
  PlikRoboczy p;
  ASSERT_TRUE(p.Utworz(StanSolvera().PlikTymczasowy("Disp.$$$"), 1000));
  std::vector<std::uint8_t> b(3000);
  SpakujRozszerzone(v.data(), b.data(), 300);
  ASSERT_TRUE(p.Dopisz(b.data(), 3));
  std::vector<long double> t(250, 0);
  ASSERT_TRUE(CzytajTabliceBlokami(p, t.data(), 250));
  EXPECT_EQ(t[0], 0.5L);
  EXPECT_EQ(t[249], 249.5L);
  // The second right-hand side would start at record 3: there is none.
  EXPECT_FALSE(CzytajTabliceBlokami(p, t.data(), 250, 3));
}

TEST(UkladLokalnyPreta, OsieZTrzechPunktow) {
  const double P1[3] = {1, 1, 0}, P2[3] = {1, 3, 0}, P3[3] = {0, 2, 0};
  long double R[3][3];
  ASSERT_TRUE(UkladLokalnyPreta(P1, P2, P3, R));
  // e1 along +y; e3 = a x b = (0,2,0) x (-1,1,0) = (0,0,2) -> +z; e2 = e3 x e1 = -x.
  const long double wzor[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(R[i][j], wzor[i][j], 1e-18L) << i << j;
  const double Q3[3] = {1, 7, 0};  // on the line P1 P2
  EXPECT_FALSE(UkladLokalnyPreta(P1, P2, Q3, R));
}

TRekordLuku Luk(const char* opis, std::array<float, 6> w) {
  TRekordLuku l{};
  l.Opis.Ustaw(opis);
  std::copy(w.begin(), w.end(), l.Wspolrzedne);
  return l;
}

TEST(SrodekLuku, SrodekOkreguPrzezTrzyPunkty) {
  const double S[3] = {7, 8, 9};
  double C[3] = {-1, -1, -1}, D[3] = {-1, -1, -1};
  // Plane of x and y: (0,0), (2,0), (1,1) lie on the circle of centre (1,0).
  SrodekLukuZTrzechPunktow(Luk("Łuk Oś Z", {0, 0, 2, 0, 1, 1}), S, C, D);
  EXPECT_NEAR(C[0], 1, 1e-12);
  EXPECT_NEAR(C[1], 0, 1e-12);
  EXPECT_EQ(C[2], 9);
  EXPECT_NEAR(D[2], 10, 1e-12);
  EXPECT_NEAR(D[0], C[0], 1e-12);
  // Third point on the perpendicular bisector at l = 3 above a chord of
  // half-length f = 1: the centre lies (l² - f²)/(2l) = 4/3 above it.
  // Plane of y and z for "Oś X".
  SrodekLukuZTrzechPunktow(Luk("Oś X", {0, 0, 2, 0, 1, 3}), S, C, D);
  EXPECT_EQ(C[0], 7);
  EXPECT_NEAR(C[1], 1, 1e-12);
  EXPECT_NEAR(C[2], 4.0 / 3.0, 1e-12);
  EXPECT_NEAR(D[0], 8, 1e-12);
}

TEST(SrodekLuku, PunktyNaJednejProstejNieZmieniajaWynikow) {
  const double S[3] = {0, 0, 0};
  double C[3] = {5, 5, 5}, D[3] = {6, 6, 6};
  SrodekLukuZTrzechPunktow(Luk("Oś Y", {0, 0, 1, 1, 2, 2}), S, C, D);
  EXPECT_EQ(C[0], 5);
  EXPECT_EQ(D[2], 6);
}

TEST(TensoryPlaskie, TransformacjaTensoraIObrotWokolZ) {
  // T turns by 90 degrees: (a11, a12, a22) = (1, 2, 3) gives V = T S T' with
  // V11 = 3, V22 = 1, V12 = -2, and a12 := -V12.
  const long double T[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  double a11 = 1, a12 = 2, a22 = 3;
  TransformujTensorPlaski(T, a11, a12, a22);
  EXPECT_NEAR(a11, 3, 1e-15);
  EXPECT_NEAR(a12, 2, 1e-15);
  EXPECT_NEAR(a22, 1, 1e-15);

  long double A[3][3] = {{1, 4, 5}, {4, 2, 6}, {5, 6, 3}};
  long double B[3][3];
  std::copy(&A[0][0], &A[0][0] + 9, &B[0][0]);
  ObrocMacierzWokolZ(B, 0);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(B[i][j], A[i][j]);
  long double Dg[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
  ObrocMacierzWokolZ(Dg, kPiProceduryNumeryczne / 2);
  EXPECT_NEAR(Dg[0][0], 2, 1e-15L);
  EXPECT_NEAR(Dg[1][1], 1, 1e-15L);
  EXPECT_NEAR(Dg[0][1], 0, 1e-15L);
}

TEST(TensoryPlaskie, KatWektoraWCwiartkach) {
  struct P {
    long double x, y, kat;
  };
  for (const auto& p : {P{0, 0, 0}, P{0, 2, kPiProceduryNumeryczne / 2}, P{0, -2, -kPiProceduryNumeryczne / 2}, P{3, 0, 0}, P{-3, 0, kPiProceduryNumeryczne},
                        P{1, 1, kPiProceduryNumeryczne / 4}, P{1, -1, -kPiProceduryNumeryczne / 4}, P{-1, 1, 3 * kPiProceduryNumeryczne / 4}, P{-1, -1, 5 * kPiProceduryNumeryczne / 4}})
    EXPECT_NEAR(KatWektora(p.x, p.y), p.kat, 1e-18L) << p.x << " " << p.y;
}

TEST(KatKierunkuElementu, PunktyOdniesieniaWgRodzajuElementu) {
  TabliceWezlow t;
  t.Wspolrzedne = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0}};
  auto Element = [](std::array<std::int32_t, 5> w, std::uint8_t flaga) {
    TDaneSolveraPLS e{};
    std::copy(w.begin(), w.end(), e.Dane.Wezly);
    e.Dane.OpcjaOsi = flaga;
    return e;
  };
  EXPECT_NEAR(KatKierunkuElementu(Element({1, 3, 4, 0, 0}, 0), t), kPiProceduryNumeryczne / 4, 1e-18L);  // triangle: 1 -> 2
  EXPECT_NEAR(KatKierunkuElementu(Element({1, 2, 3, 4, 0}, 1), t), kPiProceduryNumeryczne / 4, 1e-18L);  // flagged: diagonal 1 -> 3
  EXPECT_NEAR(KatKierunkuElementu(Element({1, 2, 3, 4, 0}, 0), t), 0, 1e-18L);        // mid 1-4 -> mid 2-3
  EXPECT_NEAR(KatKierunkuElementu(Element({1, 2, 3, 4, 5}, 0), t), kPiProceduryNumeryczne / 2, 1e-18L);  // mid 1-2 -> mid 3-4
}

}  // namespace
}  // namespace qd6::kalder
