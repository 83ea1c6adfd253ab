// "Odczyt kąta" of the show menu in the headless main window: three picked
// nodes give an angle read-out at the second, drawn while "Pokaż kąty" is
// ticked. Angles by hand.
#include <algorithm>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

using OdczytKataOkna = OknoPortalu;

std::vector<TOdczytRysunku> Katy() {
  std::vector<TOdczytRysunku> k;
  for (const TOdczytRysunku& o : StanEdytora().Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytKata) k.push_back(o);
  return k;
}

// Nodes (0, 0, 0), (4, 0, 0), (4, 0, 4): the menu offers the read-out only
// with "M" down, "Pokaż kąty" only once an angle exists. Picks 1, 2, 3 give
// the right angle at node 2 ("90°"), then picks 2, 1, 3 the half of it at
// node 1 ("45°"), without a new start: both entries stay, each with its
// legs in purple. "Pokaż kąty" unticked draws neither.
TEST_F(OdczytKataOkna, ThreePickedNodesGiveTheAngleAtTheSecond) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, {{1, 2}, {2, 3}},
                                         {1}));
  auto f = Otworz(false);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->PopupMenuPokaz.Popup(0, 0);
  EXPECT_FALSE(ed.OdczytKata->Visible());
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->PopupMenuPokaz.Popup(0, 0);
  ASSERT_TRUE(ed.OdczytKata->Visible());
  EXPECT_FALSE(ed.PokazKaty->Visible());

  ed.OdczytKata->Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy węzły");
  for (int n : {1, 2}) KliknijWezel(*f, n);
  EXPECT_TRUE(Katy().empty());
  Plotno(*f).Clear();
  KliknijWezel(*f, 3);
  ASSERT_EQ(Katy().size(), 1u);
  EXPECT_EQ(Katy()[0].Numer, 1);
  EXPECT_EQ(Katy()[0].DrugiNumer, 2);
  EXPECT_EQ(Katy()[0].TrzeciNumer, 3);
  EXPECT_TRUE(ed.PokazKaty->Checked());
  EXPECT_NE(Plotno(*f).FindText("90°"), nullptr);

  for (int n : {2, 1, 3}) KliknijWezel(*f, n);
  ASSERT_EQ(Katy().size(), 2u);
  EXPECT_EQ(Katy()[1].DrugiNumer, 1);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_NE(Plotno(*f).FindText("90°"), nullptr);
  EXPECT_NE(Plotno(*f).FindText("45°"), nullptr);
  // The legs 2–1–3 of the second angle: a purple line of 2 pixels ends at
  // node 1 and one starts there towards node 3.
  const ui::TPoint w = StanEdytora().Widok.PunktyWezlow[0], c = StanEdytora().Widok.PunktyWezlow[2];
  bool noga = false;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::LineTo))
    noga = noga || (o->Points[0] == w && o->Points[1] == c && o->Pen.Width == 2);
  EXPECT_TRUE(noga);

  f->PopupMenuPokaz.Popup(0, 0);
  ASSERT_TRUE(ed.PokazKaty->Visible());
  ed.PokazKaty->Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_EQ(Plotno(*f).FindText("90°"), nullptr);
  EXPECT_EQ(Plotno(*f).FindText("45°"), nullptr);
}

// The label "90°" of the right angle at node 2, while the read-out's pick
// still runs: pressed on its text, dragged by (40, 25) and released, it is
// drawn 40 pixels right and 25 lower, no point is picked and no angle is
// added. A press at node 1, beside the label, is a pick again.
TEST_F(OdczytKataOkna, ALabelPressedIsDraggedAndAPressBesideItPicks) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, {{1, 2}, {2, 3}},
                                         {1}));
  auto f = Otworz(false);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  f->SpeedButtonMenu.Click();
  f->PopupMenuPokaz.Popup(0, 0);
  ed.OdczytKata->Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  ASSERT_EQ(Katy().size(), 1u);
  Plotno(*f).Clear();
  f->Przerysuj();
  const ui::DrawOp* t = Plotno(*f).FindText("90°");
  ASSERT_NE(t, nullptr);
  const ui::TPoint przed = t->Points[0];

  const int x = przed.X + 2, y = przed.Y + 2;
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
  f->PaintBoxSzkic.MouseMove(0, x + 20, y + 10);
  f->PaintBoxSzkic.MouseMove(0, x + 40, y + 25);
  Plotno(*f).Clear();
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x + 40, y + 25);
  t = Plotno(*f).FindText("90°");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points[0].X, przed.X + 40);
  EXPECT_EQ(t->Points[0].Y, przed.Y + 25);
  EXPECT_TRUE(StanEdytora().Edycja.PunktyWyboru.empty());
  EXPECT_EQ(Katy().size(), 1u);

  // A repaint keeps the label where it was put.
  Plotno(*f).Clear();
  f->Przerysuj();
  t = Plotno(*f).FindText("90°");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Points[0].X, przed.X + 40);

  KliknijWezel(*f, 1);
  ASSERT_EQ(StanEdytora().Edycja.PunktyWyboru.size(), 1u);
  EXPECT_EQ(StanEdytora().Edycja.PunktyWyboru[0].Numer, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
