// "Wymiary" of the "Pokaż" menu on the example portal frame seen in its XZ
// plane: dimension lines placed with the mouse on the sketch, drawn at the
// place clicked with the nodes' distance, removed by a window, all
// removed, and kept to the view they were made in.
//
// The portal: nodes 1 (0, 0, 0), 2 (0, 0, 3), 3 (6, 0, 3), 4 (6, 0, 0).
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/wymiary.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class Wymiary : public TestOkna {
 protected:
  // A window dragged from a to b.
  static void Okno(TFormDane& f, ui::TPoint a, ui::TPoint b) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, a.X, a.Y);
    f.PaintBoxSzkic.MouseMove(ui::ssLeft, b.X, b.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y);
  }
  // The lines drawn from p to q (either way) on the last repaint.
  static bool Linia(TFormDane& f, ui::TPoint p, ui::TPoint q) {
    auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo)) {
      const ui::TPoint a = o->Points.at(0), b = o->Points.at(1);
      if ((a.X == p.X && a.Y == p.Y && b.X == q.X && b.Y == q.Y) ||
          (a.X == q.X && a.Y == q.Y && b.X == p.X && b.Y == p.Y))
        return true;
    }
    return false;
  }
  static void Rysuj(TFormDane& f) {
    dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas()).Clear();
    f.Przerysuj();
  }
};

// Nodes 2 and 3 stand level on the sketch: their dimension measures the
// horizontal distance 6 m and runs at the height clicked, from node 2's x
// to node 3's; nodes 1 and 2 stand one above the other: 3 m, a vertical
// line at the x clicked. A window round the middle of the first removes
// it alone; "Usuń wszystkie" answered "Tak" the other. The items to show
// and remove are offered only while lines exist; "Wymiary" is for a flat
// view with "M" down.
TEST_F(Wymiary, LinesPlacedByTheMouseAreDrawnWhereClickedAndRemoved) {
  auto f = OtworzRame();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  WymiaryOkna& w = *f->Wymiary;
  f->SpeedButtonPokaz.Click();
  EXPECT_TRUE(w.WymiaryModelu.Visible());
  EXPECT_FALSE(w.PokazWym.Visible());
  EXPECT_FALSE(w.UsunAllWym.Visible());
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  ASSERT_EQ(p.size(), 4u);
  ASSERT_EQ(p[1].Y, p[2].Y);
  ASSERT_EQ(p[0].X, p[1].X);
  w.DodajWym.Click();
  Klik(*f, p[1]);
  Klik(*f, p[2]);
  const int y0 = p[1].Y - 40;
  Klik(*f, {(p[1].X + p[2].X) / 2, y0});
  Klik(*f, p[0]);
  Klik(*f, p[1]);
  const int x0 = p[0].X + 50;
  Klik(*f, {x0, (p[0].Y + p[1].Y) / 2});
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().Rysunek.Wymiary.size(), 2u);
  EXPECT_DOUBLE_EQ(WartoscWymiaru(E(), E().Rysunek.Wymiary[0]), 6.0);
  EXPECT_DOUBLE_EQ(WartoscWymiaru(E(), E().Rysunek.Wymiary[1]), 3.0);
  EXPECT_TRUE(w.PokazWym.Checked());
  Rysuj(*f);
  EXPECT_TRUE(Linia(*f, {p[1].X, y0}, {p[2].X, y0}));
  EXPECT_TRUE(Linia(*f, {x0, p[0].Y}, {x0, p[1].Y}));
  f->SpeedButtonPokaz.Click();
  EXPECT_TRUE(w.PokazWym.Visible());
  EXPECT_TRUE(w.UsunAllWym.Visible());

  w.UsunWym.Click();
  const int xm = (p[1].X + p[2].X) / 2;
  Okno(*f, {xm - 10, y0 - 10}, {xm + 10, y0 + 10});
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().Rysunek.Wymiary.size(), 1u);
  EXPECT_EQ(E().Rysunek.Wymiary[0].Pionowy, 1);
  Rysuj(*f);
  EXPECT_FALSE(Linia(*f, {p[1].X, y0}, {p[2].X, y0}));
  EXPECT_TRUE(Linia(*f, {x0, p[0].Y}, {x0, p[1].Y}));

  odpowiedzi_.push_back(false);
  w.UsunAllWym.Click();
  EXPECT_EQ(E().Rysunek.Wymiary.size(), 1u);
  odpowiedzi_.push_back(true);
  w.UsunAllWym.Click();
  EXPECT_TRUE(E().Rysunek.Wymiary.empty());
}

// A line made in the XZ view is not drawn in the XY view (its value " 6"
// written once, then not), and the view change unticks "Wymiary".
TEST_F(Wymiary, LineBelongsToTheViewItWasMadeIn) {
  auto f = OtworzRame();
  // The overall dimensions write the span too: off.
  if (f->Gabaryty.Checked()) f->Gabaryty.Click();
  ASSERT_FALSE(E().Rysunek.Gabaryty);
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  f->Wymiary->DodajWym.Click();
  Klik(*f, p[1]);
  Klik(*f, p[2]);
  Klik(*f, {(p[1].X + p[2].X) / 2, p[1].Y - 40});
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(E().Rysunek.Wymiary.size(), 1u);
  EXPECT_TRUE(f->Wymiary->WymiaryModelu.Checked());
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  auto wartosci = [&] {
    int n = 0;
    for (const std::string& t : c.Texts()) n += t.rfind(" 6", 0) == 0 ? 1 : 0;
    return n;
  };
  Rysuj(*f);
  EXPECT_EQ(wartosci(), 1);
  f->RzutnaXY.Click();
  EXPECT_FALSE(f->Wymiary->WymiaryModelu.Checked());
  Rysuj(*f);
  EXPECT_EQ(wartosci(), 0);
}

}  // namespace
}  // namespace qd6::edytor::test
