// The courses of the internal forces along a chain of 50 bars of 3 m, each
// under a uniform span load, for the envelope of 100 variants and for one
// variant: the samples of every bar read from .SWB and the places of the
// extremes inside the bars searched. Target: under 2 s for the envelope;
// the number of places is reported. The same along a chain of 1,000 bars
// for one variant and for the envelope of 10: under 0.5 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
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
constexpr int DlugiePrety = 1000, DlugieWarianty = 10;

std::filesystem::path Folder(int prety) {
  return std::filesystem::path(QD6_BENCH_WORK_DIR) / (prety == Prety ? "przebiegi" : "przebiegi" + std::to_string(prety));
}

// The state of the chain of `prety` bars over `warianty` variants, its
// .SWB of random end forces and span loads written once per run.
void Zadanie(int prety = Prety, int warianty = Warianty) {
  static std::vector<int> gotowe;
  bench::StanLiniiPretow(Folder(prety).string(), "P", 4, prety, warianty);
  Wyniki& w = Stan();
  if (std::find(gotowe.begin(), gotowe.end(), prety) != gotowe.end()) return;
  std::filesystem::create_directories(Folder(prety));
  std::mt19937 los(1);
  std::uniform_real_distribution<double> u(-50, 50), q(-30, -5);
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(prety) * warianty);
  for (auto& r : swb) {
    for (int k = 0; k < 6; ++k) {
      r.SilyPoczatek[k] = u(los);
      r.SilyKoniec[k] = u(los);
    }
    r.ObciazeniaPrzesla[1] = r.ObciazeniaPrzesla[4] = q(los);
  }
  bench::Wymagaj(PlikZadania(w.Sciezka("SWB"), sizeof(TWynikPreta)).ZapiszWszystkie(swb));
  gotowe.push_back(prety);
}

// The course of the chain of `prety` bars for the variant of the
// benchmark's argument (0 the envelope of all `warianty`).
void Przebiegi(benchmark::State& st, int prety, int warianty) {
  Zadanie(prety, warianty);
  Wyniki& w = Stan();
  w.BiezacyWariant = static_cast<std::int32_t>(st.range(0));
  std::vector<std::int32_t> lancuch(static_cast<std::size_t>(prety));
  std::iota(lancuch.begin(), lancuch.end(), 1);
  std::size_t miejsca = 0;
  for (auto _ : st) {
    TPrzebiegi p;
    if (!PoliczPrzebiegi(Stan(), lancuch, 1, RodzajPrzebiegu::Sily, p)) st.SkipWithError("PoliczPrzebiegi failed");
    miejsca = p.Polozenia.size();
  }
  st.counters["miejsca"] = static_cast<double>(miejsca);
  st.SetLabel(std::to_string(prety) + " prętów, " +
              (st.range(0) == 0 ? "obwiednia " + std::to_string(warianty) + " wariantów" : "wariant 1"));
}

void BM_PrzebiegiLancucha(benchmark::State& st) { Przebiegi(st, Prety, Warianty); }
BENCHMARK(BM_PrzebiegiLancucha)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chain of 1,000 bars: one variant (1) or the envelope of ten (0).
void BM_PrzebiegTysiacaPretow(benchmark::State& st) { Przebiegi(st, DlugiePrety, DlugieWarianty); }
BENCHMARK(BM_PrzebiegTysiacaPretow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
