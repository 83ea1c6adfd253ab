#include "solver/rozklad.h"

#include <gtest/gtest.h>

#include "solver/pliki_tymczasowe.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::CzytajDisp;
using test::FolderTestu;

// A random symmetric band system: dense copy, band copy, right-hand sides.
struct UkladTestowy {
  int n, band, nrhs;
  std::vector<std::vector<long double>> K;  // dense
  std::vector<std::vector<long double>> b;  // [q][e]

  UkladTestowy(int n_, int band_, int nrhs_, unsigned ziarno, bool dodatnio = true)
      : n(n_), band(band_), nrhs(nrhs_), K(n_, std::vector<long double>(n_, 0)), b(nrhs_, std::vector<long double>(n_, 0)) {
    std::mt19937 gen(ziarno);
    std::uniform_real_distribution<double> los(-1.0, 1.0);
    for (int i = 0; i < n; ++i) {
      // Some entries inside the band stay zero, as they do in real models.
      for (int j = i + 1; j < std::min(n, i + band); ++j) {
        if ((i * 7 + j * 3) % 5 == 0) continue;
        K[i][j] = K[j][i] = los(gen);
      }
    }
    for (int i = 0; i < n; ++i) {
      long double s = 0;
      for (int j = 0; j < n; ++j)
        if (j != i) s += std::fabs(K[i][j]);
      K[i][i] = dodatnio ? s + 1.0L + std::fabs(los(gen)) : s + 1.0L;
    }
    for (int q = 0; q < nrhs; ++q)
      for (int i = 0; i < n; ++i) b[q][i] = (i % 11 == 3) ? 0 : los(gen) * 100;
  }

  void DoPasma(UkladRownan& u) const {
    u.NEQ = n;
    u.BAND = band;
    u.NRHS = nrhs;
    u.macierz.Wymiaruj(n, band + nrhs);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < band && i + c < n; ++c) u.macierz(i + 1, c + 1) = K[i][i + c];
      for (int q = 0; q < nrhs; ++q) u.macierz(i + 1, band + q + 1) = b[q][i];
    }
  }

  // The band rows written to "A.$$$" as the assembly of a blocked run does.
  void DoPlikuA(UkladRownan& u, int rows) const {
    UkladRownan pelny;
    DoPasma(pelny);
    PlikRoboczy a;
    ASSERT_TRUE(a.Utworz("A.$$$", kRozmiarRekorduMacierzy));
    ASSERT_TRUE(ZapiszWierszeMacierzy(a, pelny.macierz.Wiersz(1), n, band + nrhs));
    u.NEQ = n;
    u.BAND = band;
    u.NRHS = nrhs;
    u.ROWS = rows;
    u.NB = (n + rows - 1) / rows;
  }
};

void PorownajWzglednie(const std::vector<std::vector<long double>>& x, const std::vector<std::vector<long double>>& wzor,
                       long double tol) {
  for (std::size_t q = 0; q < wzor.size(); ++q) {
    long double norma = 0;
    for (long double w : wzor[q]) norma = std::max(norma, std::fabs(w));
    for (std::size_t e = 0; e < wzor[q].size(); ++e)
      ASSERT_LE(std::fabs(x[q][e] - wzor[q][e]), tol * norma) << "rhs " << q << " eq " << e + 1;
  }
}

struct PrzypadekPasma {
  int n, band, nrhs, rows;
  std::uint64_t pamiec = 0;  // memory the out-of-core run may use; 0: the machine's
};
// A failing case prints as its sizes.
void PrintTo(const PrzypadekPasma& p, std::ostream* os) { *os << "n=" << p.n << " band=" << p.band << " nrhs=" << p.nrhs << " rows=" << p.rows; }

class RozkladPasma : public ::testing::TestWithParam<PrzypadekPasma> {};

// In memory and out of core (several window sizes, including a window that
// moves one row at a time) give the same solution to the last digit, and both
// agree with an independent dense solve.
TEST_P(RozkladPasma, WPamieciIPozaPamieciaZgodneZRozwiazaniemGestym) {
  FolderTestu folder;
  const auto p = GetParam();
  UkladTestowy t(p.n, p.band, p.nrhs, 1234u + p.n + p.band);
  const auto wzor = test::RozwiazGesto(t.K, t.b);
  KontekstPlikow k;

  UkladRownan wPamieci;
  t.DoPasma(wPamieci);
  wPamieci.ROWS = p.n;
  wPamieci.NB = 1;
  ASSERT_EQ(RozkladMacierzy(wPamieci, k, OknoDomyslne()), WynikRozkladu{});
  EXPECT_FALSE(folder.Istnieje("A.$$$"));
  const auto x1 = CzytajDisp(p.n, p.nrhs);
  PorownajWzglednie(x1, wzor, 1e-12L);

  UkladRownan pozaPamiecia;
  t.DoPlikuA(pozaPamiecia, p.rows);
  pozaPamiecia.pamiec = p.pamiec;
  ASSERT_GT(pozaPamiecia.NB, 1);
  ASSERT_EQ(RozkladMacierzy(pozaPamiecia, k, OknoDomyslne()), WynikRozkladu{});
  const auto x2 = CzytajDisp(p.n, p.nrhs);
  for (int q = 0; q < p.nrhs; ++q)
    for (int e = 0; e < p.n; ++e) ASSERT_EQ(x2[q][e], x1[q][e]) << "rhs " << q << " eq " << e + 1;
  EXPECT_FALSE(folder.Istnieje("A.$$$"));
  EXPECT_FALSE(folder.Istnieje("B.$$$"));
  EXPECT_FALSE(folder.Istnieje("D.$$$"));
}

INSTANTIATE_TEST_SUITE_P(Uklady, RozkladPasma,
                         ::testing::Values(PrzypadekPasma{30, 4, 1, 10},      // SHIFT 7
                                           PrzypadekPasma{250, 12, 2, 40},    // 250 equations: 3 records a side
                                           PrzypadekPasma{203, 7, 3, 7},      // window of BAND rows: SHIFT 1
                                           PrzypadekPasma{157, 95, 6, 120},   // row of 101 entries: 2 records
                                           PrzypadekPasma{64, 1, 2, 5},       // diagonal matrix
                                           // memory for two right-hand sides: written in 3 groups
                                           PrzypadekPasma{157, 95, 6, 120, 157 * 2 * 10}),
                         [](const ::testing::TestParamInfo<PrzypadekPasma>& i) {
                           std::string nazwa = "n";
                           nazwa += std::to_string(i.param.n);
                           nazwa += "_pasmo";
                           nazwa += std::to_string(i.param.band);
                           nazwa += "_prawe";
                           nazwa += std::to_string(i.param.nrhs);
                           nazwa += "_wiersze";
                           nazwa += std::to_string(i.param.rows);
                           if (i.param.pamiec) nazwa += "_pamiec" + std::to_string(i.param.pamiec);
                           return nazwa;
                         });

TEST(RozkladMacierzy, UkladJednegoRownaniaDzieliPrzezPrzekatna) {
  FolderTestu folder;
  UkladRownan u;
  u.NEQ = 1;
  u.BAND = 1;
  u.NRHS = 2;
  u.ROWS = 1;
  u.macierz.Wymiaruj(1, 3);
  u.macierz(1, 1) = 4;
  u.macierz(1, 2) = 10;
  u.macierz(1, 3) = -2;
  ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
  auto x = CzytajDisp(1, 2);
  EXPECT_EQ(x[0][0], 2.5L);
  EXPECT_EQ(x[1][0], -0.5L);
}

// A pivot that vanishes: the code names the equation, nothing is written and
// every temp file of the run is gone.
TEST(RozkladMacierzy, ZerowyPiwotPodajeNumerRownaniaIUsuwaPlikiTymczasowe) {
  for (bool pozaPamiecia : {false, true}) {
    FolderTestu folder;
    std::ofstream("MacBel.$$$") << "x";
    std::ofstream("SilWez.$$$") << "x";
    // Equations 4 and 5 are the same spring between two nodes with nothing
    // else: [k -k; -k k] is singular and the pivot of equation 5 is zero.
    UkladTestowy t(12, 3, 1, 7);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j)
        if ((i == 3 || i == 4 || j == 3 || j == 4) && i != j) t.K[i][j] = 0;
    t.K[3][3] = t.K[4][4] = 2.0L;
    t.K[3][4] = t.K[4][3] = -2.0L;
    UkladRownan u;
    if (pozaPamiecia) {
      t.DoPlikuA(u, 4);
    } else {
      t.DoPasma(u);
      u.ROWS = 12;
    }
    EXPECT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), (WynikRozkladu{StanRozkladu::ZerowyPiwot, 5}));
    EXPECT_FALSE(folder.Istnieje("Disp.$$$"));
    for (const char* n : {"MacBel.$$$", "SilWez.$$$", "A.$$$", "B.$$$", "D.$$$"}) EXPECT_FALSE(folder.Istnieje(n)) << n;
  }
}

TEST(RozkladMacierzy, PiwotPonizejProguJestZerowy) {
  FolderTestu folder;
  UkladRownan u;
  u.NEQ = 3;
  u.BAND = 1;
  u.NRHS = 1;
  u.ROWS = 3;
  u.macierz.Wymiaruj(3, 2);
  u.macierz(1, 1) = 1;
  u.macierz(2, 1) = 1e-21L;
  u.macierz(3, 1) = 1;
  EXPECT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), (WynikRozkladu{StanRozkladu::ZerowyPiwot, 2}));
}

// Equations 4 and 5 joined by [a a; a a + d] (a = 1e6), the others on their
// own: the pivot of equation 5 is d. Above 1e-20 but 1e-14 of its diagonal
// it is the rounding residue of a mechanism, and the system is singular at
// equation 5, in memory and out of core; at 1e-10 of its diagonal the
// system is solved: x5 = (b5 - b4) / d, x4 = b4 / a - x5.
TEST(RozkladMacierzy, PiwotMalyWzgledemPrzekatnejJestZerowy) {
  const long double a = 1e6L;
  for (const long double d : {1e-8L, 1e-4L})
    for (bool pozaPamiecia : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(d)) + (pozaPamiecia ? " out of core" : " in memory"));
      FolderTestu folder;
      UkladRownan pelny;
      pelny.NEQ = 6, pelny.BAND = 2, pelny.NRHS = 1, pelny.ROWS = 6;
      pelny.macierz.Wymiaruj(6, 3);
      for (int e = 1; e <= 6; ++e) {
        pelny.macierz(e, 1) = 1;
        pelny.macierz(e, 3) = e;  // b_e = e
      }
      pelny.macierz(4, 1) = a;
      pelny.macierz(4, 2) = a;
      pelny.macierz(5, 1) = a + d;
      UkladRownan u;
      if (pozaPamiecia) {
        PlikRoboczy plikA;
        ASSERT_TRUE(plikA.Utworz("A.$$$", kRozmiarRekorduMacierzy));
        ASSERT_TRUE(ZapiszWierszeMacierzy(plikA, pelny.macierz.Wiersz(1), 6, 3));
        plikA.Zamknij();
        u.NEQ = 6, u.BAND = 2, u.NRHS = 1, u.ROWS = 3, u.NB = 2;
      } else {
        u = std::move(pelny);
      }
      const int kod = RozkladMacierzy(u, {}, OknoDomyslne()).Kod();
      if (d < 1e-6L) {
        EXPECT_EQ(kod, 5);
        EXPECT_FALSE(folder.Istnieje("Disp.$$$"));
        continue;
      }
      ASSERT_EQ(kod, 0);
      const auto x = CzytajDisp(6, 1);
      const long double x5 = (5 - 4) / d, x4 = 4 / a - x5;
      EXPECT_NEAR(static_cast<double>(x[0][4]), static_cast<double>(x5), 1e-8 * static_cast<double>(x5));
      EXPECT_NEAR(static_cast<double>(x[0][3]), static_cast<double>(x4), 1e-8 * static_cast<double>(x5));
      EXPECT_EQ(x[0][5], 6.0L);
    }
}

// A negative pivot in the middle: the solution is still completed and right,
// and the code marks the system unstable.
TEST(RozkladMacierzy, UjemnyPiwotKonczyRozwiazanieIZwracaMinusJeden) {
  FolderTestu folder;
  UkladTestowy t(40, 5, 2, 99);
  t.K[20][20] = -5.0L;  // the row above is strongly diagonal, so the pivot stays negative
  for (int j = 16; j < 25; ++j)
    if (j != 20) t.K[20][j] = t.K[j][20] = 0;
  const auto wzor = test::RozwiazGesto(t.K, t.b);
  UkladRownan u;
  t.DoPasma(u);
  u.ROWS = 40;
  EXPECT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{StanRozkladu::UjemnyPiwot});
  PorownajWzglednie(CzytajDisp(40, 2), wzor, 1e-12L);
}

TEST(RozkladMacierzy, PrzekatnaBezSztywnosciDajePrzemieszczenieRownePrawejStronieNaPrzekatna) {
  FolderTestu folder;
  UkladRownan u;
  u.NEQ = 2;
  u.BAND = 2;
  u.NRHS = 1;
  u.ROWS = 2;
  u.macierz.Wymiaruj(2, 3);
  u.macierz(1, 1) = 1e20L;
  u.macierz(1, 3) = 5;
  u.macierz(2, 1) = 2;
  u.macierz(2, 3) = 8;
  ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
  auto x = CzytajDisp(2, 1);
  EXPECT_EQ(x[0][0], 5e-20L);
  EXPECT_EQ(x[0][1], 4.0L);
}

}  // namespace
}  // namespace qd6::kalder

namespace qd6::kalder {
namespace {

// A row of 100 entries takes one 1000-byte record, of 101 two; the second
// record carries the 101st entry first. Reading gives the row back.
// The solution of an out-of-core run is written out in groups of
// right-hand sides that fit in the available memory, 10 bytes a value:
// capacity C = memory / 10, W = ceil(C / NEQ) sides a group, G groups.
TEST(RozkladMacierzy, GrupyKolumnWyjsciaWedlugPamieci) {
  struct Przypadek {
    int NEQ, NRHS;
    std::uint64_t pamiec;
    int W, G;
  } przypadki[] = {
      {1000, 3, 30000, 3, 1},       // exactly NEQ x NRHS values fit: one group
      {1000, 3, 29990, 3, 1},       // C = 2999: W = ceil(2999/1000) = 3
      {1000, 7, 25000, 3, 3},       // C = 2500: W = 3, groups of 3, 3 and 1
      {1000, 7, 9999, 1, 7},        // C = 999: one side a group
      {1000, 4, 5, 1, 4},           // less than one value: still one side a group
      {250, 2, 1ull << 30, 2, 1},   // plenty of memory
  };
  for (const auto& p : przypadki) {
    const GrupyKolumn g = GrupyKolumnWyjscia(p.NEQ, p.NRHS, p.pamiec);
    EXPECT_EQ(g.W, p.W) << p.NEQ << " " << p.NRHS << " " << p.pamiec;
    EXPECT_EQ(g.G, p.G) << p.NEQ << " " << p.NRHS << " " << p.pamiec;
  }
}

TEST(WierszMacierzy, RekordyPoStoWartosci) {
  test::FolderTestu folder;
  for (int szer : {100, 101}) {
    std::vector<long double> w(szer);
    for (int i = 0; i < szer; ++i) w[i] = 1.0L / (i + 3);
    PlikRoboczy p;
    ASSERT_TRUE(p.Utworz("A.$$$", kRozmiarRekorduMacierzy));
    ASSERT_TRUE(ZapiszWierszMacierzy(p, w.data(), szer));
    ASSERT_TRUE(ZapiszWierszMacierzy(p, w.data(), szer));
    EXPECT_EQ(p.LiczbaRekordow(), szer == 100 ? 2 : 4);
    const auto v = test::CzytajRozszerzone("A.$$$");
    EXPECT_EQ(v[0], w[0]);
    if (szer == 101) {
      EXPECT_EQ(v[100], w[100]);
      EXPECT_EQ(v[200], w[0]);  // the next row starts a record of its own
    }
    std::vector<long double> r(szer);
    ASSERT_TRUE(CzytajWierszMacierzy(p, 1, r.data(), szer));
    EXPECT_EQ(r, w);
  }
}

}  // namespace
}  // namespace qd6::kalder
