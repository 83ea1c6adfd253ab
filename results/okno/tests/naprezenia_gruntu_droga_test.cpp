// The soil mode of the surface stresses: a wall with a soil material,
// solved by the real Kalder6, shows in its stress layer the soil's shear
// strength ("Tau gruntu", button "tGrunt") and its sliding places
// ("Poślizg", button "Poslizg") beside the stresses; a wall of another
// material has neither.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/poslizg_gruntu.h"
#include "results/okno/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class NaprezeniaGruntu : public PlytaWOknie {
 protected:
  // The wall column (1 m x 4 m, 0.25 m, γ = 24 kN/m³, ν = 0, 2 x 4
  // elements, its foot held) under its own weight, of a soil of cohesion
  // 0.01 MPa and friction angle 30° when `grunt`; its stress layer entered
  // for the variant's characteristic values.
  TFormWyniki& Sciana(bool grunt) {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    if (grunt) {
      std::vector<TMaterial> mat;
      EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
      EXPECT_FALSE(mat.empty());
      if (mat.empty()) return *okno;
      mat[0].Rodzaj = kMaterialGruntu;
      mat[0].TrzeciaWartosc = 0.01f;
      mat[0].OstatniaWartosc = 30;
      EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    }
    Licz();
    TFormWyniki& f = Otworz(false);
    f.SpeedButtonNaprezenia.Click();
    f.CharakterWar.Click();
    return f;
  }
  ui::SpeedButton& B(int n) { return *P().PrzyciskiSkladowych.at(static_cast<std::size_t>(n - 1)); }
};

// Under its own weight the column carries σy = −γ (H − y), σx = τ = 0: at
// the centroids of its left column σy = −84, −60, −36, −12 kPa, so the mean
// principal stress is σy / 2 and the soil's shear strength
// c − σy/2 · tan 30° = 0.034249, 0.027321, 0.020392, 0.013464 MPa. The
// principal directions lie along the axes, outside 30°..60°: nothing
// slides, the ratio is 0 everywhere.
TEST_F(NaprezeniaGruntu, SoilWallMapsItsShearStrengthAndSliding) {
  TFormWyniki& f = Sciana(true);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  EXPECT_TRUE(w.Plaskie.TrybGruntu);
  wyniki::MenuWarstwyPlaskiej& Sig = P().Sig;
  EXPECT_TRUE(Sig.Pozycja("TauGruntu")->Visible());
  EXPECT_TRUE(Sig.Pozycja("Poslizg")->Visible());
  ASSERT_TRUE(B(9).Visible() && B(10).Visible());
  EXPECT_EQ(B(9).Caption(), "tGrunt");
  EXPECT_EQ(B(9).Hint(), "Wytrzymałość gruntu na ścinanie");
  EXPECT_EQ(B(10).Caption(), "Poslizg");
  EXPECT_EQ(B(10).Hint(), "Miejsca poślizgu w gruncie");

  // "tGrunt" maps the strength: the component checked in the menu, the
  // button down, each element's value by hand.
  B(9).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 9);
  EXPECT_TRUE(Sig.Pozycja("TauGruntu")->Checked());
  EXPECT_TRUE(B(9).Down());
  const double tanFi = std::tan(30 * std::numbers::pi / 180);
  const double sigma[4] = {-0.084, -0.060, -0.036, -0.012};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const std::size_t e = static_cast<std::size_t>(ElementW(w, 0.25, 0.5 + r));
    ASSERT_LT(e, w.Plaskie.WartosciElementowMapy.size());
    EXPECT_NEAR(w.Plaskie.WartosciElementowMapy[e], 0.01 - sigma[r] / 2 * tanFi, 0.0004);
  }
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Naprężenia tau Gruntu [MPa]"), nullptr);

  // "Poslizg" maps the sliding ratio: 0 everywhere here, which the map
  // says instead of drawing classes, and without the colour legend.
  B(10).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 10);
  EXPECT_TRUE(Sig.Pozycja("Poslizg")->Checked());
  for (std::size_t e = 1; e < w.Plaskie.WartosciElementowMapy.size(); ++e)
    EXPECT_EQ(w.Plaskie.WartosciElementowMapy[e], 0) << e;
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText(" Wartości zerowe "), nullptr);
  EXPECT_FALSE(f.PanelLegenda.Visible());

  // The first stress button is σX again, not a soil component.
  B(1).Click();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaNaprezen, 1);
}

// The same wall of concrete: no soil mode, neither item nor button.
TEST_F(NaprezeniaGruntu, WallWithoutSoilHasNoSoilComponents) {
  Sciana(false);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  EXPECT_FALSE(w.Plaskie.TrybGruntu);
  EXPECT_FALSE(P().Sig.Pozycja("TauGruntu")->Visible());
  EXPECT_FALSE(P().Sig.Pozycja("Poslizg")->Visible());
  EXPECT_FALSE(B(9).Visible());
  EXPECT_FALSE(B(10).Visible());
}

}  // namespace
}  // namespace qd6::droga
