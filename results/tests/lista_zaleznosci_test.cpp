#include <gtest/gtest.h>

#include "results/atrybuty.h"

namespace qd6::wyniki {
namespace {

// Seventeen variants 100..116 do not fit the 50 characters of the stored list:
// twelve numbers with their commas take 47 characters, a thirteenth would make
// 51. The list keeps the twelve whole numbers and never "…,111,11", which
// would name variant 11.
TEST(ListaZaleznosci, ZapisTrzymaTylkoCaleNumery) {
  std::vector<std::int32_t> lista;
  for (int v = 100; v <= 116; ++v) lista.push_back(v);
  TSchematObciazen r{};
  ZapiszListeZaleznosci(r, lista);
  EXPECT_EQ(r.Zalezny.Tekst(), "100,101,102,103,104,105,106,107,108,109,110,111");
  EXPECT_EQ(r.Sejsmiczny, 0);

  lista = {-3, 7};  // a negative first entry: omitted when present
  ZapiszListeZaleznosci(r, lista);
  EXPECT_EQ(r.Zalezny.Tekst(), "3,7");
  EXPECT_EQ(r.Sejsmiczny, 1);
}

}  // namespace
}  // namespace qd6::wyniki
