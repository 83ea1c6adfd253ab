// "[L] Odległości" of the "Pokaż" menu and the keys L and Ctrl+L on a plane
// frame seen in its XZ plane: two nodes picked on the sketch give a
// distance read-out drawn as a green segment with its label.
//
// The frame: nodes 1 (0, 0, 0), 2 (0, 0, 3), 3 (4, 0, 3), 4 (8, 0, 3),
// 5 (8, 0, 0); bars 1-2, 2-3, 3-4, 4-5.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/okno/odleglosci.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class Odleglosci : public TestOkna {
 protected:
  std::unique_ptr<TFormDane> OtworzRame5() {
    EXPECT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                           {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {8, 0, 3}, {8, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5}));
    return OtworzRame(false);
  }
  static ui::RecordingCanvas& Rysuj(TFormDane& f) {
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    c.Clear();
    f.Przerysuj();
    return c;
  }
  static bool Napis(ui::RecordingCanvas& c, const std::string& t) {
    const std::vector<std::string> n = c.Texts();
    return std::find(n.begin(), n.end(), t) != n.end();
  }
  // A 3-pixel green line from p to q (either way) on the last repaint.
  bool ZielonaLinia(ui::RecordingCanvas& c, ui::TPoint p, ui::TPoint q) {
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
      const ui::TPoint a = o->Points.at(0), b = o->Points.at(1);
      const bool ta = (a.X == p.X && a.Y == p.Y && b.X == q.X && b.Y == q.Y) ||
                      (a.X == q.X && a.Y == q.Y && b.X == p.X && b.Y == p.Y);
      if (ta && o->Pen.Width == 3 && o->Pen.Color == E().Rysunek.KolorZielony) return true;
    }
    return false;
  }
};

// Key L, nodes 1 and 3: dx = 4, dz = 3, so d = 5 (3-4-5) and the angle
// atan(3/4) = 36,87°; dy is 0 and not shown. Ctrl+L, nodes 2 and 4 in the
// same pick: one component, no length, the angle 0 (the variable number
// format writes 0 as "0,0"), and the full label
// with the middle (4, 0) and the three nodes 2, 3, 4 on the segment. The
// next pair, 1 and 5, has the plain label again.
TEST_F(Odleglosci, KeysLAndCtrlLReadTheDistanceOfTwoPickedNodes) {
  auto f = OtworzRame5();
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  ASSERT_EQ(p.size(), 5u);
  Klawisz(*f, 'l');
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Odczyt odległości - wybierz węzły");
  EXPECT_TRUE(f->OdczytyOdleglosci->PokazOdl.Checked());
  Klik(*f, p[0]);
  Klik(*f, p[2]);
  Klawisz(*f, 12, ui::ssCtrl);
  Klik(*f, p[1]);
  Klik(*f, p[3]);
  Klik(*f, p[0]);
  Klik(*f, p[4]);
  f->SpeedButtonZakoncz.Click();

  std::vector<TOdczytRysunku> d;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytOdleglosci) d.push_back(o);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].Zarezerwowany0, 0);
  EXPECT_EQ(d[1].Zarezerwowany0, 1);
  EXPECT_EQ(d[2].Zarezerwowany0, 0);
  EXPECT_EQ(LinieOdleglosci(E(), d[0]), (std::vector<std::string>{"dx=4m", "dz=3m", "d=5m", "kąt=36,87°"}));
  EXPECT_EQ(LinieOdleglosci(E(), d[1]), (std::vector<std::string>{"dx=8m", "kąt=0,0°", "xS=4 m",
                                                                   "yS=0,0 m", "N=3"}));
  EXPECT_EQ(LinieOdleglosci(E(), d[2]), (std::vector<std::string>{"dx=8m", "kąt=0,0°"}));

  ui::RecordingCanvas& c = Rysuj(*f);
  EXPECT_TRUE(ZielonaLinia(c, p[0], p[2]));
  EXPECT_TRUE(ZielonaLinia(c, p[1], p[3]));
  EXPECT_TRUE(Napis(c, "kąt=36,87°"));
  EXPECT_TRUE(Napis(c, "N=3"));
  // "Pokaż odczyty" is offered with the read-outs and hides them.
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPokaz.Click();
  ASSERT_TRUE(f->OdczytyOdleglosci->PokazOdl.Visible());
  f->OdczytyOdleglosci->PokazOdl.Click();
  ui::RecordingCanvas& c2 = Rysuj(*f);
  EXPECT_FALSE(ZielonaLinia(c2, p[0], p[2]));
  EXPECT_FALSE(Napis(c2, "kąt=36,87°"));
}

// The menu item: with the full range of options only, and only for a
// model of bars or plane elements; the display item once a distance was
// read.
TEST_F(Odleglosci, MenuItemNeedsTheFullRangeAndElements) {
  auto f = OtworzRame5();
  OdleglosciOkna& o = *f->OdczytyOdleglosci;
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPokaz.Click();
  EXPECT_FALSE(o.Odleglosci.Visible());
  f->SpeedButtonMenu.Click();
  f->SpeedButtonPokaz.Click();
  EXPECT_TRUE(o.Odleglosci.Visible());
  EXPECT_FALSE(o.PokazOdl.Visible());
}

}  // namespace
}  // namespace qd6::edytor::test
