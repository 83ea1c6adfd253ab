// "Drogowy.." of the plane-element menu in the real Tobrin6: a carriageway
// strip on the transition curve "Prosty-->Łuk", picked on the nodes of a
// shell, read back from the files against the clothoid worked by
// integration: the axis at five stations, and every row parallel to global
// Y (entry and exit 90°) reaching W/2 to either side of the axis measured
// square to the curve's own direction there.
#include <cmath>
#include <string>

#include "editor/okno/tests/obszar_testowy.h"
#include "testy_wsparcie/calka_simpsona.h"

namespace qd6::edytor::test {
namespace {

class PrzejscieJezdni : public TestObszaru {
 protected:
  // A 3-D shell of one unit square (0, 0)-(1, 1) in the XY plane; its
  // nodes 1 (0, 0), 2 (1, 0) and 4 (0, 1) give the strip's start, the side
  // of its turn (up, +Y) and its way (+X).
  void SetUp() override {
    TestObszaru::SetUp();
    std::vector<TElementPlaski> kwadrat(1);
    for (int i = 0; i < 4; ++i) kwadrat[0].Wezly[i] = i + 1;
    kwadrat[0].Material = kwadrat[0].Grubosc = kwadrat[0].Grupa = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, kwadrat));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.Odchylka = 0.001f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
};

// L = 20 m into R = 100 m in axial steps of 2 m (10 rows of elements), W =
// 4 m in 2 strips: 11 rows of 3 points, the middle one on the axis. The
// clothoid A² = RL turns by ψ(l) = l²/(2RL), so its axis is x = ∫cos ψ,
// y = ∫sin ψ over 0..l (Simpson's rule on 2000 panels, exact to 1e-12 m
// here); at the stations l = 4, 8 .. 20 m the middle points are there
// within 1e-6 m (the generator's series is exact to 1e-10 m). A row
// parallel to Y crossing the axis at the angle 90° − ψ reaches (W/2)/cos ψ
// to either side. Row 0 starts on node 1: 32 new nodes, 20 elements.
TEST_F(PrzejscieJezdni, AxisIsTheClothoidAndRowsKeepTheWidth) {
  const double L = 20, R = 100, W = 4;
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 4u);
  const std::string j = "set TFormDrogowy.";
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                          "click TFormDane.DodajDrogowy\n" + j + "RadioButtonProstyLuk 1\n" + j + "EditDlugosc 20 m\n" +
                          j + "EditPodzialOsi 2 m\n" + j + "EditPromien 100 m\n" + j + "EditSzerokosc 4 m\n" + j +
                          "EditPodzial 2\n" + j + "EditWejscie 90°\n" + j + "EditZejscie 90°\n" + j + "ComboBoxGrubosc 0,2 m\n"
                          "click TFormDrogowy.ButtonOK\n" +
                          KlikSzkicu(px[0]) + KlikSzkicu(px[3]) + KlikSzkicu(px[1])),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> w = Wezly();
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(w.size(), 4u + 32);
  ASSERT_EQ(el.size(), 1u + 20);
  auto wezelW = [&](double x, double y) {
    int n = 0;
    for (const TWezel& q : w) n += std::hypot(q.x - x, q.y - y) < 1e-6 && q.z == 0;
    return n;
  };
  for (int k = 2; k <= 10; k += 2) {
    const double l = 2.0 * k, psi = l * l / (2 * R * L);
    const double x = testy::CalkaSimpsona([&](double s) { return std::cos(s * s / (2 * R * L)); }, 0, l, 2000);
    const double y = testy::CalkaSimpsona([&](double s) { return std::sin(s * s / (2 * R * L)); }, 0, l, 2000);
    EXPECT_EQ(wezelW(x, y), 1) << "axis at l = " << l;
    const double p = (W / 2) / std::cos(psi);
    EXPECT_EQ(wezelW(x, y - p), 1) << "right edge at l = " << l;
    EXPECT_EQ(wezelW(x, y + p), 1) << "left edge at l = " << l;
  }
  EXPECT_EQ(wezelW(0, -2), 1);
  EXPECT_EQ(wezelW(0, 2), 1);
  EXPECT_EQ(Krawedzie(w, el).ponadDwie, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
