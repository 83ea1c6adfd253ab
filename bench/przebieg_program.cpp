// Kalder6 as a program on a space frame tower of 5 x 5 columns and 308
// storeys (19,995 bars, 7,725 nodes, 46,350 equations), linear statics of
// two load cases (self-weight, horizontal point loads): the process is
// started headless, a script clicks "Licz", and the time runs until the
// program ends (it starts the results program, here a stand-in, and
// closes). The task files are written once through the record layer.
// The second benchmark runs the same tower in second-order theory (under a
// twentieth of its weight: the whole would pass its critical load) with
// at most 10 iterations per case and an accuracy of 1e-12 %; the counter
// "przejscia" is the number of solutions the cases made (from ".ITE"),
// "s_na_przejscie" the time of one (element stage, assembly, solution and
// axial forces). The third runs it in multiple linear statics, one pass per
// case, the second solved from the factorisation of the first.
//   bench_przebieg [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "wieza_ramowa.h"

namespace {

using namespace qd6;
namespace fs = std::filesystem;

int liczbaPretow = 0, liczbaRownan = 0;

// Kalder6 headless with the script; its exit code.
int Uruchom(const fs::path& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QD6_UI", "headless", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QD6_SCRIPT", (folder / "skrypt.txt").c_str(), 1);
    unsetenv("QD6_SCRIPT_RUN");
    setenv("QD6_REGISTRY", (folder / "rejestr.ini").c_str(), 1);
    setenv("QD6_RUNTIME_DIR", (folder / "run").c_str(), 1);
    const std::string program = std::string(QD6_BIN_DIR) + "/Kalder6";
    execl(program.c_str(), program.c_str(), "R", static_cast<char*>(nullptr));
    _exit(127);
  }
  int stan = 0;
  waitpid(pid, &stan, 0);
  return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
}

// The task folder with the tower and a stand-in results program; the
// script clicks "Licz" and gives the further lines `odpowiedzi`.
fs::path PrzygotujWieze(const char* nazwa, const std::string& odpowiedzi) {
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / nazwa;
  fs::remove_all(folder);
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "run");
  fs::current_path(folder);
  setenv("QD6_REGISTRY", (folder / "rejestr.ini").c_str(), 1);
  // A stand-in results program that does nothing.
  {
    std::ofstream f(folder / "bin" / "Varnel6");
    f << "#!/bin/sh\nexit 0\n";
  }
  fs::permissions(folder / "bin" / "Varnel6", fs::perms::owner_all);
  if (!ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder / "bin").string())) return {};
  std::ofstream(folder / "skrypt.txt") << "program Kalder6\nclick TFormSolver.ButtonLicz\n" << odpowiedzi;
  {
    const wieza::Rozmiar r = wieza::ZapiszWieze(true);
    liczbaPretow = r.pretow, liczbaRownan = r.rownan;
  }
  return folder;
}

void BM_Kalder6RamaPrzestrzenna(benchmark::State& state) {
  const fs::path folder = PrzygotujWieze("przebieg", "");
  for (auto _ : state) {
    if (Uruchom(folder) != 0 || !fs::exists(folder / "R.SWB")) {
      state.SkipWithError("Kalder6 did not finish the run");
      break;
    }
  }
  state.counters["prety"] = liczbaPretow;
  state.counters["rownania"] = liczbaRownan;
}
BENCHMARK(BM_Kalder6RamaPrzestrzenna)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_Kalder6RamaDrugiRzad(benchmark::State& state) {
  constexpr int kIteracje = 10, kSchematy = 2;  // the tower has two cases
  // The second case swings about its last digits and stops at the
  // iteration limit, which the run reports once at its end.
  const fs::path folder = PrzygotujWieze("drugi_rzad", "answer \"Nie osiągnięto dokładności\" OK\n");
  TNaglowekZadania h{};
  const PlikZadania ogl("R.OGL", 528);
  if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) {
    state.SkipWithError("R.OGL");
    return;
  }
  // The tower under its full weight is beyond its critical load in second
  // order: a twentieth of it keeps it stable.
  std::vector<TSchematObciazen> war;
  const PlikZadania plikWar("R.WAR", sizeof(TSchematObciazen));
  if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) {
    state.SkipWithError("R.WAR");
    return;
  }
  war[0].Grawitacja[2] = -0.05f;
  if (plikWar.ZapiszWszystkie(war) != StanPliku::Ok) {
    state.SkipWithError("R.WAR");
    return;
  }
  h.RodzajObliczen = 2;
  h.LiczbaIteracji = kIteracje;
  h.DokladnoscIteracji = 1e-12f;
  h.LiczbaSchematowPrzyObliczeniach = kSchematy;
  if (ZapiszNaglowekZadania(ogl, h) != StanPliku::Ok) {
    state.SkipWithError("R.OGL");
    return;
  }
  double sekundy = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (Uruchom(folder) != 0 || !fs::exists(folder / "R.ITE")) {
      state.SkipWithError("Kalder6 did not finish the run");
      break;
    }
    sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["prety"] = liczbaPretow;
  state.counters["rownania"] = liczbaRownan;
  // The solutions the cases made, from the iteration counts of ".ITE".
  int rozwiazania = 0;
  std::ifstream ite(folder / "R.ITE");
  for (int przebieg = 0, iteracje = 0; ite >> przebieg >> iteracje;) {
    rozwiazania += iteracje + 1;
    ite.ignore(1000, '\n');
  }
  state.counters["przejscia"] = rozwiazania;
  state.counters["s_na_przejscie"] = rozwiazania > 0 ? sekundy / rozwiazania : 0;
}
BENCHMARK(BM_Kalder6RamaDrugiRzad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The same tower in multiple linear statics (one pass per case): both
// cases have one matrix, so the second pass is solved from the kept
// factorisation of the first. Against the linear statics above, which
// solves both cases from one factorisation, it costs one more assembly
// and solution, not one more factorisation.
void BM_Kalder6RamaWielokrotna(benchmark::State& state) {
  const fs::path folder = PrzygotujWieze("wielokrotna", "");
  TNaglowekZadania h{};
  const PlikZadania ogl("R.OGL", 528);
  if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) {
    state.SkipWithError("R.OGL");
    return;
  }
  h.RodzajObliczen = 1;
  if (ZapiszNaglowekZadania(ogl, h) != StanPliku::Ok) {
    state.SkipWithError("R.OGL");
    return;
  }
  for (auto _ : state) {
    if (Uruchom(folder) != 0 || !fs::exists(folder / "R.SWB")) {
      state.SkipWithError("Kalder6 did not finish the run");
      break;
    }
  }
  state.counters["prety"] = liczbaPretow;
  state.counters["rownania"] = liczbaRownan;
}
BENCHMARK(BM_Kalder6RamaWielokrotna)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
