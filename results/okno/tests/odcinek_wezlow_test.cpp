// Picks of nodes on the results picture, through the window's mouse events
// on a solved portal frame: a click takes the node drawn less than the
// click slack away in x and in y; on the deflected model the nodes are
// taken where their marks are drawn, deflected; the deflections "Od węzła"
// run along the segment between the two picked nodes in the model, not
// along whatever the view draws on that line; a begun segment draws its
// rubber line to the mouse.
#include <cmath>
#include <string>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/listy/odczyty.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/przebiegi.h"
#include "results/widok.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::testy {
namespace {

class OdcinekWezlow : public DrogaStali {
 protected:
  // The two-hinged portal (0,0,0), (0,0,4), (6,0,4), (6,0,0): HEB 200
  // columns, an IPE 300 beam, 200 kN down on each head (the frame only
  // shortens its columns, alike); solved and shown in its plane.
  void SetUp() override {
    DrogaStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(RamaPortalowa({Sila(2, {0, 0, -200}), Sila(3, {0, 0, -200})}));
    f = OtworzOkno(folder_);
  }
  void TearDown() override {
    f.reset();
    DrogaStali::TearDown();
  }
  void Kliknij(ui::TPoint p) {
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // The deflections of the variant with "Od węzła" 1 m: the pick runs by
  // segments.
  void OdczytOdWezla() {
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    f->SpeedButtonUgiecia.Click();
    if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
    akcje["TFormOdczytU"] = [](ui::Form& forma) {
      auto& d = static_cast<TFormOdczytU&>(forma);
      if (!d.CheckBoxOdl.Checked()) d.CheckBoxOdl.Click();
      d.EditOdl.SetText("1");
      d.PressKey(&d.EditOdl, 13, 0, '\r');
      d.ButtonOK.Click();
    };
    f->MenuUgiec->OdczytyUgiec.Click();
    ASSERT_TRUE(f->OdcinekWybor.Checked());
    ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  }
  static ui::TPoint Narysowany(std::int32_t n) { return PunktyWezlowNaRysunku(Stan())[static_cast<std::size_t>(n - 1)]; }
  static ui::TPoint Model(std::int32_t n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
  std::unique_ptr<TFormWyniki> f;
};

// The slack of a click ("Klick", 3 by default): a node drawn 2 pixels away
// in x and in y is taken, one 3 pixels away in either is not.
TEST_F(OdcinekWezlow, ZasiegKlikniecia) {
  const ui::TPoint p = Narysowany(2);
  const struct {
    int dx, dy;
    std::int32_t wezel;
  } przypadki[] = {{0, 0, 2}, {2, 2, 2}, {-2, -2, 2}, {2, -2, 2}, {3, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}};
  for (const auto& c : przypadki)
    EXPECT_EQ(WezelPrzyPunkcie(Stan(), p.X + c.dx, p.Y + c.dy, 3), c.wezel) << c.dx << ", " << c.dy;
}

// On the deflected model the heads of the columns are drawn lower than
// they stand; the clicks on their marks take the beam from node 2 to
// node 3, which is read 1 m from node 2, its first node: at 1/6.
TEST_F(OdcinekWezlow, NaUgietymModeluWezlyTamGdzieNarysowane) {
  ASSERT_NO_FATAL_FAILURE(OdczytOdWezla());
  ASSERT_GT(std::abs(Narysowany(2).Y - Model(2).Y), 3) << "the head is not drawn deflected";
  Kliknij(Narysowany(2));
  Kliknij(Narysowany(3));
  const auto& m = Stan().Rysunek.MiejscaOdczytu;
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Element, 2);
  EXPECT_NEAR(m[0].Polozenie, 1.0 / 6, 1e-9);
}

// Looking along X the two columns are drawn on one line, heads and feet on
// one place each: the click at the heads takes node 2, the one at the
// feet node 1 (the lowest numbers there), and the segment between them in
// the model is the column, bar 1 from node 1; it is read 1 m from the
// first picked node 2, at (4 − 1)/4. The beam, drawn as a point, is not
// taken.
TEST_F(OdcinekWezlow, WidokWzdluzXBierzeSlupNieRygiel) {
  ASSERT_NO_FATAL_FAILURE(OdczytOdWezla());
  f->SpeedButtonYZ.Click();
  ASSERT_EQ(Narysowany(2).X, Narysowany(3).X);
  ASSERT_EQ(Narysowany(2).Y, Narysowany(3).Y);
  Kliknij(Narysowany(3));
  Kliknij(Narysowany(4));
  const auto& m = Stan().Rysunek.MiejscaOdczytu;
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Element, 1);
  EXPECT_NEAR(m[0].Polozenie, 0.75, 1e-9);
}

// A click beside every node begins nothing: the mouse then moves without a
// rubber line. The first end of a segment taken, the mouse drags a
// not-XOR line from that node's mark to the cursor.
TEST_F(OdcinekWezlow, GumkaOdPierwszegoKonca) {
  ASSERT_NO_FATAL_FAILURE(OdczytOdWezla());
  auto gumka = [this](ui::TPoint od, ui::TPoint mysz) {
    ui::RecordingCanvas& c = Rysunek(*f);
    c.Clear();
    f->PaintBoxSzkic.MouseMove(0, mysz.X, mysz.Y);
    for (const ui::DrawOp& o : c.Ops())
      if (o.Kind == ui::DrawKind::LineTo && o.Pen.Mode == ui::pmNotXor && o.Points.size() == 2 && o.Points[0] == od &&
          o.Points[1] == mysz)
        return true;
    return false;
  };
  const ui::TPoint a = Narysowany(2), b = Narysowany(3);
  const ui::TPoint obok{(a.X + b.X) / 2, a.Y - 40};
  Kliknij(obok);
  EXPECT_FALSE(gumka(obok, {obok.X + 30, obok.Y + 20}));
  Kliknij(a);
  EXPECT_TRUE(gumka(a, {a.X + 30, a.Y + 20}));
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  Kliknij(b);
  EXPECT_FALSE(gumka(a, {a.X + 40, a.Y + 20})) << "the rubber line outlived the segment";
}

}  // namespace
}  // namespace qd6::wyniki::testy
