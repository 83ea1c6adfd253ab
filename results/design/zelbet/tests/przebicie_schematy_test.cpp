// The choice of the load cases with point forces for punching.
#include "results/design/zelbet/przebicie_schematy.h"

#include <gtest/gtest.h>

namespace qd6::zelbet {
namespace {

std::vector<WariantSilSkupionych> Dwa() {
  return {{"1.Stałe", 1, 1.0, 12.5, false}, {"12.Wiatr", 12, 1.35, 150, false}};
}

TEST(SchematyPrzebicia, WierszeWyrownaneDoKolumn) {
  // Texts padded to 8 characters, multipliers to 4 on the right, forces to
  // 4 on the left.
  EXPECT_EQ(WierszeSchematow(Dwa(), ','),
            (std::vector<std::string>{"1.Stałe    1      12,5", "12.Wiatr   1,35    150"}));
}

TEST(SchematyPrzebicia, KrokMnoznikaNiePonizejJednejDziesiatej) {
  EXPECT_DOUBLE_EQ(KrokMnoznika(0.15, false), 0.1);
  EXPECT_DOUBLE_EQ(KrokMnoznika(0.1, false), 0.1);
  EXPECT_DOUBLE_EQ(KrokMnoznika(0.3, false), 0.2);
  EXPECT_DOUBLE_EQ(KrokMnoznika(1.0, true), 1.1);
}

TEST(SchematyPrzebicia, OkBezZaznaczenia) {
  auto w = Dwa();
  std::vector<bool> z{false, false};
  // Nothing selected: the warning, the first line checked, the dialog stays.
  auto o = OcenWyborSchematow(w, z, -1, ',');
  EXPECT_EQ(o.Wynik, WynikWyboruSchematow::NicNieWybrano);
  EXPECT_EQ(z, (std::vector<bool>{true, false}));
  // A selected line is checked and the choice evaluated again.
  z = {false, false};
  o = OcenWyborSchematow(w, z, 1, ',');
  EXPECT_EQ(o.Wynik, WynikWyboruSchematow::PytanieJeden);
  EXPECT_EQ(o.Tekst, "(12*1,35)");
  EXPECT_EQ(o.BiezacyWariant, 12);
  EXPECT_TRUE(w[1].Wybrany);
  EXPECT_FALSE(w[0].Wybrany);
}

TEST(SchematyPrzebicia, OkZJednymIZeSuma) {
  auto w = Dwa();
  std::vector<bool> z{true, true};
  auto o = OcenWyborSchematow(w, z, -1, ',');
  EXPECT_EQ(o.Wynik, WynikWyboruSchematow::PytanieSuma);
  EXPECT_EQ(o.Tekst, "(1*1 + 12*1,35)");
  EXPECT_EQ(o.BiezacyWariant, 1);
  // A single case of a single line closes without a question.
  std::vector<WariantSilSkupionych> jeden{{"3.Sila", 3, 1.5, 80, false}};
  std::vector<bool> z1{true};
  o = OcenWyborSchematow(jeden, z1, -1, ',');
  EXPECT_EQ(o.Wynik, WynikWyboruSchematow::Zamknij);
  EXPECT_EQ(o.BiezacyWariant, 3);
  EXPECT_TRUE(jeden[0].Wybrany);
}

}  // namespace
}  // namespace qd6::zelbet
