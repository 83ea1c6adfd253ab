// The plate run of the RC design over a square plate of n x n elements with
// V variants (10 permanent, the rest variable) in the PN-B envelope by
// summation: every element designed for its four layers from the concurrent
// moments at the extremes of Mx, My and Mxy. Target for 200 x 200 (40,000
// elements) and 100 variants: under 5 s on one core. The counter "ns/(e·v)"
// shows how the time grows with elements x variants.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"
#include "plyta_w_stanie.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "zelbet_plyt"; }

// The task in the results program's state: nodes and elements of the grid,
// one thickness and material, the variant store, one PN-B set of B25 /
// B500SP for the envelope; .SWP written once per size.
void Zadanie(int n, int V) {
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = Folder().string();
  w.NazwaZadania = "P" + std::to_string(n) + "_" + std::to_string(V);
  bench::PlytaWStanie(w, n, V);
  const int E = n * n;
  w.AtrybutyWariantow.assign(V, 2);
  w.MnoznikiDodatnie.assign(V, 1.3);
  w.MnoznikiUjemne.assign(V, 0.0);
  w.MnoznikiDynamiczne.assign(V, 1.0);
  for (int v = 0; v < 10 && v < V; ++v) {
    w.AtrybutyWariantow[v] = 1;
    w.MnoznikiDodatnie[v] = 1.1;
    w.MnoznikiUjemne[v] = 0.9;
  }
  std::filesystem::create_directories(Folder());
  TGrubosc g{};
  g.h = 0.25;
  bench::Wymagaj(PlikZadania(w.Sciezka("GRU"), sizeof(TGrubosc)).ZapiszWszystkie(std::vector<TGrubosc>{g}));
  TMaterial m{};
  m.Rodzaj = TRodzajMaterialu::BetonPN2002;
  m.Klasa = 3;
  m.E = 30000;
  bench::Wymagaj(PlikZadania(w.Sciezka("MAT"), sizeof(TMaterial)).ZapiszWszystkie(std::vector<TMaterial>{m}));
  TZbrojenieObszaru z{};
  z.Wariant = 0;
  z.RodzajObwiedni = 3;
  z.Beton = 3;
  z.WytrzKlasy = 25;
  z.Sytuacja = 1;
  WytrzymalosciPNB(z, 25, false, 0);
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = 18;
    z.NazwaStali[k].Ustaw("500");
    z.Fyd[k] = 420;
    z.Srednica[k] = 12;
    z.Otulina[k] = 25;
  }
  bench::Wymagaj(
      PlikZadania(w.Sciezka("ZBO"), sizeof(TZbrojenieObszaru)).ZapiszWszystkie(std::vector<TZbrojenieObszaru>{z}));
  PlikZadania swp(w.Sciezka("SWP"), sizeof(TWynikPlaskiego));
  if (swp.LiczbaRekordow() != static_cast<std::int64_t>(E) * V) {
    // Moments of both signs, so that all four layers carry steel, and of a
    // size that keeps the sum of the variable ones within the section.
    std::mt19937 los(7);
    const double a = 300.0 / V;
    std::uniform_real_distribution<double> u(-a, a);
    std::vector<TWynikPlaskiego> r(static_cast<std::size_t>(E) * V);
    for (auto& x : r)
      for (double& mm : x.Momenty) mm = u(los);
    bench::Wymagaj(swp.ZapiszWszystkie(r));
  }
  UstawMaterialZelbetu(Stan(), 1);
  w.ZelbetPlyt.AktualneDaneZelb = z;
  w.ZelbetPlyt.NrMiejsca = 1;
  w.ZelbetPlyt.BiezaceMiejsca = {1};
  w.Menu.SumujObw = true;
  w.Menu.ObliczenObw = true;
}

void BM_ZbrojPlyte(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0)), V = static_cast<int>(st.range(1));
  Zadanie(n, V);
  for (auto _ : st) {
    Stan().ZelbetPlyt.ZbrojenieWPunktach.clear();
    ZbrojPlyte(Stan());
    benchmark::DoNotOptimize(Stan().ZelbetPlyt.ZbrojenieWPunktach.data());
  }
  // Every layer designed, none overloaded.
  std::array<int, 4> warstwy{}, przeciazone{};
  for (const TZbrojeniePlyty& r : Stan().ZelbetPlyt.ZbrojenieWPunktach)
    for (int k = 0; k < 4; ++k) warstwy[k] += r.Pola[k] > 0, przeciazone[k] += r.Pola[k] < 0;
  for (int k = 0; k < 4; ++k)
    if (warstwy[k] == 0 || przeciazone[k] != 0) st.SkipWithError("a layer without steel or overloaded");
  const double ev = static_cast<double>(n) * n * V;
  st.counters["ns/(e·v)"] = benchmark::Counter(ev, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  st.SetLabel(std::to_string(n * n) + " elements, " + std::to_string(V) + " variants");
}
BENCHMARK(BM_ZbrojPlyte)
    ->Args({100, 25})
    ->Args({100, 100})
    ->Args({200, 25})
    ->Args({200, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
