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
#include "solver/agregacja.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/prety/macierze_podpor.h"
#include "solver/prety/macierze_pretow.h"
#include "solver/prety/obciazenia_pretow.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/wyniki_schematu.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"

namespace {

using namespace qd6;
using namespace qd6::kalder;

constexpr int kN = 5, kPietra = 308;

std::map<std::string, double> czasy;  // stage -> seconds of the last run
int liczbaPretow = 0, liczbaRownan = 0, pasmo = 0;

class Cisza : public OknoObliczen {
 public:
  bool Komunikat(const std::string& t, const std::string& a, const std::string& b, const std::string&,
                 const std::string&) override {
    std::fprintf(stderr, "%s: %s %s\n", t.c_str(), a.c_str(), b.c_str());
    return false;
  }
} cisza;

template <class T>
void Zapisz(const std::string& roz, const std::vector<T>& v) {
  PlikZadania("R." + roz, sizeof(T)).ZapiszWszystkie(v);
}

// Writes the task: nodes level by level (a narrow band), beams along X and
// Y at every level above the ground, columns between levels, the ground
// level fixed.
void ZapiszZadanie(TNaglowekZadania& h) {
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraNUR> nur;
  std::vector<TDaneSolveraBES> bes;
  std::vector<TPodpora> pod;
  int rownanie = 0;
  auto Numer = [](int i, int j, int k) { return k * kN * kN + j * kN + i + 1; };
  for (int k = 0; k <= kPietra; ++k)
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        TDaneSolveraWES w{};
        w.Wezel = Numer(i, j, k);
        w.x = 6.0 * i, w.y = 6.0 * j, w.z = 3.5 * k;
        wes.push_back(w);
        TDaneSolveraNUR n{};
        for (int c = 0; c < 6; ++c) n.Rownania[c] = ++rownanie;
        nur.push_back(n);
        if (k == 0) {
          TPodpora p{};
          p.Wezel = w.Wezel;
          p.Typ = 1;
          for (auto& st : p.Stopnie) st = 1;
          pod.push_back(p);
        }
      }
  auto Pret = [&](int a, int b, int kod) {
    TDaneSolveraBES r{};
    r.Pret = static_cast<std::int32_t>(bes.size() + 1);
    r.Mnoznik = 1;
    r.Dane.Wezel1 = a, r.Dane.Wezel2 = b;
    r.Dane.Material = 1;
    r.Dane.Przekroj = kod == 1 ? 1 : 2;
    r.Dane.KodOsi = static_cast<std::uint8_t>(kod);
    bes.push_back(r);
  };
  for (int k = 0; k <= kPietra; ++k)
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        if (k > 0 && i + 1 < kN) Pret(Numer(i, j, k), Numer(i + 1, j, k), 3);
        if (k > 0 && j + 1 < kN) Pret(Numer(i, j, k), Numer(i, j + 1, k), 3);
        if (k < kPietra) Pret(Numer(i, j, k), Numer(i, j, k + 1), 1);
      }
  TMaterial m{};
  m.E = 30000, m.Ni = 0.2f, m.CiezarObjetosciowy = 25, m.Rodzaj = 16;
  TPrzekroj slup{}, belka{};
  slup.A = 2500, slup.Jx = 880000, slup.Jy = slup.Jz = 520833;
  belka.A = 1800, belka.Jx = 400000, belka.Jy = 540000, belka.Jz = 135000;
  TTypPodpory typ{};
  typ.Rodzaj = 1;
  std::vector<TSilaSkupiona> sku;
  for (int j = 0; j < kN; ++j) {
    TSilaSkupiona s{};
    s.Wezel = Numer(0, j, kPietra);
    s.Schemat = 2;
    s.P[0] = 50;
    sku.push_back(s);
  }
  h.TypModelu = 6;
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaPretow = h.LiczbaPretowSolvera = static_cast<std::int32_t>(bes.size());
  h.LiczbaPodpor = static_cast<std::int32_t>(pod.size());
  h.LiczbaSchematow = 2;
  h.LiczbaRownan = rownanie;
  Zapisz("WES", wes);
  Zapisz("NUR", nur);
  Zapisz("BES", bes);
  Zapisz("POD", pod);
  Zapisz("MAT", std::vector{m});
  Zapisz("PRZ", std::vector{slup, belka});
  Zapisz("TYP", std::vector{typ});
  Zapisz("SKU", sku);
  ZapiszNaglowekZadania(PlikZadania("R.OGL", 528), h);
  liczbaPretow = static_cast<int>(bes.size());
  liczbaRownan = rownanie;
}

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
    TNaglowekZadania h{};
    ZapiszZadanie(h);
  }
  for (auto _ : state) {
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "R");
    s.okno = &cisza;
    CzytajNaglowekZadania(PlikZadania("R.OGL", 528), s.Naglowek());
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
      silWez.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez);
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
      status = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno());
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
