// The component panel of the plate moments in the real window: the layer
// entered by a mouse click on "Momenty" and "Mapy" clicked in the popup
// menu it opens, then a mouse click on the panel's second button; the
// widgets' texts, tooltips and visibility and the picture's title read
// back.
#include <QApplication>
#include <QWidget>

#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

using SkladowePlaskieQt = wyniki::testy::ZadanieQt<PlytaWOknie>;

TEST_F(SkladowePlaskieQt, PanelButtonsNameTheMomentsAndAClickChoosesOne) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Otworz();
  ui::App().ProcessMessages();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Mapy"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonMomenty));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u) << "the press pops the moment menu up";
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  QWidget* panel = ui::qt::WidgetOf(f.PanelSklad);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  // The five moment buttons as Qt shows them; the other five are hidden.
  const char* napisy[5] = {"mX", "mY", "mS", "m1", "m2"};
  const char* podpowiedzi[5] = {"Momenty dla osi X", "Momenty dla osi Y", "Momenty skręcające", "Momenty główne-max",
                                "Momenty główne-min"};
  for (int i = 0; i < 10; ++i) {
    QWidget* b = ui::qt::WidgetOf(*P().PrzyciskiSkladowych[static_cast<std::size_t>(i)]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isVisible(), i < 5) << "button " << i + 1;
    if (i >= 5) continue;
    EXPECT_EQ(b->property("text").toString().remove('&').toStdString(), napisy[i]);
    EXPECT_EQ(b->toolTip().toStdString(), podpowiedzi[i]);
  }
  Kliknij(ui::qt::WidgetOf(*P().PrzyciskiSkladowych[1]));
  ui::App().ProcessMessages();
  EXPECT_EQ(w.Plaskie.Menu.SkladowaMomentu, 2);
  EXPECT_TRUE(P().Mom.Pozycja("momY")->Checked());
  EXPECT_TRUE(P().PrzyciskiSkladowych[1]->Down());
  EXPECT_FALSE(P().PrzyciskiSkladowych[0]->Down());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
