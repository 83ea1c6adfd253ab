// Speed of the calculator's results picture: the groupings, spacing zones
// and the drawing of a beam of n spans of 6 m (26 points each, as the
// driver leaves them) on a window-sized image canvas, and the snapshot of a
// picked section's report. Both run again on every activation, view change,
// print and pick.
#include <benchmark/benchmark.h>

#include <memory>

#include "results/design/kalkulator/rysunek_wynikow.h"
#include "ui/bitmap.h"
#include "ui/rysowanie.h"

namespace {

using namespace qd6::zelbet;

TWynikiKalkulatora Belka(int n) {
  static const TFunkcjeStrakon brak{};
  auto k = std::make_unique<TKalkulator>(brak);
  k->PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.020, 0.016, 0.008, 2, 6};
  k->LiczbaPrzesel = n;
  for (int j = 1; j <= n; ++j) {
    k->KoniecPrzesla[j] = 6.0 * j;
    k->OstatnieMiejscePrzesla[j] = 2.0 * j;
    k->PolozeniaMiejsc[2 * j - 2] = {6.0 * (j - 1), 0, 0};
    k->PolozeniaMiejsc[2 * j - 1] = {6.0 * j, 0, 0};
    TBuforPunktow p(PunktowPrzesla);
    for (int i = 0; i < PunktowPrzesla; ++i) {
      const double x = 0.24 * i;
      p[i].X = 6.0 * (j - 1) + x;
      const double m = 78.75 * x - 17.5 * x * x;  // sagging mid-span, hogging over the supports
      p[i].LiczbaDolnych = p[i].LiczbaDolnychZeZginania = m > 0 ? 2 + static_cast<int>(m / 30) : 0;
      p[i].LiczbaGornych = m < 0 ? 2 + static_cast<int>(-m / 40) : 0;
      p[i].RozstawStrzemion = i < 5 || i > 20 ? 0.1 + 0.01 * (i % 5) : 0.3;
      p[i].GestoscStrzemion = i < 5 || i > 20 ? 1e-3 : 0;
    }
    for (auto* z : {&k->PunktyRobocze, &k->PunktyWyniku, &k->PunktyWynikuY, &k->PunktySkrecania}) (*z)[j] = p;
  }
  return MigawkaWynikow(*k);
}

void BM_RysunekWynikow(benchmark::State& st) {
  ui::EnsureGuiApplication();
  static const TFunkcjeStrakon brak{};
  TRysunekWynikow r(Belka(static_cast<int>(st.range(0))), brak);
  ui::Bitmap obraz(1600, 1000);
  for (auto _ : st) {
    obraz.Canvas().FillRect(ui::Rect(0, 0, 1600, 1000));
    r.RysujWidok(obraz.Canvas(), 1600, 1000, TCel{});
    benchmark::DoNotOptimize(r.ObjetoscStaliDolnej);
  }
}
BENCHMARK(BM_RysunekWynikow)->Arg(1)->Arg(5)->Arg(19)->Unit(benchmark::kMillisecond);

void BM_DaneRaportuPrzekroju(benchmark::State& st) {
  static const TFunkcjeStrakon brak{};
  TRysunekWynikow r(Belka(static_cast<int>(st.range(0))), brak);
  double x = 0;
  for (auto _ : st) {
    x = x > 6.0 * st.range(0) ? 0 : x + 1.7;
    benchmark::DoNotOptimize(r.DaneRaportu(x));
  }
}
BENCHMARK(BM_DaneRaportuPrzekroju)->Arg(1)->Arg(19)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
