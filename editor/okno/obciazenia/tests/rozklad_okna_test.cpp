// The dialogs of distributing a load case: the area buttons of "Rozkład"
// and the dividing-line form of "Obciążenia zmienne".
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class RozkladDialogi : public TestOkna {};

// Case 3 distributed, two areas so far: buttons 1 to 3 offered, button k
// reading "k / " case 3 + k − 1 "." 3 (button 2 "2 / 4.3"); pressing one
// chooses its area.
TEST_F(RozkladDialogi, AreaButtonsNameTheCaseEachAreaBecomes) {
  TFormNumerR d(3, 2);
  ASSERT_EQ(d.Przyciski.size(), 25u);
  EXPECT_EQ(d.Przyciski[0]->Caption(), "1 / 3.3");
  EXPECT_EQ(d.Przyciski[1]->Caption(), "2 / 4.3");
  EXPECT_EQ(d.Przyciski[2]->Caption(), "3 / 5.3");
  for (int k = 1; k <= 25; ++k) EXPECT_EQ(d.Przyciski[k - 1]->Visible(), k <= 3) << k;
  d.Przyciski[2]->Click();
  EXPECT_EQ(d.Wybrany, 3);
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
}

// "Podział liniami" shows the coordinate boxes and numbers in order; OK with
// an empty box is refused with "Nie ma współrzędnych" and the form stays.
TEST_F(RozkladDialogi, DividingLinesNeedBothCoordinateLists) {
  TFormWybierzZmienne d(&E());
  EXPECT_FALSE(d.EditX.Visible());
  d.RadioButtonWybor.SetChecked(true);
  d.RadioButtonLinie.SetChecked(true);
  EXPECT_TRUE(d.EditX.Visible());
  EXPECT_TRUE(d.RadioButtonKolejno.Checked());
  EXPECT_FALSE(d.RadioButtonWybor.Visible());
  d.EditX.SetText("2;4");
  d.ButtonOK.Click();
  EXPECT_TRUE(BylKomunikat("Nie ma współrzędnych"));
  EXPECT_NE(d.GetModalResult(), ui::mrOk);
  d.EditY.SetText("1");
  d.ButtonOK.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
}

}  // namespace
}  // namespace qd6::edytor::test
