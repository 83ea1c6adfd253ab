// The design of beam places in a plate: a 200 x 200 plate of 0,5 m
// elements (40,000 elements) with 50 T-beam strips of two element rows
// each, every strip a place of 200 segments along its axis, designed to
// PN-EN over the automatic envelope of 10 variants (1 permanent, 9
// variable): the sections' forces summed from the strip's two elements of
// every segment and variant, then bending and shear of each section.
// Target for the 50 places: under 2 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/belki_w_plycie.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "plyta_w_stanie.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

constexpr int kBok = 200;     // elements a side
constexpr int kPasm = 50;     // beam strips
constexpr int kWariantow = 10;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "belki_w_plycie"; }

// The row of nodes along the axis of strip k: between element rows 4k + 1
// and 4k + 2.
int WierszOsi(int k) { return 4 * k + 2; }

// The plate in the results program's state, its strips marked in the
// elements (1,00 m web in a 2,50 m flange), .SWP of the variants written
// once: moments along the strips of a span of 100 m sagging between its
// ends, so that every section needs steel, and the shears that go with it.
void Zadanie() {
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = Folder().string();
  w.NazwaZadania = "B" + std::to_string(kBok);
  bench::PlytaWStanie(w, kBok, kWariantow);
  w.NaglowekZadania.KodBetonu = 1;
  const int E = kBok * kBok;
  // The strips' elements: rows 4k + 1 and 4k + 2.
  for (int j = 0; j < kBok; ++j)
    for (int i = 0; i < kBok; ++i) {
      TElementPlaski& e = w.ElementyPlaskie[static_cast<std::size_t>(j * kBok + i)];
      if (j % 4 == 1 || j % 4 == 2) {
        e.BelkaWPlycie = 1;
        e.SzerokoscBelki = 100;
        e.SzerokoscPolki = 250;
      }
    }
  w.AtrybutyWariantow.assign(kWariantow, 2);
  w.AtrybutyWariantow[0] = 1;
  w.MnoznikiDynamiczne.assign(kWariantow, 1.0);
  w.MnoznikiWariantowEN.assign(kWariantow, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  w.ZelbetPlyt.GrubosciElementow = {{0.5, 0.5, 0, 0, 0, 0}};
  std::filesystem::create_directories(Folder());
  PlikZadania swp(w.Sciezka("SWP"), sizeof(TWynikPlaskiego));
  if (swp.LiczbaRekordow() != static_cast<std::int64_t>(E) * kWariantow) {
    std::mt19937 los(11);
    std::uniform_real_distribution<double> u(0.5, 1.0);
    std::vector<TWynikPlaskiego> r(static_cast<std::size_t>(E) * kWariantow);
    for (int v = 0; v < kWariantow; ++v)
      for (int j = 0; j < kBok; ++j)
        for (int i = 0; i < kBok; ++i) {
          TWynikPlaskiego& x = r[static_cast<std::size_t>(v) * E + j * kBok + i];
          const double s = 0.5 * (i + 0.5), L = 0.5 * kBok;
          const double k = (v == 0 ? 4.0 : 1.0) * u(los);
          x.Momenty[0] = k * 0.05 * s * (L - s);
          x.Momenty[1] = 0.2 * x.Momenty[0];
          for (double& q : x.SilyPoprzeczne) q = k * 0.05 * (L / 2 - s);
        }
    bench::Wymagaj(swp.ZapiszWszystkie(r));
  }
}

// The place record of a strip: C30/37, B500SP bars of 20 mm, 30 mm cover.
TZbrojenieBelki RekordBelki() {
  TZbrojenieObszaru z{};
  z.Beton = 5;
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = 8;
    z.Srednica[k] = 20;
    z.Otulina[k] = 30;
    z.OtulinaMin[k] = 30;
  }
  TZbrojenieBelki r{};
  RekordNowejBelki(z, true, 1, r);
  r.Ksztalt = 2;
  r.B = 100, r.H = 50, r.BeffGora = 250, r.HfGora = 50;
  r.Ac = 100 * 50;
  r.Fck = 30;
  r.FykDol = r.FykGora = r.FykStrzemion = FykStaliEN(8);
  r.Dlugosc = 0.5 * kBok;
  PrzeliczWytrzymalosci(r);
  return r;
}

// The segments of strip k: node to node along its axis row, with the
// elements below and above.
std::vector<TOdcinekBelki> Odcinki(int k) {
  const int j = WierszOsi(k);
  std::vector<TOdcinekBelki> o;
  for (int i = 0; i < kBok; ++i) {
    TOdcinekBelki l{};
    l.Miejsce = k + 1;
    l.WezelPoczatkowy = j * (kBok + 1) + i + 1;
    l.WezelKoncowy = l.WezelPoczatkowy + 1;
    l.Element1 = (j - 1) * kBok + i + 1;
    l.Element2 = j * kBok + i + 1;
    o.push_back(l);
  }
  return o;
}

void BM_BelkiWPlycie(benchmark::State& st) {
  Zadanie();
  const TZbrojenieBelki wzor = RekordBelki();
  std::vector<std::vector<TOdcinekBelki>> pasma;
  for (int k = 0; k < kPasm; ++k) pasma.push_back(Odcinki(k));
  int zle = 0;
  for (auto _ : st) {
    zle = 0;
    for (const auto& o : pasma) {
      TZbrojenieBelki r = wzor;
      zle += ObliczMiejsceBelki(Stan(), r, o) != 0;
      benchmark::DoNotOptimize(Stan().ProjektMiejscaPreta.Przekroje.data());
    }
  }
  if (zle != 0) st.SkipWithError("a place failed to design");
  const auto& P = Stan().ProjektMiejscaPreta.Przekroje;
  if (P.size() != kBok + 1 || P[kBok / 2].AsDol <= 0) st.SkipWithError("the middle section carries no steel");
  st.SetLabel(std::to_string(kPasm) + " places of " + std::to_string(kBok) + " segments, " +
              std::to_string(kWariantow) + " variants");
}
BENCHMARK(BM_BelkiWPlycie)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
