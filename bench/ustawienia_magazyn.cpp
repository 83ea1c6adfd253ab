// A settings store of 5,000, 10,000 and 20,000 sections (some 55 bytes each,
// 1.1 MB at 20,000: a store that grew over years of module windows and
// dialog places): one value read the way every program reads one, and the
// launcher's window created as at its start, which reads its settings.
// Each read reads and indexes the whole file once; the time grows with the
// store's size, not with its square.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/rejestr.h"
#include "launcher/vyr.h"
#include "ui/aplikacja.h"

namespace {

namespace fs = std::filesystem;

void ZapiszMagazyn(int sekcje) {
  const fs::path dir = fs::path(QD6_BENCH_WORK_DIR) / "ustawienia";
  fs::create_directories(dir);
  const fs::path plik = dir / ("registry_" + std::to_string(sekcje) + ".ini");
  ::setenv("QD6_REGISTRY", plik.c_str(), 1);
  std::ofstream s(plik, std::ios::binary);
  s << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\MAIN]\r\n\"Rodzina\"=\"BEAM\"\r\n";
  s << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\BEAM]\r\n\"Roboczy\"=\"" << dir.string() << "\"\r\n";
  for (int i = 0; i < sekcje; ++i)
    s << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\Okna\\Okno" << i << "]\r\n\"Left\"=int:" << i % 800 << "\r\n";
  s << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\VURODA]\r\n\"Kolor\"=\"1\"\r\n";
}

void CzytajJednaWartosc(benchmark::State& stan) {
  const int sekcje = static_cast<int>(stan.range(0));
  ZapiszMagazyn(sekcje);
  for (auto _ : stan) {
    std::string t;
    benchmark::DoNotOptimize(qd6::CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "Kolor", t));
  }
  stan.counters["sekcje"] = sekcje;
}

void StartLaunchera(benchmark::State& stan) {
  const int sekcje = static_cast<int>(stan.range(0));
  ZapiszMagazyn(sekcje);
  ::setenv("QD6_UI", "headless", 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (auto _ : stan) {
    qd6::vyr::TFormVyr f;
    benchmark::DoNotOptimize(f.ListBoxZadania.Items().Count());
  }
  stan.counters["sekcje"] = sekcje;
}

BENCHMARK(CzytajJednaWartosc)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(StartLaunchera)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
