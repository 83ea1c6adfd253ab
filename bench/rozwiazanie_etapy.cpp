// The solver's run sequence on large models, stage by stage: the simply
// supported plates of bench_porownanie (N x N elements, 3 (N + 1)^2
// equations) and the space frame tower of about 20,000 bars, each run
// through the run sequence of Kalder6 in a child process of its own (so that
// its peak memory is its own), with the sparse path or the band path and a
// thread count. A window that notes when each stage begins gives the split:
//   elements   element stage and load vectors of every case
//   assembly   the stiffness matrix and right-hand sides
//   factor     ordering and factorisation (on the band path: elimination)
//   solve      solution of every case from the factor (on the band path:
//              back substitution and "Disp.$$$")
//   refine     refinement of the sparse path and "Disp.$$$" (the progress
//              mark at half the displacement stage ends the solve)
//   results    displacements, element forces and reactions to the files
// with wall time, CPU time (user + system), the system part of it and peak
// resident memory of the child, and the load average of the machine before
// each case.
//
//   bench_rozwiazanie [--plyty=100,200,400] [--milion] [--rama] [--watki=1,4]
//                     [--pasmo=100] [--runs=1] [--zostaw]
//
// --milion adds the plate of 577 x 577 elements (1,002,252 equations);
// --pasmo lists the plate sizes that are also run on the band path; --zostaw
// keeps each case's task folder (bench-work/rozwiazanie/<case>) for runs of
// Kalder6 by hand; --runs repeats each case (its task written once) and
// adds a line of the minimum and the median of its wall, CPU and system time
// and peak. Pin the run to one core (taskset -c K) to compare with one
// thread.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "testy_wsparcie/plyta_podparta.h"
#include "solver/przebieg/przebieg.h"
#include "wieza_ramowa.h"
#include "argumenty.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::kalder;
namespace fs = std::filesystem;
using Zegar = std::chrono::steady_clock;

double Sekundy(Zegar::time_point od, Zegar::time_point do_) { return std::chrono::duration<double>(do_ - od).count(); }

// Notes when each stage is enabled for the first time (and the second time
// for the displacements: the sparse path enables them once its factor is
// done, the run once the solution is on disk).
class OknoCzasow : public OknoPrzebiegu {
 public:
  std::multimap<EtapObliczen, Zegar::time_point> etapy;
  Zegar::time_point polowaPrzemieszczen{};
  std::string komunikaty;
  void WlaczEtap(EtapObliczen e, const std::string&) override { etapy.emplace(e, Zegar::now()); }
  void Postep(EtapObliczen e, double ulamek) override {
    if (e == EtapObliczen::Przemieszczenia && ulamek == 0.5 && polowaPrzemieszczen == Zegar::time_point{})
      polowaPrzemieszczen = Zegar::now();
  }
  bool Komunikat(const TrescKomunikatu& k) override {
    komunikaty += k.Naglowek + ": " + k.Linia1 + " " + k.Linia2 + "; ";
    return false;
  }
  Zegar::time_point Pierwszy(EtapObliczen e, int ktory = 0) const {
    auto [od, do_] = etapy.equal_range(e);
    for (; od != do_; ++od)
      if (ktory-- == 0) return od->second;
    return {};
  }
};

struct Pomiar {
  bool ok = false;
  double czas = 0, cpu = 0, sys = 0, pamiec = 0;
  double elementy = 0, agregacja = 0, rozklad = 0, rozwiazanie = 0, poprawa = 0, wyniki = 0;
  double ugiecie = 0;
  char uwaga[200] = {};
};

double CzasCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

double CzasSystemu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
}

// The run of task `zadanie` in the current folder (the child's part).
Pomiar Przebieg(const std::string& zadanie, int wezelSrodka) {
  Pomiar w;
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, zadanie);
  bench::Wymagaj(CzytajNaglowekZadania(s.zadanie.Pliki.OGL, s.Naglowek()));
  OknoCzasow okno;
  StanPrzebiegu p;
  const double cpu0 = CzasCpu(), sys0 = CzasSystemu();
  const auto t0 = Zegar::now();
  const ZakonczeniePrzebiegu z = WykonajPrzebieg(s, p, okno);
  const auto t1 = Zegar::now();
  w.czas = Sekundy(t0, t1);
  w.cpu = CzasCpu() - cpu0;
  w.sys = CzasSystemu() - sys0;
  w.ok = z == ZakonczeniePrzebiegu::Gotowe;
  const auto tA = okno.Pierwszy(EtapObliczen::Agregacja), tR = okno.Pierwszy(EtapObliczen::Rozklad);
  const auto tP1 = okno.Pierwszy(EtapObliczen::Przemieszczenia), tP2 = okno.Pierwszy(EtapObliczen::Przemieszczenia, 1);
  w.elementy = Sekundy(t0, tA);
  w.agregacja = Sekundy(tA, tR);
  w.rozklad = Sekundy(tR, tP1);
  // The band path has no refinement: its whole solution counts as solve.
  const auto tPol = okno.polowaPrzemieszczen == Zegar::time_point{} ? tP2 : okno.polowaPrzemieszczen;
  w.rozwiazanie = Sekundy(tP1, tPol);
  w.poprawa = Sekundy(tPol, tP2);
  w.wyniki = Sekundy(tP2, t1);
  std::snprintf(w.uwaga, sizeof w.uwaga, "%s", okno.komunikaty.c_str());
  if (w.ok && wezelSrodka > 0) {
    TWynikSchematu r{};
    if (PlikZadania(s.Plik("PRS"), sizeof r).Czytaj(wezelSrodka - 1, r) == StanPliku::Ok) w.ugiecie = r.Przemieszczenia[2];
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  w.pamiec = u.ru_maxrss / 1024.0;
  return w;
}

double Obciazenie() {
  std::ifstream f("/proc/loadavg");
  double l = 0;
  f >> l;
  return l;
}

struct Przypadek {
  std::string nazwa;
  int N = 0;  // plate size, 0 for the frame
  std::string droga;
  int watki = 1;
};

void Wypisz(const Przypadek& c, int rownania, double obciazenie, const Pomiar& w) {
  std::printf("%-10s %8d %-6s %3d %5.1f %s %8.2f %8.2f %6.2f %7.0f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f", c.nazwa.c_str(),
              rownania, c.droga.c_str(), c.watki, obciazenie, w.ok ? "  " : "!!", w.czas, w.cpu, w.sys, w.pamiec, w.elementy,
              w.agregacja, w.rozklad, w.rozwiazanie, w.poprawa, w.wyniki);
  if (c.N > 0) std::printf(" %9.4f", w.ugiecie * 1000);
  if (w.uwaga[0]) std::printf("  %s", w.uwaga);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> plyty{100, 200, 400}, watki{1, 4}, pasmo{100};
  bool rama = false, milion = false, zostaw = false;
  int runs = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--plyty=", 8) == 0) plyty = bench::ListaLiczb(argv[i] + 8);
    else if (std::strncmp(argv[i], "--watki=", 8) == 0) watki = bench::ListaLiczb(argv[i] + 8);
    else if (std::strncmp(argv[i], "--pasmo=", 8) == 0) pasmo = bench::ListaLiczb(argv[i] + 8);
    else if (std::strcmp(argv[i], "--rama") == 0) rama = true;
    else if (std::strcmp(argv[i], "--milion") == 0) milion = true;
    else if (std::strcmp(argv[i], "--zostaw") == 0) zostaw = true;
    else if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::max(1, std::atoi(argv[i] + 7));
  }
  if (milion) plyty.push_back(577);
  std::vector<Przypadek> przypadki;
  for (int N : plyty)
    for (int t : watki) przypadki.push_back({"plyta" + std::to_string(N), N, "rzadko", t});
  for (int N : pasmo) przypadki.push_back({"plyta" + std::to_string(N), N, "pasmo", 1});
  if (rama)
    for (int t : watki) przypadki.push_back({"rama", 0, "rzadko", t});

  const fs::path baza = fs::path(QD6_BENCH_WORK_DIR) / "rozwiazanie";
  std::printf("%-10s %8s %-6s %3s %5s %2s %8s %8s %6s %7s %8s %8s %8s %8s %8s %8s %9s\n", "model", "eq", "path", "thr",
              "load", "", "wall[s]", "cpu[s]", "sys[s]", "peak MB", "elements", "assembly", "factor", "solve", "refine",
              "results", "w mid[mm]");
  for (const Przypadek& c : przypadki) {
    const fs::path folder = baza / (c.nazwa + "_" + c.droga + "_" + std::to_string(c.watki));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    int rownania = 0;
    std::string zadanie = "T";
    if (c.N > 0) {
      if (!plyta::ZapiszZadanie(folder, c.N, rownania)) return 1;
    } else {
      rownania = wieza::ZapiszWieze(true).rownan;
      zadanie = "R";
    }
    std::vector<double> czasy, cpu, sys, pamiec;
    for (int r = 0; r < runs; ++r) {
      const double obciazenie = Obciazenie();
      int rura[2];
      if (pipe(rura) != 0) return 1;
      const pid_t pid = fork();
      if (pid == 0) {
        close(rura[0]);
        setenv("QD6_ROWNANIA", c.droga.c_str(), 1);
        setenv("QD6_WATKI", std::to_string(c.watki).c_str(), 1);
        setenv("QD6_REGISTRY", (folder / "rejestr.ini").c_str(), 1);
        const Pomiar w = Przebieg(zadanie, c.N > 0 ? plyta::Wezel(c.N, c.N / 2, c.N / 2) : 0);
        if (write(rura[1], &w, sizeof w) != static_cast<ssize_t>(sizeof w)) _exit(2);
        _exit(0);
      }
      close(rura[1]);
      Pomiar w;
      std::snprintf(w.uwaga, sizeof w.uwaga, "the child ended without figures");
      if (read(rura[0], &w, sizeof w) != static_cast<ssize_t>(sizeof w)) w.ok = false;
      close(rura[0]);
      int stan = 0;
      waitpid(pid, &stan, 0);
      Wypisz(c, rownania, obciazenie, w);
      if (!w.ok) break;
      czasy.push_back(w.czas), cpu.push_back(w.cpu), sys.push_back(w.sys), pamiec.push_back(w.pamiec);
    }
    if (runs > 1 && !cpu.empty()) {
      auto Mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
      };
      auto Min = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
      std::printf("%-10s %8d %-6s %3d  min %8.2f %8.2f %6.2f %7.0f\n", c.nazwa.c_str(), rownania, c.droga.c_str(),
                  c.watki, Min(czasy), Min(cpu), Min(sys), Min(pamiec));
      std::printf("%-10s %8d %-6s %3d  med %8.2f %8.2f %6.2f %7.0f\n", c.nazwa.c_str(), rownania, c.droga.c_str(),
                  c.watki, Mediana(czasy), Mediana(cpu), Mediana(sys), Mediana(pamiec));
    }
    fs::current_path(baza);
    if (!zostaw) fs::remove_all(folder);
  }
  std::printf("\nload: the 1-minute load average of the machine before the case; pin with taskset for one core\n");
  return 0;
}
