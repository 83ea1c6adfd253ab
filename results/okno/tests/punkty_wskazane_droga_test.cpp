// Picked points in the results window, on the simply supported plate of the
// road tests solved by the real Kalder6: each pick lands where its item is
// drawn, with the item's model point, whatever pixel near it was clicked.
#include <cmath>
#include <cstdlib>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/widok.h"

namespace qd6::droga {
namespace {

class PunktyWskazane : public PlytaWOknie {
 protected:
  // The position of the node at plate point (x, y), found by its coordinates.
  static std::int32_t WezelW(double x, double y) {
    const auto& p = wyniki::Stan().WspolrzedneWezlow;
    for (std::size_t k = 0; k < p.size(); ++k)
      if (std::abs(p[k][0] - x) < 1e-9 && std::abs(p[k][1] - y) < 1e-9) return static_cast<std::int32_t>(k + 1);
    return 0;
  }
  // The plane element whose nodes surround plate point (x, y).
  static std::int32_t ElementWokol(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
      double sx = 0, sy = 0;
      for (int k = 0; k < 4; ++k) {
        const auto& p = w.WspolrzedneWezlow.at(static_cast<std::size_t>(w.ElementyPlaskie[e].Wezly[k] - 1));
        sx += p[0] / 4, sy += p[1] / 4;
      }
      if (std::abs(sx - x) < 1e-9 && std::abs(sy - y) < 1e-9) return static_cast<std::int32_t>(e + 1);
    }
    return 0;
  }
};

// The deflection course picks nodes: a click two pixels off the centre node
// records that node at its drawn place, its model point (3, 3, 0), and makes
// it the last picked node.
TEST_F(PunktyWskazane, KursPrzebieguStawiaPunktNaWezle) {
  Otworz();
  const wyniki::Wyniki& w = wyniki::Stan();
  const std::int32_t n = WezelW(kA / 2, kA / 2);
  ASSERT_GE(n, 1);
  okno->MenuUgiec->PrzebiegUg.Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  const ui::TPoint s = Ekran(kA / 2, kA / 2);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X + 2, s.Y - 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 2, s.Y - 1);
  const auto& v = w.WarstwyPretow.Wybor.PunktyWyboru;
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].Numer, n);
  EXPECT_NEAR(v[0].X, s.X, 1);
  EXPECT_NEAR(v[0].Y, s.Y, 1);
  EXPECT_EQ(v[0].P, (wyniki::Punkt3{3, 3, 0}));
  EXPECT_EQ(w.WarstwyPretow.Wybor.OstatniWezelWskazany, (wyniki::Punkt3{3, 3, 0}));
}

// A plane element pick lands at the element's centre: the element over
// [2.5, 3] × [2.5, 3] m at (2.75, 2.75). A free point keeps its pixel, has
// no model point and leaves the last picked node as it was.
TEST_F(PunktyWskazane, ElementWSrodkuIPunktSwobodny) {
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  auto& s = w.WarstwyPretow.Wybor;
  s.WybieraneElementy = true;
  const std::int32_t e = ElementWokol(2.75, 2.75);
  ASSERT_GE(e, 1);
  wyniki::DodajPunktWskazany(w, e, 1, 1);
  ASSERT_EQ(s.PunktyWyboru.size(), 1u);
  const ui::TPoint c = Ekran(2.75, 2.75);
  EXPECT_NEAR(s.PunktyWyboru[0].X, c.X, 1);
  EXPECT_NEAR(s.PunktyWyboru[0].Y, c.Y, 1);
  EXPECT_NEAR(s.PunktyWyboru[0].P[0], 2.75, 1e-9);
  EXPECT_NEAR(s.PunktyWyboru[0].P[1], 2.75, 1e-9);
  const wyniki::Punkt3 ostatni = s.OstatniWezelWskazany;
  wyniki::DodajPunktWskazany(w, 0, 40, 50);
  ASSERT_EQ(s.PunktyWyboru.size(), 2u);
  EXPECT_EQ(s.PunktyWyboru[1].X, 40);
  EXPECT_EQ(s.PunktyWyboru[1].Y, 50);
  EXPECT_EQ(s.PunktyWyboru[1].P, (wyniki::Punkt3{0, 0, 0}));
  EXPECT_EQ(s.OstatniWezelWskazany, ostatni);
}

}  // namespace
}  // namespace qd6::droga
