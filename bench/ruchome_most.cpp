// The moving-load generator on a bridge of 1,000 bars of 1 m in a plane
// frame: a vehicle of 80 forces 0,5 m apart (39,5 m long) driven along the
// whole deck with the step of 1 m, 1,040 positions of up to 80 wheels, each
// located on the model and written to .WAR and .SRU. The goal: the cases
// made in under 2 s. The division of the deck's bars under the track (a
// later step of the command, in the window kit) is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/okno/przyklad/rama_przykladowa.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

constexpr int kPretyMostu = 1000, kSilyPojazdu = 80;

// The bridge's task files written once: nodes at x = 0 .. 1000 m, bars
// between neighbours, the example's self-weight case.
fs::path ZadanieMostu() {
  const fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "ruchome";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<TWezel> w;
  std::vector<std::pair<int, int>> b;
  for (int i = 0; i <= kPretyMostu; ++i) w.push_back({double(i), 0, 0});
  for (int i = 1; i <= kPretyMostu; ++i) b.push_back({i, i + 1});
  if (!przyklad::ZapiszRamePlaska(dir.string(), "Most", w, b, {1, kPretyMostu + 1})) return {};
  return dir;
}

void GenerujPrzejazdMostu(benchmark::State& stan) {
  const fs::path dir = ZadanieMostu();
  if (dir.empty()) {
    stan.SkipWithError("the bridge task could not be written");
    return;
  }
  std::vector<TSchematObciazen> war;
  int przypadki = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    Edytor& e = NowyStanEdytora();
    UstawZadanie(e, (dir / "Most").string());
    UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
    fs::remove(dir / "Most.SRU");
    fs::remove(dir / "Most.DRU");
    if (!CzytajNaglowekZadania(e) || !CzytajModel(e)) {
      stan.SkipWithError("the bridge task could not be read");
      return;
    }
    if (war.empty() && e.Pliki().WAR.CzytajWszystkie(war) != StanPliku::Ok) {
      stan.SkipWithError("no load case");
      return;
    }
    if (e.Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{war.front()}) != StanPliku::Ok) {
      stan.SkipWithError("the load cases could not be reset");
      return;
    }
    e.Naglowek().LiczbaSchematow = 1;
    TObcDrogowe d{};
    d.Opis.Ustaw("Pociąg");
    d.Rodzina = PojazdDowolny;
    d.NumerPojazdu = 1;
    d.MnoznikObciazenia = 1.2;
    d.WspolczynnikDynamiczny = 1.5;
    d.Krok = 1;
    d.Odchylka = 0.01;
    d.LiczbaSil = kSilyPojazdu;
    for (int k = 0; k < kSilyPojazdu; ++k) {
      d.Sily[k][0] = 100;
      d.Miejsca[k][0] = 0.5 * k;
    }
    d.LiczbaTorow = 1;
    d.ProstyTor[0] = 1;
    const std::vector<TPunkt3> tor = {{0, 0, 0}, {double(kPretyMostu), 0, 0}};
    stan.ResumeTiming();
    przypadki = obciazenia::GenerujSchematyRuchome(e, d, tor, [](double) {});
    if (przypadki <= 0) stan.SkipWithError("no case made");
  }
  stan.counters["przypadki"] = przypadki;
}

}  // namespace

BENCHMARK(GenerujPrzejazdMostu)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
