// Meshing a square slab through the rectangle region of a new model at
// 0.3 m cells, from 15 m (2,500 elements) to 60 m (40,000 elements): the
// nodes, the elements through the element store, and the finish (the task
// files written, an undo step stored). The time per element stays level
// when the meshing grows linearly with the element count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/siatka/siatka.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

void MeshPlyty(benchmark::State& stan) {
  const double bok = static_cast<double>(stan.range(0));
  fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "siatka";
  fs::create_directories(dir);
  for (auto _ : stan) {
    stan.PauseTiming();
    Edytor& e = NowyStanEdytora();
    UstawZadanie(StanEdytora(), (dir / "Plyta").string());
    UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = 9;
    h.OczkoX = h.OczkoY = 0.3f;
    h.Odchylka = 0.01f;
    h.LiczbaMinimalna = 1e-6f;
    e.LiczbaMaterialow = e.LiczbaGrubosci = 1;
    stan.ResumeTiming();
    if (!SiatkaProstokata(e, bok, bok, 90)) stan.SkipWithError("the mesh was refused");
    benchmark::DoNotOptimize(e.ElementyPlaskie.data());
    stan.counters["elementy"] = static_cast<double>(e.LiczbaPlaskich());
  }
  const auto n = static_cast<std::int64_t>((bok / 0.3) * (bok / 0.3) + 0.5);
  stan.SetComplexityN(n);
  stan.SetItemsProcessed(stan.iterations() * n);
}
BENCHMARK(MeshPlyty)->Arg(15)->Arg(30)->Arg(45)->Arg(60)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
