// Geometry editing on large models: a floor grid of 1,004 bars duplicated 20
// times upwards (21,084 bars), merging the coincident nodes of 20 stacked
// pairs of floors, and a window pick among 100,000 bars.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

// A space frame task in a folder of its own, messages answered quietly.
Edytor& NowaRama(const char* nazwa) {
  Edytor& e = NowyStanEdytora();
  const fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "edycja" / nazwa;
  fs::remove_all(dir);
  fs::create_directories(dir);
  UstawZadanie(StanEdytora(), (dir / "Rama").string());
  UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
  e.Naglowek().TypModelu = 6;
  e.Naglowek().Odchylka = 0.01f;
  e.Naglowek().DlugoscMinimalna = 0.1f;
  e.LimitKrokow = 0;
  return e;
}

// A grid of nx × ny nodes 1 m apart at height z with the bars between
// neighbours, appended without any merge.
void Strop(Edytor& e, int nx, int ny, double z) {
  const std::int32_t n0 = e.LiczbaWezlow();
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) e.WspolrzedneWezlow.push_back({double(i), double(j), z});
  e.Naglowek().LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  auto nr = [&](int i, int j) { return n0 + j * nx + i + 1; };
  auto pret = [&](std::int32_t a, std::int32_t b) {
    TPret p{};
    p.Wezel1 = a;
    p.Wezel2 = b;
    p.Material = 1;
    p.Przekroj = 1;
    e.ElementyPretowe.push_back(p);
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (i + 1 < nx) pret(nr(i, j), nr(i + 1, j));
      if (j + 1 < ny) pret(nr(i, j), nr(i, j + 1));
    }
  e.Naglowek().LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  const std::size_t lw = e.WspolrzedneWezlow.size(), lp = e.ElementyPretowe.size();
  e.UzyteWezly.assign(lw, 1);
  e.WidoczneWezly.assign(lw, 1);
  e.AktywneWezly.assign(lw, 1);
  e.WidocznePrety.assign(lp, 1);
  e.DoWyboruPrety.assign(lp, 1);
}

void PowielStrop20Razy(benchmark::State& stan) {
  for (auto _ : stan) {
    stan.PauseTiming();
    Edytor& e = NowaRama("powielanie");
    Strop(e, 21, 25, 0);  // 20·25 + 21·24 = 1,004 bars
    e.ZbiorWyboru.clear();
    for (std::int32_t b = 1; b <= e.LiczbaPretow(); ++b) e.ZbiorWyboru.push_back(b);
    e.Edycja.IleRazy = 20;
    e.Edycja.PrzyrostZ = 3;
    stan.ResumeTiming();
    if (!PowielPrety(e)) stan.SkipWithError("PowielPrety failed");
  }
  stan.counters["prety"] = StanEdytora().LiczbaPretow();
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
}

void PolaczWezlyStropow(benchmark::State& stan) {
  for (auto _ : stan) {
    stan.PauseTiming();
    Edytor& e = NowaRama("laczenie");
    for (int k = 0; k < 20; ++k) {
      Strop(e, 21, 25, 3.0 * k);
      Strop(e, 21, 25, 3.0 * k + 0.004);  // a second floor 4 mm above: its nodes merge
    }
    stan.ResumeTiming();
    PolaczBliskieWezly(e, e.Naglowek().Odchylka);
  }
  stan.counters["prety"] = StanEdytora().LiczbaPretow();
  stan.counters["wezly"] = StanEdytora().LiczbaWezlow();
}

void WyborOknemWsrod100000(benchmark::State& stan) {
  Edytor& e = NowaRama("okno");
  Strop(e, 224, 224, 0);  // 2·224·223 = 99,904 bars
  e.Widok.PunktyWezlow.clear();
  for (const TWezel& w : e.WspolrzedneWezlow)
    e.Widok.PunktyWezlow.push_back({static_cast<int>(4 * w.x), static_cast<int>(4 * w.y)});
  for (const TPret& p : e.ElementyPretowe) {
    const ui::TPoint a = e.Widok.PunktyWezlow[p.Wezel1 - 1], b = e.Widok.PunktyWezlow[p.Wezel2 - 1];
    e.Widok.PunktySrodkowPretow.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
  }
  e.Edycja.WyborPretow = true;
  UstawProstokatWyboru(e, 100, 100, 700, 700);
  for (auto _ : stan) {
    WyborOknem(e, false);
    benchmark::DoNotOptimize(e.ZbiorWyboru.data());
  }
  stan.counters["wybrane"] = static_cast<double>(e.ZbiorWyboru.size());
  stan.counters["prety"] = e.LiczbaPretow();
}

BENCHMARK(PowielStrop20Razy)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PolaczWezlyStropow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WyborOknemWsrod100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
