// "Zbrojenie stref" of the RC menu on the designed plate of the road
// tests: the overloaded zones it reinforces are those of the membrane
// design of walls and shells, so a plate's menu offers neither the command
// nor its labels' switch, even with the full menu.
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class StrefyWOknie : public PlytaZelbetowaWOknie {};

TEST_F(StrefyWOknie, PlytaNieOferujeZbrojeniaStref) {
  wyniki::TFormWyniki& f = PlytaZaprojektowana(1);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  // The menu as the next press of "Żelbet SGN" builds it.
  f.SpeedButtonZelbet.Click();
  ui::MenuItem* zbroj = P().Zelbet->Pozycja("ZbrojStref");
  ui::MenuItem* pokaz = P().Zelbet->Pozycja("PokazZbrojStref");
  ASSERT_NE(zbroj, nullptr);
  ASSERT_NE(pokaz, nullptr);
  EXPECT_EQ(zbroj->Caption(), "Zbrojenie stref");
  EXPECT_EQ(pokaz->Caption(), "Pokaż zbroj.stref");
  EXPECT_FALSE(zbroj->Visible());
  EXPECT_FALSE(pokaz->Visible());

}

}  // namespace
}  // namespace qd6::droga
