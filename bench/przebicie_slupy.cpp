// The punching checks of a flat slab at 500 columns: for each column its
// size (0,3 to 0,6 m, some round, some turned), the plate's thickness and
// bars, the reinforcement of the four elements round it gathered, then
// the control contour at d/2, its section properties, the six load rows
// of the envelope and the verdict. Target for the 500 columns: under 1 s.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "results/design/zelbet/przebicie.h"

namespace {

using namespace qd6::zelbet;

struct MiejsceSlupa {
  Przebicie p;
  std::vector<ZbrojenieElementuPrzebicia> elementy;
};

std::vector<MiejsceSlupa> Slupy(int n) {
  std::mt19937 los(12345);
  std::uniform_real_distribution<double> rozmiar(0.3, 0.6), sila(300, 1500), moment(-80, 80), kat(0, 90);
  std::vector<MiejsceSlupa> r(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    MiejsceSlupa& m = r[static_cast<std::size_t>(i)];
    DanePrzebicia& d = m.p.Dane;
    d.Okragly = i % 7 == 0;
    d.Bx = rozmiar(los);
    d.By = d.Okragly ? d.Bx : rozmiar(los);
    d.Alfa = i % 5 == 0 ? kat(los) : 0;
    d.h = d.hMiejsca = 0.25;
    d.cX = d.cY = 25;
    d.FiX = d.FiY = 12;
    d.fctd = 1.2;
    d.K2 = WspolczynnikKsztaltu(d.Bx, d.By);
    d.X = 6.0 * (i % 25), d.Y = 6.0 * (i / 25);
    m.p.Obwiednia = true;
    for (SilaPrzebicia& s : m.p.Sily) s = {sila(los), moment(los), moment(los)};
    for (int e = 0; e < 4; ++e) {
      ZbrojenieElementuPrzebicia z;
      z.Jest = true;
      z.t = 0.25;
      for (int k = 0; k < 4; ++k) {
        z.Wymagane[static_cast<std::size_t>(k)] = 400 + 10 * k;
        z.Srednica[static_cast<std::size_t>(k)] = 12;
        z.Otulina[static_cast<std::size_t>(k)] = 25;
        z.NumerSrednicy[static_cast<std::size_t>(k)] = 8;
      }
      m.elementy.push_back(z);
    }
  }
  return r;
}

void BM_Przebicie500Slupow(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<MiejsceSlupa> wzor = Slupy(n);
  for (auto _ : state) {
    std::vector<MiejsceSlupa> slupy = wzor;
    double tau = 0;
    for (MiejsceSlupa& m : slupy) {
      (void)CzytajZbrojenieMiejsca(m.p, m.elementy, 3, false);
      m.p.Dane.d = WysokoscUzyteczna(m.p.Dane.h, m.p.Dane.cX, m.p.Dane.cY, m.p.Dane.FiX, m.p.Dane.FiY);
      if (PrzeliczMiejsce(m.p)) tau += m.p.TauMax;
    }
    benchmark::DoNotOptimize(tau);
  }
  // The time of one column's check, in seconds.
  state.counters["s/slup"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Przebicie500Slupow)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
