// Kalder6 as a program on a space frame tower of 5 x 5 columns and 308
// storeys (19,995 bars, 7,725 nodes, 46,350 equations), linear statics of
// two load cases (self-weight, horizontal point loads): the process is
// started headless, a script clicks "Licz", and the time runs until the
// program ends (it starts the results program, here a stand-in, and
// closes). The task files are written once through the record layer.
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

namespace {

using namespace qd6;
namespace fs = std::filesystem;

constexpr int kN = 5, kPietra = 308;
int liczbaPretow = 0, liczbaRownan = 0;

template <class T>
void Zapisz(const std::string& roz, const std::vector<T>& v) {
  PlikZadania("R." + roz, sizeof(T)).ZapiszWszystkie(v);
}

void ZapiszZadanie() {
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
  std::vector<TSchematObciazen> war(2);
  war[0].Grawitacja[2] = -1;
  war[1].SilySkupione = 1;
  TNaglowekZadania h{};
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
  Zapisz("WAR", war);
  ZapiszNaglowekZadania(PlikZadania("R.OGL", 528), h);
  liczbaPretow = static_cast<int>(bes.size());
  liczbaRownan = rownanie;
}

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

void BM_Kalder6RamaPrzestrzenna(benchmark::State& state) {
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "przebieg";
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
  ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder / "bin").string());
  std::ofstream(folder / "skrypt.txt") << "program Kalder6\nclick TFormSolver.ButtonLicz\n";
  ZapiszZadanie();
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

}  // namespace

BENCHMARK_MAIN();
