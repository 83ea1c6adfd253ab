// The mesh outline under the reinforcement map of the plate of the road
// tests (12 x 12 elements of 0.5 m, solved by the real Kalder6, designed
// by one press of "Żelbet SGN"): drawn only while some element has no
// design set, and then as the outline of the whole mesh.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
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
  // Whether the picture holds a thin line in the mesh colour between the
  // plate points (x1, y1) and (x2, y2), placed by hand: seen from above the
  // screen is linear in x and in y between the plate's corner nodes (node
  // 1 at (0, 0) and the last at (6, 6)); a pixel of rounding either way.
  bool LiniaPlyty(double x1, double y1, double x2, double y2) {
    const wyniki::Wyniki& w = wyniki::Stan();
    const ui::TPoint a = w.Rysunek.PunktyEkranu.front();
    const ui::TPoint b = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>((kN + 1) * (kN + 1) - 1));
    auto ekran = [&](double x, double y) {
      return std::array<double, 2>{a.X + x / kA * (b.X - a.X), a.Y + y / kA * (b.Y - a.Y)};
    };
    const auto p1 = ekran(x1, y1), p2 = ekran(x2, y2);
    auto blisko = [](ui::TPoint p, const std::array<double, 2>& q) {
      return std::abs(p.X - q[0]) <= 1 && std::abs(p.Y - q[1]) <= 1;
    };
    const ui::Color srebrny = wyniki::Kolor(w, wyniki::KolorSrebrny);
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo)) {
      if (op->Points.size() != 2 || op->Pen.Color != srebrny || op->Pen.Width != 1) continue;
      const ui::TPoint p = op->Points[0], q = op->Points[1];
      if ((blisko(p, p1) && blisko(q, p2)) || (blisko(p, p2) && blisko(q, p1))) return true;
    }
    return false;
  }
  void BezMiejscaZaX4(std::int32_t miejsce = 0) {
    wyniki::Wyniki& w = wyniki::Stan();
    for (double x = 4.25; x < kA; x += 0.5)
      for (double y = 0.25; y < kA; y += 0.5)
        w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Miejsce = miejsce;
  }
  void Odrysuj() {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
  }
};

TEST_F(ZarysSiatki, ElementyBezMiejscaLezaNaZarysieSiatki) {
  TFormWyniki& f = PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  static_cast<void>(f);  // the window stays open for the checks above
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

// "Zarys siatki" of the reinforcement menu, offered while a fragment is
// shown: with the strip beyond x = 4 m left without a set (the picture a
// fragment, the menu popped up again), a click on the item takes the outline off the
// picture it paints again (the edge x = 5 m of the strip and x = 1 m under
// the map, placed by hand) and unticks it; a second click puts it back.
// The elements without a set made the whole model a fragment, so with
// every set given back the outline still lies under the map, and goes
// with the item.
TEST_F(ZarysSiatki, PozycjaMenuZelbetuPrzelaczaZarys) {
  PlytaZMapa();
  ASSERT_FALSE(HasFatalFailure());
  ui::MenuItem* z = P().Zelbet->Pozycja("SiatkaZarys");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->Caption(), "Zarys siatki");
  EXPECT_FALSE(z->Visible()) << "the whole model shown";
  BezMiejscaZaX4();
  Odrysuj();
  // The menu again: the picture is a fragment now.
  okno->SpeedButtonZelbet.Click();
  ASSERT_TRUE(z->Visible());
  ASSERT_TRUE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));
  ASSERT_TRUE(LiniaPlyty(1.0, 2.0, 1.0, 2.5));
  EXPECT_TRUE(z->Checked());

  Rysunek().Clear();
  z->Click();
  EXPECT_FALSE(Rysunek().OfKind(ui::DrawKind::Polygon).empty()) << "the click paints the map again";
  EXPECT_FALSE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));
  EXPECT_FALSE(LiniaPlyty(1.0, 2.0, 1.0, 2.5));
  EXPECT_FALSE(z->Checked());

  Rysunek().Clear();
  z->Click();
  EXPECT_TRUE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));
  EXPECT_TRUE(LiniaPlyty(4.5, 5.5, 5.0, 5.5));
  EXPECT_TRUE(z->Checked());

  BezMiejscaZaX4(1);
  Odrysuj();
  EXPECT_TRUE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));
  Rysunek().Clear();
  z->Click();
  EXPECT_FALSE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));

  // N typed on "Zamknij" does what the item does, in the RC layer.
  Rysunek().Clear();
  okno->PressKey(&okno->ButtonZamknij, 0, 0, 'n');
  EXPECT_TRUE(z->Checked());
  EXPECT_TRUE(LiniaPlyty(5.0, 2.0, 5.0, 2.5));
  okno->PressKey(&okno->ButtonZamknij, 0, 0, 'n');
  EXPECT_FALSE(z->Checked());
}

}  // namespace
}  // namespace qd6::droga
