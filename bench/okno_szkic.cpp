// The editor's sketch on a grid frame of n × n bays (about 2n² bars): the
// fit of the view (projection of every node and every midpoint) and a full
// repaint on a 1000 × 700 picture. Every editing command repaints the whole
// sketch, so both should stay well below the time a user notices.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "editor/edytor.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/bitmap.h"

namespace {

using namespace qd6;
using namespace qd6::edytor;

void Siatka(int n) {
  setenv("QD6_UI", "headless", 1);
  NowyStanEdytora();
  Edytor& e = StanEdytora();
  TNaglowekZadania& h = e.Naglowek();
  h.TypModelu = 4;
  h.StopienWypelnienia = 0.85f;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) e.WspolrzedneWezlow.push_back({i * 1.0, 0, j * 1.0});
  auto nr = [n](int i, int j) { return i * (n + 1) + j + 1; };
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      TPret p{};
      p.Wezel1 = nr(i, j);
      if (i < n) {
        p.Wezel2 = nr(i + 1, j);
        e.ElementyPretowe.push_back(p);
      }
      if (j < n) {
        p.Wezel2 = nr(i, j + 1);
        e.ElementyPretowe.push_back(p);
      }
    }
  h.LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  h.LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  e.WidoczneWezly.assign(e.WspolrzedneWezlow.size(), 1);
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 1);
  StanEdytora().Widok.SzerokoscSzkicu = 1000;
  StanEdytora().Widok.WysokoscSzkicu = 700;
  const double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  std::copy(xz, xz + 9, h.MacierzWidoku);
  h.RzutPlaski = 2;
  UstawKoloryRysunku(e, true);
}

void BM_Dopasowanie(benchmark::State& state) {
  Siatka(static_cast<int>(state.range(0)));
  for (auto _ : state) OdswiezSzkic(StanEdytora());
  state.counters["prety"] = static_cast<double>(StanEdytora().ElementyPretowe.size());
}
BENCHMARK(BM_Dopasowanie)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RysunekSzkicu(benchmark::State& state) {
  Siatka(static_cast<int>(state.range(0)));
  OdswiezSzkic(StanEdytora());
  StanEdytora().Rysunek.NumeryWezlow = true;
  ui::Bitmap obraz(1000, 700);
  for (auto _ : state) RysujSzkicModelu(StanEdytora(), nullptr, obraz.Canvas(), 1000, 700);
  state.counters["prety"] = static_cast<double>(StanEdytora().ElementyPretowe.size());
}
BENCHMARK(BM_RysunekSzkicu)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
