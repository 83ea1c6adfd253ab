// "Zapisz do plików" of the plane-element menu in the real Tobrin6: the
// node and plane-element files written in their column layout, and read
// back by the editor's own text import as the import dialog opens (five
// node columns in plane models).
#include <fstream>
#include <sstream>

#include "common/plik_tekstowy.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/pliki_tekstowe.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/tekst_modelu.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class PlikiTekstowe : public TestObszaru {};

// Two squares of 0,2 m and 0,3 m side by side on six nodes (0..2) × (0..1)
// with a half-metre node: the node file holds the comment and six lines of
// the number in 6 characters and the coordinates of 3 decimals without
// trailing zeros; the element file the comment and two lines of seven
// columns of 6 characters, then the thickness in 10 with 4 decimals. No bars:
// "Zapisano dwa pliki TXT". Read back with the fifth node column, the same
// nodes, corners and thicknesses.
TEST_F(PlikiTekstowe, NodesAndElementsAreWrittenAndReadBack) {
  std::vector<TElementPlaski> el(2);
  const std::int32_t w[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
  for (int i = 0; i < 2; ++i) {
    std::copy(w[i], w[i] + 4, el[i].Wezly);
    el[i].Material = 1, el[i].Grubosc = static_cast<std::uint8_t>(i + 1), el[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2.5, 0), W(0, 1), W(1, 1), W(2.5, 1)}, el));
  const std::string s =
      "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
      "click TFormDane.SpeedButtonElem\nclick TFormDane.PlikiPlaskich\n"
      "set TFormPliki.EditWezly Siatka\nset TFormPliki.EditPlyty Płyty\nclick TFormPliki.ButtonOK\n"
      "answer \"Zapisano dwa pliki TXT do folderu:\" OK\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  const std::string pw = (folder_ / "Wezly-Test.txt").string(), pp = (folder_ / "Plaskie-Test.txt").string();
  std::vector<std::string> lw, lp;
  ASSERT_TRUE(CzytajPlikTekstowy(pw, lw));
  ASSERT_TRUE(CzytajPlikTekstowy(pp, lp));
  EXPECT_FALSE(fs::exists(folder_ / "Prety-Test.txt"));
  const std::vector<std::string> wezly{"Siatka",
                                       "     1 0,0 0,0 0,0",
                                       "     2 1 0,0 0,0",
                                       "     3 2,5 0,0 0,0",
                                       "     4 0,0 1 0,0",
                                       "     5 1 1 0,0",
                                       "     6 2,5 1 0,0"};
  EXPECT_EQ(lw, wezly);
  const std::vector<std::string> plaskie{"Płyty", "     1     1     2     5     4     0     0.2000",
                                         "     2     2     3     6     5     0     0.3000"};
  EXPECT_EQ(lp, plaskie);

  WezlyZTekstu wt;
  PlaskieZTekstu et;
  BladTekstu b;
  ASSERT_TRUE(CzytajWezlyZTekstu(pw, true, wt, b)) << b.Opis();
  ASSERT_TRUE(CzytajPlaskieZTekstu(pp, true, et, b)) << b.Opis();
  ASSERT_EQ(wt.Wezly.size(), 6u);
  EXPECT_DOUBLE_EQ(wt.Wezly[2].x, 2.5);
  EXPECT_DOUBLE_EQ(wt.Wezly[5].y, 1);
  ASSERT_EQ(et.Elementy.size(), 2u);
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(et.Elementy[i].Wezly[k], w[i][k]);
  EXPECT_EQ(et.Grubosci, (std::vector<double>{0.2, 0.3}));
}

// Coordinates as the node file writes them.
TEST(WspolrzednaPliku, ThreeDecimalsWithoutTrailingZeros) {
  const struct {
    double v;
    const char* t;
  } przypadki[] = {{0, "0,0"}, {-0.0001, "0,0"}, {1.5, "1,5"}, {2, "2"}, {-3.25, "-3,25"}, {0.1234, "0,123"},
                   {12.0006, "12,001"}};
  for (const auto& p : przypadki) EXPECT_EQ(WspolrzednaTekstu(StanEdytora(), p.v), p.t) << p.v;
}

}  // namespace
}  // namespace qd6::edytor::test
