// The panel of the leading stress component of a shell's stress envelope:
// the simply supported square shell of the road tests under a permanent and
// a variable case, solved by the real Kalder6; the leading component chosen
// in the stress menu and on the panel, and the task header read back from
// its file.
#include <string>

#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/warstwy.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class PanelWiodacej : public PlytaWOknie {
 protected:
  int WiodacaNaDysku() { return wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaNaprezen); }
};

// "Wg sigma X" shows the panel 5 pixels below the component panel at the
// right edge of the picture, its sigma x` button down; the panel's tau x`y`
// leads the envelope by tau XY (the header on disk says 4); "Osobno" hides
// the panel; a variant has no envelope to lead.
TEST_F(PanelWiodacej, LeadingStressOfAShellEnvelopeIsChosenOnItsPanel) {
  ASSERT_NO_FATAL_FAILURE(PowlokaPodparta());
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  ui::Panel& L = *P().PanelWiodaca;
  EXPECT_FALSE(L.Visible());
  EXPECT_EQ(P().SpeedButtonObwX->Caption(), "Sigx`");
  EXPECT_EQ(P().SpeedButtonObwY->Caption(), "Sigy`");
  EXPECT_EQ(P().SpeedButtonObwXY->Caption(), "Tx`y`");

  P().Sig.Pozycja("WgSigmaX")->Click();
  EXPECT_EQ(WiodacaNaDysku(), 1);
  ASSERT_TRUE(L.Visible());
  EXPECT_TRUE(P().SpeedButtonObwX->Down());
  EXPECT_FALSE(P().SpeedButtonObwY->Down() || P().SpeedButtonObwXY->Down());
  EXPECT_EQ(L.Top(), f.PanelSklad.Top() + f.PanelSklad.Height() + 5);
  EXPECT_EQ(L.Left() + L.Width(), w.Rysunek.SzerokoscRysunku);

  P().SpeedButtonObwXY->Click();
  EXPECT_EQ(WiodacaNaDysku(), 4);
  EXPECT_TRUE(P().Sig.Pozycja("WgTauXY")->Checked());
  EXPECT_TRUE(L.Visible());
  EXPECT_TRUE(P().SpeedButtonObwXY->Down());
  EXPECT_FALSE(P().SpeedButtonObwX->Down());
  EXPECT_EQ(w.BiezacyWariant, 0);

  P().Sig.Pozycja("OsobnoSig")->Click();
  EXPECT_EQ(WiodacaNaDysku(), 0);
  EXPECT_FALSE(L.Visible());

  // Led again, then a variant shown: no envelope, no panel; the moments
  // have no leading stress either.
  P().Sig.Pozycja("WgSigmaY")->Click();
  ASSERT_TRUE(L.Visible());
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(L.Visible());
  f.SpeedButtonNaprezenia.Click();
  EXPECT_TRUE(L.Visible());
  f.SpeedButtonWariant.Click();
  ASSERT_GT(w.BiezacyWariant, 0);
  f.SpeedButtonNaprezenia.Click();
  EXPECT_FALSE(L.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
