// The sparse path: its assembly holds the band's entries to the last bit,
// its solution agrees with an independent dense solve and with the band
// path, and whatever it cannot settle -- a negative or vanishing pivot, a
// factor that does not fit the memory -- the band path settles as it always
// has. The libraries run on one thread unless the setting allows more.
#include "solver/rozklad_rzadki.h"

#include <gtest/gtest.h>

#include <thread>

#include <atomic>
#include <chrono>
#include <cstring>

#include <fstream>
#include <random>
#include <string>

#include "common/rejestr.h"
#include "solver/agregacja.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/rozklad.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::CzytajDisp;
using test::FolderTestu;

// A symmetric system in dense form with its right-hand sides: entries with
// |i - j| < pasmo, some of them zero as in real models, the diagonal
// dominant (positive definite) unless told otherwise.
struct Uklad {
  int n, nrhs;
  std::vector<std::vector<long double>> K, b;
  Uklad(int n_, int pasmo, int nrhs_, unsigned ziarno) : n(n_), nrhs(nrhs_), K(n_, std::vector<long double>(n_)), b(nrhs_, std::vector<long double>(n_)) {
    std::mt19937 gen(ziarno);
    std::uniform_real_distribution<double> los(-1.0, 1.0);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < std::min(n, i + pasmo); ++j)
        if ((i + 2 * j) % 3 != 0) K[i][j] = K[j][i] = los(gen) * 1000;
    for (int i = 0; i < n; ++i) {
      long double s = 0;
      for (int j = 0; j < n; ++j)
        if (j != i) s += std::fabs(K[i][j]);
      K[i][i] = s + 100 + 50 * std::fabs(los(gen));
    }
    for (int q = 0; q < nrhs; ++q)
      for (int i = 0; i < n; ++i) b[q][i] = (i % 7 == 2) ? 0 : los(gen) * 10;
  }
  int Pasmo() const {
    int p = 1;
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j)
        if (K[i][j] != 0) p = std::max(p, j - i + 1);
    return p;
  }
  // The sparse form, every pair of non-zero entries a list of its own.
  void DoRzadkiej(UkladRownan& u) const {
    u.NEQ = n, u.NRHS = nrhs, u.BAND = Pasmo();
    std::vector<std::int32_t> rownania;
    std::vector<std::int64_t> poczatki{0};
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (K[i][j] != 0) {
          rownania.insert(rownania.end(), {i + 1, j + 1});
          poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
        }
    ASSERT_TRUE(u.rzadka.ZbudujWzor(n, rownania, poczatki));
    for (int j = 0; j < n; ++j)
      for (int i = j; i < n; ++i)
        if (K[i][j] != 0) u.rzadka[u.rzadka.Pozycja(i + 1, j + 1)] = K[i][j];
    u.prawe.assign(static_cast<std::size_t>(n) * nrhs, 0.0L);
    for (int q = 0; q < nrhs; ++q)
      for (int i = 0; i < n; ++i) u.prawe[static_cast<std::size_t>(q) * n + i] = b[q][i];
  }
  void DoPasma(UkladRownan& u) const {
    u.NEQ = n, u.NRHS = nrhs, u.BAND = Pasmo(), u.ROWS = n, u.NB = 1;
    u.macierz.Wymiaruj(n, u.BAND + nrhs);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < u.BAND && i + c < n; ++c) u.macierz(i + 1, c + 1) = K[i][i + c];
      for (int q = 0; q < nrhs; ++q) u.macierz(i + 1, u.BAND + q + 1) = b[q][i];
    }
  }
};

// The largest difference of two solutions, as a share of the largest value
// of each right-hand side.
long double Roznica(const std::vector<std::vector<long double>>& x, const std::vector<std::vector<long double>>& y) {
  long double r = 0;
  for (std::size_t q = 0; q < y.size(); ++q) {
    long double norma = 0, d = 0;
    for (std::size_t e = 0; e < y[q].size(); ++e) {
      norma = std::max(norma, std::fabs(y[q][e]));
      d = std::max(d, std::fabs(x[q][e] - y[q][e]));
    }
    r = std::max(r, norma > 0 ? d / norma : d);
  }
  return r;
}

struct PrzypadekRzadki {
  const char* nazwa;
  int n, pasmo, nrhs;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekRzadki& p, std::ostream* os) { *os << p.nazwa; }

class RozkladRzadkiUklady : public ::testing::TestWithParam<PrzypadekRzadki> {};

// Solved from one factorisation and refined: as close to the dense solve
// as extended precision resolves, and within 1e-15 of the band path's own
// solution of the same system.
TEST_P(RozkladRzadkiUklady, ZgodnyZRozwiazaniemGestymIPasmem) {
  FolderTestu folder;
  const auto p = GetParam();
  const Uklad t(p.n, p.pasmo, p.nrhs, 77u + p.n);
  const auto wzor = test::RozwiazGesto(t.K, t.b);
  UkladRownan rzadko;
  t.DoRzadkiej(rzadko);
  ASSERT_EQ(RozkladMacierzy(rzadko, {}, OknoDomyslne()), WynikRozkladu{});
  EXPECT_TRUE(rzadko.rzadka.Pusta());
  EXPECT_EQ(rzadko.ROWS, 0);  // the band path, which plans its rows, had no part in it
  const auto x = CzytajDisp(p.n, p.nrhs);
  EXPECT_LT(Roznica(x, wzor), 1e-16L);
  UkladRownan pasmo;
  t.DoPasma(pasmo);
  ASSERT_EQ(RozkladMacierzy(pasmo, {}, OknoDomyslne()), WynikRozkladu{});
  EXPECT_LT(Roznica(x, CzytajDisp(p.n, p.nrhs)), 1e-15L);
}

INSTANTIATE_TEST_SUITE_P(Uklady, RozkladRzadkiUklady,
                         ::testing::Values(PrzypadekRzadki{"jedno_rownanie", 1, 1, 2},
                                           PrzypadekRzadki{"przekatna", 40, 1, 1},
                                           PrzypadekRzadki{"waskie_pasmo", 150, 4, 3},
                                           PrzypadekRzadki{"szerokie_pasmo", 400, 60, 2}),
                         [](const ::testing::TestParamInfo<PrzypadekRzadki>& i) { return std::string(i.param.nazwa); });

// A run that keeps its factorisation solves a pass with the same matrix
// from it: the new loads are solved as the dense solve says, without a
// factorisation of their own. A matrix changed in one entry is factored
// anew, and so is every pass of a run that keeps nothing.
TEST(RozkladRzadki, TaSamaMacierzRozwiazanaZZachowanegoRozkladu) {
  FolderTestu folder;
  for (const bool zachowaj : {true, false}) {
    SCOPED_TRACE(zachowaj ? "zachowany" : "bez zachowania");
    Uklad t(200, 12, 2, 31);
    UkladRownan u;
    u.zachowajRozklad = zachowaj;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_LT(Roznica(CzytajDisp(200, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    // The same matrix under other loads.
    const Uklad inne(200, 12, 2, 32);
    t.b = inne.b;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_EQ(u.powtorzoneRozklady, zachowaj ? 1 : 0);
    EXPECT_LT(Roznica(CzytajDisp(200, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    EXPECT_TRUE(u.rzadka.Pusta());
    // One entry changed: a factorisation of its own.
    t.K[7][7] += 1;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_EQ(u.powtorzoneRozklady, zachowaj ? 1 : 0);
    EXPECT_LT(Roznica(CzytajDisp(200, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    EXPECT_EQ(static_cast<bool>(u.zachowany), zachowaj);
  }
}

// A run whose matrices keep their pattern (second order) factors a pass
// with other numbers on the kept ordering and symbolic factor: the new
// system is solved as the dense solve says. A matrix with an entry more
// gets an ordering of its own; a run that keeps nothing analyses every
// pass anew, and gets the same solution to the last bit.
TEST(RozkladRzadki, TenSamWzorRozkladanyNaZachowanejAnalizie) {
  FolderTestu folder;
  std::vector<std::vector<std::vector<long double>>> drugie;
  for (const bool zachowaj : {true, false}) {
    SCOPED_TRACE(zachowaj ? "zachowany wzor" : "bez zachowania");
    Uklad t(300, 15, 2, 41);
    UkladRownan u;
    u.zachowajWzor = zachowaj;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_LT(Roznica(CzytajDisp(300, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    // Every entry of the pattern changed, as the geometric stiffness of the
    // next pass changes them.
    for (int i = 0; i < 300; ++i)
      for (int j = 0; j < 300; ++j)
        if (t.K[i][j] != 0) t.K[i][j] *= (i == j) ? 1.5L : 0.75L;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_EQ(u.powtorzoneWzory, zachowaj ? 1 : 0);
    EXPECT_EQ(u.powtorzoneRozklady, 0);
    EXPECT_LT(Roznica(CzytajDisp(300, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    drugie.push_back(CzytajDisp(300, 2));
    // An entry outside the pattern: analysed anew.
    ASSERT_EQ(t.K[1][4], 0);
    t.K[1][4] = t.K[4][1] = 0.5L;
    t.DoRzadkiej(u);
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    EXPECT_EQ(u.powtorzoneWzory, zachowaj ? 1 : 0);
    EXPECT_LT(Roznica(CzytajDisp(300, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    EXPECT_EQ(static_cast<bool>(u.zachowany), zachowaj);
  }
  EXPECT_EQ(drugie[0], drugie[1]);
}

// A negative pivot: the sparse factorisation hands the system to the band
// path, which completes the solution and marks it unstable; the solution is
// the band path's own to the last bit.
// 60 equations, the 31st on its own with a pivot of -7.
Uklad UkladZUjemnymPiwotem() {
  Uklad t(60, 5, 2, 5);
  for (int j = 0; j < 60; ++j)
    if (j != 30) t.K[30][j] = t.K[j][30] = 0;
  t.K[30][30] = -7;
  return t;
}

TEST(RozkladRzadki, UjemnyPiwotRozwiazujeDrogaPasmowa) {
  FolderTestu folder;
  const Uklad t = UkladZUjemnymPiwotem();
  UkladRownan pasmo;
  t.DoPasma(pasmo);
  ASSERT_EQ(RozkladMacierzy(pasmo, {}, OknoDomyslne()), WynikRozkladu{StanRozkladu::UjemnyPiwot});
  const auto wzor = CzytajDisp(60, 2);
  EXPECT_EQ(wzor[0][30], t.b[0][30] / -7.0L);
  UkladRownan rzadko;
  t.DoRzadkiej(rzadko);
  ASSERT_EQ(RozkladMacierzy(rzadko, {}, OknoDomyslne()), WynikRozkladu{StanRozkladu::UjemnyPiwot});
  EXPECT_EQ(CzytajDisp(60, 2), wzor);
}

// A mechanism (a spring between equations 8 and 9 and nothing else holding
// them): the band path names equation 9, deletes the temp files and writes
// no displacements, whichever path met the system first.
TEST(RozkladRzadki, MechanizmPodajeRownanieDrogiPasmowej) {
  for (bool rzadko : {true, false}) {
    SCOPED_TRACE(rzadko ? "sparse" : "band");
    FolderTestu folder;
    std::ofstream("MacBel.$$$") << "x";
    Uklad t(20, 3, 1, 9);
    for (int i = 0; i < 20; ++i)
      for (int j : {7, 8})
        if (i != j) t.K[i][j] = t.K[j][i] = 0;
    t.K[7][7] = t.K[8][8] = 500;
    t.K[7][8] = t.K[8][7] = -500;
    UkladRownan u;
    if (rzadko)
      t.DoRzadkiej(u);
    else
      t.DoPasma(u);
    EXPECT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), (WynikRozkladu{StanRozkladu::ZerowyPiwot, 9}));
    EXPECT_FALSE(folder.Istnieje("Disp.$$$"));
    EXPECT_FALSE(folder.Istnieje("MacBel.$$$"));
  }
}

// A factor that does not fit the memory share goes to the band path, whose
// rows then go through "A.$$$" block by block: the solution is the one of
// the band path in memory, and the work files are gone. With still less
// memory not even the band fits: the memory message, the temp files
// deleted, nothing written.
TEST(RozkladRzadki, BrakPamieciNaCzynnikPrzechodziNaPasmoPozaPamiecia) {
  FolderTestu folder;
  const Uklad t(300, 8, 2, 21);
  UkladRownan wPamieci;
  t.DoPasma(wPamieci);
  ASSERT_EQ(RozkladMacierzy(wPamieci, {}, OknoDomyslne()), WynikRozkladu{});
  const auto wzor = CzytajDisp(300, 2);

  UkladRownan u;
  t.DoRzadkiej(u);
  // 2 x 16 KB: a quarter of it in extended entries holds about 100 rows of
  // the band, far less than the factor needs.
  u.pamiec = 32 * 1024;
  test::OknoZapisujace okno;
  ASSERT_EQ(RozkladMacierzy(u, {}, okno), WynikRozkladu{});
  EXPECT_GT(u.NB, 1);
  EXPECT_EQ(CzytajDisp(300, 2), wzor);
  for (const char* n : {"A.$$$", "B.$$$", "D.$$$"}) EXPECT_FALSE(folder.Istnieje(n)) << n;
  EXPECT_TRUE(okno.komunikaty.empty());

  std::ofstream("MacBel.$$$") << "x";
  std::filesystem::remove("Disp.$$$");
  UkladRownan malo;
  t.DoRzadkiej(malo);
  malo.pamiec = 200;
  ASSERT_EQ(RozkladMacierzy(malo, {}, okno), WynikRozkladu{StanRozkladu::BrakPamieci});
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tekst, "Za mało pamięci lub");
  EXPECT_EQ(okno.komunikaty[0].linia2, "Za duże pasmo");
  for (const char* n : {"MacBel.$$$", "Disp.$$$", "A.$$$"}) EXPECT_FALSE(folder.Istnieje(n)) << n;
}

// Where the factor goes, from the readings of available memory that the
// decision takes (the need of a 1,002,252-equation plate's factor is about
// 1.6 GB; its band of 1,740 would take 28 GB in memory). Other programs take
// memory and give it back: a reading that leaves the factor short of the
// quarter share but well within the memory itself must not send it to a
// band that goes out of core, and a dip is read past; only readings short
// all the time are a real shortage.
struct PrzypadekDecyzji {
  const char* nazwa;
  int NEQ, BAND, minimalnaLiczbaBlokow;
  double potrzeba;
  std::vector<std::uint64_t> odczyty;  // the last one repeats
  DecyzjaCzynnika decyzja;
  int wzieteOdczyty;
};
void PrintTo(const PrzypadekDecyzji& p, std::ostream* os) { *os << p.nazwa; }
class DecyzjaPamieci : public ::testing::TestWithParam<PrzypadekDecyzji> {};

TEST_P(DecyzjaPamieci, OdczytyDecydujaJakPrzewidziano) {
  const auto& p = GetParam();
  UkladRownan u;
  u.NEQ = p.NEQ, u.BAND = p.BAND, u.NRHS = 1, u.minimalnaLiczbaBlokow = p.minimalnaLiczbaBlokow;
  int wziete = 0;
  const auto odczyt = [&] { return p.odczyty[std::min<std::size_t>(wziete++, p.odczyty.size() - 1)]; };
  EXPECT_EQ(DecyzjaPamieciCzynnika(p.potrzeba, u, odczyt), p.decyzja);
  EXPECT_EQ(wziete, p.wzieteOdczyty);
}

constexpr std::uint64_t kGiBDecyzji = 1ull << 30, kMiBDecyzji = 1ull << 20;
INSTANTIATE_TEST_SUITE_P(
    Odczyty, DecyzjaPamieci,
    ::testing::Values(
        // 16 GiB: a quarter is 4 GiB, the factor fits it.
        PrzypadekDecyzji{"zapas", 1002252, 1740, 0, 1.6e9, {16 * kGiBDecyzji}, DecyzjaCzynnika::Rzadki, 1},
        // 5 GiB: a quarter (1.34e9) is short, three quarters (4.0e9) not.
        PrzypadekDecyzji{"mniej_niz_cztery_razy", 1002252, 1740, 0, 1.6e9, {5 * kGiBDecyzji}, DecyzjaCzynnika::Rzadki, 1},
        // 1.5 and 1.9 GiB give 1.21e9 and 1.53e9 at three quarters; 8 GiB then holds it.
        PrzypadekDecyzji{"chwilowy_brak", 1002252, 1740, 0, 1.6e9,
                         {3 * kGiBDecyzji / 2, 19 * kGiBDecyzji / 10, 8 * kGiBDecyzji}, DecyzjaCzynnika::Rzadki, 3},
        PrzypadekDecyzji{"staly_brak", 1002252, 1740, 0, 1.6e9, {3 * kGiBDecyzji / 2}, DecyzjaCzynnika::PamiecZaMala,
                         kOdczytyPamieci},
        // 8 MiB: the share of 4 MiB misses the factor's 5 MB but holds the
        // band of 3,000 x 42 entries of 16 bytes (2.0 MB).
        PrzypadekDecyzji{"pasmo_w_pamieci", 3000, 40, 0, 5e6, {8 * kMiBDecyzji}, DecyzjaCzynnika::Pasmo, 1},
        // The same band bound to two blocks goes out of core: the factor,
        // within three quarters (6.3e6), is made.
        PrzypadekDecyzji{"pasmo_w_blokach", 3000, 40, 2, 5e6, {8 * kMiBDecyzji}, DecyzjaCzynnika::Rzadki, 1}),
    [](const ::testing::TestParamInfo<PrzypadekDecyzji>& i) { return std::string(i.param.nazwa); });

// The same through the solve, readings of the memory given and the disk
// given no room at all (so the band would stop at once): a dip of two
// readings is read past and the system solved on the sparse path; readings
// short throughout give the memory message, not the disk's, and leave no
// file behind. A system that the sparse path gives up for its pivot still
// gets the band's own disk message.
TEST(RozkladRzadki, DecyzjaPamieciWRozwiazaniu) {
  FolderTestu folder;
  const Uklad t(300, 8, 2, 23);
  // 20 KB: half is 10 KB, three quarters 15 KB, below the 24 KB that the
  // solutions alone take, and the band of 300 x 11 entries does not fit.
  constexpr std::uint64_t malo = 20 * 1024, duzo = 1ull << 30;
  std::vector<std::uint64_t> odczyty;
  std::size_t wziete = 0;
  auto Uklad300 = [&](UkladRownan& u, std::vector<std::uint64_t> o) {
    t.DoRzadkiej(u);
    odczyty = std::move(o);
    wziete = 0;
    u.odczytPamieci = [&] { return odczyty[std::min(wziete++, odczyty.size() - 1)]; };
    u.wolneNaDysku = 0;
  };
  {
    UkladRownan u;
    Uklad300(u, {malo, malo, duzo, malo});
    test::OknoZapisujace okno;
    ASSERT_EQ(RozkladMacierzy(u, {}, okno), WynikRozkladu{});
    EXPECT_GE(wziete, 3u);  // past the dip
    EXPECT_EQ(u.ROWS, 0);   // no band plan
    EXPECT_LT(Roznica(CzytajDisp(300, 2), test::RozwiazGesto(t.K, t.b)), 1e-16L);
    EXPECT_TRUE(okno.komunikaty.empty());
  }
  {
    std::filesystem::remove("Disp.$$$");
    std::ofstream("MacBel.$$$") << "x";
    UkladRownan u;
    Uklad300(u, {malo});
    test::OknoZapisujace okno;
    ASSERT_EQ(RozkladMacierzy(u, {}, okno), WynikRozkladu{StanRozkladu::BrakPamieci});
    ASSERT_EQ(okno.komunikaty.size(), 1u);
    EXPECT_EQ(okno.komunikaty[0].tekst, "Za mało pamięci lub");
    EXPECT_EQ(okno.komunikaty[0].linia2, "Za duże pasmo");
    for (const char* n : {"MacBel.$$$", "Disp.$$$", "A.$$$"}) EXPECT_FALSE(folder.Istnieje(n)) << n;
  }
  {
    // 4 KB leave the band 16 rows a block.
    const Uklad ujemny = UkladZUjemnymPiwotem();
    UkladRownan u;
    ujemny.DoRzadkiej(u);
    odczyty = {duzo, 4096};
    wziete = 0;
    u.odczytPamieci = [&] { return odczyty[std::min(wziete++, odczyty.size() - 1)]; };
    u.wolneNaDysku = 0;
    test::OknoZapisujace okno;
    EXPECT_EQ(RozkladMacierzy(u, {}, okno), WynikRozkladu{StanRozkladu::BrakPamieci});
    ASSERT_EQ(okno.komunikaty.size(), 1u);
    EXPECT_EQ(okno.komunikaty[0].tekst, "Za mały dysk");
    EXPECT_GT(u.NB, 1);
  }
}

int WatkiProcesu() {
  std::ifstream f("/proc/self/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind("Threads:", 0) == 0) return std::stoi(l.substr(8));
  return -1;
}

// The most threads the process runs while `praca` runs, seen by a thread
// of the count's own that looks all the time.
template <class F>
int NajwiecejWatkow(F praca) {
  std::atomic<bool> koniec{false};
  std::atomic<int> najwiecej{0};
  std::thread patrzy([&] {
    while (!koniec) najwiecej = std::max(najwiecej.load(), WatkiProcesu());
  });
  praca();
  koniec = true;
  patrzy.join();
  return najwiecej;
}

// The pattern built on several threads is the one built on one, and both
// hold exactly the pairs of equations that share a list (counted here pair
// by pair): a list's equations outside 1..n left out, repeated equations
// and lists once, every column's rows sorted after its diagonal.
TEST(MacierzRzadka, WzorNaWatkachTenSam) {
  constexpr int n = 30000;
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> przesuniecie(0, 40), daleko(0, n);
  WektorAreny<std::int32_t> rownania;
  WektorAreny<std::int64_t> poczatki{0};
  std::vector<std::vector<int>> pary(n);
  for (int e = 1; e <= n; e += 2) {
    std::vector<int> lista{e, e + 1 + przesuniecie(gen), e + przesuniecie(gen), daleko(gen), e, n + 3, -2};
    rownania.insert(rownania.end(), lista.begin(), lista.end());
    poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
    for (int a : lista)
      for (int b : lista)
        if (a >= 1 && b >= a && b <= n) pary[a - 1].push_back(b - 1);
  }
  for (int j = 0; j < n; ++j) {
    pary[j].push_back(j);  // every diagonal, joined or not
    std::sort(pary[j].begin(), pary[j].end());
    pary[j].erase(std::unique(pary[j].begin(), pary[j].end()), pary[j].end());
  }
  MacierzRzadka jeden, kilka;
  ASSERT_TRUE(jeden.ZbudujWzor(n, rownania, poczatki, 1));
  ASSERT_TRUE(kilka.ZbudujWzor(n, rownania, poczatki, 4));
  EXPECT_TRUE(std::equal(jeden.Kolumny().begin(), jeden.Kolumny().end(), kilka.Kolumny().begin(), kilka.Kolumny().end()));
  EXPECT_TRUE(std::equal(jeden.Wiersze().begin(), jeden.Wiersze().end(), kilka.Wiersze().begin(), kilka.Wiersze().end()));
  ASSERT_EQ(kilka.Rozmiar(), n);
  for (int j = 0; j < n; ++j) {
    const std::vector<int> kolumna(kilka.Wiersze().begin() + kilka.Kolumny()[j],
                                   kilka.Wiersze().begin() + kilka.Kolumny()[j + 1]);
    ASSERT_EQ(kolumna, pary[j]) << j;
  }
  EXPECT_EQ(kilka.Niezerowe(), static_cast<std::int64_t>(kilka.Wartosci().size()));
}

// The residuals' product A x of the symmetric matrix in parts on several
// threads gives the bits of the product on one, and both the product
// summed entry by entry in another order within what extended precision
// holds.
TEST(MacierzRzadka, IloczynNaWatkachTenSam) {
  constexpr int n = 20000;
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> los(-1, 1);
  // Each equation joined to a few later ones, some far (the lists of an
  // element joining its equations).
  WektorAreny<std::int32_t> rownania;
  WektorAreny<std::int64_t> poczatki{0};
  for (int e = 1; e <= n; ++e) {
    rownania.push_back(e);
    for (int d : {1, 2, 97, 4001})
      if (e + d <= n) rownania.push_back(e + d);
    poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
  }
  MacierzRzadka A;
  ASSERT_TRUE(A.ZbudujWzor(n, rownania, poczatki));
  for (std::int64_t k = 0; k < A.Niezerowe(); ++k) A[k] = los(gen) * (1 + 1e-7L * los(gen));
  std::vector<long double> x(n), y0(n);
  for (int i = 0; i < n; ++i) x[i] = los(gen), y0[i] = los(gen);
  std::vector<long double> jeden = y0, kilka = y0;
  A.DodajIloczyn(x.data(), jeden.data(), 1);
  A.DodajIloczyn(x.data(), kilka.data(), 3);
  EXPECT_EQ(std::memcmp(jeden.data(), kilka.data(), n * sizeof(long double)), 0);
  // Entry by entry over the lower triangle, row i receiving a(i, j) x(j)
  // and, off the diagonal, row j receiving a(i, j) x(i).
  std::vector<long double> wzor = y0;
  const auto& K = A.Kolumny();
  const auto& W = A.Wiersze();
  for (int j = 0; j < n; ++j)
    for (std::int64_t k = K[j]; k < K[j + 1]; ++k) {
      const int i = W[k];
      wzor[i] += A.Wartosci()[k] * x[j];
      if (i != j) wzor[j] += A.Wartosci()[k] * x[i];
    }
  for (int i = 0; i < n; i += 7) ASSERT_NEAR(static_cast<double>(jeden[i]), static_cast<double>(wzor[i]), 1e-15) << i;
}

// The factorisation starts no thread of its own for a system whose BLAS
// calls are all below the size of a tile, whatever threads it may use: the
// library's parallel regions stay on the calling thread and the pool is not
// asked. It runs on one worker (so the window answers meanwhile), which
// goes with the solve.
TEST(RozkladRzadki, MalyUkladBezWatkowPuli) {
  FolderTestu folder;
  const Uklad t(3000, 60, 1, 3);
  for (const int watki : {1, 4}) {
    SCOPED_TRACE(watki);
    const int przed = WatkiProcesu();
    UkladRownan u;
    t.DoRzadkiej(u);
    u.watki = watki;
    // The count's own thread and the worker.
    EXPECT_LE(NajwiecejWatkow([&] { ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{}); }),
              przed + 2);
    ASSERT_EQ(u.ROWS, 0);  // solved on the sparse path
    // A joined thread leaves the process's task list a moment after the join
    // returns (the kernel reaps it after waking the joiner): wait for it.
    for (int i = 0; i < 200 && WatkiProcesu() != przed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(WatkiProcesu(), przed);
  }
  UstawWatkiBibliotek(1);
}

// A plate-like system: a grid of g x g nodes of three equations each,
// joined by four-node elements (an element's matrix: 12 on its diagonal, -1
// elsewhere, positive definite), with 0.01 added to every diagonal; one
// right-hand side.
void SiatkaWezlow(UkladRownan& u, int g) {
  const int n = 3 * g * g;
  u.NEQ = n, u.NRHS = 1, u.BAND = 3 * g + 6;
  WektorAreny<std::int32_t> rownania;
  WektorAreny<std::int64_t> poczatki{0};
  for (int y = 0; y + 1 < g; ++y)
    for (int x = 0; x + 1 < g; ++x) {
      const int w = y * g + x;
      for (const int wezel : {w, w + 1, w + g, w + g + 1})
        for (int d = 1; d <= 3; ++d) rownania.push_back(3 * wezel + d);
      poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
    }
  ASSERT_TRUE(u.rzadka.ZbudujWzor(n, rownania, poczatki));
  for (std::size_t k = 0; k + 1 < poczatki.size(); ++k) {
    const std::int32_t* r = rownania.data() + poczatki[k];
    for (int a = 0; a < 12; ++a)
      for (int b = 0; b < 12; ++b)
        if (r[b] >= r[a]) u.rzadka[u.rzadka.Pozycja(r[b], r[a])] += a == b ? 12.0L : -1.0L;
  }
  for (int e = 1; e <= n; ++e) u.rzadka.Przekatna(e) += 0.01L;
  u.prawe.assign(static_cast<std::size_t>(n), 0.0L);
  for (int e = 0; e < n; ++e) u.prawe[static_cast<std::size_t>(e)] = (e % 13) * 0.25L - 1;
}

std::string TrescPliku(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The ordering sought on a thread of its own while the values are summed is
// the one the factorisation would seek: the displacements are the same to
// the bit as those of a system on one thread, which seeks it in the
// factorisation. The search ends with the factorisation, and one dropped
// while it runs ends before the pattern goes. (Sought here from fewer
// equations than a run seeks it, for a system of a moment.)
TEST(RozkladRzadki, KolejnoscSzukanaObokTaSama) {
  FolderTestu folder;
  constexpr int g = 150, od = 50000;
  static_assert(3 * g * g >= od);
  std::string wzor;
  for (const auto& [watki, obok] : {std::pair{1, false}, std::pair{4, true}}) {
    SCOPED_TRACE(obok ? "szukana obok" : "w rozkladzie");
    UkladRownan u;
    SiatkaWezlow(u, g);
    u.watki = watki;
    if (obok) {
      SzukajKolejnosciWTle(u, watki, od);
      ASSERT_TRUE(u.kolejnoscWzoru);
    }
    ASSERT_EQ(RozkladMacierzy(u, {}, OknoDomyslne()), WynikRozkladu{});
    ASSERT_EQ(u.ROWS, 0);  // solved on the sparse path
    EXPECT_FALSE(u.kolejnoscWzoru);
    const std::string disp = TrescPliku("Disp.$$$");
    ASSERT_GT(disp.size(), static_cast<std::size_t>(3 * g * g) * 8);
    if (wzor.empty()) wzor = disp;
    else EXPECT_TRUE(disp == wzor);
  }
  // On one thread no search is started; one dropped at once waits for its end.
  UkladRownan u;
  SiatkaWezlow(u, g);
  SzukajKolejnosciWTle(u, 1, od);
  EXPECT_FALSE(u.kolejnoscWzoru);
  SzukajKolejnosciWTle(u, 2, od + 3 * g * g);
  EXPECT_FALSE(u.kolejnoscWzoru);
  SzukajKolejnosciWTle(u, 2, od);
  ASSERT_TRUE(u.kolejnoscWzoru);
  PorzucKolejnosc(u);
  EXPECT_FALSE(u.kolejnoscWzoru);
  u.rzadka.Zwolnij();
  UstawWatkiBibliotek(1);
}

// The path: the environment before the settings store (key CLOSE, flag
// "Pasmo"), the sparse path when neither says anything usable.
TEST(UstawieniaRownan, SrodowiskoPrzedRejestrem) {
  FolderTestu folder;
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  const char* poprzedniaDroga = std::getenv("QD6_ROWNANIA");
  const std::string zapamietana = poprzedniaDroga ? poprzedniaDroga : "";
  const std::string rejestr = (folder.Sciezka() / "rejestr.ini").string();
  const char* poprzedniRejestr = std::getenv("QD6_REGISTRY");
  const std::string zapamietanyRejestr = poprzedniRejestr ? poprzedniRejestr : "";
  setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  unsetenv("QD6_ROWNANIA");
  EXPECT_EQ(SciezkaZUstawien(), SciezkaRownan::Rzadka);
  ASSERT_TRUE(ZapiszFlageRejestru(klucz, "Pasmo", true));
  EXPECT_EQ(SciezkaZUstawien(), SciezkaRownan::Pasmowa);
  setenv("QD6_ROWNANIA", "rzadko", 1);
  EXPECT_EQ(SciezkaZUstawien(), SciezkaRownan::Rzadka);
  setenv("QD6_ROWNANIA", "cos", 1);
  EXPECT_EQ(SciezkaZUstawien(), SciezkaRownan::Pasmowa);
  if (poprzedniaDroga) setenv("QD6_ROWNANIA", zapamietana.c_str(), 1);
  else unsetenv("QD6_ROWNANIA");
  if (poprzedniRejestr) setenv("QD6_REGISTRY", zapamietanyRejestr.c_str(), 1);
}

}  // namespace
}  // namespace qd6::kalder

namespace qd6::kalder {
namespace {

// The inertia of K - sigma I for the spring grid of m x m unit masses
// (four neighbours and the fixed edge, k = 1, equations row by row), whose
// eigenvalues are 4 - 2 cos(i pi / (m + 1)) - 2 cos(j pi / (m + 1)): the
// negative pivots of the sparse LDL' count the eigenvalues below sigma,
// on the library's ordering or one given. A matrix whose every ordering
// starts on a zero pivot cannot be counted.
// The residuals of right-hand sides held in double, from the matrix by
// rows, four at a time and the rest one by one: b - A x as a dense sum in
// extended precision gives it. b is A x rounded to double, so the residual
// is only the rounding of b, which a residual summed in double would bury
// under its own rounding.
TEST(WierszeSymetryczne, ResiduaWRozszerzonejPrecyzji) {
  for (const int nrhs : {1, 4, 6}) {
    SCOPED_TRACE(nrhs);
    const Uklad s(37, 6, nrhs, 11);
    UkladRownan u;
    s.DoRzadkiej(u);
    const int n = s.n;
    std::vector<double> x(static_cast<std::size_t>(n) * nrhs), b(x.size());
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> los(-1.0, 1.0);
    for (double& v : x) v = los(gen);
    std::vector<long double> oczekiwane(x.size());
    long double skala = 0;
    for (int q = 0; q < nrhs; ++q)
      for (int i = 0; i < n; ++i) {
        long double ax = 0;
        for (int j = 0; j < n; ++j) {
          ax += s.K[i][j] * x[static_cast<std::size_t>(q) * n + j];
          skala = std::max(skala, std::fabs(s.K[i][j]));
        }
        const std::size_t k = static_cast<std::size_t>(q) * n + i;
        b[k] = static_cast<double>(ax);
        oczekiwane[k] = b[k] - ax;
      }
    std::vector<long double> r(x.size(), 99.0L);
    WierszeSymetryczne(u.rzadka).Residua(b.data(), x.data(), r.data(), nrhs);
    long double najwieksze = 0;
    for (std::size_t k = 0; k < r.size(); ++k) {
      EXPECT_NEAR(static_cast<double>(r[k] / skala), static_cast<double>(oczekiwane[k] / skala), 1e-17) << k;
      najwieksze = std::max(najwieksze, std::fabs(oczekiwane[k]));
    }
    // The roundings of b are there to be resolved.
    EXPECT_GT(najwieksze, 0.0L);
  }
  // Rows in parts on several threads: the bits of one.
  constexpr int n = 20000, nrhs = 5;
  MacierzRzadka A;
  WektorAreny<std::int32_t> rownania;
  WektorAreny<std::int64_t> poczatki{0};
  for (int e = 1; e + 4001 <= n; ++e) {
    rownania.insert(rownania.end(), {e, e + 1, e + 97, e + 4001});
    poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
  }
  ASSERT_TRUE(A.ZbudujWzor(n, rownania, poczatki));
  std::mt19937 gen(9);
  std::uniform_real_distribution<double> los(-1.0, 1.0);
  for (std::int64_t k = 0; k < A.Niezerowe(); ++k) A[k] = los(gen) * (1 + 1e-7L * los(gen));
  std::vector<double> x(static_cast<std::size_t>(n) * nrhs), b(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) x[k] = los(gen), b[k] = los(gen);
  std::vector<long double> jeden(x.size()), kilka(x.size(), 99.0L);
  const WierszeSymetryczne W(A);
  W.Residua(b.data(), x.data(), jeden.data(), nrhs, 1);
  W.Residua(b.data(), x.data(), kilka.data(), nrhs, 3);
  EXPECT_EQ(std::memcmp(jeden.data(), kilka.data(), jeden.size() * sizeof(long double)), 0);
}

TEST(UjemnePiwotyRzadko, LiczyWartosciWlasnePonizejPrzesuniecia) {
  // A grid of 15 x 15 and one of 60 x 60, whose supernodes are large.
  for (const int m : {15, 60}) {
    const int n = m * m;
    const double h = 3.14159265358979323846 / (m + 1);
    std::vector<double> wartosci;
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= m; ++j) wartosci.push_back(4 - 2 * std::cos(i * h) - 2 * std::cos(j * h));
    for (const double sigma : {0.01, 0.2, 1.0, 2.5, 3.7, 7.9, 8.5}) {
      SCOPED_TRACE(testing::Message() << m << " " << sigma);
      MacierzPasmowa K;
      ASSERT_TRUE(K.Wymiaruj(n, m + 1));
      for (int e = 1; e <= n; ++e) {
        K(e, 1) = 4 - sigma;
        if (e % m != 0) K(e, 2) = -1;
        if (e + m <= n) K(e, m + 1) = -1;
      }
      MacierzRzadka A;
      ASSERT_TRUE(A.ZWierszyPasma(K, n, m + 1));
      const auto ponizej = std::count_if(wartosci.begin(), wartosci.end(), [&](double l) { return l < sigma; });
      EXPECT_EQ(UjemnePiwotyRzadko(A, 1ull << 30), ponizej);
      // On an ordering given (the equations backwards), the same count.
      std::vector<int> wstecz(static_cast<std::size_t>(n));
      for (int e = 0; e < n; ++e) wstecz[e] = n - 1 - e;
      EXPECT_EQ(UjemnePiwotyRzadko(A, 1ull << 30, wstecz.data()), ponizej);
    }
  }
  MacierzPasmowa K;
  ASSERT_TRUE(K.Wymiaruj(2, 2));
  K(1, 2) = 1;
  MacierzRzadka A;
  ASSERT_TRUE(A.ZWierszyPasma(K, 2, 2));
  EXPECT_EQ(UjemnePiwotyRzadko(A, 1ull << 30), -1);
}

}  // namespace
}  // namespace qd6::kalder
