// Writing and reading a plate of 100,000 nodes and 100,000 plane elements
// through the editor's model store (nodes, elements, general record) and the
// model reader (with its checks and the first undo step).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "plyta_edytora.h"
#include "wymagaj.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

constexpr int Bok = 318;  // 318 x 318 = 101,124 nodes; the first 100,000 of the 317 x 317 quadrilaterals
constexpr int Elementow = 100000;

void ZbudujPlyte() {
  Edytor& e = NowyStanEdytora();
  fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "model_store";
  fs::create_directories(dir);
  UstawZadanie(StanEdytora(), (dir / "Plyta").string());
  UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
  ZbudujSiatkePlyty(e, Bok, Elementow);
  e.LiczbaMaterialow = 1;
  e.LiczbaGrubosci = 1;
  bench::Wymagaj(e.Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>(1)));
  TGrubosc g{};
  g.h = 0.2;
  bench::Wymagaj(e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}));
}

void ZapiszModelPlyty(benchmark::State& stan) {
  ZbudujPlyte();
  for (auto _ : stan) {
    ZapiszWezly(StanEdytora());
    ZapiszPlaskie(StanEdytora());
    ZapiszNaglowekZadania(StanEdytora());
  }
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
  stan.counters["plaskie"] = StanEdytora().LiczbaPlaskich();
}

void CzytajModelPlyty(benchmark::State& stan) {
  ZbudujPlyte();
  ZapiszWezly(StanEdytora());
  ZapiszPlaskie(StanEdytora());
  ZapiszNaglowekZadania(StanEdytora());
  for (auto _ : stan) {
    if (!CzytajModel(StanEdytora())) stan.SkipWithError("CzytajModel failed");
  }
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
  stan.counters["plaskie"] = StanEdytora().LiczbaPlaskich();
}

BENCHMARK(ZapiszModelPlyty)->Unit(benchmark::kMillisecond);
BENCHMARK(CzytajModelPlyty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
