// "Pole wielokąta" of the show menu in the headless main window: polygons
// picked node by node, closed on their first node or by "Oblicz" and
// "Zakończ", with holes subtracted; the dialog's areas against the
// shoelace formula worked by hand.
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/edycja/pole_wielokata.h"

namespace qd6::edytor::test {
namespace {

class PoleFiguryOkna : public OknoPortalu {
 protected:
  // The number a dialog label ends with ("Pole figury: 14,5 m^2").
  static double Liczba(const ui::Label& l) {
    const std::string t = l.Caption();
    return TekstNaLiczbe(StanEdytora().Liczby, t.substr(t.find(':') + 1));
  }
  // The pick started from the show menu with the full range of items.
  static void Start(TFormDane& f) {
    f.SpeedButtonMenu.Click();
    f.PopupMenuPokaz.Popup(0, 0);
    ASSERT_TRUE(f.PoleWielokata->PoleWielokata.Visible());
    f.PoleWielokata->PoleWielokata.Click();
    EXPECT_EQ(f.TekstPolecenia, "Pole wielokąta - wybierz węzły");
  }
  // The areas the dialog shows when it opens; its pressure set first when
  // `parcie` is given, the Pc label kept.
  struct Odczyt {
    bool Pokazany = false;
    double Figura = -1, XY = -1, YZ = -1, XZ = -1;
    std::string SilaPc;
    bool Radio = false;
  };
  // `o` is filled when the dialog opens.
  static void CzytajDialog(Odczyt& o, const std::string& parcie = "") {
    ui::App().ModalHandler = [&o, parcie](ui::Form& d) {
      auto* p = dynamic_cast<TFormPoleW*>(&d);
      if (!p) return;
      o.Pokazany = true;
      o.Figura = Liczba(p->Label1);
      o.XY = Liczba(p->Label2);
      o.YZ = Liczba(p->Label3);
      o.XZ = Liczba(p->Label4);
      if (!parcie.empty()) p->EditP.SetText(parcie);
      o.SilaPc = p->Label5.Caption();
      o.Radio = p->RadioButtonC.Visible() || p->RadioButtonX.Visible() || p->RadioButtonY.Visible() ||
                p->RadioButtonZ.Visible();
      p->ButtonOK.Click();
    };
  }
};

// A pentagon (0, 0), (5, 0), (5, 2), (2, 3), (0, 4) in the X–Z plane of a
// plane frame: by the shoelace formula Σ(x_i·z_{i+1} − x_{i+1}·z_i)/2 =
// (0 + 10 + 11 + 8 + 0)/2 = 14,5 m², which is also its XZ projection; XY
// and YZ are edge-on (0). Clicking node 1 again closes it, the figure menu
// offers "Oblicz" but not "Odejmij figurę" (no figure before).
TEST_F(PoleFiguryOkna, PentagonClosedOnItsFirstNodeGivesTheShoelaceArea) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {5, 0, 0}, {5, 0, 2}, {2, 0, 3}, {0, 0, 4}},
                                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}, {1}));
  auto f = Otworz(false);
  Start(*f);
  for (int n : {1, 2, 3, 4, 5, 1}) KliknijWezel(*f, n);
  edytor::PoleWielokataOkna& p = *f->PoleWielokata;
  ASSERT_EQ(p.FiguryWielokata.size(), 6u);
  EXPECT_TRUE(p.FiguraZamknieta);
  EXPECT_TRUE(p.ObliczPole.Visible());
  EXPECT_FALSE(p.CofnijFig.Visible());
  EXPECT_TRUE(StanEdytora().Edycja.PunktyWyboru.empty());
  Odczyt o;
  CzytajDialog(o);
  p.ObliczPole.Click();
  ASSERT_TRUE(o.Pokazany);
  EXPECT_NEAR(o.Figura, 14.5, 1e-9);
  EXPECT_NEAR(o.XZ, 14.5, 1e-9);
  EXPECT_NEAR(o.XY, 0, 1e-9);
  EXPECT_NEAR(o.YZ, 0, 1e-9);
  // The measurement is over: no pick, no figures.
  EXPECT_FALSE(p.TrybPola);
  EXPECT_TRUE(p.FiguryWielokata.empty());
  EXPECT_EQ(StanEdytora().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// A 4 × 4 square with a 1 × 1 square subtracted: 16 − 1 = 15 m². With
// 2 kPa and no loads edited the Pc label reads 2·15 = 30 kN and no row is
// offered. The hole is left open and closed by "Oblicz".
TEST_F(PoleFiguryOkna, SubtractedSquareIsAHoleAndThePressureGivesItsForce) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {1, 0, 1}, {2, 0, 1}, {2, 0, 2},
                                          {1, 0, 2}},
                                         {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}}, {1}));
  auto f = Otworz(false);
  Start(*f);
  edytor::PoleWielokataOkna& p = *f->PoleWielokata;
  for (int n : {1, 2, 3, 4, 1}) KliknijWezel(*f, n);
  ASSERT_TRUE(p.OdejmijFigure.Visible());
  p.OdejmijFigure.Click();
  EXPECT_TRUE(p.Odejmij);
  for (int n : {5, 6, 7, 8}) KliknijWezel(*f, n);
  // The right button offers the figure menu with the pending points.
  f->PaintBoxSzkic.MouseDown(ui::mbRight, 0, 5, 5);
  EXPECT_TRUE(p.CofnijPkt.Visible());
  EXPECT_TRUE(p.CofnijFig.Visible());
  EXPECT_TRUE(p.ObliczPole.Visible());
  Odczyt o;
  CzytajDialog(o, "2 kPa");
  p.ObliczPole.Click();
  ASSERT_TRUE(o.Pokazany);
  EXPECT_NEAR(o.Figura, 15, 1e-9);
  EXPECT_NEAR(o.XZ, 15, 1e-9);
  EXPECT_EQ(o.SilaPc, "Siła Pc: 30 kN");
  EXPECT_FALSE(o.Radio);
}

// The square of 2 m tilted by 45° about X: (0, 0, 0), (2, 0, 0),
// (2, √2, √2), (0, √2, √2) in a space frame: 4 m² in its plane, 2·√2 =
// 2,8284 m² on XY and on XZ, 0 on YZ. "Zakończ" after the fourth node
// closes it and measures.
TEST_F(PoleFiguryOkna, TiltedSquareClosedByFinishHasItsProjections) {
  const double r = std::sqrt(2.0);
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {2, r, r}, {0, r, r}}, TypModeluZadania::Rama3D,
                           {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
  Start(*f);
  for (int n : {1, 2, 3, 4}) KliknijWezel(*f, n);
  Odczyt o;
  CzytajDialog(o);
  f->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(o.Pokazany);
  EXPECT_NEAR(o.Figura, 4, 1e-3);
  EXPECT_NEAR(o.XY, 2 * r, 1e-3);
  EXPECT_NEAR(o.XZ, 2 * r, 1e-3);
  EXPECT_NEAR(o.YZ, 0, 1e-9);
  EXPECT_FALSE(f->PoleWielokata->TrybPola);
}

// The refusals: the first node picked again after one other (three points
// on a line), a vertex 0,5 m off the plane of the first three (the points
// stay, nothing stored), and "Zakończ" with two points (no dialog, the
// mode ends). Removing the last figure twice after three leaves figure 1.
TEST_F(PoleFiguryOkna, BadPolygonsAreRefusedAndFiguresRemovedFromTheLast) {
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0.5}, {1, 1, 0}}, TypModeluZadania::Rama3D,
                           {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}});
  Start(*f);
  edytor::PoleWielokataOkna& p = *f->PoleWielokata;
  for (int n : {1, 2, 1}) KliknijWezel(*f, n);
  EXPECT_EQ(IleKomunikatow("Pierwsze trzy węzły są na prostej"), 1);
  EXPECT_TRUE(p.FiguryWielokata.empty());
  EXPECT_TRUE(StanEdytora().Edycja.PunktyWyboru.empty());

  p.DodajFigure.Click();
  for (int n : {1, 2, 3, 4, 1}) KliknijWezel(*f, n);
  EXPECT_EQ(IleKomunikatow("Wybrana figura nie jest płaska"), 1);
  EXPECT_TRUE(p.FiguryWielokata.empty());
  EXPECT_EQ(StanEdytora().Edycja.PunktyWyboru.size(), 5u);

  // Three triangles through node 5.
  p.DodajFigure.Click();
  for (int n : {1, 2, 5, 1}) KliknijWezel(*f, n);
  p.DodajFigure.Click();
  for (int n : {2, 3, 5, 2}) KliknijWezel(*f, n);
  p.DodajFigure.Click();
  for (int n : {3, 4, 5, 3}) KliknijWezel(*f, n);
  ASSERT_EQ(p.FiguryWielokata.size(), 12u);
  EXPECT_EQ(p.FiguryWielokata.back().NumerFigury, 3);
  p.CofnijFig.Click();
  p.CofnijFig.Click();
  ASSERT_EQ(p.FiguryWielokata.size(), 4u);
  for (const TWierzcholekFigury& w : p.FiguryWielokata) EXPECT_EQ(w.NumerFigury, 1);

  p.DodajFigure.Click();
  for (int n : {1, 2}) KliknijWezel(*f, n);
  Odczyt o;
  CzytajDialog(o);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(o.Pokazany);
  EXPECT_FALSE(p.TrybPola);
}

// While the pick runs the stored figures stand on the sketch as open
// polylines, 3 px, through their nodes' sketch points in the order picked
// (back to the first node): the square 1-2-3-4 in purple, the triangle
// 5-6-7 subtracted from it in green. Once the dialog has shown the areas
// the pick ends and a repaint draws neither.
TEST_F(PoleFiguryOkna, FiguresStandOnTheSketchPurpleAndSubtractedGreen) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}},
                           TypModeluZadania::Rama3D, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 5}});
  Start(*f);
  edytor::PoleWielokataOkna& p = *f->PoleWielokata;
  for (int n : {1, 2, 3, 4, 1}) KliknijWezel(*f, n);
  p.OdejmijFigure.Click();
  for (int n : {5, 6, 7, 5}) KliknijWezel(*f, n);
  const std::vector<ui::TPoint> pw = StanEdytora().Widok.PunktyWezlow;
  auto przez = [&pw](std::initializer_list<int> wezly) {
    std::vector<ui::TPoint> v;
    for (int n : wezly) v.push_back(pw[n - 1]);
    return v;
  };
  ui::RecordingCanvas& c = Plotno(*f);
  auto linie = [&c](ui::Color kolor) {
    std::vector<std::vector<ui::TPoint>> v;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polyline))
      if (o->Pen.Color == kolor && o->Pen.Width == 3) v.push_back(o->Points);
    return v;
  };
  c.Clear();
  f->Przerysuj();
  EXPECT_EQ(linie(ui::clPurple), (std::vector<std::vector<ui::TPoint>>{przez({1, 2, 3, 4, 1})}));
  EXPECT_EQ(linie(ui::clGreen), (std::vector<std::vector<ui::TPoint>>{przez({5, 6, 7, 5})}));
  Odczyt o;
  CzytajDialog(o);
  p.ObliczPole.Click();
  EXPECT_TRUE(o.Pokazany);
  EXPECT_NEAR(o.Figura, 16 - 0.5, 1e-6);
  c.Clear();
  f->Przerysuj();
  EXPECT_TRUE(linie(ui::clPurple).empty());
  EXPECT_TRUE(linie(ui::clGreen).empty());
}

}  // namespace
}  // namespace qd6::edytor::test
