// Plane elements on the sketch: the description label (number, corners,
// material, the thickness written by the kind of the plate) and the z` axes
// switched from the pick popup.
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/opisy_elementow.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

class PlaskieNaSzkicu : public TestObszaru {};

// A unit square on nodes 1, 2, 3, 4 of material 1 ("Beton C30/37") with
// thickness groups 1 (0,2 m) and 2 (0,3 m): an ordinary plate shows both
// groups, "Gr=0,2/0,3m". An orthotropic plate (kind 1) keeps no plain
// thickness in the record (0) but the X, Y and weight thicknesses 0,2,
// 0,3 and 0,25 m: the line shows them, "Gr=X:0,2/Y:0,3/C:0,25m", not the
// empty "0".
TEST_F(PlaskieNaSzkicu, ThicknessLineFollowsThePlateKind) {
  std::vector<TElementPlaski> el(1);
  const std::int32_t w[4] = {1, 2, 3, 4};
  std::copy(w, w + 4, el[0].Wezly);
  el[0].Material = 1, el[0].Grubosc = 1, el[0].Grubosc2 = 2;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
  EXPECT_EQ(LinieOpisuPlaskiego(E(), 1),
            (std::vector<std::string>{"Nr: 1", "1 - 2 - 3 - 4", "Mat:1.Beton C30/37", "Gr=0,2/0,3m"}));
  std::vector<TGrubosc> g(1);
  g[0].T = 0.2, g[0].Y = 0.3, g[0].C = 0.25;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  E().Naglowek().RodzajPlyty = 1;
  EXPECT_EQ(LinieOpisuPlaskiego(E(), 1).at(3), "Gr=X:0,2/Y:0,3/C:0,25m");
}


// "[V] Oś z` powłoki" of the pick popup (the right button while a pick
// runs) is a shell's: a plate does not offer it. In a shell it is offered,
// unticked; a click switches on the z` axes of the plane elements alone as
// "Tylko oś z` płaskich" does (only the third axis drawn, the axes layer
// on), and the popup opened again shows it ticked; a second click switches
// them off.
TEST_F(PlaskieNaSzkicu, PickPopupSwitchesTheZAxesOfPlaneElements) {
  for (const bool powloka : {false, true}) {
    SCOPED_TRACE(powloka ? "shell" : "plate");
    std::vector<TElementPlaski> el(1);
    const std::int32_t w[4] = {1, 2, 3, 4};
    std::copy(w, w + 4, el[0].Wezly);
    el[0].Material = 1, el[0].Grubosc = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
    if (powloka) {
      TNaglowekZadania h{};
      ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
      h.TypModelu = TypModeluZadania::Powloka;
      ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    }
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    EdycjaOkna& g = *f.EdycjaGeometrii;
    g.PowielBelki.Click();
    ASSERT_TRUE(f.TrybWyboru);
    auto prawy = [&f] {
      f.PaintBoxSzkic.MouseDown(ui::mbRight, 0, 10, 10);
      f.PaintBoxSzkic.MouseUp(ui::mbRight, 0, 10, 10);
    };
    prawy();
    if (!powloka) {
      EXPECT_FALSE(g.OsZPowloki.Visible());
      f.SpeedButtonZakoncz.Click();
      continue;
    }
    EXPECT_TRUE(g.OsZPowloki.Visible());
    EXPECT_FALSE(g.OsZPowloki.Checked());
    g.OsZPowloki.Click();
    EXPECT_TRUE(f.TylkoOsZ.Checked());
    EXPECT_TRUE(E().Rysunek.UkladyPlyt);
    EXPECT_FALSE(E().Rysunek.OsiePlaskich[0]);
    EXPECT_TRUE(E().Rysunek.OsiePlaskich[2]);
    prawy();
    EXPECT_TRUE(g.OsZPowloki.Checked());
    g.OsZPowloki.Click();
    EXPECT_FALSE(f.TylkoOsZ.Checked());
    EXPECT_FALSE(E().Rysunek.UkladyPlyt);
    f.SpeedButtonZakoncz.Click();
  }
}

}  // namespace
}  // namespace qd6::edytor::test
