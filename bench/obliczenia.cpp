// Derived solver files, node numbering and solver input records of a plate
// of 200 x 200 quadrilaterals (40,401 nodes), as the calculate command makes
// them after the checks. Target: under 2 s for the whole hand-off.
//   BM_Obliczenia/N: the whole calculate command on a simply supported
//     plate of N x N quadrilaterals read from its task files (the checks,
//     the duplicate search, the numbering, the solver's input written), the
//     start of the solver intercepted. Target: under 2 s at N = 400, and
//     growing no faster than n log n.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "platform/procesy.h"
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

// The N x N plate as a task on disk: nodes 0.5 m apart, one material and
// thickness, the edge nodes held in w, a self-weight case; read back as the
// editor holds a task when "Obliczenia" is pressed.
Edytor& ZapiszPlyteZadania(int N) {
  Edytor& e = NowyStanEdytora();
  const fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "obliczenia" / ("plyta" + std::to_string(N));
  fs::remove_all(dir);
  fs::create_directories(dir);
  UstawZadanie(StanEdytora(), (dir / "Plyta").string());
  UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
  if (!ZapiszZadaniePlyty(e, N) || !CzytajModel(e)) std::fprintf(stderr, "the plate task could not be written\n");
  return e;
}

void BM_Obliczenia(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  int starty = 0;
  platform::Shell::setHook([&](const platform::ProcessStart&, std::string&) {
    ++starty;
    return true;
  });
  for (auto _ : state) {
    state.PauseTiming();
    Edytor& e = ZapiszPlyteZadania(N);
    e.Obliczenia.Okno.ZakonczDane = [] {};
    state.ResumeTiming();
    SprawdzIUruchomSolver(e);
  }
  platform::Shell::setHook(nullptr);
  if (starty != static_cast<int>(state.iterations())) state.SkipWithError("the solver was not started");
  state.counters["elementy"] = N * N;
}
BENCHMARK(BM_Obliczenia)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
