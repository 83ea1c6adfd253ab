// A simply supported square plate of N x N four-node elements (N = 100:
// 10,000 elements, about 30,000 equations; N = 200: 40,000 elements, about
// 120,000 equations) under a uniform pressure, run as the solver runs a
// linear static task: node tables, plate element stage, supports, blank
// result files, pressure loads, band assembly, decomposition and solution,
// displacements and element results.
//   bench_plaskie [--benchmark_filter=...]
// Each stage is timed on its own and printed after the runs with the
// process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "okno_cisza.h"
#include "testy_wsparcie/plyta_podparta.h"
#include "solver/agregacja.h"
#include "solver/czestosci.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/obciazenia_plaskie.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/wyniki_schematu.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::kalder;

struct Pomiar {
  std::map<std::string, double> czasy;
  int rownania = 0, pasmo = 0;
  int kroki = 0;        // subspace steps of a frequency run
  std::vector<double> omega;  // its circular frequencies, rad/s
  bool rzadko = false;        // solved from the sparse factor
};
std::map<int, Pomiar> pomiary;

Cisza cisza;

template <class T>
void Zapisz(const std::string& roz, const std::vector<T>& v) {
  bench::Wymagaj(PlikZadania("P." + roz, sizeof(T)).ZapiszWszystkie(v));
}

// The task files in the folder `nazwa` + N of the work folder, made
// current. Nodes row by row (band about 3 (N + 2)); w held on the edges
// with the rotation about the edge line.
int ZapiszZadanie(int N, const std::string& nazwa) {
  const auto folder = std::filesystem::path(QD6_BENCH_WORK_DIR) / (nazwa + std::to_string(N));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const double a = 10, d = a / N;
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraNUR> nur;
  int rownanie = 0;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      TDaneSolveraWES w{};
      w.Wezel = static_cast<std::int32_t>(wes.size() + 1);
      w.x = i * d, w.y = j * d;
      wes.push_back(w);
      const bool bx = i == 0 || i == N, by = j == 0 || j == N;
      TDaneSolveraNUR n{};
      if (!(bx || by)) n.Rownania[2] = ++rownanie;
      if (!bx) n.Rownania[3] = ++rownanie;
      if (!by) n.Rownania[4] = ++rownanie;
      nur.push_back(n);
    }
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TCisnienie> cis;
  plyta::ElementyPlyty(N, pls, cis);
  TMaterial m{};
  m.E = 30000, m.Ni = 0.2f, m.CiezarObjetosciowy = 25, m.Rodzaj = TRodzajMaterialu::BetonEN;
  TGrubosc g{};
  g.h = 0.25;
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = -10;
  TNaglowekZadania h{};
  h.TypModelu = 9;
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaPlaskich = h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
  h.LiczbaSchematow = 1;
  h.LiczbaRownan = rownanie;
  Zapisz("WES", wes);
  Zapisz("NUR", nur);
  Zapisz("PLS", pls);
  Zapisz("MAT", std::vector{m});
  Zapisz("GRU", std::vector{g});
  Zapisz("TYC", std::vector{t});
  Zapisz("CIS", cis);
  bench::Wymagaj(ZapiszNaglowekZadania(PlikZadania("P.OGL", 528), h));
  return rownanie;
}

template <class F>
bool Etap(Pomiar& p, const char* nazwa, F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = f();
  p.czasy[nazwa] = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return ok;
}

// A fresh solver state on the task "P" of the current folder.
Solver& NowyPrzebieg() {
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "P");
  s.okno = &cisza;
  bench::Wymagaj(CzytajNaglowekZadania(PlikZadania("P.OGL", 528), s.Naglowek()));
  return s;
}

// The node tables and the plate element stage, timed apart.
bool TabliceIMacierzePlyt(Pomiar& p, Solver& s) {
  return Etap(p, "tablice", [&] {
           if (!PrzygotujTabliceWezlow(s)) return false;
           ZliczPodpory(s);
           UstawStanSchematu(s);
           return true;
         }) &&
         Etap(p, "macierze plyt", [&] {
           PlikRoboczy f[4];
           const bool utworzone = f[0].Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly) &&
                                  f[1].Utworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW) &&
                                  f[2].Utworz(s.PlikTymczasowy("MacPls.$$$"), tymczasowe::MacPls) &&
                                  f[3].Utworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE);
           for (auto& x : f) x.Zamknij();
           if (!utworzone) return false;
           return MacierzePlyty(s);
         });
}

void BM_PlytaSwobodniePodparta(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  Pomiar& p = pomiary[N];
  p.rownania = ZapiszZadanie(N, "plaskie");
  for (auto _ : state) {
    Solver& s = NowyPrzebieg();
    bool ok = TabliceIMacierzePlyt(p, s);
    ok = ok && Etap(p, "wyniki puste", [&] {
      s.Naglowek().LiczbaSprezynPodloza = 0;
      return PrzygotujPodpory(s);
    });
    ok = ok && Etap(p, "obciazenia", [&] {
      ObciazeniaSchematu o;
      PlikRoboczy silWez;
      if (!silWez.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) return false;
      o.Przygotuj(static_cast<int>(s.wezly.Wspolrzedne.size()), 1);
      UstawWspolczynnikiSchematu(o, 1, 1);
      if (!WektorObciazenHydro(s, o, 1)) return false;
      if (!ZapiszSilyWezlow(s, o, 1, silWez)) return false;
      return ZapiszSumySchematow(s, o, 1);
    });
    s.rownania.NRHS = 1;
    ok = ok && Etap(p, "agregacja", [&] { return AgregujMacierzSztywnosci(s); });
    int status = 0;
    ok = ok && Etap(p, "rozklad", [&] {
      status = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
      return status <= 0;
    });
    ok = ok && Etap(p, "wyniki", [&] { return ZapiszPrzemieszczenia(s, 1) && WynikiSchematu(s, status, 1); });
    p.pasmo = s.rownania.BAND;
    s.UsunPlikiTymczasowe();
    if (!ok) {
      state.SkipWithError("the run stopped");
      break;
    }
  }
  state.counters["elementy"] = N * N;
  state.counters["rownania"] = p.rownania;
}
BENCHMARK(BM_PlytaSwobodniePodparta)->Arg(100)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);

// The first 10 natural frequencies of the same plate (unit weight 25 kN/m3,
// lumped masses) by the subspace iteration: the dynamics assembly apart
// from the iteration (the one factorisation, the subspace steps, each one
// solve of 18 vectors, and the check of the count below the last
// frequency). QD6_ROWNANIA=pasmo runs it on the band path.
void BM_CzestosciPlyty(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  Pomiar& p = pomiary[-N];
  p.rownania = ZapiszZadanie(N, "czestosci");
  for (auto _ : state) {
    Solver& s = NowyPrzebieg();
    s.Naglowek().Dynamika = 1;
    bool ok = TabliceIMacierzePlyt(p, s);
    s.rownania.NRHS = 1;
    s.rownania.masy.assign(static_cast<std::size_t>(p.rownania), 0.0L);
    ok = ok && Etap(p, "agregacja z masami", [&] { return AgregujMacierzSztywnosci(s); });
    ZadanieCzestosci z;
    z.p = 10;
    z.limitIteracji = 60;
    z.dokladnosc = 0.01;
    int kroki = 0;
    z.krok = [&](int nr) { kroki = nr; };
    WynikCzestosci w;
    ok = ok && Etap(p, "iteracja podprzestrzeni", [&] {
      w = IteracjaPodprzestrzeni(s.rownania.macierz, s.rownania.NEQ, s.rownania.BAND, s.rownania.masy, z);
      return w.kod == kCzestosciGotowe;
    });
    p.pasmo = s.rownania.BAND;
    p.kroki = kroki;
    if (ok) p.omega.assign(w.omega.begin(), w.omega.end());
    p.rzadko = w.rozkladRzadki;
    s.UsunPlikiTymczasowe();
    if (!ok) {
      state.SkipWithError("the run stopped");
      break;
    }
  }
  state.counters["rownania"] = p.rownania;
}
BENCHMARK(BM_CzestosciPlyty)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [N, p] : pomiary) {
    // Frequency runs are keyed by -N.
    const int bok = N < 0 ? -N : N;
    std::printf("\n%s%d x %d elements, %d equations, band %d\n", N < 0 ? "natural frequencies, " : "", bok, bok,
                p.rownania, p.pasmo);
    if (N < 0) {
      std::printf("  %d subspace steps on the %s path, omega (rad/s):", p.kroki, p.rzadko ? "sparse" : "band");
      for (double o : p.omega) std::printf(" %.8g", o);
      std::printf("\n");
    }
    for (const auto& [etap, t] : p.czasy) std::printf("  %-16s %8.3f s\n", etap.c_str(), t);
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("peak memory (max RSS) %.1f MB\n", u.ru_maxrss / 1024.0);
  return 0;
}
