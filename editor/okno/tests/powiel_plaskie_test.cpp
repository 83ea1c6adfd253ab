// "Powiel elementy" in the real Tobrin6: a plane element picked by a click
// inside it, copied by a translation repeated; the mesh read back.
#include <cmath>

#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class PowielaniePlaskich : public TestObszaru {};

// Two unit squares (0..2) × (0..1). The first, clicked, copied twice by
// (0, 1, 0): squares (0..1) × (1..2) and (0..1) × (2..3) on 4 new nodes (the
// first copy's foot joins nodes (0,1) and (1,1)). The same motif picked
// again with the same shift makes nothing: both places hold an element of
// that centre. By hand: 4 elements of 1 m² on 10 nodes, no edge of three
// elements, the outline of the L of 2 + 1 + 1 + 2 + 1 + 3 = 10 m.
TEST_F(PowielaniePlaskich, ClickedElementIsCopiedAlongTheShift) {
  std::vector<TElementPlaski> el(2);
  const std::int32_t w[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
  for (int i = 0; i < 2; ++i) {
    std::copy(w[i], w[i] + 4, el[i].Wezly);
    el[i].Material = 1, el[i].Grubosc = 2, el[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, el));
  std::vector<ui::TPoint> srodki;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki = E().Widok.PunktySrodkowPlaskich;
  }
  ASSERT_EQ(srodki.size(), 2u);
  const std::string klik =
      "mouse TFormDane.PaintBoxSzkic click " + std::to_string(srodki[0].X) + " " + std::to_string(srodki[0].Y) + "\n";
  const std::string m = "TFormMotyw.";
  const std::string dialog = "set " + m + "EditdX 0\nset " + m + "EditdY 1\nset " + m + "EditdZ 0\nset " + m +
                             "EditIle 2\nclick " + m + "ButtonOK\n";
  const std::string s = "program Tobrin6\nanswer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                        "click TFormDane.SpeedButtonElem\nclick TFormDane.PowielPlaskie\n" +
                        klik + dialog + klik + dialog + "click TFormDane.SpeedButtonZakoncz\n";
  const auto wynik = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), s);
  ASSERT_EQ(wynik.Kod, 0) << wynik.Bledy;
  std::vector<TWezel> wez;
  std::vector<TElementPlaski> ply;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), wez));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), ply));
  EXPECT_EQ(wez.size(), 10u);
  ASSERT_EQ(ply.size(), 4u);
  for (const TElementPlaski& e : ply) {
    EXPECT_NEAR(Pole(wez, e), 1, 1e-12);  // counter-clockwise, 1 m²
    EXPECT_EQ(e.Grubosc, 2);
  }
  const KrawedzieSiatki k = Krawedzie(wez, ply);
  EXPECT_EQ(k.ponadDwie, 0);
  EXPECT_NEAR(k.dlugoscBrzegu, 10, 1e-12);
}

}  // namespace
}  // namespace qd6::edytor::test
