// The read-out dialog of plate moments with "M" down: the simply supported
// square plate of the road tests solved by the real Kalder6 and opened in
// the results window; "Odczyt wartości" of the moment menu asks the dialog
// before the pick, and the label of the picked element reads what the
// dialog chose, against Navier's series.
#include <functional>
#include <string>

#include "results/listy/odczyt_momentow.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class OdczytMomentowZDialogiem : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (auto* d = dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        ++dialogi;
        if (dialog) dialog(*d);
        else d->SpeedButtonAnuluj.Click();
      }
    };
  }
  int Miejsca() const {
    int n = 0;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == wyniki::kOdczytMomentow;
    return n;
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormOdczytMom&)> dialog;
};

// A cancelled dialog starts no pick and gives the buttons back; a dialog
// opened with mX (the menu's component) ticked and answered with mY alone
// labels the centre element with mY = Navier's My (3 %, the mesh's
// accuracy) and no mX; the next opening shows that choice again.
TEST_F(OdczytMomentowZDialogiem, ChoicesOfTheDialogAreRead) {
  TFormWyniki& f = Otworz();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  f.CharakterWar.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  const int e = ElementW(w, 2.75, 2.75);

  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Listy.TrwaOdczytMomentow);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(f.SpeedButtonMomenty.Enabled());
  Wybierz(e);
  EXPECT_EQ(Miejsca(), 0);

  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_EQ(d.Caption(), "Odczyt momentów");
    EXPECT_EQ(d.RadioButtonElem.Caption(), "główny XY");
    EXPECT_TRUE(d.CheckBoxMX.Checked());
    EXPECT_FALSE(d.CheckBoxMY.Checked());
    d.CheckBoxMX.SetChecked(false);
    d.CheckBoxMY.SetChecked(true);
    d.ButtonOK.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_TRUE(w.Listy.TrwaOdczytMomentow);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt momentów - wybierz miejsce");
  Rysunek().Clear();
  Wybierz(e);
  EXPECT_EQ(Miejsca(), 1);
  const double my = Navier(2.75, 2.75).My;
  EXPECT_NEAR(Wartosc("mY=", "kNm/m"), my, 0.03 * my) << Rysunek().Listing().substr(0, 3000);
  EXPECT_TRUE(std::isnan(Wartosc("mX=", "kNm/m")));

  dialog = [](wyniki::TFormOdczytMom& d) {
    EXPECT_FALSE(d.CheckBoxMX.Checked());
    EXPECT_TRUE(d.CheckBoxMY.Checked());
    // The earlier read-out can be removed from here.
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.SpeedButtonAnuluj.Click();
  };
  P().Mom.Pozycja("OdczytMom")->Click();
  EXPECT_EQ(dialogi, 3);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
