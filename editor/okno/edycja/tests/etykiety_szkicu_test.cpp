// Label boxes on a recorded sketch of a 400 × 300 frame: where the box of
// a read-out goes and stays, how the frame bounds it, the leader to its
// nearest corner, the box beside a point, the extremes and the centred
// message.
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/szkic.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class EtykietySzkicu : public TestOkna {
 protected:
  const ui::DrawOp* Pudlo() const {
    const auto r = c_.OfKind(ui::DrawKind::Rectangle);
    return r.empty() ? nullptr : r.back();
  }
  const ui::DrawOp* Wodzik() const {
    const auto l = c_.OfKind(ui::DrawKind::LineTo);
    return l.empty() ? nullptr : l.back();
  }
  ui::RecordingCanvas c_{400, 300};
  const std::vector<std::string> linie_{"Węzeł: 12", "dR: 0,5m"};
};

// A new read-out goes 5 pixels right of and below its point, its offset
// and size kept; moved by the user (offset −60, −40) it stays there when
// drawn again; an aqua box is set at (5, 5) every time. The leader runs to
// the box's nearest corner.
TEST_F(EtykietySzkicu, BoxGoesBesideItsPointAndKeepsItsPlace) {
  TOdczytRysunku o{};
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clYellow, o, {100, 100}, linie_);
  const ui::DrawOp* b = Pudlo();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Rect.Left, 105);
  EXPECT_EQ(b->Rect.Top, 105);
  EXPECT_EQ(b->Brush.Color, ui::clYellow);
  EXPECT_EQ(o.PrzesuniecieX, 5);
  EXPECT_EQ(o.PrzesuniecieY, 5);
  EXPECT_EQ(o.SzerokoscRamki, b->Rect.Right - b->Rect.Left);
  EXPECT_EQ(Wodzik()->Points.at(1), (ui::TPoint{105, 105}));
  o.PrzesuniecieX = -60;
  o.PrzesuniecieY = -40;
  c_.Clear();
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clYellow, o, {100, 100}, linie_);
  EXPECT_EQ(Pudlo()->Rect.Left, 40);
  EXPECT_EQ(Pudlo()->Rect.Top, 60);
  // The box's lower corners (40, 60 + height) and (40 + width, 60 +
  // height) lie 60 and |width − 60| pixels across from the point (100,
  // 100): the right one is the nearer for a box narrower than 120 pixels.
  const int w = o.SzerokoscRamki, h = o.WysokoscRamki;
  ASSERT_LT(60 + h, 100);
  const ui::TPoint rog = w < 120 ? ui::TPoint{40 + w, 60 + h} : ui::TPoint{40, 60 + h};
  EXPECT_EQ(Wodzik()->Points.at(1), rog);
  c_.Clear();
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clAqua, o, {100, 100}, linie_);
  EXPECT_EQ(Pudlo()->Rect.Left, 105);
}

// The frame bounds the box: at the right edge it is moved to end 5 pixels
// inside, at the bottom 2 pixels inside; an anchor on the frame's edge gets
// no box, while the box beside a point takes the edge too.
TEST_F(EtykietySzkicu, FrameBoundsTheBoxes) {
  TOdczytRysunku o{};
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clYellow, o, {395, 295}, linie_);
  const ui::DrawOp* b = Pudlo();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Rect.Right, 400 - 5);
  EXPECT_EQ(b->Rect.Bottom, 300 - 2);
  c_.Clear();
  TOdczytRysunku k{};
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clYellow, k, {400, 150}, linie_);
  EXPECT_EQ(Pudlo(), nullptr);
  RysujEtykieteObok(StanEdytora(), c_, 400, 300, {400, 150}, true, true, ui::clAqua, linie_);
  b = Pudlo();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Rect.Right, 395);
  EXPECT_EQ(b->Rect.Bottom, 145);
  c_.Clear();
  RysujEtykieteObok(StanEdytora(), c_, 400, 300, {200, 150}, false, false, ui::clAqua, {});
  EXPECT_TRUE(c_.Ops().empty());
}

// On a picture the box is white whatever its screen colour.
TEST_F(EtykietySzkicu, PictureBoxesAreWhite) {
  StanEdytora().Rysunek.CelRysunku = 1;
  TOdczytRysunku o{};
  RysujEtykieteOpisu(StanEdytora(), c_, 400, 300, ui::clYellow, o, {100, 100}, linie_);
  StanEdytora().Rysunek.CelRysunku = 0;
  ASSERT_NE(Pudlo(), nullptr);
  EXPECT_EQ(Pudlo()->Brush.Color, ui::clWhite);
}

// Extremes: only a strictly greater (smaller) value moves the point.
TEST(EtykietyEkstrema, EqualValuesKeepTheFirstPoint) {
  double mx = -1e30, mn = 1e30;
  ui::TPoint pmx, pmn;
  for (auto [x, v] : {std::pair{1, 3.0}, {2, 5.0}, {3, 5.0}, {4, -2.0}, {5, -2.0}}) {
    ZapamietajMaksimum(x, 0, mx, v, pmx);
    ZapamietajMinimum(x, 0, mn, v, pmn);
  }
  EXPECT_EQ(mx, 5.0);
  EXPECT_EQ(pmx.X, 2);
  EXPECT_EQ(mn, -2.0);
  EXPECT_EQ(pmn.X, 4);
}

// The centred message: at width/2 − its width/2, its middle on the line;
// one wider than the sketch starts left of it.
TEST_F(EtykietySzkicu, CentredMessage) {
  PiszNaSzkicu(StanEdytora(), c_, 400, ui::clPurple, "Kliknij", 150);
  const ui::DrawOp* t = c_.FindText("Kliknij");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points.at(0).X, 200 - c_.TextWidth("Kliknij") / 2);
  EXPECT_EQ(t->Points.at(0).Y, 150 - c_.TextHeight("H") / 2);
  EXPECT_EQ(t->Font.Color, ui::clPurple);
  const std::string dlugi(80, 'W');
  c_.Clear();
  PiszNaSzkicu(StanEdytora(), c_, 100, ui::clPurple, dlugi, 150);
  EXPECT_LT(c_.FindText(dlugi)->Points.at(0).X, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
