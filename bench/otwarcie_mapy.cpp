// Varnel6 as a user meets it: the program started as a process of its own
// on the solved plate of n x n elements (n = 200: 40,000 elements), the
// moment layer entered as its colour map ("Momenty", "Mapy") and the
// picture saved as a BMP file through "[R]ysuj" ("Do pliku", "BMP", OK),
// the actions given by the automation script on the headless backend (the
// picture is painted into real pixels all the same); then the program
// ends. Each run's wall time, CPU time (user + system) and peak memory of
// the process, and the minimum and median of the runs after one warm-up.
// A run counts only when the program ended with 0 and left a picture of
// the full size. Target: under 0.5 s.
//   bench_otwarcie_mapy [--n=200] [--runs=7]
// Pin it to one core (taskset -c K).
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
#include <string>
#include <vector>

#include "zadanie_wynikow.h"

namespace {

namespace fs = std::filesystem;

struct Przebieg {
  bool ok = false;
  double czas = 0, cpu = 0, pamiec = 0;
};

// One start of the program in the task's folder.
Przebieg Uruchom(const fs::path& folder, const fs::path& skrypt, const fs::path& rejestr) {
  fs::remove(folder / "mapa.BMP");
  fs::remove(fs::path(skrypt.string() + ".pos"));
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QD6_UI", "headless", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QD6_SCRIPT", skrypt.c_str(), 1);
    setenv("QD6_REGISTRY", rejestr.c_str(), 1);
    setenv("QD6_RUNTIME_DIR", (folder / "run").c_str(), 1);
    unsetenv("QD6_SCRIPT_RUN");
    if (chdir(folder.c_str()) != 0) _exit(126);
    const std::string zadanie = (folder / "R").string();
    execl(QD6_VARNEL6, QD6_VARNEL6, zadanie.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Przebieg p;
  int stan = 0;
  rusage u{};
  if (pid < 0 || wait4(pid, &stan, 0, &u) != pid) return p;
  p.czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  p.cpu = u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
  p.pamiec = u.ru_maxrss / 1024.0;
  // The picture of 800 x 600 pixels: 24-bit rows of 2,400 bytes and the
  // 54 bytes of the headers.
  std::error_code blad;
  p.ok = WIFEXITED(stan) && WEXITSTATUS(stan) == 0 && fs::file_size(folder / "mapa.BMP", blad) == 54 + 800 * 600 * 3;
  return p;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int n = 200, biegi = 7;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--n=", 4) == 0) n = std::atoi(argv[i] + 4);
    if (std::strncmp(argv[i], "--runs=", 7) == 0) biegi = std::max(1, std::atoi(argv[i] + 7));
  }
  const fs::path baza = fs::path(QD6_BENCH_WORK_DIR) / "otwarcie_mapy";
  const fs::path folder = qd6::bench::PlytaZMomentami(baza, n);
  const fs::path skrypt = baza / "skrypt.txt", rejestr = baza / "rejestr.ini";
  std::ofstream(skrypt) << "program Varnel6\n"
                           "click TFormWyniki.SpeedButtonMomenty\n"
                           "click TFormWyniki.MapyMom\n"
                           "click TFormWyniki.SpeedButtonRys\n"
                           "set TFormPodpis.RadioButtonPlik 1\n"
                           "set TFormPodpis.RadioButtonBMP 1\n"
                           "set TFormPodpis.EditPlik mapa\n"
                           "click TFormPodpis.ButtonOk\n";
  std::printf("Varnel6 opening the %d x %d plate and saving its moment map (%d elements)\n", n, n, n * n);
  std::printf("%4s %2s %8s %8s %8s\n", "run", "", "wall[s]", "cpu[s]", "peak MB");
  std::vector<double> czasy, cpu;
  double pamiec = 0;
  for (int r = 0; r <= biegi; ++r) {
    const Przebieg p = Uruchom(folder, skrypt, rejestr);
    std::printf("%4s %2s %8.3f %8.3f %8.0f\n", r == 0 ? "warm" : std::to_string(r).c_str(), p.ok ? "" : "!!", p.czas,
                p.cpu, p.pamiec);
    if (r == 0 || !p.ok) continue;
    czasy.push_back(p.czas);
    cpu.push_back(p.cpu);
    pamiec = std::max(pamiec, p.pamiec);
  }
  if (czasy.empty()) {
    std::printf("no run saved the picture\n");
    return 1;
  }
  std::printf("min    wall %.3f s, cpu %.3f s; median wall %.3f s, cpu %.3f s; peak %.0f MB (%zu of %d runs)\n",
              *std::min_element(czasy.begin(), czasy.end()), *std::min_element(cpu.begin(), cpu.end()),
              Mediana(czasy), Mediana(cpu), pamiec, czasy.size(), biegi);
  return 0;
}
