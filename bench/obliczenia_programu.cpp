// The editor's calculate ("Obliczenia") as a user meets it: Tobrin6 started
// headless on the task of a simply supported plate of N x N elements
// (plyta_edytora.h), a script clicking "Obliczenia", the editor reading the
// task, checking the model, writing the solver's input, starting the solver
// (a stand-in that notes its start) and ending. The whole process is timed,
// its CPU (user and system apart) and peak memory taken from wait4.
//
//   bench_obliczenia_programu [--plyty=100,200,400] [--runs=7]
//
// Each plate is run RUNS times, the task's files put back as written before
// each run; the minimum and the median of each figure are printed, and the
// growth of the median CPU from each plate to the next against N^2 log N^2.
// Pin the run to one core (taskset -c K).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "argumenty.h"
#include "plyta_edytora.h"
#include "proces_programu.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace qd6;
using namespace qd6::edytor;

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// The folder of plate N: the task in "wzor" (as written) and in "zadanie"
// (run), the stand-in solver in "bin", the settings store.
bool Przygotuj(const fs::path& folder, int N) {
  fs::remove_all(folder);
  for (const char* f : {"wzor", "zadanie", "bin", "run"}) fs::create_directories(folder / f);
  const std::string rejestr = (folder / "rejestr.ini").string();
  setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  // The solver the editor starts: a stand-in that notes its start.
  std::ofstream(folder / "bin" / "Kalder6") << "#!/bin/sh\ntouch \"$PWD/solver_uruchomiony\"\nexit 0\n";
  fs::permissions(folder / "bin" / "Kalder6", fs::perms::owner_all);
  if (!ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder / "bin").string())) return false;
  Edytor& e = NowyStanEdytora();
  UstawZadanie(e, (folder / "wzor" / "Plyta").string());
  UstawObslugeKomunikatow(e, [](const Komunikat&) { return true; });
  if (!ZapiszZadaniePlyty(e, N)) return false;
  std::ofstream(folder / "skrypt.txt") << "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n";
  return true;
}

// The task of "wzor" copied over "zadanie", nothing else left there.
void PrzywrocZadanie(const fs::path& folder) {
  fs::remove_all(folder / "zadanie");
  fs::create_directories(folder / "zadanie");
  for (const auto& p : fs::directory_iterator(folder / "wzor")) fs::copy_file(p.path(), folder / "zadanie" / p.path().filename());
}

std::vector<std::string> Srodowisko(const fs::path& folder) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    bool zostaw = true;
    for (const char* pomin : {"QD6_UI=", "QT_QPA_PLATFORM=", "QD6_SCRIPT=", "QD6_SCRIPT_RUN=", "QD6_REGISTRY=",
                              "QD6_RUNTIME_DIR="})
      if (v.rfind(pomin, 0) == 0) zostaw = false;
    if (zostaw) env.push_back(v);
  }
  env.push_back("QD6_UI=headless");
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("QD6_SCRIPT=" + (folder / "skrypt.txt").string());
  env.push_back("QD6_REGISTRY=" + (folder / "rejestr.ini").string());
  env.push_back("QD6_RUNTIME_DIR=" + (folder / "run").string());
  return env;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> plyty{100, 200, 400};
  int runs = 7;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--plyty=", 8) == 0) plyty = bench::ListaLiczb(argv[i] + 8);
    else if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
  }
  std::printf("Tobrin6 headless, \"Obliczenia\" on the N x N plate, %d runs each: minimum / median\n", runs);
  std::printf("%5s %9s %9s %17s %17s %17s %15s\n", "N", "elements", "nodes", "cpu [s]", "sys [s]", "wall [s]",
              "peak [MB]");
  std::map<int, double> mediany;
  for (int N : plyty) {
    const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "obliczenia_programu" / ("plyta" + std::to_string(N));
    if (!Przygotuj(folder, N)) {
      std::fprintf(stderr, "the plate task %d could not be written\n", N);
      return 1;
    }
    std::vector<double> cpu, sys, czas, pamiec;
    for (int r = 0; r < runs; ++r) {
      PrzywrocZadanie(folder);
      const bench::WynikProcesu w =
          bench::UruchomProces(folder / "zadanie", "tobrin6",
                               {std::string(QD6_BIN_DIR) + "/Tobrin6", (folder / "zadanie" / "Plyta").string()},
                               Srodowisko(folder));
      // The calculate done: the solver's node table written and the solver
      // started.
      const bool gotowe = w.kod == 0 && fs::exists(folder / "zadanie" / "Plyta.WES") &&
                          fs::exists(folder / "zadanie" / "solver_uruchomiony");
      if (!gotowe) {
        std::fprintf(stderr, "plate %d: Tobrin6 ended with %d without the solver's input; see %s\n", N, w.kod,
                     (folder / "zadanie" / "tobrin6.stderr.txt").c_str());
        return 1;
      }
      cpu.push_back(w.Cpu());
      sys.push_back(w.system);
      czas.push_back(w.czas);
      pamiec.push_back(w.pamiec);
    }
    mediany[N] = Mediana(cpu);
    std::printf("%5d %9d %9d %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %7.0f %7.0f\n", N, N * N, (N + 1) * (N + 1),
                Minimum(cpu), Mediana(cpu), Minimum(sys), Mediana(sys), Minimum(czas), Mediana(czas), Minimum(pamiec),
                Mediana(pamiec));
  }
  std::printf("\ngrowth of the median CPU from plate to plate, against n log n of the element count:\n");
  for (auto a = mediany.begin(), b = std::next(a); a != mediany.end() && b != mediany.end(); ++a, ++b) {
    const double na = 1.0 * a->first * a->first, nb = 1.0 * b->first * b->first;
    std::printf("  %d -> %d: %.2fx (n log n %.2fx)\n", a->first, b->first, b->second / a->second,
                nb * std::log(nb) / (na * std::log(na)));
  }
  return 0;
}
