// The masonry catalogue by code: the values a unit gives the wall and the
// names stored codes are shown by.
#include <gtest/gtest.h>

#include "editor/podpory/katalog_muru.h"

namespace qd6::edytor::test {
namespace {

TEST(KatalogMuru, UnitsByCode) {
  struct Przypadek {
    const char* kod;
    double E, ciezar, grubosc;
    const char* nazwa;
  } tabela[] = {
      {"1a", 5278, 21, 0.24, "B20 24x38"},
      {"3a", 508, 3.5, 0, "BK 300 kl.1.5"},
      {"4a", 704, 3.5, 0, "EnergoUltra PP2.2/0.3"},
      {"4c", 1462, 5.5, 0, "Acura PP4//0.5"},
      {"5c", 3328, 9, 0.25, "Porotherm 25 P kl.15"},
      {"5d", 4071, 9, 0.25, "Porotherm 25 P kl.20"},
      {"6a", 4855, 18, 0, "Cegła pełna kl.15 Z M5"},
      {"6j", 4315, 13, 0, "Kratówka 15 M5"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.kod);
    const JednostkaMuru* j = JednostkaMuruKodu(p.kod[0], p.kod[1]);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->E, p.E);
    EXPECT_EQ(j->Ciezar, p.ciezar);
    EXPECT_EQ(j->Grubosc, p.grubosc);
    EXPECT_EQ(NazwaMuru(p.kod[0], p.kod[1]), p.nazwa);
  }
  // 34 units in six groups; codes past them have no name.
  std::size_t n = 0;
  for (const GrupaMuru& g : KatalogMuru()) n += g.Jednostki.size();
  EXPECT_EQ(n, 34u);
  for (const char* kod : {"7a", "6k", "1d", "0a", "  "}) EXPECT_EQ(NazwaMuru(kod[0], kod[1]), "") << kod;
}

}  // namespace
}  // namespace qd6::edytor::test
