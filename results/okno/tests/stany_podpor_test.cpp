// The marks of the supports' states of a run on the portal frame (feet 1
// and 4 fixed; the frame in the XZ plane seen from the front): a support
// whose reaction in a restrained direction is exactly 0 is inactive there;
// "Nieczynne podpory" marks it with a purple line of twice the support
// icon size (2 · 15 pixels) from the node against that direction. The
// reaction file is changed as a run that freed the support would leave it.
#include <cmath>
#include <memory>

#include "common/rekordy_wynikow.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class StanyPodpor : public TestOkna {
 protected:
  // The purple lines of width 5 that start at a point.
  std::vector<const ui::DrawOp*> Znaki(ui::RecordingCanvas& c, ui::TPoint p) {
    std::vector<const ui::DrawOp*> z;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == ui::clPurple && op->Pen.Width == 5 && op->Points[0].X == p.X && op->Points[0].Y == p.Y)
        z.push_back(op);
    return z;
  }
};

TEST_F(StanyPodpor, ZeroReactionInARestrainedDirectionIsMarkedInactive) {
  Rozwiazana();
  ZmienRekordy<TWynikReakcji>("Rama", "SWR", [](std::vector<TWynikReakcji>& r) {
    bool jest = false;
    for (auto& x : r)
      if (x.Wezel == 1) {
        ASSERT_NE(x.Stan[0], 0) << "the foot holds X";
        ASSERT_NE(x.Reakcje[0], 0) << "the thrust of the frame";
        x.Reakcje[0] = 0;
        jest = true;
      }
    ASSERT_TRUE(jest);
  });
  auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
  f->SetVisible(true);
  Wyniki& w = Stan();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  const ui::TPoint A = w.Rysunek.PunktyEkranu.at(w.IndeksyWezlow.at(1) - 1);
  const ui::TPoint D = w.Rysunek.PunktyEkranu.at(w.IndeksyWezlow.at(4) - 1);

  c.Clear();
  f->PodporyNieliniowe.Click();  // the states of the file are 1: nothing non-linear
  EXPECT_TRUE(Znaki(c, A).empty());
  f->PodporyNieliniowe.Click();

  c.Clear();
  f->NieczynnePodpory.Click();
  EXPECT_TRUE(f->NieczynnePodpory.Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Nieczynne podpory");
  const auto z = Znaki(c, A);
  ASSERT_EQ(z.size(), 1u) << c.Listing().substr(0, 4000);
  EXPECT_EQ(z[0]->Points[1].Y, A.Y);
  EXPECT_NEAR(A.X - z[0]->Points[1].X, 30, 1) << "against X, away from the frame";
  EXPECT_TRUE(Znaki(c, D).empty()) << "the other foot keeps its reactions";

  c.Clear();
  f->NieczynnePodpory.Click();
  EXPECT_TRUE(Znaki(c, A).empty());
  EXPECT_TRUE(w.Rysunek.KomunikatRysunku.empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
