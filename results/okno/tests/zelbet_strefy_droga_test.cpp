// "Zbrojenie stref" of the RC menu on the designed plate of the road
// tests: the overloaded zones it reinforces are those of the membrane
// design of walls, so a plate gets the system's message, no zone dialog
// and no pick; "Pokaż zbroj.stref" is ticked by the command and toggled by
// its own item.
#include <algorithm>
#include <string>

#include "results/design/zelbet_plyt_strefy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class StrefyWOknie : public PlytaZelbetowaWOknie {};

TEST_F(StrefyWOknie, ZbrojenieStrefPlytyToKomunikatBezWyboru) {
  wyniki::TFormWyniki& f = PlytaZaprojektowana(1);
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  int strefy = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [poprzedni, &strefy](ui::Form& d) {
    if (dynamic_cast<wyniki::TFormDaneStrefy*>(&d)) ++strefy;
    poprzedni(d);
  };
  komunikaty.clear();
  ui::MenuItem* zbroj = P().Zelbet->Pozycja("ZbrojStref");
  ASSERT_NE(zbroj, nullptr);
  EXPECT_EQ(zbroj->Caption(), "Zbrojenie stref");
  zbroj->Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(strefy, 0);
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "W opracowaniu"), komunikaty.end());
  EXPECT_FALSE(w.Listy.TrwaDozbrojenieStref);
  EXPECT_NE(w.Rysunek.KomunikatRysunku, "Wybierz miejsce dozbojenia");
  ui::MenuItem* pokaz = P().Zelbet->Pozycja("PokazZbrojStref");
  ASSERT_NE(pokaz, nullptr);
  EXPECT_EQ(pokaz->Caption(), "Pokaż zbroj.stref");
  EXPECT_TRUE(pokaz->Checked());
  pokaz->Click();
  EXPECT_FALSE(pokaz->Checked());
  EXPECT_FALSE(w.ZelbetPlyt.Menu.PokazZbrojStref);
}

}  // namespace
}  // namespace qd6::droga
