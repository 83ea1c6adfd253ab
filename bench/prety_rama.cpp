// A space frame tower of 5 x 5 columns and 308 storeys (19,995 bars, 7,700
// nodes, about 46,000 equations) run as the solver runs a linear static
// task of two load cases: node tables, bar element stage, supports, blank
// result files, self-weight and point loads, band assembly, decomposition
// and solution, displacements and element forces.
//   bench_prety [--benchmark_filter=...]
// Each stage is also timed on its own and printed after the runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "okno_cisza.h"
#include "solver/agregacja.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/macierze_podpor.h"
#include "solver/prety/macierze_pretow.h"
#include "solver/prety/obciazenia_pretow.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/wyniki_schematu.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"
#include "wieza_ramowa.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::kalder;

std::map<std::string, double> czasy;  // stage -> seconds of the last run
int liczbaPretow = 0, liczbaRownan = 0, pasmo = 0;

Cisza cisza;

template <class F>
bool Etap(const char* nazwa, F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = f();
  czasy[nazwa] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return ok;
}

void BM_RamaPrzestrzenna(benchmark::State& state) {
  const auto folder = std::filesystem::path(QD6_BENCH_WORK_DIR) / "prety";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  {
    const wieza::Rozmiar r = wieza::ZapiszWieze(false);
    liczbaPretow = r.pretow, liczbaRownan = r.rownan;
  }
  for (auto _ : state) {
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "R");
    s.okno = &cisza;
    bench::Wymagaj(CzytajNaglowekZadania(PlikZadania("R.OGL", 528), s.Naglowek()));
    bool ok = Etap("tablice", [&] {
      if (!PrzygotujTabliceWezlow(s)) return false;
      ZliczPodpory(s);
      UstawStanSchematu(s);
      return true;
    });
    ok = ok && Etap("macierze pretow", [&] { return MacierzePretow(s); });
    ok = ok && Etap("podpory", [&] { return MacierzePodpor(s) && PrzygotujPodpory(s); });
    ok = ok && Etap("obciazenia", [&] {
      ObciazeniaSchematu o;
      PlikRoboczy silWez;
      if (!silWez.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) return false;
      for (int v = 1; v <= 2; ++v) {
        o.Przygotuj(static_cast<int>(s.wezly.Wspolrzedne.size()), 2);
        UstawWspolczynnikiSchematu(o, 2, v);
        if (v == 1 && !WektorCiezaruWlasnego(s, o, false, false, 0, 0, -1, v)) return false;
        if (v == 2) WektorSilSkupionych(s, o, v);
        if (!ZapiszSilyWezlow(s, o, v, silWez)) return false;
      }
      return ZapiszSumySchematow(s, o, 2);
    });
    s.rownania.NRHS = 2;
    ok = ok && Etap("agregacja", [&] { return AgregujMacierzSztywnosci(s); });
    int status = 0;
    ok = ok && Etap("rozklad", [&] {
      status = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
      return status <= 0;
    });
    ok = ok && Etap("wyniki", [&] { return ZapiszPrzemieszczenia(s, 2) && WynikiSchematu(s, status, 2); });
    pasmo = s.rownania.BAND;
    s.UsunPlikiTymczasowe();
    if (!ok) {
      state.SkipWithError("the run stopped");
      break;
    }
  }
  state.counters["prety"] = liczbaPretow;
  state.counters["rownania"] = liczbaRownan;
}
BENCHMARK(BM_RamaPrzestrzenna)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%d bars, %d equations, band %d\n", liczbaPretow, liczbaRownan, pasmo);
  for (const auto& [etap, t] : czasy) std::printf("  %-16s %8.3f s\n", etap.c_str(), t);
  return 0;
}
