// The text files of a model: what each column becomes, where the reference
// points start, the thickness rules of plane elements, and the line and
// column that stop a damaged file.
#include "editor/tekst_modelu.h"

#include "editor/tests/pomocnicze.h"
#include "platform/kodowanie.h"

namespace qd6::edytor::test {
namespace {

class TekstModelu : public TestEdytora {
 protected:
  // The text (UTF-8 here) written as the program's users write it, in code
  // page 1250.
  std::string Plik(const std::string& tresc) {
    const std::string p = (folder_ / "plik.txt").string();
    std::ofstream(p, std::ios::binary) << platform::Utf8NaCp1250(tresc);
    return p;
  }
};

TEST_F(TekstModelu, NodesThenReferencePointsFromTheFirstNumberNotGreater) {
  WezlyZTekstu w;
  BladTekstu b;
  ASSERT_TRUE(CzytajWezlyZTekstu(Plik("Węzły ramy\r\n1 0 0 0\n\n  2 1,5 0.25 -2\n3 1,5E-3 7 3,5E+1\n"
                                      "1 0 1 0\n2 4 4 4\n"),
                                 false, w, b));
  EXPECT_EQ(w.Tytul, "Węzły ramy");
  ASSERT_EQ(w.Wezly.size(), 3u);
  ASSERT_EQ(w.Punkty.size(), 2u);
  EXPECT_DOUBLE_EQ(w.Wezly[1].x, 1.5);
  EXPECT_DOUBLE_EQ(w.Wezly[1].y, 0.25);
  EXPECT_DOUBLE_EQ(w.Wezly[1].z, -2);
  EXPECT_EQ(w.Wezly[2].x, 0);  // "E-" reads as 0
  EXPECT_DOUBLE_EQ(w.Wezly[2].y, 7);
  EXPECT_DOUBLE_EQ(w.Punkty[0].y, 1);
  EXPECT_DOUBLE_EQ(w.Punkty[1].z, 4);
  // A model in one plane drops Z.
  ASSERT_TRUE(CzytajWezlyZTekstu(Plik("t\n1 0 0 5\n"), true, w, b));
  EXPECT_EQ(w.Wezly[0].z, 0);
}

TEST_F(TekstModelu, BarColumnsAreWholeNumbers) {
  PretyZTekstu p;
  BladTekstu b;
  ASSERT_TRUE(CzytajPretyZTekstu(Plik("Pręty\n1 1 2 0 3 1 2\n 2  2 3 1 0 1 0 99\n"), p, b));
  ASSERT_EQ(p.Prety.size(), 2u);
  EXPECT_EQ(p.Prety[0].Wezel1, 1);
  EXPECT_EQ(p.Prety[0].Wezel2, 2);
  EXPECT_EQ(p.Prety[0].KodOsi, 3);
  EXPECT_EQ(p.Prety[0].Material, 1);
  EXPECT_EQ(p.Prety[0].Przekroj, 2);
  EXPECT_EQ(p.Prety[1].WektorKIE, 1);
  EXPECT_EQ(p.Prety[1].Przekroj, 0);  // a column past the seventh is ignored
}

TEST_F(TekstModelu, PlaneElementThickness) {
  struct Przypadek {
    const char* linia;
    bool piec;
    int piaty;
    double grubosc;
  };
  const Przypadek przypadki[] = {
      {"7 1 2 3 4", false, 0, 0.2},        // no thickness column
      {"7 1 2 3 4 0", false, 0, 0.2},      // "0" means the default
      {"7 1 2 3 4 0", true, 0, 0.0},       // the 0 is the fifth node; no thickness
      {"7 1 2 3 4 5 0,15", true, 5, 0.15},
      {"7 1 2 3 4 9 9 0,25", false, 0, 0.25},  // columns before the last are ignored
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.linia);
    PlaskieZTekstu p;
    BladTekstu b;
    ASSERT_TRUE(CzytajPlaskieZTekstu(Plik(std::string("t\n") + c.linia + "\n"), c.piec, p, b)) << b.Opis();
    ASSERT_EQ(p.Elementy.size(), 1u);
    EXPECT_EQ(p.Elementy[0].Wezly[3], 4);
    EXPECT_EQ(p.Elementy[0].Wezly[4], c.piaty);
    ASSERT_EQ(p.Grubosci.size(), 1u);
    EXPECT_DOUBLE_EQ(p.Grubosci[0], c.grubosc);
    EXPECT_EQ(p.Elementy[0].Grubosc, 1);
  }
  // Equal thicknesses share a group, in the order of first use.
  PlaskieZTekstu p;
  BladTekstu b;
  ASSERT_TRUE(CzytajPlaskieZTekstu(Plik("t\n1 1 2 3 0 0,3\n2 2 3 4 0 0,2\n3 1 3 4 0 0,3\n"), false, p, b));
  EXPECT_EQ(p.Grubosci, (std::vector<double>{0.3, 0.2}));
  EXPECT_EQ(p.Elementy[2].Grubosc, 1);
  EXPECT_EQ(p.Elementy[1].Grubosc, 2);
}

TEST_F(TekstModelu, DamagedLinesStopTheFileAtTheirColumn) {
  struct Przypadek {
    int plik;  // 0 nodes, 1 bars, 2 plane elements
    const char* tresc;
    int linia, kolumna;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {0, "t\n1 0 0 0\n2a 1 0 0\n", 3, 1, "2a"},
      {0, "t\n1 0 0\n", 2, 4, ""},              // a missing coordinate
      {0, "t\n1 0 abc 0\n", 2, 3, "abc"},
      {1, "t\n1 1 2 0 0 x 1\n", 2, 6, "x"},
      {1, "t\n\n1 1 2 0 0 1\n", 3, 7, ""},      // six columns of seven
      {1, "t\n1 1 2 0 7 1 1\n", 2, 5, "7"},     // no axis code 7
      {1, "t\n1 1 2 0 0 300 1\n", 2, 6, "300"},  // a material number past a byte
      {2, "t\n1 1 2 3,5 4 0,2\n", 2, 4, "3,5"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.tresc);
    BladTekstu b;
    bool ok = true;
    WezlyZTekstu w;
    PretyZTekstu p;
    PlaskieZTekstu e;
    const std::string plik = Plik(c.tresc);
    if (c.plik == 0) ok = CzytajWezlyZTekstu(plik, false, w, b);
    else if (c.plik == 1) ok = CzytajPretyZTekstu(plik, p, b);
    else ok = CzytajPlaskieZTekstu(plik, false, e, b);
    EXPECT_FALSE(ok);
    EXPECT_EQ(b.Linia, c.linia);
    EXPECT_EQ(b.Kolumna, c.kolumna);
    EXPECT_EQ(b.Tekst, c.tekst);
  }
  BladTekstu b;
  WezlyZTekstu w;
  EXPECT_FALSE(CzytajWezlyZTekstu((folder_ / "brak.txt").string(), false, w, b));
  EXPECT_EQ(b.Opis(), "Nie można czytać pliku");
}

}  // namespace
}  // namespace qd6::edytor::test
