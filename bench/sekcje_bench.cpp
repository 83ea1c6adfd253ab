// Rebuild cost of sections in the section program.
#include <benchmark/benchmark.h>

#include "sections/sekvio.h"

using namespace qd6::sekvio;

namespace {

TWyborPrzekroju Wybor(int rodzaj, int rodzina, int wariant, const char* t1, const char* t2) {
  TWyborPrzekroju w{};
  w.Rodzaj = static_cast<StronaPrzekroju>(rodzaj);
  w.Rodzina = rodzina;
  w.Wariant = wariant;
  UstawTekstWyboru(w, 1, t1);
  UstawTekstWyboru(w, 2, t2);
  return w;
}

void Przebuduj(benchmark::State& s, const TWyborPrzekroju& w) {
  NowyStanSekvio();
  Sekvio().PlikBazy = std::string(QD6_BIN_DIR) + "/PROFILE.DAT";
  Sekvio().Okno.CheckBoxScisle = false;
  Sekvio().ObslugaKomunikatu = [](auto&&...) { return true; };
  std::uint8_t p = 0;
  for (auto _ : s) {
    TWyborPrzekroju x = w;
    x.Przelacznik = ++p;
    Sekvio().WyborPrzekroju = x;
    ZbudujPrzekroj(Sekvio(), 400, 300);
    benchmark::DoNotOptimize(Sekvio().ParametryPrzekroju.Wplx);
  }
}

void BM_Ipe200(benchmark::State& s) { Przebuduj(s, Wybor(0, 0, 1, "200", "")); }
void BM_RuraWielokat(benchmark::State& s) { Przebuduj(s, Wybor(4, 2, 0, "168,3", "8")); }

}  // namespace

BENCHMARK(BM_Ipe200);
BENCHMARK(BM_RuraWielokat);
BENCHMARK_MAIN();
