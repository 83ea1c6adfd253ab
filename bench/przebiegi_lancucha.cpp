// The courses of the internal forces along a chain of 50 bars of 3 m, each
// under a uniform span load, for the envelope of 100 variants and for one
// variant: the samples of every bar read from .SWB and the places of the
// extremes inside the bars searched. Target: under 2 s for the envelope;
// the number of places is reported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>
#include <random>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "results/przebiegi.h"
#include "results/wyniki.h"
#include "linia_pretow.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

constexpr int Warianty = 100;
constexpr int Prety = 50;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "przebiegi"; }

void Zadanie() {
  static bool gotowe = false;
  bench::StanLiniiPretow(Folder().string(), "P", 4, Prety, Warianty);
  Wyniki& w = Stan();
  if (gotowe) return;
  std::filesystem::create_directories(Folder());
  std::mt19937 los(1);
  std::uniform_real_distribution<double> u(-50, 50), q(-30, -5);
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(Prety) * Warianty);
  for (auto& r : swb) {
    for (int k = 0; k < 6; ++k) {
      r.SilyPoczatek[k] = u(los);
      r.SilyKoniec[k] = u(los);
    }
    r.ObciazeniaPrzesla[1] = r.ObciazeniaPrzesla[4] = q(los);
  }
  bench::Wymagaj(PlikZadania(w.Sciezka("SWB"), sizeof(TWynikPreta)).ZapiszWszystkie(swb));
  gotowe = true;
}

void BM_PrzebiegiLancucha(benchmark::State& st) {
  Zadanie();
  Wyniki& w = Stan();
  w.BiezacyWariant = static_cast<std::int32_t>(st.range(0));
  std::vector<std::int32_t> prety(Prety);
  std::iota(prety.begin(), prety.end(), 1);
  std::size_t miejsca = 0;
  for (auto _ : st) {
    TPrzebiegi p;
    if (!PoliczPrzebiegi(Stan(), prety, 1, RodzajPrzebiegu::Sily, p)) st.SkipWithError("PoliczPrzebiegi failed");
    miejsca = p.Polozenia.size();
  }
  st.counters["miejsca"] = static_cast<double>(miejsca);
  st.SetLabel(st.range(0) == 0 ? "obwiednia 100 wariantów" : "wariant 1");
}
BENCHMARK(BM_PrzebiegiLancucha)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
