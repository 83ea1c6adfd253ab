// The governing member of an exclusion group: two groups worked out by hand
// under the three factor rules of the envelope menu.
#include <gtest/gtest.h>

#include "results/obwiednia.h"

namespace qd6::wyniki {
namespace {

struct Czlonek {
  double wartosc;    // component 3 (index 2)
  double plus;       // "(+)" multiplier
  double gQ, psi0;   // EN factors
};

// Variants 1, 2 form group 1; 3, 4 group 2; 5, 6 (equal values) group 3;
// group 4 is empty. The "(-)" multiplier is 5 everywhere so that a rule
// using it would show.
void UstawGrupy() {
  NowyStan();
  Wyniki& s = Stan();
  const Czlonek c[] = {{10, 1.2, 1.5, 0.7}, {9, 1.4, 1.5, 0.6}, {-4, 1.1, 1.5, 0.5},
                       {-3, 1.3, 1.5, 1.0}, {2, 1.0, 1.5, 0.7}, {2, 1.0, 1.5, 0.7}};
  s.NaglowekZadania.LiczbaSchematow = 6;
  s.NaglowekZadania.LiczbaWariantowDodanych = 0;
  s.NaglowekZadania.LiczbaMinimalna = 1e-6f;
  s.WartosciWariantow.assign(6, Wektor8{});
  for (int v = 0; v < 6; ++v) {
    s.AtrybutyWariantow.push_back(AtrWarunkowy);
    s.MnoznikiDodatnie.push_back(c[v].plus);
    s.MnoznikiUjemne.push_back(5.0);
    s.MnoznikiDynamiczne.push_back(1.0);
    s.MnoznikiWariantowEN.push_back({1.35, 0.85, c[v].gQ, c[v].psi0});
    s.WartosciWariantow[v][2] = c[v].wartosc;
    s.WartosciWariantow[v][0] = 1000.0 * (v + 1);  // another component, never read
  }
  s.GrupyWykluczen[0] = {1, 2};
  s.GrupyWykluczen[1] = {3, 4};
  s.GrupyWykluczen[2] = {5, 6};
}

TEST(GrupyObwiedni, GoverningMemberUnderEachFactorRule) {
  struct Przypadek {
    const char* opis;
    bool automat, sumowanie, obliczeniowe;
    int grupa;
    double maks;
    int wMaks;
    double min;
    int wMin;
  };
  // Summation, design: (+) multiplier on values of either sign.
  //   group 1: 10*1.2 = 12, 9*1.4 = 12.6; group 2: -4*1.1 = -4.4, -3*1.3 = -3.9
  // EN, design: gammaQ psi0.
  //   group 1: 10*1.05 = 10.5, 9*0.9 = 8.1; group 2: -4*0.75 = -3, -3*1.5 = -4.5
  // Characteristic: the values as they are.
  const Przypadek p[] = {
      {"sumowanie obliczeniowe", false, true, true, 1, 12.6, 2, 12.0, 1},
      {"sumowanie obliczeniowe", false, true, true, 2, -3.9, 4, -4.4, 3},
      {"automat EN obliczeniowe", true, false, true, 1, 10.5, 1, 8.1, 2},
      {"automat EN obliczeniowe", true, false, true, 2, -3.0, 3, -4.5, 4},
      {"wybor ze stalych obliczeniowe", false, false, true, 2, -3.0, 3, -4.5, 4},
      {"sumowanie charakterystyczne", false, true, false, 1, 10.0, 1, 9.0, 2},
      {"automat EN charakterystyczne", true, false, false, 2, -3.0, 4, -4.0, 3},
      // Equal values: the first member of the list wins both.
      {"rowne", false, true, true, 3, 2.0, 5, 2.0, 5},
  };
  for (const Przypadek& k : p) {
    UstawGrupy();
    UstawieniaWynikow& m = Stan().Menu;
    m.AutomatEN = k.automat;
    m.SumujObw = k.sumowanie;
    m.WyborObw = !k.automat && !k.sumowanie;
    m.ObliczenObw = k.obliczeniowe;
    m.CharakterObw = !k.obliczeniowe;
    const SkrajneGrupy s = MinMaxWGrupieWariantow(Stan(), k.grupa, 2);
    SCOPED_TRACE(std::string(k.opis) + ", grupa " + std::to_string(k.grupa));
    EXPECT_NEAR(s.Maks, k.maks, 1e-9);
    EXPECT_EQ(s.WariantMaks, k.wMaks);
    EXPECT_NEAR(s.Min, k.min, 1e-9);
    EXPECT_EQ(s.WariantMin, k.wMin);
  }
}

TEST(GrupyObwiedni, EmptyOrUnknownGroupLeavesTheStartValues) {
  UstawGrupy();
  for (int grupa : {4, 0, 11}) {
    const SkrajneGrupy s = MinMaxWGrupieWariantow(Stan(), grupa, 2);
    EXPECT_EQ(s.Maks, -1e20) << grupa;
    EXPECT_EQ(s.Min, 1e20) << grupa;
    EXPECT_EQ(s.WariantMaks, 0) << grupa;
    EXPECT_EQ(s.WariantMin, 0) << grupa;
  }
}

}  // namespace
}  // namespace qd6::wyniki
