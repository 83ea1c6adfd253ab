// Derived solver files, node numbering and solver input records of a plate
// of 200 x 200 quadrilaterals (40,401 nodes), as the calculate command makes
// them after the checks. Target: under 2 s for the whole hand-off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "plyta_edytora.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

constexpr int Pol = 200;
constexpr int Bok = Pol + 1;

Edytor& ZbudujPlyte() {
  Edytor& e = NowyStanEdytora();
  fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "obliczenia";
  fs::create_directories(dir);
  UstawZadanie(StanEdytora(), (dir / "Plyta").string());
  UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
  ZbudujSiatkePlyty(e, Bok, Pol * Pol);
  return e;
}

// The road of a connected model: levels from the best starting node.
void BM_PlytaPoziomami(benchmark::State& state) {
  Edytor& e = ZbudujPlyte();
  std::int32_t pasmo = 0;
  for (auto _ : state) {
    bool stop = false, ok = false;
    PodzielPretyZPrzegubami(e, stop);
    UtworzTabliceWezlowElementow(e);
    pasmo = PasmoTablicy(e);
    std::int32_t luzny = 0;
    NumeracjaOdWezlaPoczatkowego(e, pasmo, luzny);
    ZapiszDaneDlaSolvera(e, ok);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["pasmo"] = pasmo;
  state.counters["wezly"] = e.Naglowek().LiczbaWezlowSolvera;
}
BENCHMARK(BM_PlytaPoziomami)->Unit(benchmark::kMillisecond);

// The road of a model of several regions: along the longest axis, then the
// pair exchanges.
void BM_PlytaWgOsiIZamiany(benchmark::State& state) {
  Edytor& e = ZbudujPlyte();
  std::int32_t pasmo = 0;
  for (auto _ : state) {
    bool stop = false, ok = false;
    PodzielPretyZPrzegubami(e, stop);
    UtworzTabliceWezlowElementow(e);
    pasmo = PasmoTablicy(e);
    e.Obliczenia.OsNajwiekszegoWymiaru = OsNajwiekszegoZakresu(e);
    PrzenumerujWgOsi(e, pasmo);
    ZawezPasmo(e, pasmo);
    ZapiszDaneDlaSolvera(e, ok);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["pasmo"] = pasmo;
}
BENCHMARK(BM_PlytaWgOsiIZamiany)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
