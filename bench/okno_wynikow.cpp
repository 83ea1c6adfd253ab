// The results window on large solved tasks: a plane frame of 20,000 bars
// (100 bays by 100 storeys) and a plate of 40,000 four-node elements
// (200 x 200), written as the solver leaves them (nodes, bars or elements,
// one load case, its displacements and, for the frame, its bar forces, so
// that the deformed bars carry their own sag) through the record layer.
//   BM_PierwszyRysunek: the window made and activated: the task and its
//     results read, the view fitted, the deformed model painted.
//   BM_Odrysowanie: one repaint of the whole picture.
// Painted on Qt's offscreen platform into the picture's image. Targets:
// under 1 s to the first picture, under 100 ms a repaint of 20,000 bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"
#include "okno_offscreen.h"
#include "zadanie_wynikow.h"
#include "ui/aplikacja.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::wyniki;

using bench::Zapisz;
using bench::ZapiszWspolne;

// 100 bays of 6 m by 100 storeys of 3.5 m in the XZ plane: 20,100 bars.
fs::path Rama() {
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "okno_wynikow" / "rama";
  if (fs::exists(folder / "R.SWB")) return folder;
  fs::create_directories(folder);
  const int n = 100;
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraBES> bes;
  auto numer = [&](int i, int k) { return i * (n + 1) + k + 1; };
  for (int i = 0; i <= n; ++i)
    for (int k = 0; k <= n; ++k) {
      wes.push_back({numer(i, k), 0, 6.0 * i, 0, 3.5 * k});
      auto pret = [&](int a, int b) {
        TDaneSolveraBES p{};
        p.Pret = static_cast<std::int32_t>(bes.size()) + 1;
        p.Mnoznik = 1;
        p.Dane.Wezel1 = a;
        p.Dane.Wezel2 = b;
        p.Dane.Material = 1;
        p.Dane.Przekroj = 1;
        bes.push_back(p);
      };
      if (k > 0) pret(numer(i, k - 1), numer(i, k));
      if (k > 0 && i > 0) pret(numer(i - 1, k), numer(i, k));
    }
  TNaglowekZadania h{};
  h.TypModelu = 4;
  h.RzutPlaski = 2;
  const double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  std::copy(xz, xz + 9, h.MacierzWidoku);
  h.LiczbaPretow = h.LiczbaPretowSolvera = static_cast<std::int32_t>(bes.size());
  Zapisz(folder, "BES", bes);
  // A concrete 0.30 x 0.50 section and, on every bar, the forces of a
  // uniform load across it, so the deformed picture draws each bar's sag.
  TMaterial m{};
  m.E = 30000;
  m.Ni = 0.2f;
  TPrzekroj s{};
  s.A = 1500, s.Jx = 150000, s.Jy = 112500, s.Jz = 312500;
  Zapisz(folder, "MAT", std::vector<TMaterial>{m});
  Zapisz(folder, "PRZ", std::vector<TPrzekroj>{s});
  std::vector<TWynikPreta> swb(bes.size());
  for (TWynikPreta& r : swb) {
    r.ObciazeniaPrzesla[1] = r.ObciazeniaPrzesla[4] = -20;
    r.SilyPoczatek[1] = 60;
    r.SilyPoczatek[5] = 40;
  }
  Zapisz(folder, "SWB", swb);
  ZapiszWspolne(folder, h, wes, [](const TDaneSolveraWES& p, double* u) {
    u[0] = 1e-5 * p.z;                                    // sway growing with height
    u[2] = -1e-3 * (1 + std::sin(p.x / 6 * M_PI / 2)) ;  // sag between columns
  });
  return folder;
}

// A plate of 200 x 200 elements of 0.5 m in the XY plane: 40,000 elements.
fs::path Plyta() {
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "okno_wynikow" / "plyta";
  if (fs::exists(folder / "R.PRS")) return folder;
  fs::create_directories(folder);
  std::vector<TDaneSolveraWES> wes;
  const TNaglowekZadania h = bench::ZapiszPlyte(folder, 200, wes);
  ZapiszWspolne(folder, h, wes, [](const TDaneSolveraWES& p, double* u) {
    u[2] = -1e-3 * std::sin(p.x / 100 * M_PI) * std::sin(p.y / 100 * M_PI);  // a simply supported plate's bowl
  });
  return folder;
}

void Otoczenie() { OtoczenieOffscreen(fs::path(QD6_BENCH_WORK_DIR) / "okno_wynikow" / "registry.ini"); }

std::unique_ptr<TFormWyniki> Otworz(const fs::path& folder) {
  NowyStan();
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder / "R").string()});
  f->SetVisible(true);
  ui::App().ProcessMessages();
  return f;
}

void Licz(benchmark::State& state, const TFormWyniki& f) {
  const Wyniki& w = Stan();
  state.counters["prety"] = static_cast<double>(w.ElementyPretowe.size());
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
  state.counters["obraz_px"] = static_cast<double>(f.PaintBoxSzkic.Width()) * f.PaintBoxSzkic.Height();
}

fs::path Zadanie(int rodzaj) { return rodzaj == 0 ? Rama() : Plyta(); }

void BM_PierwszyRysunek(benchmark::State& state) {
  Otoczenie();
  const fs::path folder = Zadanie(static_cast<int>(state.range(0)));
  std::unique_ptr<TFormWyniki> f;
  for (auto _ : state) {
    f = Otworz(folder);
    if (f->KoniecProgramu || f->PierwszaAktywacja) state.SkipWithError("the task did not open");
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
  f = Otworz(folder);
  Licz(state, *f);
}
BENCHMARK(BM_PierwszyRysunek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Odrysowanie(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(Zadanie(static_cast<int>(state.range(0))));
  for (auto _ : state) f->PaintBoxSzkicPaint();
  Licz(state, *f);
}
BENCHMARK(BM_Odrysowanie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
