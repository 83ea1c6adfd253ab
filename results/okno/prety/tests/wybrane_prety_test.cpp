// The pick over the results picture of the portal frame (feet 1 and 4,
// corners 2 and 3; bars 1-2, 2-3, 3-4) in the form the pending command
// needs, as the pick tools leave it: the picked chain of bars drawn thick
// between its undeformed nodes with the squares at its first node, the
// numbers of the chain's ends while a list window is open, the chord of the
// deflection sag, the polyline of a course through nodes.
#include <algorithm>
#include <memory>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class WybranePrety : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    f->SetVisible(true);
    f->PressKey(&f->ButtonZamknij, 'U', ui::ssCtrl, 21);  // the undeformed model
  }
  void TearDown() override {
    f.reset();
    TestOkna::TearDown();
  }
  ui::RecordingCanvas& C() { return dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas()); }
  ui::TPoint Wezel(int n) { return Stan().Rysunek.PunktyEkranu.at(n - 1); }
  // The pick of nodes `wezly` (in pick order) with the items `zbior`.
  void Wybierz(std::vector<std::int32_t> zbior, std::vector<int> wezly) {
    Wyniki& w = Stan();
    w.Rysunek.ZbiorWyboru = std::move(zbior);
    w.WarstwyPretow.Wybor.PunktyWyboru.clear();
    for (int n : wezly) w.WarstwyPretow.Wybor.PunktyWyboru.push_back({n, Wezel(n).X, Wezel(n).Y, {}});
    w.WarstwyPretow.LancuchPokazany = true;
  }
  void Maluj() {
    C().Clear();
    f->PaintBoxSzkicPaint();
  }
  // The thick red lines drawn between two points (either way round).
  int Linie(ui::TPoint a, ui::TPoint b, int grubosc = 3) {
    int n = 0;
    for (const ui::DrawOp* op : C().OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != ui::clRed || op->Pen.Width != grubosc) continue;
      const ui::TPoint p = op->Points[0], q = op->Points[1];
      if ((p.X == a.X && p.Y == a.Y && q.X == b.X && q.Y == b.Y) ||
          (p.X == b.X && p.Y == b.Y && q.X == a.X && q.Y == a.Y))
        ++n;
    }
    return n;
  }
  int GrubeLinie() {
    const auto l = C().OfKind(ui::DrawKind::LineTo);
    return static_cast<int>(std::count_if(l.begin(), l.end(), [](const ui::DrawOp* op) {
      return op->Pen.Color == ui::clRed && op->Pen.Width == 3;
    }));
  }
  // Yellow squares of +-4 pixels at a point, by their pen colour.
  std::vector<ui::Color> Kwadraty(ui::TPoint p) {
    std::vector<ui::Color> k;
    for (const ui::DrawOp* op : C().OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clYellow && op->Rect.Left == p.X - 4 && op->Rect.Top == p.Y - 4 &&
          op->Rect.Right == p.X + 4 && op->Rect.Bottom == p.Y + 4)
        k.push_back(op->Pen.Color);
    return k;
  }
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(WybranePrety, ChainOfBarsForCoursesIsDrawnThickWithItsFirstNodeMarked) {
  Stan().WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow = true;
  Wybierz({1, 2}, {1, 3});
  Maluj();
  EXPECT_EQ(Linie(Wezel(1), Wezel(2)), 1) << C().Listing();
  EXPECT_EQ(Linie(Wezel(2), Wezel(3)), 1);
  EXPECT_EQ(Linie(Wezel(3), Wezel(4)), 0) << "bar 3 was not picked";
  // The pick's square (blue pen), then the chain's start (navy pen).
  const Wyniki& w = Stan();
  EXPECT_EQ(Kwadraty(Wezel(1)), (std::vector<ui::Color>{Kolor(w, KolorNiebieski), Kolor(w, KolorGranatowy)}));
  EXPECT_TRUE(Kwadraty(Wezel(3)).empty());

  // Nothing without the picked points, and nothing once the chain is no
  // longer to be shown.
  Stan().WarstwyPretow.Wybor.PunktyWyboru.clear();
  Maluj();
  EXPECT_EQ(GrubeLinie(), 0);
  Wybierz({1, 2}, {1, 3});
  Stan().WarstwyPretow.LancuchPokazany = false;
  Maluj();
  EXPECT_EQ(GrubeLinie(), 0);
}

TEST_F(WybranePrety, OpenListWritesTheNumbersOfTheChainEndsOneLineAboveThem) {
  Wyniki& w = Stan();
  w.WarstwyPretow.Wybor.Tryby.LancuchPrzebiegow = true;
  w.WarstwyPretow.Wybor.KonceLancucha = {2, 4};
  w.Listy.OknoListyOtwarte = true;
  Wybierz({2, 3}, {2, 4});
  Maluj();
  for (int n : {2, 4}) {
    const ui::DrawOp* t = C().FindText(" " + std::to_string(n) + " ");
    ASSERT_NE(t, nullptr) << n << "\n" << C().Listing();
    EXPECT_EQ(t->Points[0].X, Wezel(n).X);
    EXPECT_EQ(t->Points[0].Y, Wezel(n).Y - 13) << "one line of 13 pixels above the node";
  }
  EXPECT_EQ(Linie(Wezel(2), Wezel(3)), 1);
  EXPECT_EQ(Linie(Wezel(3), Wezel(4)), 1);
  // The start of the chain is its first end, not the first picked point.
  w.WarstwyPretow.Wybor.KonceLancucha = {4, 2};
  Maluj();
  EXPECT_EQ(Kwadraty(Wezel(4)), (std::vector<ui::Color>{Kolor(w, KolorGranatowy)}));
}

TEST_F(WybranePrety, DeflectionSagShowsOnlyTheChordAndCoursesThePolyline) {
  Wyniki& w = Stan();
  TrybyWyboru& t = w.WarstwyPretow.Wybor.Tryby;
  t.WezlyLubSlup = true;
  t.StrzalkaUgiecia = true;
  Wybierz({1, 2, 3}, {1, 2, 3});
  Maluj();
  // The chord 1-3 on the deformed points, no polyline, one square at the
  // first node and no chain mark.
  const auto& U = w.Rysunek.PunktyEkranuUgiete;
  ASSERT_GE(U.size(), 4u);
  ASSERT_NE(U[2].Y, Wezel(3).Y) << "the corner moves under the load";
  EXPECT_EQ(Linie(U[0], U[2]), 1) << C().Listing();
  EXPECT_EQ(Linie(U[0], U[1]) + Linie(U[1], U[2]) + Linie(Wezel(1), Wezel(3)), 0);
  EXPECT_EQ(Kwadraty(U[0]).size(), 1u);

  // A course picked with the polyline tool: the polyline through the nodes
  // in pick order.
  t = {};
  t.Przebieg = true;
  w.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Lamana;
  Wybierz({4, 3, 2}, {4, 3, 2});
  Maluj();
  EXPECT_EQ(Linie(Wezel(4), Wezel(3)), 1);
  EXPECT_EQ(Linie(Wezel(3), Wezel(2)), 1);
  EXPECT_EQ(Linie(Wezel(4), Wezel(2)), 0);
  // The window tool draws no polyline.
  w.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Okno;
  Maluj();
  EXPECT_EQ(GrubeLinie(), 0);
}

}  // namespace
}  // namespace qd6::wyniki::test
