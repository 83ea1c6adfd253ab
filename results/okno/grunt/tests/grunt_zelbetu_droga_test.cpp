// The soil layer beside the RC layer of a designed plate: the simply
// supported plate of the road tests, resting also on a subsoil under every
// element, solved by the real Kalder6 and designed by "Żelbet SGN" in the
// results window; the soil layer entered by its button, the RC layer again
// by its own.
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/grunt/dialog_danych_gruntu.h"
#include "results/okno/zelbet/dialog_palety.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"

namespace qd6::droga {
namespace {

class GruntZelbetu : public PlytaZelbetowaWOknie {
 protected:
  // The subsoil of the plate: a half-space (E = 20 MPa, ν = 0,3,
  // γ = 18 kN/m³) or a layered one of two profiles (E = 20 and 40 MPa,
  // down to 10 m), profile 1 under every element. The soil data dialog
  // answered with a grid of 30 m × 30 m in cells of 1 m, stresses at 2 m;
  // the palette of the RC swatches counted and cancelled.
  void NaPodlozu(bool warstwowe) {
    H().RodzajPodloza = warstwowe ? 1 : 2;
    przedObliczeniem = [this, warstwowe] {
      std::vector<TPodloze> tgr(warstwowe ? 2 : 1);
      for (std::size_t i = 0; i < tgr.size(); ++i) {
        tgr[i].Numer = static_cast<std::uint8_t>(i + 1);
        tgr[i].C = i == 0 ? 20.0f : 40.0f;
        tgr[i].Wartosc52 = 0.3f;
        tgr[i].Wartosc56 = warstwowe ? 10 : 0;
        tgr[i].CiezarObjetosciowy = 18;
      }
      ASSERT_EQ(P_().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
      std::vector<TPodlozeElementu> egr(kN * kN);
      for (int e = 0; e < kN * kN; ++e)
        egr[static_cast<std::size_t>(e)].Element = e + 1, egr[static_cast<std::size_t>(e)].Opis = 1;
      ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
      if (warstwowe) OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 20, "0,01");
    };
    // The springs of the layered subsoil by iteration; the run may report
    // that it stopped short of the accuracy asked.
    if (warstwowe) odpowiedziSolvera = "answer \"Dokładność rozwiązania\" OK\n";
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, stary](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormDaneGrunt*>(&f)) {
        d->RadioButtonSigma.SetChecked(true);
        d->EditX.SetText("30 m");
        d->EditY.SetText("30 m");
        d->EditOczko.SetText("1 m");
        d->EditH.SetText("2 m");
        d->ButtonOK.Click();
        return;
      }
      if (auto* p = dynamic_cast<wyniki::TFormPaleta*>(&f)) {
        ++palety;
        p->SetModalResult(ui::mrCancel);
        return;
      }
      stary(f);
    };
  }
  int palety = 0;
};

// Two RC data sets: the RC layer shows their panel; the soil layer hides
// it, and the RC layer entered again shows it again.
TEST_F(GruntZelbetu, DataSetPanelGivesWayToTheSoil) {
  NaPodlozu(false);
  TFormWyniki& f = PlytaZaprojektowana(1);
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  PodzielNaMiejsca(2);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(Z.PanelZestaw.Visible());
  ASSERT_TRUE(f.SpeedButtonGrunt.Visible());
  f.SpeedButtonGrunt.Click();
  ASSERT_TRUE(wyniki::Stan().SiatkaGruntu);
  EXPECT_FALSE(Z.PanelZestaw.Visible());
  f.SpeedButtonZelbet.Click();
  EXPECT_TRUE(Z.PanelZestaw.Visible());
}

// On the layered subsoil the soils are assigned to the grid with "Zakończ";
// back in the RC layer a click on a legend swatch still opens the colour
// choice of its class.
TEST_F(GruntZelbetu, SwatchesKeepTheColourChoiceAfterTheSoils) {
  NaPodlozu(true);
  TFormWyniki& f = PlytaZaprojektowana(1);
  ASSERT_FALSE(HasFatalFailure());
  PelneMenu();
  ui::Panel& pole = *P().Pola.at(2);
  pole.Click();
  ASSERT_EQ(palety, 1);
  ASSERT_TRUE(f.SpeedButtonGrunt.Visible());
  f.SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Grunt.Przypisywanie);
  pole.Click();
  EXPECT_EQ(palety, 1) << "no colour choice while soils are assigned";
  EXPECT_EQ(w.Grunt.NumerGruntu, 3);
  f.SpeedButtonZakoncz.Click();
  ASSERT_FALSE(w.Grunt.Przypisywanie);
  f.SpeedButtonZelbet.Click();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  pole.Click();
  EXPECT_EQ(palety, 2);
}

}  // namespace
}  // namespace qd6::droga
