// A cylinder of 100,000 elements (100 rows of 1,000 round a full turn,
// R = 10 m, H = 20 m) made by the cylinder generator of a new shell model
// and written: the nodes through the node insertion (each looked for among
// those already there), the elements through the element store, and the
// finish (the task files written, an undo step stored). The goal is under
// 2 s a run; take the minimum of several on a shared machine.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/siatka/bryly.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

void SiatkaWalca(benchmark::State& stan) {
  const auto obwod = static_cast<std::int32_t>(stan.range(0));
  fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "walec";
  fs::create_directories(dir);
  TParametryBryly p;
  p.Walec = true;
  p.Promien = 10, p.Wysokosc = 20, p.Kat = 360;
  p.PodzialWysokosci = 100, p.PodzialObwodu = obwod;
  p.GruboscPodstawy = p.GruboscGorna = 0.25;
  for (auto _ : stan) {
    stan.PauseTiming();
    Edytor& e = NowyStanEdytora();
    UstawZadanie(StanEdytora(), (dir / "Walec").string());
    UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 10;
    h.Odchylka = 0.01f;
    h.LiczbaMinimalna = 1e-6f;
    e.LiczbaMaterialow = 1;
    stan.ResumeTiming();
    if (!GenerujWalec(e, p, {})) stan.SkipWithError("the cylinder was refused");
    benchmark::DoNotOptimize(e.ElementyPlaskie.data());
    stan.counters["elementy"] = static_cast<double>(e.LiczbaPlaskich());
  }
  stan.SetComplexityN(100 * obwod);
  stan.SetItemsProcessed(stan.iterations() * 100 * obwod);
}
BENCHMARK(SiatkaWalca)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
