// Assembly and decomposition of band systems as the solver builds them, in
// memory, timed against LAPACK's banded Cholesky (dpbtrf) on the same matrix.
//   bench_solver [--benchmark_filter=...]
// After the runs it prints, per size, the ratio of the solver's
// decomposition and solution to dpbtrf (and to dpbtrf + dpbtrs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "solver/agregacja.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"
#include "solver/rozklad.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, std::size_t);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t);
}

namespace {

using namespace qd6;
using namespace qd6::kalder;

struct Wyniki {
  double agregacja = 0, rozklad = 0, dpbtrf = 0, dpbtrs = 0;
};
std::map<int, Wyniki> pomiary;

// A lattice of bars between node k and k + 1 and between node k and k + g:
// six equations per node give the band 6g + 6. False when a work file could
// not be written.
bool ZapiszElementy(Solver& s, int neq, int band, int nrhs) {
  const int wezly = neq / 6;
  const int g = band / 6 - 1;
  std::mt19937 gen(42);
  std::uniform_real_distribution<double> los(1.0, 2.0);
  PlikRoboczy bel;
  if (!bel.Utworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel)) return false;
  bool zapisane = true;
  std::vector<TMacierzPreta> porcja;
  int prety = 0;
  s.elementy.ZakresRownan.clear();
  auto Dodaj = [&](int a, int b) {
    TMacierzPreta r{};
    const double w = los(gen);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        const bool tenSamWezel = (i < 6) == (j < 6);
        const int ii = i % 6, jj = j % 6;
        // [[B, -C], [-C, B]] with B = 8I + 2J, C = 2I + J: positive definite.
        const double v = tenSamWezel ? (ii == jj ? 10.0 : 2.0) : -(ii == jj ? 3.0 : 1.0);
        r.K[i][j].Ustaw(v * w);
      }
    for (int d = 0; d < 6; ++d) {
      r.Rownania[d] = 6 * (a - 1) + d + 1;
      r.Rownania[6 + d] = 6 * (b - 1) + d + 1;
    }
    r.StopnieWezla = 6;
    r.Material = 1;
    porcja.push_back(r);
    s.elementy.ZakresRownan.push_back({6 * (a - 1) + 1, 6 * b});
    ++prety;
    if (porcja.size() == 1024) {
      zapisane = zapisane && bel.Dopisz(porcja.data(), porcja.size());
      porcja.clear();
    }
  };
  for (int k = 1; k <= wezly; ++k) {
    if (k + 1 <= wezly) Dodaj(k, k + 1);
    if (k + g <= wezly) Dodaj(k, k + g);
  }
  if (!porcja.empty()) zapisane = zapisane && bel.Dopisz(porcja.data(), porcja.size());
  bel.Zamknij();
  if (!zapisane) return false;

  PlikRoboczy sil;
  if (!sil.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) return false;
  for (int k = 1; k <= wezly; k += 7)
    for (int q = 1; q <= nrhs; ++q) {
      TSilaWezlowa r{};
      for (int d = 0; d < 6; ++d) {
        r.Sily[d].Ustaw(los(gen) - 1.5);
        r.Rownania[d] = 6 * (k - 1) + d + 1;
      }
      r.Schemat = q;
      r.Wezel = k;
      zapisane = zapisane && sil.Dopisz(&r, 1);
    }
  sil.Zamknij();
  if (!zapisane) return false;

  auto& h = s.Naglowek();
  h.LiczbaRownan = neq;
  h.LiczbaPretowSolvera = prety;
  s.rownania.BAND = band;
  s.rownania.NRHS = nrhs;
  s.rownania.pamiec = 64ull << 30;  // in memory, whatever else runs on the machine
  // The band path: the comparison with dpbtrf reads the assembled band rows,
  // which the sparse path never fills.
  s.rownania.sciezka = SciezkaRownan::Pasmowa;
  s.elementy.LiczbaElementowPostepu = prety;
  return true;
}

double Sekundy(std::chrono::steady_clock::time_point od) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - od).count();
}

void BM_PasmoRozwiazania(benchmark::State& state) {
  const int neq = static_cast<int>(state.range(0));
  const int band = static_cast<int>(state.range(1));
  const int nrhs = 2;
  const auto folder = std::filesystem::path(QD6_BENCH_WORK_DIR) / "solver";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  for (auto _ : state) {
    Solver& s = NowyStanSolvera();
    state.PauseTiming();
    if (!ZapiszElementy(s, neq, band, nrhs)) {
      state.SkipWithError("the element files could not be written");
      break;
    }
    state.ResumeTiming();

    auto t0 = std::chrono::steady_clock::now();
    if (!AgregujMacierzSztywnosci(s)) {
      state.SkipWithError("assembly failed");
      break;
    }
    const double tAgr = Sekundy(t0);

    state.PauseTiming();
    // The same matrix in LAPACK's upper band storage.
    const int kd = band - 1, ldab = band;
    std::vector<double> ab(static_cast<std::size_t>(ldab) * neq, 0.0);
    std::vector<double> b(static_cast<std::size_t>(neq) * nrhs, 0.0);
    for (int i = 1; i <= neq; ++i) {
      const long double* w = s.rownania.macierz.Wiersz(i);
      for (int c = 0; c < band && i + c <= neq; ++c) {
        const int j = i + c;  // A(i, j), i <= j
        ab[static_cast<std::size_t>(j - 1) * ldab + (kd + i - j)] = static_cast<double>(w[c]);
      }
      for (int q = 0; q < nrhs; ++q) b[static_cast<std::size_t>(q) * neq + i - 1] = static_cast<double>(w[band + q]);
    }
    state.ResumeTiming();

    t0 = std::chrono::steady_clock::now();
    const int kod = RozkladMacierzy(s.rownania, s.Kontekst(), s.Okno()).Kod();
    const double tRoz = Sekundy(t0);
    if (kod > 0) {
      state.SkipWithError("singular");
      break;
    }

    t0 = std::chrono::steady_clock::now();
    int info = 0;
    dpbtrf_("U", &neq, &kd, ab.data(), &ldab, &info, 1);
    const double tTrf = Sekundy(t0);
    t0 = std::chrono::steady_clock::now();
    dpbtrs_("U", &neq, &kd, &nrhs, ab.data(), &ldab, b.data(), &neq, &info, 1);
    const double tTrs = Sekundy(t0);

    pomiary[neq] = {tAgr, tRoz, tTrf, tTrs};
    state.counters["agregacja_s"] = tAgr;
    state.counters["rozklad_s"] = tRoz;
    state.counters["dpbtrf_s"] = tTrf;
    state.counters["dpbtrs_s"] = tTrs;
    state.counters["rozklad/dpbtrf"] = tRoz / tTrf;
    s.UsunPlikiTymczasowe();
  }
}

BENCHMARK(BM_PasmoRozwiazania)->Args({30000, 600})->Args({150000, 1200})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& [neq, w] : pomiary)
    std::printf(
        "NEQ %d: assembly %.2f s, decomposition+solution (80-bit) %.2f s, dpbtrf %.2f s, dpbtrs %.2f s, "
        "ratio decomposition/dpbtrf %.2f, ratio decomposition/(dpbtrf+dpbtrs) %.2f\n",
        neq, w.agregacja, w.rozklad, w.dpbtrf, w.dpbtrs, w.rozklad / w.dpbtrf, w.rozklad / (w.dpbtrf + w.dpbtrs));
  return 0;
}
