// The editor's sketch on a grid frame of n × n bays (about 2n² bars): the
// fit of the view (projection of every node and every midpoint) and a full
// repaint on a 1000 × 700 picture. Every editing command repaints the whole
// sketch, so both should stay well below the time a user notices.
//   BM_SzkicPlytyWszystkieWarstwy: a plate of 200 × 200 elements (40,000,
//     three thicknesses in bands, lumped masses at every 10th node, support
//     icons along its edges) repainted with every layer of the sketch
//     switched on: the material and thickness maps, mesh, edges, numbers of
//     nodes and elements, node icons, local axes, masses, supports,
//     construction axes, tracks, cables, imperfections, dimensions. Target:
//     under 0.3 s a repaint on one core.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/edytor.h"
#include "plyta_edytora.h"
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

// The plate of the benchmark in a task of its own (its thicknesses, masses
// and supports in the task's files, which the layers read).
void Plyta() {
  setenv("QD6_UI", "headless", 1);
  NowyStanEdytora();
  Edytor& e = StanEdytora();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qd6_bench_szkic_plyty";
  std::filesystem::create_directories(folder);
  UstawZadanie(e, (folder / "P").string());
  ZbudujSiatkePlyty(e, 201, 40000);
  // Three thickness bands across the plate.
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k)
    e.ElementyPlaskie[k].Grubosc = static_cast<std::uint8_t>(1 + (k % 200) * 3 / 200);
  std::vector<TGrubosc> g(3);
  g[0].h = 0.2, g[1].h = 0.25, g[2].h = 0.3;
  static_cast<void>(e.Pliki().GRU.ZapiszWszystkie(g));  // a bench: a failed write only leaves the layer empty
  TMaterial m{};
  m.Nazwa.Ustaw("Beton");
  m.E = 30000, m.CiezarObjetosciowy = 25;
  static_cast<void>(e.Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}));  // as above
  std::vector<TMasa> masy;
  for (std::int32_t n = 1; n <= e.LiczbaWezlow(); n += 10) {
    TMasa r{};
    r.Wezel = n, r.Masa = static_cast<float>(100 + n % 7 * 50);
    masy.push_back(r);
  }
  static_cast<void>(e.Pliki().MAS.ZapiszWszystkie(masy));  // as above
  for (std::int32_t i = 0; i < 201; ++i)
    for (std::int32_t n : {i + 1, 200 * 201 + i + 1}) {
      TPodpora p{};
      p.Wezel = n, p.Typ = 1, p.Stopnie[2] = 1;
      e.PodporyWezlow.push_back(p);
    }
  e.Naglowek().LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
  e.WidoczneWezly.assign(e.WspolrzedneWezlow.size(), 1);
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 1);
  e.UzyteWezly.assign(e.WspolrzedneWezlow.size(), 1);
  e.Widok.SzerokoscSzkicu = 1000;
  e.Widok.WysokoscSzkicu = 700;
  TNaglowekZadania& h = e.Naglowek();
  h.StopienWypelnienia = 0.85f;
  const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(xy, xy + 9, h.MacierzWidoku);
  h.RzutPlaski = 3;
  UstawKoloryRysunku(e, true);
  StanRysunku& s = e.Rysunek;
  for (bool* w : {&s.PokazMat, &s.MapaMat, &s.PokazGrubosci, &s.KoloryG, &s.PokazOczka, &s.PokazBrzegi,
                  &s.NumeryWezlow, &s.NumeryPlaskich, &s.IkonyWezlow, &s.PokazIkonyPodpor, &s.UkladyPlyt, &s.UkladyWezlowe, &s.PokazMasy, &s.PokazImp,
                  &s.PokazOsie, &s.PokazToryJazdy, &s.PokazCiegna, &s.PokazWsporniki, &s.PokazPodwojnePow,
                  &s.Gabaryty, &s.PokazWymiary, &s.PokazKonce, &s.PokazZarysSlupow, &s.PokazPek, &s.UkladyScian})
    *w = true;
}

void BM_SzkicPlytyWszystkieWarstwy(benchmark::State& state) {
  Plyta();
  Edytor& e = StanEdytora();
  OdswiezSzkic(e);
  ui::Bitmap obraz(1000, 700);
  for (auto _ : state) RysujSzkicModelu(e, nullptr, obraz.Canvas(), 1000, 700);
  state.counters["plaskie"] = static_cast<double>(e.ElementyPlaskie.size());
}
BENCHMARK(BM_SzkicPlytyWszystkieWarstwy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
