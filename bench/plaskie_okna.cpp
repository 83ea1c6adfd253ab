// Surface results in the results window: a simply supported plate of
// N x N four-node elements (N = 100: 10,000 elements; N = 200: 40,000)
// with the moments of its bowl in .SWP, opened in the window seen from
// above; the moment layer entered through its button.
//   BM_WejscieMomentow: the button "Momenty" pressed (the layer's results
//     read from .SWP, node values, the first map painted).
//   BM_MapaMomentow: one repaint of the colour map of mX with its legend.
//   BM_Izolinie: one repaint of the isolines of mX with their legend.
//   BM_MapaZbrojenia: one repaint of the reinforcement layer (the required
//     bottom X steel of every element as an element map, 19 classes).
// Painted on Qt's offscreen platform into the picture's image. Target:
// under 0.5 s a map repaint of 40,000 elements.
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
#include "results/okno/plaskie_okna.h"
#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::wyniki;

template <class T>
void Zapisz(const fs::path& folder, const std::string& ext, const std::vector<T>& v) {
  PlikZadania((folder / ("P." + ext)).string(), sizeof(T)).ZapiszWszystkie(v);
}

// The plate of n x n elements of 0.5 m in the XY plane, its one load case,
// the displacements of a sine bowl and the element moments of that bowl.
fs::path Plyta(int n) {
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "plaskie_okna" / std::to_string(n);
  if (fs::exists(folder / "P.SWP")) return folder;
  fs::create_directories(folder);
  const int bok = n + 1;
  const double a = 0.5 * n, pi = std::acos(-1.0);
  std::vector<TDaneSolveraWES> wes;
  for (int j = 0; j < bok; ++j)
    for (int i = 0; i < bok; ++i) wes.push_back({j * bok + i + 1, 0, 0.5 * i, 0.5 * j, 0});
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TWynikPlaskiego> swp;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      TDaneSolveraPLS e{};
      const std::int32_t p = j * bok + i + 1;
      e.Element = static_cast<std::int32_t>(pls.size()) + 1;
      e.Dane.Wezly[0] = p;
      e.Dane.Wezly[1] = p + 1;
      e.Dane.Wezly[2] = p + bok + 1;
      e.Dane.Wezly[3] = p + bok;
      e.Dane.Material = 1;
      e.Dane.Grubosc = 1;
      pls.push_back(e);
      const double x = 0.5 * i + 0.25, y = 0.5 * j + 0.25;
      TWynikPlaskiego r{};
      r.Momenty[0] = 100 * std::sin(pi * x / a) * std::sin(pi * y / a);
      r.Momenty[1] = 80 * std::sin(pi * x / a) * std::sin(pi * y / a);
      r.Momenty[2] = 30 * std::cos(pi * x / a) * std::cos(pi * y / a);
      swp.push_back(r);
    }
  TNaglowekZadania h{};
  h.TypModelu = 9;
  h.RzutPlaski = 3;
  const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(xy, xy + 9, h.MacierzWidoku);
  h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaSchematow = 1;
  h.AktualnySchemat = 1;
  h.StopienWypelnienia = 0.85f;
  h.LiczbaMinimalna = 1e-6f;
  TSchematObciazen s{};
  s.Nazwa.Ustaw("Ciężar własny");
  s.Atrybut = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  std::vector<TWynikSchematu> prs(wes.size());
  for (std::size_t k = 0; k < wes.size(); ++k)
    prs[k].Przemieszczenia[2] = -1e-3 * std::sin(pi * wes[k].x / a) * std::sin(pi * wes[k].y / a);
  TGrubosc g{};
  g.h = 0.2;
  Zapisz(folder, "GRU", std::vector<TGrubosc>{g});
  Zapisz(folder, "PLS", pls);
  Zapisz(folder, "WES", wes);
  Zapisz(folder, "WAR", std::vector<TSchematObciazen>{s});
  Zapisz(folder, "PRS", prs);
  Zapisz(folder, "SWP", swp);
  qd6::ZapiszNaglowekZadania(PlikZadania((folder / "P.OGL").string(), sizeof(TNaglowekZadania)), h);
  return folder;
}

void Otoczenie() {
  static bool gotowe = false;
  if (gotowe) return;
  gotowe = true;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QD6_UI", "qt", 1);
  ::unsetenv("QD6_SCRIPT");
  const fs::path rejestr = fs::path(QD6_BENCH_WORK_DIR) / "plaskie_okna" / "registry.ini";
  fs::create_directories(rejestr.parent_path());
  ::setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  ui::qt::EnsureWidgetApplication();
  ui::App().SetBackend(ui::qt::MakeQtBackend());
  // A message would wait for an answer: it is closed at once.
  ui::App().ModalHandler = [](ui::Form&) {};
}

std::unique_ptr<TFormWyniki> Otworz(int n) {
  NowyStan();
  auto f = std::make_unique<TFormWyniki>(std::vector<std::string>{(Plyta(n) / "P").string()});
  f->SetVisible(true);
  ui::App().ProcessMessages();
  return f;
}

void Licz(benchmark::State& state) {
  const Wyniki& w = Stan();
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
  if (!w.Warstwa.MomentyPlyt || w.Plaskie.WartosciMapy.empty()) state.SkipWithError("no moment layer");
}

void BM_WejscieMomentow(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    f->ZamknijWynikiWidoku();
    state.ResumeTiming();
    f->SpeedButtonMomenty.Click();
  }
  Licz(state);
}
BENCHMARK(BM_WejscieMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MapaMomentow(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)));
  f->SpeedButtonMomenty.Click();
  for (auto _ : state) f->PaintBoxSzkicPaint();
  Licz(state);
}
BENCHMARK(BM_MapaMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Izolinie(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)));
  f->SpeedButtonMomenty.Click();
  f->Powierzchnie->Mom.Pozycja("WarstwiceMom")->Click();
  for (auto _ : state) f->PaintBoxSzkicPaint();
  Licz(state);
}
BENCHMARK(BM_Izolinie)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_MapaZbrojenia(benchmark::State& state) {
  Otoczenie();
  const int n = static_cast<int>(state.range(0));
  auto f = Otworz(n);
  Wyniki& w = Stan();
  // One design set and a required area growing towards the middle.
  Zapisz(Plyta(n), "ZBO", std::vector<TZbrojenieObszaru>(1));
  auto& z = w.ZelbetPlyt.ZbrojenieWPunktach;
  z.assign(w.ElementyPlaskie.size(), TZbrojeniePlyty{});
  const double c = n / 2.0;
  for (std::size_t e = 0; e < z.size(); ++e) {
    const double i = static_cast<double>(e % n), j = static_cast<double>(e / n);
    z[e].Miejsce = 1;
    z[e].Pola[0] = static_cast<float>(200 + 500 * i * (n - i) * j * (n - j) / (c * c * c * c));
  }
  w.ZelbetPlyt.BiezaceMiejsca = {1};
  w.ZelbetPlyt.Menu.PlytaDX = w.ZelbetPlyt.Menu.PolaZbrojenia = w.ZelbetPlyt.Menu.NiezbedneZbr = true;
  w.ZelbetPlyt.Menu.JakPokazac = 1;
  f->ZamknijWynikiWidoku();
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::Zbrojenie);
  for (auto _ : state) f->PaintBoxSzkicPaint();
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
  if (w.Plaskie.GraniceKlas.size() < 3) state.SkipWithError("no reinforcement map");
}
BENCHMARK(BM_MapaZbrojenia)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
