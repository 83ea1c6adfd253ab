// Writing and reading a plate of 100,000 nodes and 100,000 plane elements
// through the editor's model store (nodes, elements, general record) and the
// model reader (with its checks and the first undo step).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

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
  UstawZadanie((dir / "Plyta").string());
  UstawObslugeKomunikatow([](const Komunikat&) { return true; });
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 9;
  for (int j = 0; j < Bok; ++j)
    for (int i = 0; i < Bok; ++i) e.WspolrzedneWezlow.push_back({0.5 * i, 0.5 * j, 0});
  h.LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (int j = 0; j + 1 < Bok && static_cast<int>(e.ElementyPlaskie.size()) < Elementow; ++j)
    for (int i = 0; i + 1 < Bok && static_cast<int>(e.ElementyPlaskie.size()) < Elementow; ++i) {
      TElementPlaski el{};
      const std::int32_t a = j * Bok + i + 1;
      el.Wezly[0] = a;
      el.Wezly[1] = a + 1;
      el.Wezly[2] = a + Bok + 1;
      el.Wezly[3] = a + Bok;
      el.Material = 1;
      el.Grubosc = 1;
      e.ElementyPlaskie.push_back(el);
    }
  h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  e.LiczbaMaterialow = 1;
  e.LiczbaGrubosci = 1;
  e.Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>(1));
  TGrubosc g{};
  g.h = 0.2;
  e.Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g});
}

void ZapiszModelPlyty(benchmark::State& stan) {
  ZbudujPlyte();
  for (auto _ : stan) {
    ZapiszWezly();
    ZapiszPlaskie();
    ZapiszNaglowekZadania();
  }
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
  stan.counters["plaskie"] = StanEdytora().LiczbaPlaskich();
}

void CzytajModelPlyty(benchmark::State& stan) {
  ZbudujPlyte();
  ZapiszWezly();
  ZapiszPlaskie();
  ZapiszNaglowekZadania();
  for (auto _ : stan) {
    if (!CzytajModel()) stan.SkipWithError("CzytajModel failed");
  }
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
  stan.counters["plaskie"] = StanEdytora().LiczbaPlaskich();
}

BENCHMARK(ZapiszModelPlyty)->Unit(benchmark::kMillisecond);
BENCHMARK(CzytajModelPlyty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
