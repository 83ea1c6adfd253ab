// Key S in a plate: "[S] Zarys ścian i słupów" draws the sections of the
// column and wall supports at their nodes, seen from above (the plate's
// XY view shows the top outline alone). On the 2 m x 2 m plate of the
// fixture: a 0,5 m x 0,4 m column at (1, 1); a 0,25 m wall at (0, 2)
// running on to its neighbour (1, 2) along +x.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "editor/okno/podpory/zarysy_podpor.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class ZarysyPodpor : public PlytaNaSlupach {
 protected:
  // Whether the corners drawn lie each within a pixel (the rounding of the
  // projection) of a corner expected, one to one.
  static bool Rogi(const std::set<std::pair<int, int>>& a, const std::set<std::pair<int, int>>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [x, y] : a)
      if (std::none_of(b.begin(), b.end(), [x = x, y = y](const auto& q) {
            return std::abs(q.first - x) <= 1 && std::abs(q.second - y) <= 1;
          }))
        return false;
    return true;
  }
  // The corner sets of the polygons drawn with the brush style given.
  static std::vector<std::set<std::pair<int, int>>> Wielokaty(ui::RecordingCanvas& c, ui::BrushStyle styl) {
    std::vector<std::set<std::pair<int, int>>> v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polygon)) {
      if (o->Brush.Style != styl) continue;
      std::set<std::pair<int, int>> s;
      for (const ui::TPoint& p : o->Points) s.insert({p.X, p.Y});
      v.push_back(s);
    }
    return v;
  }
};

TEST_F(ZarysyPodpor, KeySInAPlateDrawsTheColumnAndWallSections) {
  TTypPodpory slup{}, sciana{};
  slup.Rodzaj = TRodzajPodpory::Slup;
  slup.DolnaWysokosc = 3;
  slup.DolnyWymiarX = 0.5;  // width, along the local x
  slup.DolnyWymiarY = 0.4;  // depth, along the local y
  sciana.Rodzaj = TRodzajPodpory::Sciana;
  sciana.DolnaWysokosc = 3;
  sciana.DolnyWymiarX = 0.25;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{slup, sciana}), StanPliku::Ok);
  TPodpora s{}, w{};
  s.Wezel = Wezel(1, 1), s.Typ = 1, s.Stopnie[2] = 1;
  w.Wezel = Wezel(0, 2), w.Typ = 2, w.Scienna = 1, w.Stopnie[2] = 1;
  w.Wezly[1] = Wezel(1, 2);
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(std::vector<TPodpora>{s, w}), StanPliku::Ok);
  E().Naglowek().LiczbaPodpor = 2;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  auto f = OtworzRame(false);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  Klawisz(*f, 'S');
  ASSERT_TRUE(f->ZarysyPodpor->PokazZarysSlupow.Checked());
  const double sk = E().Widok.SkalaRysunku * E().Widok.Powiekszenie;
  auto px = [&](double m) { return static_cast<int>(std::lround(m * sk)); };
  const ui::TPoint q = E().Widok.PunktyWezlow.at(Wezel(1, 1) - 1), r = E().Widok.PunktyWezlow.at(Wezel(0, 2) - 1);
  // The column: ±0,25 m across the sketch, ±0,2 m up and down it.
  const std::set<std::pair<int, int>> kolumna{{q.X + px(0.25), q.Y - px(0.2)},
                                              {q.X - px(0.25), q.Y - px(0.2)},
                                              {q.X - px(0.25), q.Y + px(0.2)},
                                              {q.X + px(0.25), q.Y + px(0.2)}};
  const auto slupy = Wielokaty(c, ui::bsFDiagonal);
  EXPECT_TRUE(std::any_of(slupy.begin(), slupy.end(), [&](const auto& w) { return Rogi(w, kolumna); }));
  // The wall: from the node half-way (0,5 m) towards (1, 2), ±0,125 m.
  const std::set<std::pair<int, int>> pas{{r.X + px(0.5), r.Y - px(0.125)},
                                          {r.X, r.Y - px(0.125)},
                                          {r.X, r.Y + px(0.125)},
                                          {r.X + px(0.5), r.Y + px(0.125)}};
  const auto sciany = Wielokaty(c, ui::bsBDiagonal);
  ASSERT_EQ(sciany.size(), 1u);
  EXPECT_TRUE(Rogi(sciany.front(), pas));
  // S again: off.
  c.Clear();
  Klawisz(*f, 'S');
  EXPECT_FALSE(f->ZarysyPodpor->PokazZarysSlupow.Checked());
  EXPECT_TRUE(Wielokaty(c, ui::bsBDiagonal).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
