// Kalder6 against CalculiX on the same simply supported square plates, and
// the first ten natural frequencies of the 100 x 100 plate by both.
//
// Each plate is N x N four-node elements (N = 100, 200 and 400: 10,000,
// 40,000 and 160,000 elements), 10 m x 10 m, h = 0.25 m, E = 30 GPa,
// nu = 0.2, under a uniform pressure of 10 kPa downwards (plyta_podparta.h).
//
//  - Kalder6: the derived files of the task are written through the record
//    layer, the program is started headless with a script that clicks
//    "Licz", and the time runs until the program ends, result files written.
//  - ccx: an input deck of S4 elements, *STATIC, nodal displacement output
//    (.frd for every node, .dat for the centre node), run by `ccx -i`.
//
// Both are timed by wall clock; the peak memory (maximum resident set) of
// each process is read from /usr/bin/time -v when it exists, else from the
// child's own resource usage. After the runs a table gives both times, both
// peaks, their ratios and the centre deflections of both next to the
// classical plate-theory value 0.00406 q a^4 / D.
//
//   bench_porownanie [--watki-ccx=K] [--watki-kalder=L] [--benchmark_filter=...]
//
// K is the number of threads ccx may use (1 by default). Kalder6 runs each
// plate on one thread and once more on L threads (4 by default; its setting
// QD6_WATKI); give the run as many cores for that. ccx is not part of the
// suite; install it for the run (Debian package calculix-ccx).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "testy_wsparcie/plyta_podparta.h"
#include "proces_programu.h"

extern char** environ;

namespace {

using namespace qd6;
using namespace qd6::plyta;
namespace fs = std::filesystem;

int watkiCcx = 1;

// Figures of one program on one mesh.
struct Przebieg {
  bool ok = false;
  double czas = 0;        // wall clock [s]
  double cpu = 0;         // user + system time [s]
  double pamiec = 0;      // peak resident set [MB]
  double ugiecie = 0;     // centre deflection [m], z upwards
  double reakcje = NAN;   // sum of the vertical reactions [kN] (Kalder6)
  int rownania = 0;
  std::string uwaga;
};
std::map<int, Przebieg> kalder, kalderWatki, ccx;
int watkiKalder = 4;

// The natural-frequency runs: the first circular frequency [rad/s] in
// place of the deflection.
constexpr int kCzestosci = 10;
std::map<int, Przebieg> kalderCzestosci, ccxCzestosci;
// The density of the plate's material [t/m3].
constexpr double kGestosc = kCiezar / 9.81;

// ---------------------------------------------------------------------------
// Running a child process.

struct Wynik {
  int kod = -1;          // exit code, -1 when it did not exit normally
  double czas = 0;       // wall clock [s]
  double cpu = 0;        // user + system time [s]
  double sys = 0;        // system time [s]
  double pamiec = 0;     // [MB]
};

std::string TekstPliku(const fs::path& p) {
  std::stringstream ss;
  ss << std::ifstream(p).rdbuf();
  return ss.str();
}

// Runs `argv` in `folder` with `env`, stdout and stderr to files of the
// folder named by `nazwa`. Under /usr/bin/time -v when it exists.
Wynik Uruchom(const fs::path& folder, const std::string& nazwa, std::vector<std::string> argv,
              const std::vector<std::string>& env) {
  const bool time = fs::exists("/usr/bin/time");
  const fs::path raport = folder / (nazwa + ".time.txt");
  fs::remove(raport);
  if (time) argv.insert(argv.begin(), {"/usr/bin/time", "-v", "-o", raport.string()});
  const bench::WynikProcesu p = bench::UruchomProces(folder, nazwa, argv, env);
  Wynik w;
  w.kod = p.kod;
  w.czas = p.czas;
  w.cpu = p.Cpu();
  w.pamiec = p.pamiec;
  if (time) {
    // "Maximum resident set size (kbytes): 32324", "User time (seconds):
    // 1.21", "System time (seconds): 0.10"; the exit code is the
    // program's own when it exited normally.
    std::istringstream r(TekstPliku(raport));
    w.pamiec = 0, w.cpu = 0;
    for (std::string linia; std::getline(r, linia);) {
      auto Wartosc = [&linia](const char* nazwa) {
        const auto k = linia.find(nazwa);
        return k == std::string::npos ? 0.0 : std::atof(linia.c_str() + k + std::strlen(nazwa));
      };
      w.pamiec += Wartosc("Maximum resident set size (kbytes):") / 1024.0;
      w.cpu += Wartosc("User time (seconds):") + Wartosc("System time (seconds):");
      w.sys += Wartosc("System time (seconds):");
    }
    if (w.kod == 0 && w.pamiec == 0) w.kod = -1;
  } else {
    w.sys = p.system;
  }
  return w;
}

// The environment of this process without the names in `pomin`, plus `dodaj`.
std::vector<std::string> Srodowisko(const std::vector<std::string>& pomin, const std::vector<std::string>& dodaj) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    bool zostaw = true;
    for (const auto& p : pomin)
      if (v.rfind(p + "=", 0) == 0) zostaw = false;
    if (zostaw) env.push_back(v);
  }
  env.insert(env.end(), dodaj.begin(), dodaj.end());
  return env;
}

// ---------------------------------------------------------------------------
// Kalder6.

// The folder of a Kalder6 run on the N x N plate: the task, the stand-ins
// of the other programs, the script that clicks "Licz" and the settings
// store; the environment of the run, empty when the task could not be
// written. `dynamika`: the first 10 natural frequencies instead of the
// static case.
std::vector<std::string> PrzygotujKalder6(const fs::path& folder, int N, int watki, bool dynamika, int& rownania) {
  fs::remove_all(folder);
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "run");
  // The results program and the editor are stand-ins that end at once: the
  // time is the solver's alone.
  for (const char* program : {"Varnel6", "Tobrin6"}) {
    std::ofstream(folder / "bin" / program) << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder / "bin" / program, fs::perms::owner_all);
  }
  const std::string rejestr = (folder / "rejestr.ini").string();
  setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  if (!ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder / "bin").string())) return {};
  std::ofstream(folder / "skrypt.txt") << "program Kalder6\nclick TFormSolver.ButtonLicz\n";
  if (!ZapiszZadanie(folder, N, rownania)) return {};
  if (dynamika) {
    // Ten frequencies, to 1e-6 % of omega^2 (ccx's Lanczos converges to
    // the digits it prints), at most 100 subspace steps.
    PlikZadania ogl((folder / "T.OGL").string(), 528);
    TNaglowekZadania h{};
    if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return {};
    h.Dynamika = 1;
    h.LiczbaCzestosci = kCzestosci;
    h.IteracjeCzestosci = 100;
    h.DokladnoscCzestosci = 1e-6f;
    if (ZapiszNaglowekZadania(ogl, h) != StanPliku::Ok) return {};
  }
  return Srodowisko({"QD6_UI", "QT_QPA_PLATFORM", "QD6_SCRIPT", "QD6_SCRIPT_RUN", "QD6_REGISTRY", "QD6_RUNTIME_DIR",
                     "QD6_WATKI"},
                    {"QD6_UI=headless", "QT_QPA_PLATFORM=offscreen", "QD6_SCRIPT=" + (folder / "skrypt.txt").string(),
                     "QD6_REGISTRY=" + rejestr, "QD6_RUNTIME_DIR=" + (folder / "run").string(),
                     "QD6_WATKI=" + std::to_string(watki)});
}

// Arguments: N, and 0 for one thread or 1 for watkiKalder threads.
void BM_Kalder6(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const int watki = state.range(1) ? watkiKalder : 1;
  const fs::path folder =
      fs::path(QD6_BENCH_WORK_DIR) / "porownanie" / ("kalder" + std::to_string(N) + "_" + std::to_string(watki));
  Przebieg& p = state.range(1) ? kalderWatki[N] : kalder[N];
  const auto env = PrzygotujKalder6(folder, N, watki, false, p.rownania);
  if (env.empty()) {
    state.SkipWithError("the task files could not be written");
    return;
  }
  for (auto _ : state) {
    const Wynik w = Uruchom(folder, "kalder6", {std::string(QD6_BIN_DIR) + "/Kalder6", "T"}, env);
    state.SetIterationTime(w.czas);
    p.czas = w.czas, p.cpu = w.cpu, p.pamiec = w.pamiec;
    std::vector<TWynikSchematu> prs;
    std::vector<TWynikReakcji> swr;
    const bool pliki = PlikZadania((folder / "T.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs) ==
                           StanPliku::Ok &&
                       PlikZadania((folder / "T.SWR").string(), sizeof(TWynikReakcji)).CzytajWszystkie(swr) ==
                           StanPliku::Ok;
    if (w.kod != 0 || !pliki || prs.size() != static_cast<std::size_t>((N + 1) * (N + 1))) {
      p.uwaga = "Kalder6 ended with " + std::to_string(w.kod) + ": " + TekstPliku(folder / "kalder6.stderr.txt");
      state.SkipWithError("Kalder6 did not finish the run");
      break;
    }
    p.ugiecie = prs[Wezel(N, N / 2, N / 2) - 1].Przemieszczenia[2];
    p.reakcje = 0;
    for (const auto& r : swr) p.reakcje += r.Reakcje[2];
    p.ok = true;
  }
  state.counters["rownania"] = p.rownania;
  state.counters["pamiec_MB"] = p.pamiec;
}

// ---------------------------------------------------------------------------
// ccx.

// The deck: S4 elements over the same nodes; the edge nodes hold the
// vertical displacement (a simple support of the mid-surface), one corner
// both in-plane displacements and the next corner along x the y
// displacement, which only removes the in-plane rigid-body motions. A
// positive P of ccx pushes these elements along their normal (+z), so the
// downward load is written as -q.
bool ZapiszDeck(const fs::path& plik, int N, bool czestosci = false) {
  return ZapiszAtomowo(plik.string(), [N, czestosci](std::FILE* f) {
    const double d = kBok / N;
    std::fprintf(f, "*HEADING\nSimply supported square plate %d x %d S4\n*NODE\n", N, N);
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) std::fprintf(f, "%d, %.12g, %.12g, 0\n", Wezel(N, i, j), i * d, j * d);
    std::fprintf(f, "*ELEMENT, TYPE=S4, ELSET=EPLYTA\n");
    int e = 0;
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i)
        std::fprintf(f, "%d, %d, %d, %d, %d\n", ++e, Wezel(N, i, j), Wezel(N, i + 1, j), Wezel(N, i + 1, j + 1),
                     Wezel(N, i, j + 1));
    std::fprintf(f, "*NSET, NSET=NBRZEG\n");
    int wLinii = 0;
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i)
        if (i == 0 || i == N || j == 0 || j == N)
          std::fprintf(f, "%d%s", Wezel(N, i, j), ++wLinii % 16 == 0 ? "\n" : ", ");
    std::fprintf(f, "\n*NSET, NSET=NSRODEK\n%d\n", Wezel(N, N / 2, N / 2));
    std::fprintf(f, "*MATERIAL, NAME=BETON\n*ELASTIC\n%.12g, %.12g\n", kE, kNi);
    if (czestosci) std::fprintf(f, "*DENSITY\n%.12g\n", kGestosc);
    std::fprintf(f, "*SHELL SECTION, ELSET=EPLYTA, MATERIAL=BETON\n%.12g\n", kGrubosc);
    std::fprintf(f, "*BOUNDARY\nNBRZEG, 3, 3\n%d, 1, 2\n%d, 2, 2\n", Wezel(N, 0, 0), Wezel(N, N, 0));
    if (czestosci) {
      std::fprintf(f, "*STEP\n*FREQUENCY\n%d\n*NODE FILE\nU\n*END STEP\n", kCzestosci);
    } else {
      std::fprintf(f, "*STEP\n*STATIC\n*DLOAD\nEPLYTA, P, %.12g\n", -kObciazenie);
      std::fprintf(f, "*NODE FILE\nU\n*NODE PRINT, NSET=NSRODEK\nU\n*END STEP\n");
    }
    return std::ferror(f) == 0;
  });
}

// The vertical displacement of the centre node from the .dat file:
//   " displacements (vx,vy,vz) for set NSRODEK and time  0.1000000E+01"
//   ""
//   "       221  1.666667E-07  1.666667E-07 -1.008165E-02"
std::optional<double> UgiecieZDat(const fs::path& plik, int wezel) {
  std::istringstream r(TekstPliku(plik));
  bool blok = false;
  for (std::string linia; std::getline(r, linia);) {
    if (linia.find("displacements (vx,vy,vz)") != std::string::npos) blok = true;
    if (!blok) continue;
    std::istringstream l(linia);
    int n = 0;
    double ux, uy, uz;
    if (l >> n >> ux >> uy >> uz && n == wezel) return uz;
  }
  return std::nullopt;
}

// The ccx program, empty when it is not installed.
std::string ProgramCcx() {
  for (const char* k : {"/usr/bin/ccx", "/usr/local/bin/ccx"})
    if (fs::exists(k)) return k;
  return {};
}

// ccx on watkiCcx threads.
std::vector<std::string> SrodowiskoCcx() {
  const std::string k = std::to_string(watkiCcx);
  return Srodowisko({"OMP_NUM_THREADS", "CCX_NPROC_EQUATION_SOLVER", "CCX_NPROC_STIFFNESS", "CCX_NPROC_RESULTS"},
                    {"OMP_NUM_THREADS=" + k, "CCX_NPROC_EQUATION_SOLVER=" + k, "CCX_NPROC_STIFFNESS=" + k,
                     "CCX_NPROC_RESULTS=" + k});
}

// A fresh folder with the deck of the N x N plate; the ccx program, or
// empty with the benchmark skipped.
std::string PrzygotujCcx(benchmark::State& state, const fs::path& folder, int N, bool czestosci, Przebieg& p) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string program = ProgramCcx();
  if (program.empty()) {
    p.uwaga = "no ccx: apt-get install calculix-ccx";
    state.SkipWithError("ccx is not installed");
    return {};
  }
  if (!ZapiszDeck(folder / "plyta.inp", N, czestosci)) {
    state.SkipWithError("the input deck could not be written");
    return {};
  }
  return program;
}

void BM_Ccx(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "porownanie" / ("ccx" + std::to_string(N));
  Przebieg& p = ccx[N];
  const std::string program = PrzygotujCcx(state, folder, N, false, p);
  if (program.empty()) return;
  const auto env = SrodowiskoCcx();
  for (auto _ : state) {
    fs::remove(folder / "plyta.dat");
    fs::remove(folder / "plyta.frd");
    const Wynik w = Uruchom(folder, "ccx", {program, "-i", "plyta"}, env);
    state.SetIterationTime(w.czas);
    p.czas = w.czas, p.cpu = w.cpu, p.pamiec = w.pamiec;
    const std::string wyjscie = TekstPliku(folder / "ccx.stdout.txt");
    const auto u = UgiecieZDat(folder / "plyta.dat", Wezel(N, N / 2, N / 2));
    if (w.kod != 0 || wyjscie.find("Job finished") == std::string::npos || !u || !fs::exists(folder / "plyta.frd")) {
      p.uwaga = "ccx ended with " + std::to_string(w.kod) + ", see " + (folder / "ccx.stdout.txt").string();
      state.SkipWithError("ccx did not finish the run");
      break;
    }
    const auto r = wyjscie.find("number of equations");
    if (r != std::string::npos) p.rownania = std::atoi(wyjscie.c_str() + wyjscie.find('\n', r) + 1);
    p.ugiecie = *u;
    p.ok = true;
  }
  state.counters["rownania"] = p.rownania;
  state.counters["pamiec_MB"] = p.pamiec;
}

// The first circular frequency of ccx's .dat:
//   "     E I G E N V A L U E   O U T P U T"
//   ...
//   "      1   0.2487922E+04   0.4987908E+02   0.7938516E+01   0.0000000E+00"
// (mode, eigenvalue, rad/time, cycles/time, imaginary part).
std::optional<double> CzestoscZDat(const fs::path& plik) {
  std::istringstream r(TekstPliku(plik));
  bool blok = false;
  for (std::string linia; std::getline(r, linia);) {
    if (linia.find("E I G E N V A L U E   O U T P U T") != std::string::npos) blok = true;
    if (!blok) continue;
    std::istringstream l(linia);
    int n = 0;
    double lambda, omega;
    if (l >> n >> lambda >> omega && n == 1) return omega;
  }
  return std::nullopt;
}

// The first frequency of Kalder6's .ITD (its first number, the decimal
// separator a comma or a point).
std::optional<double> CzestoscZITD(const fs::path& plik) {
  std::string linia;
  std::ifstream f(plik);
  if (!std::getline(f, linia)) return std::nullopt;
  for (char& c : linia)
    if (c == ',') c = '.';
  std::istringstream l(linia);
  double omega = 0;
  if (l >> omega) return omega;
  return std::nullopt;
}

// The first kCzestosci natural frequencies of the N x N plate by Kalder6
// (subspace iteration, lumped masses), one thread.
void BM_Kalder6Czestosci(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "porownanie" / ("kalder_czestosci" + std::to_string(N));
  Przebieg& p = kalderCzestosci[N];
  const auto env = PrzygotujKalder6(folder, N, 1, true, p.rownania);
  if (env.empty()) {
    state.SkipWithError("the task files could not be written");
    return;
  }
  for (auto _ : state) {
    fs::remove(folder / "T.ITD");
    const Wynik w = Uruchom(folder, "kalder6", {std::string(QD6_BIN_DIR) + "/Kalder6", "T"}, env);
    state.SetIterationTime(w.czas);
    p.czas = w.czas, p.cpu = w.cpu, p.pamiec = w.pamiec;
    const auto omega = CzestoscZITD(folder / "T.ITD");
    if (w.kod != 0 || !omega) {
      p.uwaga = "Kalder6 ended with " + std::to_string(w.kod) + ": " + TekstPliku(folder / "kalder6.stderr.txt");
      state.SkipWithError("Kalder6 did not finish the run");
      break;
    }
    p.ugiecie = *omega;
    p.ok = true;
  }
  state.counters["pamiec_MB"] = p.pamiec;
}

// The same frequencies by ccx (*FREQUENCY, Lanczos, consistent masses).
void BM_CcxCzestosci(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const fs::path folder = fs::path(QD6_BENCH_WORK_DIR) / "porownanie" / ("ccx_czestosci" + std::to_string(N));
  Przebieg& p = ccxCzestosci[N];
  const std::string program = PrzygotujCcx(state, folder, N, true, p);
  if (program.empty()) return;
  for (auto _ : state) {
    fs::remove(folder / "plyta.dat");
    const Wynik w = Uruchom(folder, "ccx", {program, "-i", "plyta"}, SrodowiskoCcx());
    state.SetIterationTime(w.czas);
    p.czas = w.czas, p.cpu = w.cpu, p.pamiec = w.pamiec;
    const auto omega = CzestoscZDat(folder / "plyta.dat");
    if (w.kod != 0 || !omega) {
      p.uwaga = "ccx ended with " + std::to_string(w.kod) + ", see " + (folder / "ccx.stdout.txt").string();
      state.SkipWithError("ccx did not finish the run");
      break;
    }
    p.ugiecie = *omega;
    p.ok = true;
  }
  state.counters["pamiec_MB"] = p.pamiec;
}

BENCHMARK(BM_Kalder6)
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({100, 1})
    ->Args({200, 1})
    ->Args({400, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Ccx)->Arg(100)->Arg(200)->Arg(400)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Kalder6Czestosci)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CcxCzestosci)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void Tabela() {
  const double D = kE * kGrubosc * kGrubosc * kGrubosc / (12 * (1 - kNi * kNi));
  const double wT = -0.00406235 * kObciazenie * std::pow(kBok, 4) / D;
  std::printf("\nSimply supported plate %g m x %g m, h = %g m, E = %g GPa, nu = %g, q = %g kPa; ccx threads %d\n",
              kBok, kBok, kGrubosc, kE / 1e6, kNi, kObciazenie, watkiCcx);
  std::printf("plate theory: D = %.1f kNm, centre deflection 0.00406235 q a^4 / D = %.4f mm\n", D, wT * 1000);
  auto Liczba = [](bool ok, double v, const char* fmt) {
    char b[32];
    if (ok) std::snprintf(b, sizeof b, fmt, v);
    else std::snprintf(b, sizeof b, "-");
    return std::string(b);
  };
  std::map<int, bool> siatki;
  for (const auto& [N, p] : kalder) siatki[N] = true;
  for (const auto& [N, p] : ccx) siatki[N] = true;
  for (const auto& [N, _] : siatki) {
    const Przebieg k = kalder.count(N) ? kalder[N] : Przebieg{};
    const Przebieg kw = kalderWatki.count(N) ? kalderWatki[N] : Przebieg{};
    const Przebieg c = ccx.count(N) ? ccx[N] : Przebieg{};
    const std::string zWatkami = "Kalder6 x" + std::to_string(watkiKalder);
    std::printf("\n%d x %d elements\n%-12s %10s %9s %9s %10s %11s %10s %11s\n", N, N, "", "equations", "wall [s]",
                "cpu [s]", "peak [MB]", "w mid [mm]", "w/theory", "sum Rz [kN]");
    for (const auto& [nazwa, q] :
         {std::pair<const char*, const Przebieg&>{"Kalder6", k}, {zWatkami.c_str(), kw}, {"ccx", c}})
      std::printf("%-12s %10s %9s %9s %10s %11s %10s %11s\n", nazwa, Liczba(q.rownania > 0, q.rownania, "%.0f").c_str(),
                  Liczba(q.ok, q.czas, "%.2f").c_str(), Liczba(q.ok, q.cpu, "%.2f").c_str(),
                  Liczba(q.ok, q.pamiec, "%.0f").c_str(), Liczba(q.ok, q.ugiecie * 1000, "%.4f").c_str(),
                  Liczba(q.ok, q.ugiecie / wT, "%.4f").c_str(), Liczba(q.ok && !std::isnan(q.reakcje), q.reakcje, "%.2f").c_str());
    const bool oba = k.ok && c.ok;
    std::printf("%-12s %10s %9s %9s %10s %11s\n", "Kalder6/ccx", "", Liczba(oba, k.czas / c.czas, "%.2f").c_str(),
                Liczba(oba, k.cpu / c.cpu, "%.2f").c_str(), Liczba(oba, k.pamiec / c.pamiec, "%.2f").c_str(),
                Liczba(oba, k.ugiecie / c.ugiecie, "%.4f").c_str());
    for (const auto* q : {&k, &kw, &c})
      if (!q->uwaga.empty()) std::printf("  %s\n", q->uwaga.c_str());
  }
  // Natural frequencies: omega_11 = 2 pi^2 / a^2 sqrt(D / (rho h)).
  const double w11 = 2 * 3.14159265358979323846 * 3.14159265358979323846 / (kBok * kBok) *
                     std::sqrt(D / (kGestosc * kGrubosc));
  for (const auto& [N, _] : kalderCzestosci) {
    const Przebieg k = kalderCzestosci[N];
    const Przebieg c = ccxCzestosci.count(N) ? ccxCzestosci[N] : Przebieg{};
    std::printf("\n%d x %d elements, %d natural frequencies; plate theory omega_1 = %.4f rad/s\n%-12s %9s %9s %10s %11s %10s\n",
                N, N, kCzestosci, w11, "", "wall [s]", "cpu [s]", "peak [MB]", "w1 [rad/s]", "w1/theory");
    for (const auto& [nazwa, q] : {std::pair<const char*, const Przebieg&>{"Kalder6", k}, {"ccx", c}})
      std::printf("%-12s %9s %9s %10s %11s %10s\n", nazwa, Liczba(q.ok, q.czas, "%.2f").c_str(),
                  Liczba(q.ok, q.cpu, "%.2f").c_str(), Liczba(q.ok, q.pamiec, "%.0f").c_str(),
                  Liczba(q.ok, q.ugiecie, "%.4f").c_str(), Liczba(q.ok, q.ugiecie / w11, "%.5f").c_str());
    const bool oba = k.ok && c.ok;
    std::printf("%-12s %9s %9s %10s\n", "Kalder6/ccx", Liczba(oba, k.czas / c.czas, "%.2f").c_str(),
                Liczba(oba, k.cpu / c.cpu, "%.2f").c_str(), Liczba(oba, k.pamiec / c.pamiec, "%.2f").c_str());
    for (const auto* q : {&k, &c})
      if (!q->uwaga.empty()) std::printf("  %s\n", q->uwaga.c_str());
  }
  std::printf("\nwall, cpu (user + system) and peak resident set of the whole process (%s)\n",
              fs::exists("/usr/bin/time") ? "/usr/bin/time -v" : "wait4 rusage");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> reszta;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--watki-ccx=", 12) == 0) {
      watkiCcx = std::max(1, std::atoi(argv[i] + 12));
      continue;
    }
    if (std::strncmp(argv[i], "--watki-kalder=", 15) == 0) {
      watkiKalder = std::max(1, std::atoi(argv[i] + 15));
      continue;
    }
    reszta.push_back(argv[i]);
  }
  int n = static_cast<int>(reszta.size());
  benchmark::Initialize(&n, reszta.data());
  if (benchmark::ReportUnrecognizedArguments(n, reszta.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Tabela();
  return 0;
}
