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
// The two run as a pair, one after the other, RUNS times for each case (the
// pair's order alternating), so that both meet the machine as it is at the
// time. For each program the minimum and the median of its CPU time (user +
// system), of its system time, its wall time and its peak resident set are
// printed, and two ratios of ccx's CPU time to Kalder6's: of the best runs
// and of the median pair. Every run's answer is checked: Kalder6's centre
// deflection against the Navier series of the plate, its reactions against
// the load, the first frequency against plate theory; ccx's against its own
// finish (its S4 elements are some 3 % softer). A run that fails its check
// stops the benchmark.
//
//   bench_porownanie [--plyty=100,200,400] [--czestosci] [--runs=5]
//                    [--watki-kalder=L] [--watki-ccx=K] [--bez-ccx]
//
// --czestosci adds the ten frequencies of the 100 x 100 plate. Kalder6 runs
// on one thread, and with L > 1 once more in each round on L threads
// (QD6_WATKI); ccx on K threads (1 by default). Pin the run (taskset -c) to
// as many cores as the most threads asked for. ccx is not part of the
// suite; install it for the run (Debian package calculix-ccx); without it,
// or with --bez-ccx, Kalder6 runs alone.
#include <algorithm>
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
#include "argumenty.h"
#include "proces_programu.h"

extern char** environ;

namespace {

using namespace qd6;
using namespace qd6::plyta;
namespace fs = std::filesystem;

int watkiCcx = 1;
int watkiKalder = 1;

// The natural-frequency runs: ten, of the 100 x 100 plate.
constexpr int kCzestosci = 10;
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


// ---------------------------------------------------------------------------
// The cases and their checks.

// The plate's rigidity, the Navier series of its centre deflection (z
// upwards) and plate theory's first circular frequency.
double Sztywnosc() { return kE * kGrubosc * kGrubosc * kGrubosc / (12 * (1 - kNi * kNi)); }
double UgiecieNaviera() {
  // w(a/2, a/2) = 16 q / (pi^6 D) sum over odd m, n of
  // sin(m pi/2) sin(n pi/2) / (m n (m^2/a^2 + n^2/a^2)^2); the terms fall as
  // 1/(m n)^5 at least, so 2001 terms each way leave far below 1e-12.
  const double pi = 3.14159265358979323846, a = kBok;
  long double suma = 0;
  for (int m = 1; m <= 2001; m += 2)
    for (int n = 1; n <= 2001; n += 2) {
      const long double znak = ((m / 2 + n / 2) % 2 == 0) ? 1 : -1;
      const long double k = 1.0L * m * m / (a * a) + 1.0L * n * n / (a * a);
      suma += znak / (1.0L * m * n * k * k);
    }
  return -static_cast<double>(16 * kObciazenie / (std::pow(pi, 6) * Sztywnosc()) * suma);
}
double PierwszaCzestosc() {
  const double pi = 3.14159265358979323846;
  return 2 * pi * pi / (kBok * kBok) * std::sqrt(Sztywnosc() / (kGestosc * kGrubosc));
}

// Figures of one run.
struct Pomiar {
  double cpu = 0, sys = 0, czas = 0, pamiec = 0;
  double odpowiedz = 0;  // centre deflection [m] or first frequency [rad/s]
};

// One case of one program: a folder made ready once, then runs.
struct Przypadek {
  std::string nazwa;
  fs::path folder;
  std::vector<std::string> argv, env;
  int rownania = 0;
  std::vector<Pomiar> pomiary;
  std::string blad;
};

// The Kalder6 case of plate N (or its frequencies) on `watki` threads.
bool PrzygotujKalder(Przypadek& c, int N, int watki, bool czestosci) {
  c.nazwa = watki > 1 ? "Kalder6 x" + std::to_string(watki) : "Kalder6";
  c.folder = fs::path(QD6_BENCH_WORK_DIR) / "porownanie" /
             ((czestosci ? "kalder_czestosci" : "kalder") + std::to_string(N) + "_" + std::to_string(watki));
  c.env = PrzygotujKalder6(c.folder, N, watki, czestosci, c.rownania);
  c.argv = {std::string(QD6_BIN_DIR) + "/Kalder6", "T"};
  return !c.env.empty();
}

// The ccx case: the deck in a fresh folder; false without ccx.
bool PrzygotujCcx(Przypadek& c, int N, bool czestosci) {
  c.nazwa = "ccx";
  c.folder = fs::path(QD6_BENCH_WORK_DIR) / "porownanie" / ((czestosci ? "ccx_czestosci" : "ccx") + std::to_string(N));
  fs::remove_all(c.folder);
  fs::create_directories(c.folder);
  const std::string program = ProgramCcx();
  if (program.empty() || !ZapiszDeck(c.folder / "plyta.inp", N, czestosci)) return false;
  c.argv = {program, "-i", "plyta"};
  c.env = SrodowiskoCcx();
  return true;
}

// One run of Kalder6 on plate N, its answer checked: the centre deflection
// within 1e-4 of the Navier series (the elements converge to it as h^2:
// 2e-5 at 100 x 100) and the reactions equal to the load within 1e-9; the
// first frequency within 1e-3 of plate theory.
bool UruchomKalder(Przypadek& c, int N, bool czestosci) {
  if (czestosci) fs::remove(c.folder / "T.ITD");
  const Wynik w = Uruchom(c.folder, "kalder6", c.argv, c.env);
  Pomiar p{w.cpu, w.sys, w.czas, w.pamiec, 0};
  if (w.kod != 0) {
    c.blad = "Kalder6 ended with " + std::to_string(w.kod) + ": " + TekstPliku(c.folder / "kalder6.stderr.txt");
    return false;
  }
  if (czestosci) {
    const auto omega = CzestoscZITD(c.folder / "T.ITD");
    if (!omega || std::fabs(*omega / PierwszaCzestosc() - 1) > 1e-3) {
      c.blad = "Kalder6: no first frequency near plate theory's";
      return false;
    }
    p.odpowiedz = *omega;
  } else {
    std::vector<TWynikSchematu> prs;
    std::vector<TWynikReakcji> swr;
    const bool pliki =
        PlikZadania((c.folder / "T.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs) == StanPliku::Ok &&
        PlikZadania((c.folder / "T.SWR").string(), sizeof(TWynikReakcji)).CzytajWszystkie(swr) == StanPliku::Ok;
    if (!pliki || prs.size() != static_cast<std::size_t>((N + 1) * (N + 1))) {
      c.blad = "Kalder6 wrote no displacements of every node";
      return false;
    }
    p.odpowiedz = prs[Wezel(N, N / 2, N / 2) - 1].Przemieszczenia[2];
    double reakcje = 0;
    for (const auto& r : swr) reakcje += r.Reakcje[2];
    const double obciazenie = kObciazenie * kBok * kBok;
    if (std::fabs(p.odpowiedz / UgiecieNaviera() - 1) > 1e-4 || std::fabs(reakcje / obciazenie - 1) > 1e-9) {
      char t[160];
      std::snprintf(t, sizeof t, "Kalder6: centre deflection %.6g m against Navier's %.6g m, reactions %.9g kN",
                    p.odpowiedz, UgiecieNaviera(), reakcje);
      c.blad = t;
      return false;
    }
  }
  c.pomiary.push_back(p);
  return true;
}

// One run of ccx, its answer checked: the job finished with the centre
// deflection within 10 % of the series (S4 elements, some 3 % soft), or the
// first frequency within 5 % of plate theory.
bool UruchomCcx(Przypadek& c, int N, bool czestosci) {
  fs::remove(c.folder / "plyta.dat");
  fs::remove(c.folder / "plyta.frd");
  const Wynik w = Uruchom(c.folder, "ccx", c.argv, c.env);
  Pomiar p{w.cpu, w.sys, w.czas, w.pamiec, 0};
  const std::string wyjscie = TekstPliku(c.folder / "ccx.stdout.txt");
  if (w.kod != 0 || wyjscie.find("Job finished") == std::string::npos) {
    c.blad = "ccx ended with " + std::to_string(w.kod) + ", see " + (c.folder / "ccx.stdout.txt").string();
    return false;
  }
  const auto r = wyjscie.find("number of equations");
  if (r != std::string::npos) c.rownania = std::atoi(wyjscie.c_str() + wyjscie.find('\n', r) + 1);
  const auto u = czestosci ? CzestoscZDat(c.folder / "plyta.dat") : UgiecieZDat(c.folder / "plyta.dat", Wezel(N, N / 2, N / 2));
  const double wzorzec = czestosci ? PierwszaCzestosc() : UgiecieNaviera();
  if (!u || std::fabs(*u / wzorzec - 1) > (czestosci ? 0.05 : 0.1)) {
    c.blad = "ccx: no answer near the plate's";
    return false;
  }
  p.odpowiedz = *u;
  c.pomiary.push_back(p);
  return true;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return NAN;
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
double Minimum(const std::vector<double>& v) { return v.empty() ? NAN : *std::min_element(v.begin(), v.end()); }
template <class F>
std::vector<double> Pola(const Przypadek& c, F pole) {
  std::vector<double> v;
  for (const Pomiar& p : c.pomiary) v.push_back(pole(p));
  return v;
}

// The table of one case: each program's figures, then the ratios.
void Tabela(const std::string& tytul, const std::vector<Przypadek*>& programy, bool czestosci) {
  const double wzorzec = czestosci ? PierwszaCzestosc() : UgiecieNaviera();
  std::printf("\n%s; %s %.6g %s\n", tytul.c_str(), czestosci ? "plate theory omega_1" : "Navier series w mid",
              czestosci ? wzorzec : wzorzec * 1000, czestosci ? "rad/s" : "mm");
  std::printf("%-12s %9s %5s %15s %15s %15s %13s %12s %10s\n", "", "equations", "runs", "cpu [s] min/med",
              "sys [s] min/med", "wall [s] min/med", "peak MB min/med", czestosci ? "w1 [rad/s]" : "w mid [mm]",
              "/theory-1");
  for (const Przypadek* c : programy) {
    if (c->pomiary.empty()) continue;
    const double odp = c->pomiary.back().odpowiedz;
    std::printf("%-12s %9d %5zu %7.2f %7.2f %7.3f %7.3f %7.2f %7.2f %6.0f %6.0f %12.6f %10.2e\n", c->nazwa.c_str(),
                c->rownania, c->pomiary.size(), Minimum(Pola(*c, [](const Pomiar& p) { return p.cpu; })),
                Mediana(Pola(*c, [](const Pomiar& p) { return p.cpu; })),
                Minimum(Pola(*c, [](const Pomiar& p) { return p.sys; })),
                Mediana(Pola(*c, [](const Pomiar& p) { return p.sys; })),
                Minimum(Pola(*c, [](const Pomiar& p) { return p.czas; })),
                Mediana(Pola(*c, [](const Pomiar& p) { return p.czas; })),
                Minimum(Pola(*c, [](const Pomiar& p) { return p.pamiec; })),
                Mediana(Pola(*c, [](const Pomiar& p) { return p.pamiec; })), czestosci ? odp : odp * 1000,
                odp / wzorzec - 1);
  }
  // ccx's CPU over Kalder6's (one thread): of the best runs, and the median
  // of the pairs of one round.
  const Przypadek* k = programy[0];
  const Przypadek* c = programy.back();
  if (c->nazwa == "ccx" && !c->pomiary.empty() && k->pomiary.size() == c->pomiary.size()) {
    std::vector<double> pary;
    for (std::size_t r = 0; r < k->pomiary.size(); ++r) pary.push_back(c->pomiary[r].cpu / k->pomiary[r].cpu);
    std::printf("ccx/Kalder6 CPU: best runs %.2fx, median pair %.2fx (pairs:", Minimum(Pola(*c, [](const Pomiar& p) { return p.cpu; })) /
                                                                             Minimum(Pola(*k, [](const Pomiar& p) { return p.cpu; })),
                Mediana(pary));
    for (double x : pary) std::printf(" %.2f", x);
    std::printf(")\n");
  }
}

// RUNS rounds of the programs of a case, each round all of them once, the
// order turned round from one round to the next.
bool Rundy(int runs, std::vector<Przypadek*> programy, int N, bool czestosci) {
  for (int r = 0; r < runs; ++r) {
    std::vector<Przypadek*> kolejnosc = programy;
    if (r % 2 == 1) std::reverse(kolejnosc.begin(), kolejnosc.end());
    for (Przypadek* c : kolejnosc) {
      const bool ok = c->nazwa == "ccx" ? UruchomCcx(*c, N, czestosci) : UruchomKalder(*c, N, czestosci);
      if (!ok) {
        std::fprintf(stderr, "%s, plate %d, run %d: %s\n", c->nazwa.c_str(), N, r + 1, c->blad.c_str());
        return false;
      }
    }
  }
  return true;
}

double Obciazenie() {
  std::ifstream f("/proc/loadavg");
  double l = 0;
  f >> l;
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> plyty{100, 200, 400};
  int runs = 5;
  bool czestosci = false, bezCcx = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--plyty=", 8) == 0) plyty = bench::ListaLiczb(argv[i] + 8);
    else if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
    else if (std::strncmp(argv[i], "--watki-ccx=", 12) == 0) watkiCcx = std::max(1, std::atoi(argv[i] + 12));
    else if (std::strncmp(argv[i], "--watki-kalder=", 15) == 0) watkiKalder = std::max(1, std::atoi(argv[i] + 15));
    else if (std::strcmp(argv[i], "--czestosci") == 0) czestosci = true;
    else if (std::strcmp(argv[i], "--bez-ccx") == 0) bezCcx = true;
    else {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (!bezCcx && ProgramCcx().empty()) {
    std::fprintf(stderr, "no ccx (apt-get install calculix-ccx): Kalder6 alone\n");
    bezCcx = true;
  }
  std::printf("Simply supported plate %g m x %g m, h = %g m, E = %g GPa, nu = %g, q = %g kPa; %d rounds, "
              "ccx on %d thread(s); load average %.1f at the start\n",
              kBok, kBok, kGrubosc, kE / 1e6, kNi, kObciazenie, runs, watkiCcx, Obciazenie());
  struct Zadanie {
    int N;
    bool czestosci;
  };
  std::vector<Zadanie> zadania;
  for (int N : plyty) zadania.push_back({N, false});
  if (czestosci) zadania.push_back({100, true});
  for (const Zadanie& z : zadania) {
    Przypadek k, kw, c;
    std::vector<Przypadek*> programy{&k};
    if (!PrzygotujKalder(k, z.N, 1, z.czestosci)) return 1;
    if (watkiKalder > 1) {
      if (!PrzygotujKalder(kw, z.N, watkiKalder, z.czestosci)) return 1;
      programy.push_back(&kw);
    }
    if (!bezCcx) {
      if (!PrzygotujCcx(c, z.N, z.czestosci)) return 1;
      programy.push_back(&c);
    }
    if (!Rundy(runs, programy, z.N, z.czestosci)) return 1;
    Tabela(std::to_string(z.N) + " x " + std::to_string(z.N) + " elements" +
               (z.czestosci ? ", " + std::to_string(kCzestosci) + " natural frequencies" : ""),
           programy, z.czestosci);
  }
  std::printf("\ncpu: user + system time of the whole process (%s); sys: its system time; load average %.1f at "
              "the end\n",
              fs::exists("/usr/bin/time") ? "/usr/bin/time -v" : "wait4 rusage", Obciazenie());
  return 0;
}
