// The utilisation map of the timber mode: every place of 2,000 bars of a
// 10 x 20 cm C24 section (two ends and five points each, 14,000 places),
// each from its design forces over the PN-B envelope of 100 variants read
// from .SWB, checked for the max and the min set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "common/plik_zadania.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_wynikow.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/drewno/drewno_tryb.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

constexpr int Warianty = 100;
constexpr int Prety = 2000;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "drewno"; }

void Zadanie() {
  static bool gotowe = false;
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = Folder().string();
  w.NazwaZadania = "D";
  w.NaglowekZadania.TypModelu = 4;
  w.NaglowekZadania.LiczbaMinimalna = 1e-6f;
  w.NaglowekZadania.LiczbaSchematow = Warianty;
  w.NaglowekZadania.LiczbaWezlowSolvera = Prety + 1;
  w.NaglowekZadania.LiczbaPretowSolvera = Prety;
  for (int i = 0; i <= Prety; ++i) w.WspolrzedneWezlow.push_back({3.0 * i, 0, 0});
  for (int b = 0; b < Prety; ++b) {
    TPret p{};
    p.Wezel1 = b + 1;
    p.Wezel2 = b + 2;
    p.Material = 1;
    p.Przekroj = 1;
    w.ElementyPretowe.push_back(p);
  }
  w.WidoczneWezly.assign(Prety + 1, 1);
  w.OdlegloscRobocza = 0.5;  // 3 m bars: five points each
  UtworzPunktyPosrednie(Stan());
  // 10 permanent, 90 variable variants.
  w.AtrybutyWariantow.assign(Warianty, 2);
  w.MnoznikiDodatnie.assign(Warianty, 1.5);
  w.MnoznikiUjemne.assign(Warianty, 1.5);
  w.MnoznikiDynamiczne.assign(Warianty, 1.0);
  for (int v = 0; v < 10; ++v) {
    w.AtrybutyWariantow[v] = 1;
    w.MnoznikiDodatnie[v] = 1.1;
    w.MnoznikiUjemne[v] = 0.9;
  }
  w.Menu.SumujObw = true;
  w.Menu.ObliczenObw = true;
  w.BiezacyWariant = 0;
  TStanDrewna& d = w.Drewno;
  d.MaterialProjektowy = 1;
  d.Kmod = 0.8;
  TDaneDrewna r{};
  r.KlasaCzesci1 = 6;
  d.DaneDrewna.assign(Prety, r);
  if (gotowe) return;
  std::filesystem::create_directories(Folder());
  TRekordPrzekrojuPlik opis{};
  opis.UstawRodzajPrzekroju(StronaPrzekroju::Drewniane);
  opis.TekstyWymiarow[2].Ustaw("10 cm");
  opis.TekstyWymiarow[3].Ustaw("20 cm");
  opis.Parametry.A = 200;
  opis.Parametry.Jx = 10 * 8000 / 12.0;
  opis.Parametry.Jy = 20 * 1000 / 12.0;
  opis.Parametry.Wcx = 10 * 400 / 6.0;
  opis.Parametry.Wcy = 20 * 100 / 6.0;
  bench::Wymagaj(PlikOpisuPrzekroju(w, 1).ZapiszWszystkie(std::vector<TRekordPrzekrojuPlik>{opis}));
  std::mt19937 los(1);
  std::uniform_real_distribution<double> u(-5, 5);
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(Prety) * Warianty);
  for (auto& s : swb) {
    for (double& x : s.ObciazeniaPrzesla) x = u(los) / 10;
    for (int k = 0; k < 6; ++k) {
      s.SilyPoczatek[k] = u(los);
      s.SilyKoniec[k] = u(los);
    }
  }
  bench::Wymagaj(PlikZadania(w.Sciezka("SWB"), sizeof(TWynikPreta)).ZapiszWszystkie(swb));
  gotowe = true;
}

void BM_MapaWykorzystania(benchmark::State& st) {
  Zadanie();
  for (auto _ : st) {
    const bool ok = SprawdzPrzekrojDrewniany(Stan());
    benchmark::DoNotOptimize(ok);
    if (!ok) st.SkipWithError("SprawdzPrzekrojDrewniany failed");
  }
  st.counters["miejsca"] = static_cast<double>(Stan().Wymiarowanie.WykorzystanieMiejsc.size());
}
BENCHMARK(BM_MapaWykorzystania)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
