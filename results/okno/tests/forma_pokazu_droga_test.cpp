// Ctrl+D and Ctrl+E pressed in the results window of the square plate of
// the road tests (solved by the real Kalder6): the shown surface result
// goes to its next presentation, map, isolines, views, numbers and the map
// again, or its read-outs are shown or hidden, the menu's item ticked as a
// click on it would tick it.
#include <string>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

class FormaPokazu : public PlytaWOknie {};

TEST_F(FormaPokazu, CtrlDStepsThePresentationOfThePlateMoments) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  P().Mom.Pozycja("MapyMom")->Click();
  ASSERT_EQ(w.Plaskie.Menu.Momenty, wyniki::Prezentacja::Mapy);
  using P_ = wyniki::Prezentacja;
  const struct {
    P_ pr;
    const char* pozycja;
  } kolejne[] = {{P_::Izolinie, "WarstwiceMom"}, {P_::Widoki, "WidokiMom"}, {P_::Liczby, "LiczbyMom"}, {P_::Mapy, "MapyMom"}};
  for (const auto& k : kolejne) {
    SCOPED_TRACE(k.pozycja);
    f.PressKey(&f.ButtonZamknij, 'D', ui::ssCtrl, 4);
    EXPECT_EQ(w.Plaskie.Menu.Momenty, k.pr);
    EXPECT_TRUE(w.Warstwa.MomentyPlyt);
    ui::MenuItem* p = P().Mom.Pozycja(k.pozycja);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Checked());
  }
}

// Ctrl+E toggles "Pokaż odczyty" of the moments shown, and again.
TEST_F(FormaPokazu, CtrlETogglesTheReadOutsOfTheShownResult) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  ui::MenuItem* pokaz = P().Mom.Pozycja("PokazOdczytyMom");
  ASSERT_NE(pokaz, nullptr);
  const bool przed = w.Plaskie.Menu.PokazOdczytyMom;
  for (bool po : {!przed, przed}) {
    f.PressKey(&f.ButtonZamknij, 'E', ui::ssCtrl, 5);
    EXPECT_EQ(w.Plaskie.Menu.PokazOdczytyMom, po);
    EXPECT_EQ(pokaz->Checked(), po);
  }
}

}  // namespace
}  // namespace qd6::droga
