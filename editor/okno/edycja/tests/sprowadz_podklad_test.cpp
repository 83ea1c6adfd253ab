// "Sprowadź podkład" of the "Pokaż" menu in the headless main window of the
// example portal (a plane frame in XZ: node 1 at (0; 0)) with an underlay
// line in the XZ plane from (1; 1) to (7; 4): the line's end (1; 1) picked,
// then node 1, and the underlay moves by (−1; −1) so that the end lies on
// the node; the file read back.
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/odleglosci.h"
#include "editor/okno/widok.h"

namespace qd6::edytor::test {
namespace {

class SprowadzPodklad : public OknoPortalu {};

TEST_F(SprowadzPodklad, TheUnderlaysEndIsBroughtOntoThePickedNode) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Test");
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  h.PlaszczyznaCAD = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  ASSERT_EQ(z.Pliki.CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{1, 1, 7, 4}}), StanPliku::Ok);
  auto f = Otworz(false);
  ASSERT_TRUE(E().Widok.PokazCAD);
  f->SpeedButtonMenu.SetDown(true);
  f->PopupMenuPokaz.Popup(0, 0);
  ASSERT_TRUE(f->OdczytyOdleglosci->SprowadzCAD.Visible());
  f->OdczytyOdleglosci->SprowadzCAD.Click();
  EXPECT_EQ(IleKomunikatow("Najpierw wybierz punkt CAD"), 1);
  const ui::TPoint koniec = RzutujPunkt(E(), {1, 0, 1});
  Kliknij(*f, koniec.X, koniec.Y);
  KliknijWezel(*f, 1);
  std::vector<TLiniaCAD> cad;
  ASSERT_EQ(E().Pliki().CAD.CzytajWszystkie(cad), StanPliku::Ok);
  ASSERT_EQ(cad.size(), 1u);
  EXPECT_NEAR(cad[0].x1, 0, 1e-12);
  EXPECT_NEAR(cad[0].y1, 0, 1e-12);
  EXPECT_NEAR(cad[0].x2, 6, 1e-12);
  EXPECT_NEAR(cad[0].y2, 3, 1e-12);
  // No node was made or moved, and "Zakończ" ends the command.
  EXPECT_EQ(Wez().size(), 4u);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(E().Edycja.SprowadzaniePodkladu);
}

}  // namespace
}  // namespace qd6::edytor::test
