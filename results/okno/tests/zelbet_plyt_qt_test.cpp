// The RC design of the plate in the real window: "Żelbet SGN" pressed by a
// mouse click on its button, the data dialog answered with OK, and the
// reinforcement menu that the same press pops up answered by a click on
// "Dolne Y"; the picture then shows the bottom Y steel.
#include <QApplication>

#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

using ZelbetPlytyQt = wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie>;

TEST_F(ZelbetPlytyQt, JednoKlikniecieProjektujeIPokazujeMenu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Dolne Y"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(menu.otwarte.size(), 1u) << "one press pops the reinforcement menu up";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaDY);
  EXPECT_FALSE(w.ZelbetPlyt.Menu.PlytaDX);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace qd6::droga
