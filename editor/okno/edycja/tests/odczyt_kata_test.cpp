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
    if (o.Rodzaj == 22) k.push_back(o);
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

}  // namespace
}  // namespace qd6::edytor::test
