// Surface results in the results window: a simply supported plate of
// N x N four-node elements (N = 100: 10,000 elements; N = 200: 40,000)
// with the moments of its bowl in .SWP, opened in the window seen from
// above; the moment layer entered through its button.
//   BM_WejscieMomentow: the moment layer entered (the layer's results read
//     from .SWP, node values, the first map painted).
//   BM_MapaMomentow: one repaint of the colour map of mX with its legend.
//   BM_Izolinie: one repaint of the isolines of mX with their legend.
//   BM_LiczbyMomentow: one repaint of the numbers of mX on the elements.
//   BM_ObwiedniaMomentow: the moment layer entered in the envelope of 100
//     variants (the extremes of every element found, the map painted).
//   BM_MapaZbrojenia: one repaint of the reinforcement layer (the required
//     bottom X steel of every element as an element map, 19 classes).
//   BM_WarstwaRys: one repaint of the crack pattern ("Zarysowanie"): two
//     crack directions through every element, thick above the filter's
//     limit, the free edges and the heading.
//   BM_LiniaWykresu: a result line of mX across the plate's middle: the
//     elements the segment between the screen points of the middles of
//     its left and right edges crosses, the chain checked with their
//     widths, their moments read from .SWP (200 elements on N = 200).
//   BM_NaprezeniaNaGrubosci: one repaint of the stress map of sX with 25
//     read-out places shown "Na grubości elementu" (the face stresses of
//     each place's element and its sketch).
//   BM_PelnaListaMomentow: "Pełna lista" of the moment read-out at 100
//     places over the plate of 100 variants: each place's moments of every
//     variant read from .SWP with their principal values, the 10,000 lines
//     laid out and shown in the list window.
// Painted on Qt's offscreen platform into the picture's image. Target:
// under 0.5 s a map repaint of 40,000 elements and a result line across
// them, under 2 s the envelope layer, under 1 s the full list.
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
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/linie_przebiegu.h"
#include "results/listy/okno_listy.h"
#include "results/listy/pelne_listy_plaskie.h"
#include "results/linie_wykresu.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/stan_list.h"
#include "results/warstwy_plaskie.h"
#include "results/warstwy.h"
#include "results/wyniki.h"
#include "okno_offscreen.h"
#include "zadanie_wynikow.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::wyniki;

using bench::Zapisz;

fs::path Plyta(int n, int schematy = 1) {
  return bench::PlytaZMomentami(fs::path(QD6_BENCH_WORK_DIR) / "plaskie_okna", n, schematy);
}

void Otoczenie() { OtoczenieOffscreen(fs::path(QD6_BENCH_WORK_DIR) / "plaskie_okna" / "registry.ini"); }

std::unique_ptr<TFormWyniki> Otworz(int n, int schematy = 1) {
  NowyStan();
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(Plyta(n, schematy) / "R").string()});
  f->SetVisible(true);
  ui::App().ProcessMessages();
  return f;
}

void Licz(benchmark::State& state) {
  const Wyniki& w = Stan();
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
  if (!w.Warstwa.MomentyPlyt || w.Plaskie.WartosciMapy.empty()) state.SkipWithError("no moment layer");
}

// The moment layer as its button enters it (the button itself pops its
// menu up, which waits for a choice on Qt): the layer switched on with the
// presentation, its results read and its values prepared, then painted.
void WlaczMomenty(TFormWyniki& f, Prezentacja pr) {
  Wyniki& w = Stan();
  f.ZamknijWynikiWidoku();
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::MomentyPlyt);
  w.Plaskie.Menu.Momenty = pr;
  w.Plaskie.Menu.SkladowaMomentu = 1;
  OdswiezWarstwePlaska(w);
  f.PaintBoxSzkicPaint();
}

void BM_WejscieMomentow(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WlaczMomenty(*f, Prezentacja::Mapy);
    state.PauseTiming();
    ZapomnijWynikiPlaskie(Stan());
    state.ResumeTiming();
  }
  Licz(state);
}
BENCHMARK(BM_WejscieMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Repaints of the moment layer in one presentation.
void Odswiezania(benchmark::State& state, Prezentacja pr) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)));
  WlaczMomenty(*f, pr);
  for (auto _ : state) f->PaintBoxSzkicPaint();
  Licz(state);
}

void BM_MapaMomentow(benchmark::State& state) { Odswiezania(state, Prezentacja::Mapy); }
BENCHMARK(BM_MapaMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Izolinie(benchmark::State& state) { Odswiezania(state, Prezentacja::Izolinie); }
BENCHMARK(BM_Izolinie)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LiczbyMomentow(benchmark::State& state) { Odswiezania(state, Prezentacja::Liczby); }
BENCHMARK(BM_LiczbyMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The envelope of the moment layer over 100 variants (one permanent, 99
// variable, by summation): the layer entered with the envelope shown, its
// extremes found for every element and component and the map painted.
void BM_ObwiedniaMomentow(benchmark::State& state) {
  Otoczenie();
  auto f = Otworz(static_cast<int>(state.range(0)), 100);
  Wyniki& w = Stan();
  if (w.LiczbaWariantow() != 100) state.SkipWithError("not 100 variants");
  w.BiezacyWariant = 0;
  w.Menu.SumujObw = true;
  w.Menu.AutomatEN = w.Menu.WyborKombEN = w.Menu.WyborObw = false;
  for (auto _ : state) {
    WlaczMomenty(*f, Prezentacja::Mapy);
    state.PauseTiming();
    ZapomnijWynikiPlaskie(Stan());
    state.ResumeTiming();
  }
  Licz(state);
  state.counters["warianty"] = w.LiczbaWariantow();
}
BENCHMARK(BM_ObwiedniaMomentow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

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

// One design set for every element, as the design leaves it.
void JedenZestaw(int n) {
  Wyniki& w = Stan();
  Zapisz(Plyta(n), "ZBO", std::vector<TZbrojenieObszaru>(1));
  auto& z = w.ZelbetPlyt.ZbrojenieWPunktach;
  z.assign(w.ElementyPlaskie.size(), TZbrojeniePlyty{});
  for (auto& e : z) e.Miejsce = 1;
  w.ZelbetPlyt.BiezaceMiejsca = {1};
}

void BM_WarstwaRys(benchmark::State& state) {
  Otoczenie();
  const int n = static_cast<int>(state.range(0));
  auto f = Otworz(n);
  Wyniki& w = Stan();
  JedenZestaw(n);
  // Two crack directions in every element, the widths from 0 to 0.4 mm
  // towards the middle; those of 0.3 mm and more thick.
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  r.KierunkiRys.assign(w.ElementyPlaskie.size(), TRysaElementu{});
  const double c = n / 2.0;
  for (std::size_t e = 0; e < r.KierunkiRys.size(); ++e) {
    const double i = static_cast<double>(e % static_cast<std::size_t>(n)),
                 j = static_cast<double>(e / static_cast<std::size_t>(n));
    r.KierunkiRys[e] = {0.3 + 0.001 * i, 1.9 - 0.001 * j, 0.4 * i * (n - i) * j * (n - j) / (c * c * c * c)};
  }
  r.WartosciMapyRys.assign(r.KierunkiRys.size(), 0.0);
  r.MaksimaRys.Granica = 0.3;
  r.MaksimaRys.Wieksze = r.MaksimaRys.Mniejsze = true;
  r.Menu.RysyModelu = true;
  r.WarstwaRysAktywna = true;
  f->ZamknijWynikiWidoku();
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::Rysy);
  if (PierwszaWarstwa(w.Warstwa, false) != WarstwaRysunku::Rysy) state.SkipWithError("no crack layer");
  for (auto _ : state) f->PaintBoxSzkicPaint();
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
}
BENCHMARK(BM_WarstwaRys)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_NaprezeniaNaGrubosci(benchmark::State& state) {
  Otoczenie();
  const int n = static_cast<int>(state.range(0));
  auto f = Otworz(n);
  Wyniki& w = Stan();
  f->ZamknijWynikiWidoku();
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::NaprezeniaPowierzchni);
  // The sketches stand on the undeformed model.
  w.Warstwa.ModelUgiety = false;
  w.Plaskie.Menu.Naprezenia = Prezentacja::Mapy;
  w.Plaskie.Menu.SkladowaNaprezen = 1;
  OdswiezWarstwePlaska(w);
  // 25 places over the plate, five by five, shown across the thickness.
  w.Listy.OpcjeOdczytuNaprezenPlaskich.Pola[15] = 1;
  w.Plaskie.Menu.PokazOdczytySig = true;
  w.Rysunek.MiejscaOdczytu.clear();
  for (int a = 1; a <= 5; ++a)
    for (int b = 1; b <= 5; ++b) {
      TMiejsceOdczytu m{};
      m.Rodzaj = kOdczytNaprezenPlaskich;
      m.Element = (b * n / 6) * n + a * n / 6 + 1;
      w.Rysunek.MiejscaOdczytu.push_back(m);
    }
  // The sketches are there: their labels read back from a recording.
  ui::RecordingCanvas zapis(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
  RysujWyniki(w, zapis, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
  int szkice = 0;
  for (const std::string& t : zapis.Texts()) szkice += t.rfind("sy`=", 0) == 0;
  if (szkice < 25) state.SkipWithError("no sketch across the thickness");
  for (auto _ : state) f->PaintBoxSzkicPaint();
  state.counters["plaskie"] = static_cast<double>(w.ElementyPlaskie.size());
}
BENCHMARK(BM_NaprezeniaNaGrubosci)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LiniaWykresu(benchmark::State& state) {
  Otoczenie();
  const int n = static_cast<int>(state.range(0));
  auto f = Otworz(n);
  WlaczMomenty(*f, Prezentacja::Mapy);
  Wyniki& w = Stan();
  const auto& ekran = w.Rysunek.PunktyEkranu;
  const std::size_t bok = static_cast<std::size_t>(n) + 1, j = static_cast<std::size_t>(n) / 2;
  auto srodek = [&](std::size_t i) {
    const ui::TPoint a = ekran.at(j * bok + i), b = ekran.at((j + 1) * bok + i);
    return ui::TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  };
  const ui::TPoint a = srodek(0), b = srodek(bok - 1);
  const std::vector<std::uint8_t> wybieralne(w.ElementyPlaskie.size() + 1, 1);
  TLinieWykresu& l = w.LinieWykresu;
  l.Rodzaj = RodzajLinii::Momenty;
  l.SkladowaWykresu = 1;
  w.BiezacyWariant = 1;
  for (auto _ : state) {
    w.Rysunek.ZbiorWyboru = ElementyNaOdcinku(w, a, b, wybieralne);
    l.Wyczysc();
    l.DodajLinie(static_cast<std::int32_t>(w.Rysunek.ZbiorWyboru.size()), false);
    if (!SprawdzLinieElementow(w) || !CzytajLinieWykresu(w, 1)) state.SkipWithError("no line");
  }
  state.counters["punkty"] = static_cast<double>(l.PunktyWykresu.size());
  if (l.PunktyWykresu.size() != static_cast<std::size_t>(n)) state.SkipWithError("the line misses elements");
}
BENCHMARK(BM_LiniaWykresu)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The full list of the moments of all 100 variants at 100 read-out places,
// ten by ten over the 200 x 200 plate (the envelope shown, design values).
void BM_PelnaListaMomentow(benchmark::State& state) {
  Otoczenie();
  const int n = static_cast<int>(state.range(0));
  auto f = Otworz(n, 100);
  WlaczMomenty(*f, Prezentacja::Mapy);
  Wyniki& w = Stan();
  if (w.LiczbaWariantow() != 100) state.SkipWithError("not 100 variants");
  w.BiezacyWariant = 0;
  w.Menu.SumujObw = true;
  w.Menu.AutomatEN = w.Menu.WyborKombEN = w.Menu.WyborObw = false;
  std::vector<TMiejsceOdczytu> miejsca;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      TMiejsceOdczytu m{};
      m.Rodzaj = kOdczytMomentow;
      m.Element = ((2 * b + 1) * n / 20) * n + (2 * a + 1) * n / 20 + 1;
      miejsca.push_back(m);
    }
  std::size_t linie = 0;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<TFormListy*>(&forma)) {
      linie = static_cast<std::size_t>(l->ListBoxMax.Items().Count());
      l->ButtonOK.Click();
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    w.Rysunek.MiejscaOdczytu = miejsca;  // OK of the list removes them
    state.ResumeTiming();
    if (!PokazPelnaListePlaskich(w, kOdczytMomentow)) state.SkipWithError("no full list");
  }
  ui::App().ModalHandler = dalej;
  state.counters["linie"] = static_cast<double>(linie);
  if (linie < 100u * 100u) state.SkipWithError("the list misses lines");
}
BENCHMARK(BM_PelnaListaMomentow)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
