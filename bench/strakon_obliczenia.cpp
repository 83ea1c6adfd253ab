// Speed of the RC member calculator core: one ultimate resistance of a
// section, and a full design run of a beam of n spans (26 points each).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/nosnosc_przekroju.h"

namespace {

using namespace qd6::zelbet;

const TFunkcjeStrakon& Biblioteka() {
  if (!Strakon().Kompletne()) {
    std::string komunikat;
    if (!ZaladujStrakon(komunikat, QD6_BIN_DIR)) std::fprintf(stderr, "%s\n", komunikat.c_str());
  }
  return Strakon();
}

void BM_NosnoscPrzekroju(benchmark::State& st) {
  TPrzekrojZelbetowy p{0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.016, 0.016, 0.008, 2, 6};
  TBetonKalkulatora b;
  UstawBetonKlasy(2, "B25", b);
  TStalZbrojeniowa s;
  UstawStal(10, s);
  TSGN g(Biblioteka());
  g.Inicjuj(p, b, s, 6e-4, 2e-4);
  g.ProfilSzerokosci();
  for (auto _ : st) {
    g.NosnoscDodatnia(true, 0);
    benchmark::DoNotOptimize(g.MRdPlus);
  }
}
BENCHMARK(BM_NosnoscPrzekroju);

void BM_BelkaWieloprzeslowa(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    st.PauseTiming();
    auto k = std::make_unique<TKalkulator>(Biblioteka());
    TKalkulator& c = *k;
    c.PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.02, 0.016, 0.008, 2, 6};
    c.PrzekrojPoczatkowy = {0.3, 0.3, 0.3, 0.5, 0, 0, 25000};
    UstawBetonKlasy(2, "B25", c.Beton);
    UstawStal(10, c.StalPodluzna);
    UstawStal(0, c.StalPoprzeczna);
    c.Opcje.SguRysy = c.Opcje.SguUgiecie = true;
    c.LiczbaPrzesel = n;
    for (int j = 1; j <= n; ++j) {
      c.KoniecPrzesla[j] = 6.0 * j;
      c.OstatnieMiejscePrzesla[j] = 11.0 * j;
      for (int m = 0; m <= 10; ++m) {
        const int i = 11 * (j - 1) + m;
        const double x = 0.6 * m, M = 90 * x - 17.5 * x * x - 40, V = 90 - 35 * x;
        c.PolozeniaMiejsc[i] = {6.0 * (j - 1) + x, m == 10 ? 0.0 : -1.0, m == 0 ? 0.0 : -1.0};
        c.GrupaM.MaxObl[i] = M > 0 ? M : 0;
        c.GrupaM.MinObl[i] = M < 0 ? M : 0;
        c.GrupaM.MaxDlug[i] = c.GrupaM.MaxCalk[i] = 0.7 * c.GrupaM.MaxObl[i];
        c.GrupaM.MinDlug[i] = c.GrupaM.MinCalk[i] = 0.7 * c.GrupaM.MinObl[i];
        c.GrupaT.MaxObl[i] = V > 0 ? V : 0;
        c.GrupaT.MinObl[i] = V < 0 ? V : 0;
        c.GrupaU.MaxDlug[i] = c.GrupaU.MaxCalk[i] = -0.004 * x * (6 - x) / 9;
      }
    }
    c.PrzygotujPrzesla();
    st.ResumeTiming();
    c.Oblicz();
    benchmark::DoNotOptimize(c.WynikiDostepne);
  }
}
BENCHMARK(BM_BelkaWieloprzeslowa)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
