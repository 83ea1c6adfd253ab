// "Powiel pręty.." in the headless main window of a space frame seen from
// above (x to the right, y upward): the motif picked by a window, the
// dialog "Powielanie elementów" answered, the points clicked at nodes, and
// the nodes and bars read back from the task's files. Coordinates by hand.
#include <array>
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


// "Przesuń elementy" in a grillage seen from above: bar 1 from node 1
// (0, 0, 0) to node 2 (1, 0, 0), both supported, and bar 2 from node 3
// (5, 0, 0) to node 4 (5, 2, 0). The motif, bar 1, is moved, not copied:
// - by dY = 3 m: its nodes, used by no other bar, go themselves to (0, 3, 0)
//   and (1, 3, 0) and keep their supports;
// - turned by 90° about the vertical through node 3: (x, 0) turns about
//   (5, 0) to (5, x − 5), so node 1 goes to (5, −5, 0), node 2 to (5, −4, 0);
// - mirrored in the vertical plane through nodes 3 and 4 (x = 5): x goes to
//   10 − x, node 1 to (10, 0, 0), node 2 to (9, 0, 0);
// - by the segment from node 1 to node 2, (1, 0, 0): node 1 lands on node 2
//   and joins it, node 2 (landed on, so it stays) gets a new node at
//   (2, 0, 0); node 1, left unused, goes with its support and the nodes
//   close up: (1, 0, 0), (5, 0, 0), (5, 2, 0), (2, 0, 0), bar 1 from 1 to 4.
// No copy is made and the bar count stays 2.
TEST_F(PowielanieOkna, MovedMotifTakesItsNodesAndSupportsAlong) {
  struct Przypadek {
    const char* nazwa;
    std::vector<int> klikniete;  // the nodes of the defining points
    std::vector<std::array<double, 3>> wezly;
    std::pair<int, int> pret1;
    std::vector<int> podpory;
  } przypadki[] = {
      {"RadioButtonLiniowo", {}, {{0, 3, 0}, {1, 3, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonObrotowo", {3}, {{5, -5, 0}, {5, -4, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonLustro", {3, 4}, {{10, 0, 0}, {9, 0, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonOdcinek", {1, 2}, {{1, 0, 0}, {5, 0, 0}, {5, 2, 0}, {2, 0, 0}}, {1, 4}, {1}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    const std::string nazwa = c.nazwa;
    auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 2, 0}}, TypModeluZadania::Ruszt, {{1, 2}, {3, 4}},
                             {1, 2});
    bool ileUkryte = false, przesunPrzyDwoch = true, tezWlaczone = true;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* m = dynamic_cast<TFormMotyw*>(&d);
      if (!m) return;
      ui::CheckBox* przesun = &m->CheckBoxPrzesunLi;
      if (nazwa == "RadioButtonLiniowo") {
        m->RadioButtonLiniowo.Click();
        m->EditdX.SetText("0 m");
        m->EditdY.SetText("3 m");
        m->EditdZ.SetText("0 m");
      } else if (nazwa == "RadioButtonObrotowo") {
        m->RadioButtonObrotowo.Click();
        m->EditKat.SetText("90°");
        przesun = &m->CheckBoxPrzesunOb;
      } else if (nazwa == "RadioButtonLustro") {
        m->RadioButtonLustro.Click();
        przesun = &m->CheckBoxPrzesunLu;
      } else {
        m->RadioButtonOdcinek.Click();
        przesun = &m->CheckBoxPrzesunOd;
      }
      // The translation and the rotation offer the move with one copy only.
      m->EditIle.SetText("2x");
      przesunPrzyDwoch = m->CheckBoxPrzesunLi.Visible() || m->CheckBoxPrzesunOb.Visible();
      m->EditIle.SetText("1x");
      ASSERT_TRUE(przesun->Visible());
      przesun->Click();
      ileUkryte = !m->EditIle.Visible();
      tezWlaczone = m->GroupBoxTez.Enabled();
      m->ButtonOK.Click();
    };
    Motyw(*f, 1, 2);
    for (int n : c.klikniete) KliknijWezel(*f, n);
    EXPECT_FALSE(przesunPrzyDwoch);
    EXPECT_TRUE(ileUkryte);
    EXPECT_EQ(tezWlaczone, nazwa == "RadioButtonOdcinek");
    const std::vector<TWezel> w = Wez();
    ASSERT_EQ(w.size(), c.wezly.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
      SCOPED_TRACE(i + 1);
      Punkt(w[i], c.wezly[i][0], c.wezly[i][1], c.wezly[i][2], 1e-9);
    }
    const std::vector<TPret> b = Bel();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Wezel1, c.pret1.first);
    EXPECT_EQ(b[0].Wezel2, c.pret1.second);
    std::vector<TPodpora> p;
    ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(p), StanPliku::Ok);
    std::vector<int> podparte;
    for (const TPodpora& q : p) podparte.push_back(q.Wezel);
    EXPECT_EQ(podparte, c.podpory);
    f->SpeedButtonZakoncz.Click();
    ui::App().ModalHandler = nullptr;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
