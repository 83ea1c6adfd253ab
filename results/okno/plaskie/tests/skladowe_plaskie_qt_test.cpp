// The component panel of the plate moments in the real window: the layer
// entered by a mouse click on "Momenty" and "Mapy" clicked in the popup
// menu it opens, then a mouse click on the panel's second button; the
// widgets' texts, tooltips and visibility and the picture's title read
// back.
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"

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

// "Drugie elem." chosen with the mouse in the moment menu of a plate whose
// every element has a second layer 0,1 m thick under the 0,2 m one: the
// map shows the second layer's share of the moment. Both layers bend
// together; by their stiffnesses h³ the second carries 0,1³/(0,2³ + 0,1³)
// = 1/9 of a load γ(0,2 + 0,1) = 15 kN/m², 1,5 times Navier's 10 kN/m²:
// 1/6 of Navier's Mx at the centre element (5 %, the mesh's accuracy).
TEST_F(SkladowePlaskieQt, SecondLayerChosenInTheMomentMenuShowsItsShare) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PlytaPodwojna([](int, int) { return true; }));
  TFormWyniki& f = Otworz(false);
  ui::App().ProcessMessages();
  f.SpeedButtonMenu.SetDown(true);
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Drugie elem."});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonMomenty));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u);
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_TRUE(w.Plaskie.Menu.DrugieElementy);
  EXPECT_TRUE(P().Mom.Pozycja("DrugieMom")->Checked());
  const int e = ElementW(w, 2.75, 2.75);
  const MomentyNaviera n = Navier(2.75, 2.75);
  EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)), n.Mx / 6, 0.05 * n.Mx / 6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "wg mX" chosen with the mouse in the "Wiodąca" submenu of the moment menu
// of a two-variant envelope: the leading component reaches the task header
// on disk.
TEST_F(SkladowePlaskieQt, LeadingMomentChosenInTheSubmenuReachesTheTaskFile) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(Plyta());
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  ui::App().ProcessMessages();
  f.SpeedButtonMenu.SetDown(true);
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonObwiednia));
  ui::App().ProcessMessages();
  ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
  menu.Odpowiedz({"Wiodąca", "wg mX"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonMomenty));
  ui::App().ProcessMessages();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaMomentow), 1);
  EXPECT_TRUE(P().Mom.Pozycja("WgmX")->Checked());
  EXPECT_EQ(wyniki::Stan().BiezacyWariant, 0);
}

// The deflection map of the plate entered with the mouse ("Ugięcia", then
// "Mapa" in its popup menu): the panel offers the plate's displacement Z
// and its two rotations, which the map shows; a mouse click on "Xx" maps
// the rotation about X.
TEST_F(SkladowePlaskieQt, DeflectionMapButtonsOfferThePlatesComponentsAndAClickChoosesOne) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = Otworz();
  ui::App().ProcessMessages();
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Mapa"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonUgiecia));
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 1u);
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Ugiecia);
  ASSERT_TRUE(f.MenuUgiec->MapaUgiec.Checked());
  ASSERT_TRUE(ui::qt::WidgetOf(f.PanelSklad)->isVisible());
  std::vector<std::string> widoczne;
  QWidget* xx = nullptr;
  for (const auto& b : P().PrzyciskiSkladowych) {
    QWidget* q = ui::qt::WidgetOf(*b);
    if (!q->isVisible()) continue;
    widoczne.push_back(q->property("text").toString().remove('&').toStdString());
    if (widoczne.back() == "Xx") xx = q;
  }
  EXPECT_EQ(widoczne, (std::vector<std::string>{"Z", "Xx", "Yy"}));
  ASSERT_NE(xx, nullptr);
  Kliknij(xx);
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.MenuUgiec->XxUg.Checked());
  EXPECT_FALSE(f.MenuUgiec->ZUg.Checked());
  EXPECT_EQ(w.WarstwyPretow.Pokaz.SkladowaUgiec, 7);
  EXPECT_TRUE(P().PrzyciskiSkladowych[7]->Down());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
