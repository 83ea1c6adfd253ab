// The RC design of the plate in the real window: "Żelbet SGN" pressed by a
// mouse click on its button, the data dialog answered with OK, and the
// reinforcement menu that the same press pops up answered by a click on
// "Dolne Y"; the picture then shows the bottom Y steel.
#include <QApplication>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt_rysy_dialog.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/rysy_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

class ZelbetPlytyQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  // The plate under three times its weight designed by a click on "Żelbet
  // SGN", the menu that pops up answered by a click on `warstwa`.
  TFormWyniki& ZaprojektowanaKliknieciem(wyniki::testy::OdpowiedziMenuQt& menu, const QString& warstwa) {
    TFormWyniki& f = PlytaRozwiazana(3);
    ui::App().ProcessMessages();
    menu.Odpowiedz({warstwa});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    return f;
  }
};

TEST_F(ZelbetPlytyQt, JednoKlikniecieProjektujeIPokazujeMenu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaKliknieciem(menu, "Dolne Y");
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(menu.otwarte.size(), 1u) << "one press pops the reinforcement menu up";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaDY);
  EXPECT_FALSE(w.ZelbetPlyt.Menu.PlytaDX);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}


// "Rysy" pressed by a click after the design: the crack data dialog
// answered by real clicks and keys ("Krótkotrwałe", "Wewnątrz", 14 typed
// into the loading age and Enter, a click on "OK"); .RYP read back holds
// what was chosen: t0 = 14, t = 14 + the 25500 days shown, the humidity
// of "Wewnątrz" 50 %, the single history line of the day and temperature
// boxes (28 days at 20 °C). A second press pops the crack menu up, answered
// by a click on "Szerokości rys".
TEST_F(ZelbetPlytyQt, DaneRysPrzezPrawdziweOkno) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaKliknieciem(menu, "Dolne X");
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());

  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::string wilgotnosc;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->RadioButtonKrotko));
    Kliknij(ui::qt::WidgetOf(d->RadioButtonWew));
    ui::App().ProcessMessages();
    wilgotnosc = d->EditWilg.Text();
    d->EditCzas.SetText("");
    Wpisz(ui::qt::WidgetOf(d->EditCzas), "14");
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(wilgotnosc, "50%");
  ASSERT_NO_FATAL_FAILURE(SprawdzJedenRekordRys(1, 14, 25514, 50, 0));
  // The map computed from the dialog ends the command; pressed again, the
  // data fit and the crack menu pops up.
  EXPECT_TRUE(w.Warstwa.Rysy);
  EXPECT_TRUE(w.ZelbetPlyt.MapaRys.WarstwaZarysowana[0]);
  EXPECT_EQ(menu.otwarte.size(), 1u);
  menu.Odpowiedz({"Szerokości rys"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(menu.otwarte.size(), 2u);
  EXPECT_TRUE(w.ZelbetPlyt.MapaRys.Menu.RozwarciaRys);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The place of the crack layer chosen in the real window: the plate split
// into two places, its crack data given by a click on "OK", then "Rysy"
// pressed again and the crack menu answered by a click on "Miejsce" and,
// in the submenu that opens, on "2.B": place 2 becomes the current place,
// its item ticked.
TEST_F(ZelbetPlytyQt, MiejsceRysWybranePrzezPrawdziweMenu) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaKliknieciem(menu, "Dolne X");
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));

  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&forma);
    if (!d) return poprzedni(forma);
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_TRUE(w.Warstwa.Rysy);

  menu.Odpowiedz({"Miejsce", "2.B"});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{2});
  const ui::MenuItem* m = P().Rysy->Pozycja("StrefaDanychRys");
  bool zaznaczone = false;
  for (int i = 0; i < m->Count(); ++i)
    if (m->Items(i)->Visible() && m->Items(i)->Caption() == "2.B") zaznaczone = m->Items(i)->Checked();
  EXPECT_TRUE(zaznaczone);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace qd6::droga
