// Envelope of 100 variants over 10,000 bars (two ends and five points each,
// read from .SWB) and over 40,000 plane elements (read from .SWP), in the
// summation and the automatic EN modes. Target: under 1 s each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "common/plik_zadania.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/obwiednia.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

constexpr int Warianty = 100;
constexpr int Prety = 10000;
constexpr int Plaskie = 40000;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "wyniki"; }

// 10 permanent, 60 variable, 20 conditional in four groups, 10 dependent.
void UstawWarianty() {
  Wyniki& w = Stan();
  w.NaglowekZadania.LiczbaSchematow = Warianty;
  w.NaglowekZadania.LiczbaMinimalna = 1e-6f;
  w.AtrybutyWariantow.assign(Warianty, 2);
  w.MnoznikiDodatnie.assign(Warianty, 1.2);
  w.MnoznikiUjemne.assign(Warianty, 1.2);
  w.MnoznikiDynamiczne.assign(Warianty, 1.0);
  w.MnoznikiWariantowEN.assign(Warianty, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  w.ZnacznikiWariantow.assign(Warianty, 0);
  for (int v = 1; v <= 10; ++v) {
    w.AtrybutyWariantow[v - 1] = 1;
    w.MnoznikiDodatnie[v - 1] = 1.1;
    w.MnoznikiUjemne[v - 1] = 0.9;
  }
  for (auto& g : w.GrupyWykluczen) g.clear();
  for (int v = 71; v <= 90; ++v) {
    w.AtrybutyWariantow[v - 1] = 3;
    w.GrupyWykluczen[(v - 71) / 5].push_back(v);
  }
  w.ZaleznosciWariantow.clear();
  for (int v = 91; v <= 100; ++v) {
    w.AtrybutyWariantow[v - 1] = 4;
    TZaleznoscWariantu z;
    z.Wariant = v;
    z.Liczba = 2;
    z.Numery[0] = v - 80;
    z.Numery[1] = v - 70;
    z.Nieobecnosc = v % 2;
    w.ZaleznosciWariantow.push_back(z);
  }
}

void ZadaniePretow() {
  static bool gotowe = false;
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = Folder().string();
  w.NazwaZadania = std::string(1, 'B');
  w.NaglowekZadania.TypModelu = 6;
  w.NaglowekZadania.LiczbaWezlowSolvera = Prety + 1;
  w.NaglowekZadania.LiczbaPretowSolvera = Prety;
  w.WspolrzedneWezlow.clear();
  for (int i = 0; i <= Prety; ++i) w.WspolrzedneWezlow.push_back({3.0 * i, 0, 0});
  w.ElementyPretowe.clear();
  for (int b = 0; b < Prety; ++b) {
    TPret p{};
    p.Wezel1 = b + 1;
    p.Wezel2 = b + 2;
    w.ElementyPretowe.push_back(p);
  }
  w.WidoczneWezly.assign(Prety + 1, 1);
  w.OdlegloscRobocza = 0.5;  // 3 m bars: five points each
  UtworzPunktyPosrednie(Stan());
  UstawWarianty();
  if (gotowe) return;
  std::filesystem::create_directories(Folder());
  std::mt19937 los(1);
  std::uniform_real_distribution<double> u(-50, 50);
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(Prety) * Warianty);
  for (auto& r : swb) {
    for (double& x : r.ObciazeniaPrzesla) x = u(los) / 10;
    for (int k = 0; k < 6; ++k) {
      r.SilyPoczatek[k] = u(los);
      r.SilyKoniec[k] = u(los);
    }
  }
  bench::Wymagaj(PlikZadania(w.Sciezka("SWB"), sizeof(TWynikPreta)).ZapiszWszystkie(swb));
  gotowe = true;
}

void BM_ObwiedniaPretow(benchmark::State& st) {
  ZadaniePretow();
  Stan().BiezacyWariant = 0;
  Stan().Menu.SumujObw = st.range(0) == 0;
  Stan().Menu.AutomatEN = st.range(0) == 1;
  for (auto _ : st) {
    bool ok = SilyWewnetrznePretow(Stan());
    benchmark::DoNotOptimize(ok);
    if (!ok) st.SkipWithError("SilyWewnetrznePretow failed");
  }
  st.SetLabel(st.range(0) == 0 ? "Sumowanie" : "Automat wg EN");
}
BENCHMARK(BM_ObwiedniaPretow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The engine alone: the 70,000 places of the bars (two ends and five points
// each) with their values already in memory.
void BM_SilnikObwiedniPretow(benchmark::State& st) {
  ZadaniePretow();
  Wyniki& w = Stan();
  w.Menu.SumujObw = st.range(0) == 0;
  w.Menu.AutomatEN = st.range(0) == 1;
  std::mt19937 los(3);
  std::uniform_real_distribution<double> u(-50, 50);
  std::vector<Wektor8> wartosci(static_cast<std::size_t>(Warianty) * 64);
  for (auto& r : wartosci)
    for (int k = 0; k < 6; ++k) r[k] = u(los);
  for (auto _ : st) {
    double suma = 0;
    for (int m = 0; m < Prety * 7; ++m) {
      auto od = wartosci.begin() + static_cast<std::ptrdiff_t>(m % 64) * Warianty;
      w.WartosciWariantow.assign(od, od + Warianty);
      Wektor8 mx{}, mn{};
      PoliczObwiednie(Stan(), 6, 0, mx, mn);
      suma += mx[0] - mn[0];
    }
    benchmark::DoNotOptimize(suma);
  }
  st.SetLabel(st.range(0) == 0 ? "Sumowanie" : "Automat wg EN");
}
BENCHMARK(BM_SilnikObwiedniPretow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ObwiedniaPlaskich(benchmark::State& st) {
  static bool gotowe = false;
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = Folder().string();
  w.NazwaZadania = std::string(1, 'P');
  UstawWarianty();
  w.Menu.SumujObw = st.range(0) == 0;
  w.Menu.AutomatEN = st.range(0) == 1;
  PlikZadania swp(w.Sciezka("SWP"), sizeof(TWynikPlaskiego));
  if (!gotowe) {
    std::filesystem::create_directories(Folder());
    std::mt19937 los(2);
    std::uniform_real_distribution<double> u(-20, 20);
    std::vector<TWynikPlaskiego> r(static_cast<std::size_t>(Plaskie) * Warianty);
    for (auto& x : r) {
      for (double& m : x.Momenty) m = u(los);
      for (double& q : x.SilyPoprzeczne) q = u(los);
    }
    bench::Wymagaj(swp.ZapiszWszystkie(r));
    gotowe = true;
  }
  // Elements in slices, as a layer loader reads them: of each variant's
  // block the records of the slice, in one read straight into a buffer
  // that every slice reuses.
  constexpr int Porcja = 512;
  std::vector<TWynikPlaskiego> bufor(static_cast<std::size_t>(Porcja) * Warianty);
  for (auto _ : st) {
    w.WartosciWariantow.assign(Warianty, Wektor8{});
    double suma = 0;
    for (int e0 = 0; e0 < Plaskie; e0 += Porcja) {
      const int ile = std::min(Porcja, Plaskie - e0);
      for (int v = 0; v < Warianty; ++v)
        if (swp.CzytajZakres(static_cast<std::int64_t>(v) * Plaskie + e0, ile,
                             bufor.data() + static_cast<std::size_t>(v) * ile) != StanPliku::Ok)
          st.SkipWithError("CzytajZakres failed");
      for (int i = 0; i < ile; ++i) {
        for (int v = 0; v < Warianty; ++v) {
          const TWynikPlaskiego& x = bufor[static_cast<std::size_t>(v) * ile + i];
          Wektor8& c = w.WartosciWariantow[v];
          for (int k = 0; k < 3; ++k) c[k] = x.Momenty[k];
          for (int k = 0; k < 3; ++k) c[3 + k] = x.SilyPoprzeczne[k];
        }
        Wektor8 mx{}, mn{};
        PoliczObwiednie(Stan(), 6, 0, mx, mn);
        suma += mx[0] - mn[0];
      }
    }
    benchmark::DoNotOptimize(suma);
  }
  st.SetLabel(st.range(0) == 0 ? "Sumowanie" : "Automat wg EN");
}
BENCHMARK(BM_ObwiedniaPlaskich)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
