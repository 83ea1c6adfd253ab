// The bar-force list of 20,000 bars (both ends of each) for the envelope of
// 100 variants, both halves, and for one variant: the values read from
// .SWB, the lines laid out and the list written as a text file. Target:
// under 2 s; the size of the file is reported.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <numeric>
#include <random>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "results/listy/otwieracze.h"
#include "results/listy/wyjscie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "linia_pretow.h"
#include "wymagaj.h"

namespace {

using namespace qd6;
using namespace qd6::wyniki;

constexpr int Warianty = 100;
constexpr int Prety = 20000;

std::filesystem::path Folder() { return std::filesystem::path(QD6_BENCH_WORK_DIR) / "listy"; }

void Zadanie() {
  static bool gotowe = false;
  bench::StanLiniiPretow(Folder().string(), "L", 6, Prety, Warianty);
  Stan().NaglowekZadania.MiejscaListy = 2;
  Wyniki& w = Stan();
  if (gotowe) return;
  std::filesystem::create_directories(Folder());
  std::mt19937 los(1);
  std::uniform_real_distribution<double> u(-50, 50);
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(Prety) * Warianty);
  for (auto& r : swb)
    for (int k = 0; k < 6; ++k) {
      r.SilyPoczatek[k] = u(los);
      r.SilyKoniec[k] = u(los);
    }
  bench::Wymagaj(PlikZadania(w.Sciezka("SWB"), sizeof(TWynikPreta)).ZapiszWszystkie(swb));
  gotowe = true;
}

void BM_ListaSilPretow(benchmark::State& st) {
  Zadanie();
  Wyniki& w = Stan();
  w.BiezacyWariant = static_cast<std::int32_t>(st.range(0));
  std::vector<std::int32_t> prety(Prety);
  std::iota(prety.begin(), prety.end(), 1);
  const TProfilListy p = KierunkiWynikow(w, RodzajListy::SilyPretow);
  const std::string plik = (Folder() / "lista.TXT").string();
  for (auto _ : st) {
    TDaneListy d;
    if (!DaneListySilPretow(w, p, prety, d)) st.SkipWithError("DaneListySilPretow failed");
    TLista l;
    l.Tytul = "Lista sił wewnętrznych";
    BudujListeSilPretow(w, d, p, l);
    if (!ZapiszListeDoPliku(w, l, plik)) st.SkipWithError("ZapiszListeDoPliku failed");
  }
  st.counters["bajty"] = static_cast<double>(std::filesystem::file_size(plik));
  st.SetLabel(st.range(0) == 0 ? "obwiednia Max/Min" : "wariant 1");
}
BENCHMARK(BM_ListaSilPretow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
