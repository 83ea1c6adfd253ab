#include <gtest/gtest.h>

#include "results/atrybuty.h"
#include "results/warianty.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class ListaZaleznosci : public ZadanieTestowe {};

// Seventeen variants 100..116 take one range, "100-116". Numbers that are
// no run take their own entries: twelve of 100, 102, ... 122 with their
// commas take 47 characters and a thirteenth would make 51; the list keeps
// the twelve whole numbers (never "…,122,12", which would name variant 12)
// and says what it leaves out. The stored list reads back as written.
TEST_F(ListaZaleznosci, ZapisZakresamiIKomunikatOPominietych) {
  std::vector<std::int32_t> lista;
  for (int v = 100; v <= 116; ++v) lista.push_back(v);
  TSchematObciazen r{};
  EXPECT_TRUE(ZapiszListeZaleznosci(Stan(), r, lista));
  EXPECT_EQ(r.Zalezny.Tekst(), "100-116");
  EXPECT_EQ(RozbierzListeElementow(r.Zalezny.Tekst()), lista);
  EXPECT_EQ(r.Sejsmiczny, 0);

  lista.clear();
  for (int v = 100; v <= 126; v += 2) lista.push_back(v);
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_FALSE(ZapiszListeZaleznosci(Stan(), r, lista));
  EXPECT_EQ(r.Zalezny.Tekst(), "100,102,104,106,108,110,112,114,116,118,120,122");
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].linia2, "Pominięto: 124,126");
  auto odczyt = RozbierzListeElementow(r.Zalezny.Tekst());
  EXPECT_EQ(odczyt, std::vector<std::int32_t>(lista.begin(), lista.begin() + 12));

  lista = {-3, 7, 8, 9, 12};  // a negative first entry: omitted when present
  EXPECT_TRUE(ZapiszListeZaleznosci(Stan(), r, lista));
  EXPECT_EQ(r.Zalezny.Tekst(), "3,7-9,12");
  EXPECT_EQ(RozbierzListeElementow(r.Zalezny.Tekst()), (std::vector<std::int32_t>{3, 7, 8, 9, 12}));
  EXPECT_EQ(r.Sejsmiczny, 1);
}

}  // namespace
}  // namespace qd6::wyniki::testy
