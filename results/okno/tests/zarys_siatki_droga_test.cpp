// The mesh outline under the reinforcement map of the plate of the road
// tests (12 x 12 elements of 0.5 m, solved by the real Kalder6, designed
// by one press of "Żelbet SGN"): drawn only while some element has no
// design set, and then as the outline of the whole mesh.
#include <string>
#include <vector>

#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

class ZarysSiatki : public PlytaZelbetowaWOknie {
 protected:
  // Whether the picture holds a thin line in the mesh colour between the
  // screen points of two nodes, either way.
  bool Linia(std::int32_t a, std::int32_t b) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const ui::TPoint pa = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(a - 1));
    const ui::TPoint pb = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(b - 1));
    const ui::Color srebrny = wyniki::Kolor(w, wyniki::KolorSrebrny);
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
      if (op->Points.size() != 2 || op->Pen.Color != srebrny || op->Pen.Width != 1) continue;
      const ui::TPoint p = op->Points[0], q = op->Points[1];
      if ((p == pa && q == pb) || (p == pb && q == pa)) return true;
    }
    return false;
  }
  // The four edges of the element at (x, y), each drawn.
  bool Obrys(double x, double y) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const TElementPlaski& e = w.ElementyPlaskie.at(static_cast<std::size_t>(ElementW(w, x, y) - 1));
    for (int i = 0; i < 4; ++i)
      if (!Linia(e.Wezly[i], e.Wezly[(i + 1) % 4])) return false;
    return true;
  }
  void Odrysuj() {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
  }
};

TEST_F(ZarysSiatki, ElementyBezMiejscaLezaNaZarysieSiatki) {
  TFormWyniki& f = PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  static_cast<void>(f);
  wyniki::Wyniki& w = wyniki::Stan();
  // Every element designed: no outline under the map (elements inside
  // the plate, away from its free edges).
  Odrysuj();
  EXPECT_FALSE(Obrys(5.25, 2.25));
  EXPECT_FALSE(Obrys(1.25, 2.25));
  // The strip beyond x = 4 m left without a set: the whole mesh is
  // outlined, the designed elements too (their map is painted over it).
  for (double x = 4.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce = 0;
  Odrysuj();
  EXPECT_TRUE(Obrys(5.25, 2.25));
  EXPECT_TRUE(Obrys(4.75, 3.75));
  EXPECT_TRUE(Obrys(1.25, 2.25));
}

}  // namespace
}  // namespace qd6::droga
