// "Powiel pręty.." in the headless main window of a space frame seen from
// above (x to the right, y upward): the motif picked by a window, the
// dialog "Powielanie elementów" answered, the points clicked at nodes, and
// the nodes and bars read back from the task's files. Coordinates by hand.
#include <cmath>
#include <numbers>
#include <string>

#include "editor/edycja/okno/dialog_spirali.h"
#include "editor/edycja/okno/dialogi_edycji.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/tests_okno/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class PowielanieOkna : public OknoPortalu {
 protected:
  // The duplication started and the bars between nodes a and b picked by a
  // window around their sketch points.
  static void Motyw(TFormDane& f, int a, int b) {
    f.EdycjaGeometrii->PowielBelki.Click();
    EXPECT_EQ(f.TekstPolecenia, "Wybierz elementy do powtórzenia");
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[a - 1], q = StanEdytora().Widok.PunktyWezlow[b - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(p.X, q.X) - 5, std::min(p.Y, q.Y) - 5);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(p.X, q.X) + 5, std::max(p.Y, q.Y) + 5);
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
};

// "Liniowo co" dX = 1 m twice with sX = 2 about the pole (0, 0, 0) of the
// bar (1, 0, 0)–(2, 0, 0): copy k of x is k·1 + x·(1 + k·(2 − 1)), so copy 1
// runs from 3 to 5 and copy 2 from 5 to 8 (node 5 shared). The scaling is
// offered with the translation of a space frame only.
TEST_F(PowielanieOkna, TranslatedCopiesGrowAboutThePoleByTheScale) {
  auto f = OtworzRameZGory({{1, 0, 0}, {2, 0, 0}, {0, 3, 0}});
  bool skala = false, skalaObrotu = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonLiniowo.Click();
    skala = m->GroupBoxSkala.Visible();
    m->RadioButtonObrotowo.Click();
    skalaObrotu = m->GroupBoxSkala.Visible();
    m->RadioButtonLiniowo.Click();
    m->EditdX.SetText("1 m");
    m->EditdY.SetText("0 m");
    m->EditdZ.SetText("0 m");
    m->EditIle.SetText("2x");
    m->EditX0.SetText("0 m");
    m->EditsX.SetText("2");
    m->ButtonOK.Click();
  };
  Motyw(*f, 1, 2);
  EXPECT_TRUE(skala);
  EXPECT_FALSE(skalaObrotu);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 6u);
  Punkt(w[3], 3, 0, 0);
  Punkt(w[4], 5, 0, 0);
  Punkt(w[5], 8, 0, 0);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[2].Wezel1, 4);
  EXPECT_EQ(b[2].Wezel2, 5);
  EXPECT_EQ(b[3].Wezel1, 5);
  EXPECT_EQ(b[3].Wezel2, 6);
}

// "Spiralnie wokół wybranej dowolnej osi" on the bar 3 (0, 1, 0) – 4
// (1, 1, 0) beside the axis from node 1 (0, 0, 0) to node 2 (2, 0, 0),
// started at node 3 (radius 1): 30° an element, 12 elements, 6 m a turn
// without "Pochylnia" (0,5 m a step). Copy k of a node (x, 1, 0) is at
// (x + 0,5·k, cos 30°k, sin 30°k): copy 3 runs from (1,5; 0; 1) to
// (2,5; 0; 1), copy 12 lies 6 m along the axis at the motif's angle,
// (6; 1; 0)–(7; 1; 0). The dialog's division is the motif's, the radius the
// picked one; the spiral ends the command.
TEST_F(PowielanieOkna, SpiralCarriesTheMotifOneTurnAlongTheAxis) {
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}}, TypModeluZadania::Rama3D, {{1, 2}, {3, 4}});
  bool spirala = false, motyw = false, promienStaly = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* m = dynamic_cast<TFormMotyw*>(&d)) {
      spirala = m->RadioButtonSpirala.Visible() && m->RadioButtonSpirala.Enabled();
      m->RadioButtonSpirala.Click();
      return;
    }
    auto* s = dynamic_cast<TFormSpirala*>(&d);
    if (!s) return;
    motyw = s->GroupBoxPodzial.Caption() == " Motyw " && !s->RadioButtonDlugosc.Visible();
    promienStaly = s->EditPromien.ReadOnly();
    s->EditKat.SetText("30°");
    s->EditLiczba.SetText("12");
    s->EditZwoj.SetText("6 m");
    s->ButtonOK.Click();
  };
  Motyw(*f, 3, 4);
  EXPECT_TRUE(spirala);
  EXPECT_EQ(f->TekstPolecenia, "Wybieranie promienia i osi spirali");
  for (int n : {3, 1, 2}) KliknijWezel(*f, n);
  EXPECT_TRUE(motyw);
  EXPECT_TRUE(promienStaly);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 4u + 24u);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 2u + 12u);
  auto kopia = [&](int k, double x0, double x1) {
    SCOPED_TRACE(k);
    const TPret& p = b[1 + k];
    const double c = std::cos(k * std::numbers::pi / 6), s = std::sin(k * std::numbers::pi / 6);
    Punkt(w[p.Wezel1 - 1], x0, c, s, 1e-6);
    Punkt(w[p.Wezel2 - 1], x1, c, s, 1e-6);
  };
  kopia(3, 1.5, 2.5);
  kopia(12, 6, 7);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

}  // namespace
}  // namespace qd6::edytor::test
