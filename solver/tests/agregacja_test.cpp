#include "solver/agregacja.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "common/rekordy_solvera.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/rozklad.h"
#include "solver/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;

template <class T>
void ZapiszTymczasowy(const std::string& nazwa, std::size_t rozmiar, const std::vector<T>& rekordy) {
  PlikRoboczy p;
  ASSERT_TRUE(p.Utworz(nazwa, rozmiar));
  if (!rekordy.empty()) {
    ASSERT_TRUE(p.Dopisz(rekordy.data(), rekordy.size()));
  }
}

// A bar with one degree of freedom per node: the spring k between two equations.
TMacierzPreta Sprezyna(int e1, int e2, long double k, int material = 1) {
  TMacierzPreta r{};
  r.StopnieWezla = 1;
  r.Material = static_cast<std::uint8_t>(material);
  r.Rownania[0] = e1;
  r.Rownania[1] = e2;
  r.K[0][0].Ustaw(k);
  r.K[0][1].Ustaw(-k);
  r.K[1][0].Ustaw(-k);
  r.K[1][1].Ustaw(k);
  return r;
}

TSilaWezlowa Sila(int e, long double p, int schemat) {
  TSilaWezlowa r{};
  r.Rownania[0] = e;
  r.Sily[0].Ustaw(p);
  r.Schemat = schemat;
  return r;
}

struct Agregacja : ::testing::Test {
  FolderTestu folder;
  test::OknoZapisujace okno;
  Solver& s = NowyStanSolvera();
  Agregacja() {
    UstawZadanie(s, "T");
    s.okno = &okno;
    s.rownania.pamiec = 1ull << 30;
    s.rownania.sciezka = SciezkaRownan::Pasmowa;  // these cases read the band rows
  }
};

// Springs 1-2 (100) and 2-3 (200, material 2 at factor 1.5), a support
// spring of 1000 on equation 1, equation 4 without stiffness, two load cases.
TEST_F(Agregacja, SkladaSprezynyPodporyIObciazeniaZaDwaSchematy) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 4;
  h.LiczbaPretowSolvera = 3;
  h.Solver324 = 1;
  s.rownania.BAND = 2;
  s.rownania.NRHS = 2;
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel,
                   std::vector{Sprezyna(1, 2, 100), Sprezyna(2, 3, 200, 2), Sprezyna(3, 4, 7)});
  s.schemat.WspolczynnikiMaterialow = {1.0, 1.5};
  s.schemat.PretyWylaczone = {0, 0, 1};  // the third spring is off in this case
  s.schemat.PodparcieWezla = {{1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}};
  TElementPodpory pod{};
  pod.Wezel = 1;
  pod.Rownania[0] = 1;
  pod.Sprezyny[0].Ustaw(1000);
  pod.Rownania[1] = 2;  // flagged but the node's direction 2 is free: nothing
  pod.Sprezyny[1].Ustaw(5000);
  TElementPodpory zero{};  // a flagged direction with a zero spring adds nothing
  zero.Wezel = 2;
  zero.Rownania[0] = 3;
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod, std::vector{pod, zero});
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez, std::vector{Sila(3, 10, 1), Sila(2, 5, 2), Sila(2, 1, 2)});

  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const auto& a = s.rownania.macierz;
  ASSERT_EQ(s.rownania.NB, 1);
  EXPECT_EQ(a(1, 1), 1100.0L);
  EXPECT_EQ(a(1, 2), -100.0L);
  EXPECT_EQ(a(2, 1), 400.0L);
  EXPECT_EQ(a(2, 2), -300.0L);
  EXPECT_EQ(a(3, 1), 300.0L);
  EXPECT_EQ(a(3, 2), 0.0L);
  EXPECT_EQ(a(4, 1), 1e20L);  // no stiffness from any element
  EXPECT_EQ(a(3, 3), 10.0L);
  EXPECT_EQ(a(2, 4), 6.0L);
  EXPECT_EQ(a(3, 4), 0.0L);
}

// Outside kind 0 only the records of the current load case count, in column 1.
TEST_F(Agregacja, RodzajInnyNizZeroBierzeTylkoBiezacySchemat) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 2;
  h.LiczbaPretowSolvera = 1;
  h.RodzajObliczen = 1;
  s.BiezacySchemat = 2;
  s.rownania.BAND = 2;
  s.rownania.NRHS = 1;
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel, std::vector{Sprezyna(1, 2, 50)});
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez, std::vector{Sila(1, 3, 1), Sila(2, 4, 2)});
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  EXPECT_EQ(s.rownania.macierz(1, 3), 0.0L);
  EXPECT_EQ(s.rownania.macierz(2, 3), 4.0L);
}

// A lattice of 6-dof bars as the element stage writes them.
struct Krata {
  int wezly, skok, neq, band;
  std::vector<TMacierzPreta> prety;
  std::vector<std::array<std::int32_t, 2>> zakresy;
  std::vector<TSilaWezlowa> sily;
  std::vector<std::vector<long double>> K, b;

  Krata(int wezly_, int skok_, int nrhs) : wezly(wezly_), skok(skok_), neq(6 * wezly_), band(6 * skok_ + 6) {
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> los(-1, 1);
    K.assign(neq, std::vector<long double>(neq, 0));
    b.assign(nrhs, std::vector<long double>(neq, 0));
    auto Dodaj = [&](int p, int q) {
      TMacierzPreta r{};
      r.StopnieWezla = 6;
      r.Material = 1;
      long double m[12][12];
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j <= i; ++j) {
          const long double v = (i % 6 == j % 6 ? ((i < 6) == (j < 6) ? 10.0L : -3.0L) : 0.0L) + 0.3L * los(gen);
          m[i][j] = m[j][i] = v;
        }
      for (int i = 0; i < 12; ++i) m[i][i] += 3;  // keeps the sum positive definite
      for (int d = 0; d < 6; ++d) {
        r.Rownania[d] = 6 * (p - 1) + d + 1;
        r.Rownania[6 + d] = 6 * (q - 1) + d + 1;
      }
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
          r.K[i][j].Ustaw(m[i][j]);
          K[r.Rownania[i] - 1][r.Rownania[j] - 1] += m[i][j];
        }
      prety.push_back(r);
      zakresy.push_back({6 * (p - 1) + 1, 6 * q});
    };
    for (int k = 1; k <= wezly; ++k) {
      if (k + 1 <= wezly) Dodaj(k, k + 1);
      if (k + skok <= wezly) Dodaj(k, k + skok);
    }
    for (int k = 1; k <= wezly; k += 3)
      for (int q = 1; q <= nrhs; ++q) {
        TSilaWezlowa r{};
        r.Schemat = q;
        for (int d = 0; d < 6; ++d) {
          r.Rownania[d] = 6 * (k - 1) + d + 1;
          const long double v = 10 * los(gen);
          r.Sily[d].Ustaw(v);
          b[q - 1][r.Rownania[d] - 1] += v;
        }
        sily.push_back(r);
      }
  }
};

std::vector<long double> RozwiazKrate(Solver& s, const Krata& k, int nrhs, int minimalneBloki, int& bloki) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = k.neq;
  h.LiczbaPretowSolvera = static_cast<std::int32_t>(k.prety.size());
  h.ZerowanyPrzyObliczeniach = static_cast<std::uint8_t>(minimalneBloki);
  s.rownania.BAND = k.band;
  s.rownania.NRHS = nrhs;
  s.elementy.ZakresRownan = k.zakresy;
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel, k.prety);
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez, k.sily);
  EXPECT_TRUE(AgregujMacierzSztywnosci(s));
  bloki = s.rownania.NB;
  EXPECT_EQ(RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()), WynikRozkladu{});
  return test::CzytajRozszerzone(StanSolvera().PlikTymczasowy("Disp.$$$"));
}

// Assembled in one block and in several blocks through "A.$$$", the system
// solves to the same displacements to the last digit, and both agree with a
// dense solve of the same element matrices.
TEST_F(Agregacja, WJednymBlokuIWieluBlokachToSamoRozwiazanie) {
  const int nrhs = 3;
  Krata k(70, 9, nrhs);  // 420 equations, band 60
  int bloki1 = 0, bloki2 = 0;
  const auto x1 = RozwiazKrate(s, k, nrhs, 0, bloki1);
  EXPECT_EQ(bloki1, 1);
  const auto x2 = RozwiazKrate(s, k, nrhs, 5, bloki2);
  EXPECT_GE(bloki2, 5);
  EXPECT_LE(s.rownania.ROWS, k.neq / 5);
  EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("A.$$$")));
  ASSERT_EQ(x1.size(), x2.size());
  for (std::size_t i = 0; i < x1.size(); ++i) ASSERT_EQ(x1[i], x2[i]) << i;

  const auto wzor = test::RozwiazGesto(k.K, k.b);
  const int naKolumne = ((k.neq + 99) / 100) * 100;
  for (int q = 0; q < nrhs; ++q) {
    long double norma = 0;
    for (long double v : wzor[q]) norma = std::max(norma, std::fabs(v));
    for (int e = 0; e < k.neq; ++e) ASSERT_NEAR(x1[q * naKolumne + e], wzor[q][e], 1e-12L * norma) << q << " " << e;
  }
}

// Kind 3: the state of the last iteration leaves out a bar (byte 0 = 1) and
// the springs of a support whose flag is 1 or 2; a flag of 255 keeps it.
TEST_F(Agregacja, RodzajTrzeciKorektaPomijaPretyISprezyny) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 3;
  h.LiczbaPretowSolvera = 2;
  h.RodzajObliczen = 3;
  h.Solver324 = 1;
  s.rownania.BAND = 2;
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel, std::vector{Sprezyna(1, 2, 100), Sprezyna(2, 3, 10)});
  TElementPodpory pod{};
  pod.Wezel = 1;
  for (int d = 0; d < 3; ++d) {
    pod.Rownania[d] = d + 1;
    pod.Sprezyny[d].Ustaw(1000 * (d + 1));
  }
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod, std::vector{pod});
  s.schemat.PodparcieWezla = {{1, 1, 1, 0, 0, 0}};
  std::vector<TKorektaSztywnosci> korekta(3, TKorektaSztywnosci{});
  korekta[0].Flagi[0] = 1;    // bar 1 out
  korekta[2].Flagi[0] = 255;  // support direction 1: active with a force
  korekta[2].Flagi[1] = 2;    // direction 2: replaced by friction
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta, korekta);
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const auto& a = s.rownania.macierz;
  EXPECT_EQ(a(1, 1), 1000.0L);
  EXPECT_EQ(a(1, 2), 0.0L);
  EXPECT_EQ(a(2, 1), 10.0L);
  EXPECT_EQ(a(3, 1), 3010.0L);
}

// A subsoil node with springs (100, 200, 300) in axes turned by 90 degrees
// about z: T' D T puts 200 on global x and 100 on global y. A flagged
// direction is left out.
TEST_F(Agregacja, PodlozeWOsiachWezla) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 3;
  h.RodzajPodloza = 3;
  h.LiczbaPodlozySolvera = 1;
  s.rownania.BAND = 3;
  TElementPodloza w{};
  w.LiczbaWezlow = 1;
  w.Element = -1;
  const long double T[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  for (int d = 0; d < 3; ++d) {
    w.Sprezyny[0][d].Ustaw(100 * (d + 1));
    w.Rownania[0][d] = d + 1;
    for (int j = 0; j < 3; ++j) w.Transformacje[0][d][j].Ustaw(T[d][j]);
  }
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin, std::vector{w});
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  EXPECT_EQ(s.rownania.macierz(1, 1), 200.0L);
  EXPECT_EQ(s.rownania.macierz(2, 1), 100.0L);
  EXPECT_EQ(s.rownania.macierz(3, 1), 300.0L);
  EXPECT_EQ(s.rownania.macierz(1, 2), 0.0L);

  std::uint8_t flagi[16] = {0, 1};
  long double bloki[5][3][3];
  SztywnoscPodlozaWezlow(w, flagi, bloki);
  EXPECT_EQ(bloki[0][0][0], 0.0L);
  EXPECT_EQ(bloki[0][1][1], 100.0L);
  // The subsoil of element 1 switched off in the case: nothing.
  s.schemat.PodlozeWylaczone = {1};
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  EXPECT_EQ(s.rownania.macierz(1, 1), 1e20L);
}

// The sparse form holds the very entries of the band rows, to the last bit,
// and the same right-hand sides: a lattice of bars with six equations a node
// whose random coefficients overlap at every node (so the order of the sums
// shows in the last bits), one bar switched off and one with a material
// factor, support springs, a subsoil element turned to node axes, loads of
// two cases, and an equation that nothing stiffens (1e20 in both forms).
TEST_F(Agregacja, PostacRzadkaMaWyrazyPasmaCoDoBitu) {
  std::mt19937 gen(17);
  std::uniform_real_distribution<double> los(-1.0, 1.0);
  const int wezly = 30, g = 4, neq = 6 * wezly + 1;
  std::vector<TMacierzPreta> bel;
  for (int k = 1; k <= wezly; ++k)
    for (int l : {k + 1, k + g}) {
      if (l > wezly) continue;
      TMacierzPreta r{};
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j <= i; ++j) {
          const long double v = los(gen) * 1e4L / 3.0L;
          r.K[i][j].Ustaw(v);
          r.K[j][i].Ustaw(v);
        }
      for (int d = 0; d < 6; ++d) r.Rownania[d] = 6 * (k - 1) + d + 1, r.Rownania[6 + d] = 6 * (l - 1) + d + 1;
      r.Rownania[6 + 4] = 0;  // a released direction
      r.StopnieWezla = 6;
      r.Material = static_cast<std::uint8_t>(1 + bel.size() % 2);
      bel.push_back(r);
    }
  std::vector<TElementPodpory> pod(3);
  for (int k = 0; k < 3; ++k) {
    pod[k].Wezel = 1 + 7 * k;
    for (int d = 0; d < 6; ++d) {
      pod[k].Rownania[d] = 6 * (pod[k].Wezel - 1) + d + 1;
      pod[k].Sprezyny[d].Ustaw(1e10L / (d + 3));
    }
  }
  TElementPodloza win{};
  win.LiczbaWezlow = 2;
  win.Element = 1;
  for (int w = 0; w < 2; ++w)
    for (int d = 0; d < 3; ++d) {
      win.Sprezyny[w][d].Ustaw(300.0L / (d + 1) / 7.0L);
      win.Rownania[w][d] = 6 * (11 + w) + d + 1;
      for (int j = 0; j < 3; ++j) win.Transformacje[w][d][j].Ustaw(d == j ? 0.8L : (d + j == 1 ? 0.6L * (d - j) : 0.0L));
    }
  std::vector<TSilaWezlowa> sily;
  for (int k = 0; k < 40; ++k) sily.push_back(Sila(1 + (k * 37) % (neq - 1), los(gen) * 10 / 3.0L, 1 + k % 2));
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel, bel);
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod, pod);
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin, std::vector{win});
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez, sily);
  auto& h = s.Naglowek();
  h.LiczbaRownan = neq;
  h.LiczbaPretowSolvera = static_cast<std::int32_t>(bel.size());
  h.Solver324 = 3;
  h.RodzajPodloza = 3;
  h.LiczbaPodlozySolvera = 1;
  s.rownania.BAND = 6 * g + 6;
  s.rownania.NRHS = 2;
  s.schemat.WspolczynnikiMaterialow = {1.0, 1.1};
  s.schemat.PretyWylaczone.assign(bel.size(), 0);
  s.schemat.PretyWylaczone[5] = 1;
  s.schemat.PodparcieWezla.assign(wezly, {1, 1, 1, 1, 1, 1});

  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const UkladRownan& u = s.rownania;
  const int W = u.BAND + u.NRHS;
  std::vector<long double> pasmo(u.macierz.Wiersz(1), u.macierz.Wiersz(1) + static_cast<std::size_t>(neq) * W);
  s.rownania.sciezka = SciezkaRownan::Rzadka;
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const MacierzRzadka& a = u.rzadka;
  ASSERT_EQ(a.Rozmiar(), neq);
  std::size_t wyrazy = 0;
  for (int e = 1; e <= neq; ++e)
    for (int c = 1; c <= u.BAND && e + c - 1 <= neq; ++c) {
      const long double b = pasmo[static_cast<std::size_t>(e - 1) * W + c - 1];
      const std::int64_t p = a.Pozycja(e + c - 1, e);
      if (p < 0) {
        EXPECT_EQ(b, 0.0L) << e << " " << c;
        continue;
      }
      ++wyrazy;
      EXPECT_EQ(a.Wartosci()[p], b) << e << " " << c;
    }
  EXPECT_EQ(a.Przekatna(neq), 1e20L);
  EXPECT_GT(wyrazy, static_cast<std::size_t>(neq) * 12);
  for (int q = 0; q < 2; ++q)
    for (int e = 1; e <= neq; ++e)
      EXPECT_EQ(u.prawe[static_cast<std::size_t>(q) * neq + e - 1], pasmo[static_cast<std::size_t>(e - 1) * W + u.BAND + q])
          << q << " " << e;
}

TEST(PlanBlokow, MinimalnaLiczbaBlokowIPamiec) {
  struct Przypadek {
    int neq, band, nrhs, minBloki;
    std::uint64_t pamiec;
    int rows, nb;
    bool ok;
  };
  const std::uint64_t duzo = 1ull << 30;
  // A budget of half the memory below 4000 MB, in entries of long double,
  // for rows of BAND + NRHS + 1 entries.
  const std::uint64_t mala = 2 * 16 * 11 * 30;  // 30 rows of 11 entries
  for (const auto& p : {Przypadek{1000, 10, 1, 3, duzo, 333, 4, true}, Przypadek{1000, 10, 1, 0, duzo, 1000, 1, true},
                        Przypadek{90, 9, 1, 0, mala, 30, 3, true}, Przypadek{91, 9, 1, 0, mala, 30, 4, true},
                        Przypadek{90, 31, 1, 0, 2 * 16 * 33 * 30, 30, 3, false}}) {
    UkladRownan u;
    u.NEQ = p.neq;
    u.BAND = p.band;
    u.NRHS = p.nrhs;
    u.pamiec = p.pamiec;
    EXPECT_EQ(PlanujBloki(u, p.minBloki), p.ok) << p.neq;
    EXPECT_EQ(u.ROWS, p.rows) << p.neq;
    if (p.ok) {
      EXPECT_EQ(u.NB, p.nb) << p.neq;
    }
  }
}

TEST_F(Agregacja, ZaSzerokiePasmoKonczyZKomunikatemIUsuwaPlikiTymczasowe) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 90;
  s.rownania.BAND = 31;
  s.rownania.NRHS = 1;
  s.rownania.pamiec = 2 * 16 * 33 * 30;
  std::filesystem::create_directories("T.$$$");
  std::ofstream(StanSolvera().PlikTymczasowy("MacBel.$$$")) << "x";
  EXPECT_FALSE(AgregujMacierzSztywnosci(s));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tekst, "Za mało pamięci lub");
  EXPECT_EQ(okno.komunikaty[0].linia2, "Za duże pasmo");
  EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy("MacBel.$$$")));
}

// An element matrix file shorter than the counts of the general record, or
// a load file shorter than the load stage wrote, stops the run with the
// read-error message on both paths: a stiffness without the missing element
// or a pass without its loads would look sound and be wrong.
TEST_F(Agregacja, BrakujacaMacierzElementuKonczyObliczenia) {
  struct Przypadek {
    const char* plik;
    std::function<void(TNaglowekZadania&)> przygotuj;
  };
  std::vector<Przypadek> przypadki = {
      {"MacBel.$$$",
       [](TNaglowekZadania& h) {
         h.LiczbaPretowSolvera = 2;  // only the first bar was written
         ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel,
                          std::vector{Sprezyna(1, 2, 100)});
       }},
      {"MacPly.$$$",
       [](TNaglowekZadania& h) {
         h.LiczbaPlaskichSolvera = 1;
         ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly,
                          std::vector<TMacierzPlaska>{});
       }},
      {"MacWin.$$$",
       [](TNaglowekZadania& h) {
         h.RodzajPodloza = 3;
         h.LiczbaPodlozySolvera = 2;
         TElementPodloza win{};
         win.LiczbaWezlow = 1;
         win.Rownania[0][0] = 1;
         win.Sprezyny[0][0].Ustaw(10);
         ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin, std::vector{win});
       }},
  };
  // The loads: the load stage wrote three records, the file holds one.
  przypadki.push_back({"SilWez.$$$", [](TNaglowekZadania&) {
                         ZapiszTymczasowy(StanSolvera().PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez,
                                          std::vector{Sila(1, 3, 1)});
                         StanSolvera().elementy.RekordySilWez = 3;
                       }});
  for (const SciezkaRownan sciezka : {SciezkaRownan::Pasmowa, SciezkaRownan::Rzadka})
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(p.plik) + (sciezka == SciezkaRownan::Rzadka ? " rzadka" : " pasmowa"));
      Solver& s = NowyStanSolvera();
      okno.komunikaty.clear();
      UstawZadanie(s, "T");
      s.okno = &okno;
      s.rownania.pamiec = 1ull << 30;
      s.rownania.sciezka = sciezka;
      s.Naglowek().LiczbaRownan = 2;
      s.rownania.BAND = 2;
      s.rownania.NRHS = 1;
      p.przygotuj(s.Naglowek());
      EXPECT_FALSE(AgregujMacierzSztywnosci(s));
      ASSERT_EQ(okno.komunikaty.size(), 1u);
      EXPECT_EQ(okno.komunikaty[0].tytul, "BŁĄD");
      EXPECT_EQ(okno.komunikaty[0].tekst, "Błąd odczytu pliku");
      EXPECT_EQ(okno.komunikaty[0].linia2, p.plik);
      EXPECT_FALSE(folder.Istnieje(StanSolvera().PlikTymczasowy(p.plik)));
    }
}

TEST_F(Agregacja, DynamikaWWieluBlokachKonczyZKomunikatem) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 100;
  h.Dynamika = 1;
  h.ZerowanyPrzyObliczeniach = 2;
  s.rownania.BAND = 3;
  EXPECT_FALSE(AgregujMacierzSztywnosci(s));
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].tytul, "INFORMACJA");
  EXPECT_EQ(okno.komunikaty[0].tekst, "Za duże zadanie dla");
  EXPECT_EQ(okno.komunikaty[0].linia2, "dynamiki");
}

// In dynamics a bar that is off in the case still brings its masses; masses
// of .MAS come in kilograms.
TEST_F(Agregacja, DynamikaZbieraMasyRowniezWylaczonychPretow) {
  auto& h = s.Naglowek();
  h.LiczbaRownan = 6;
  h.LiczbaPretowSolvera = 1;
  h.Dynamika = 1;
  h.LiczbaWezlow = 2;
  s.rownania.BAND = 6;
  TMacierzPreta r = Sprezyna(1, 4, 10);
  r.StopnieWezla = 3;
  for (int d = 0; d < 3; ++d) {
    r.Rownania[d] = d + 1;
    r.Rownania[3 + d] = 4 + d;
    r.Masy[d].Ustaw(0.5);
    r.Masy[3 + d].Ustaw(0.25);
  }
  ZapiszTymczasowy(StanSolvera().PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel, std::vector{r});
  s.schemat.PretyWylaczone = {1};
  s.wezly.IndeksWezla = {0, 1, 2};
  s.wezly.Rownania = {{1, 2, 3, 0, 0, 0}, {4, 5, 6, 0, 0, 0}};
  {
    std::ofstream mas("T.MAS", std::ios::binary);
    std::int32_t wezel = 2;
    float masa = 2000;
    mas.write(reinterpret_cast<char*>(&wezel), 4);
    mas.write(reinterpret_cast<char*>(&masa), 4);
  }
  ASSERT_TRUE(AgregujMacierzSztywnosci(s));
  const auto& u = s.rownania;
  EXPECT_EQ(u.masy[0], 0.5L);
  EXPECT_EQ(u.masy[3], 2.25L);
  EXPECT_EQ(u.macierz(1, 1), 1e20L);  // the bar is off: no stiffness
  EXPECT_EQ(u.dodatnieMasy, 6);
}

}  // namespace
}  // namespace qd6::kalder
