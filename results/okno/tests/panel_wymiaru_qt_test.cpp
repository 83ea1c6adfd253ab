// The RC design panel of the results window, driven by real clicks: the
// plate of the road tests solved by the real Kalder6 and designed through
// "Wymiar"; the panel with "Żelbet SGN", "Rysy", "Ugięcia SGU",
// "Przebicie" and "X", the new place by coordinates, and "X" closing the
// design so that "Wymiar" reads it back from its files.
#include <QApplication>
#include <QWheelEvent>

#include <algorithm>
#include <tuple>
#include <utility>

#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt_rysy_dialog.h"
#include "results/dialogi/wybor_xyz.h"
#include "results/okno/tests/menu_qt.h"
#include "common/rekordy_wynikow.h"
#include "results/listy/okno_listy.h"
#include "results/okno/dialog_przebicia.h"
#include "results/okno/przebicie_okna.h"
#include "results/wyniki.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "common/naglowek_zadania.h"
#include "results/okno/tests/rejestr_testu.h"
#include "results/tests/zadanie_qt.h"

namespace qd6::droga {
namespace {

class PanelWymiaruQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  bool Qt() const { return std::string(ui::App().GetBackend().Name()) == "qt"; }
  // A real click on a button of the window, its events handled.
  void Klik(ui::Control& c) {
    Kliknij(ui::qt::WidgetOf(c));
    ui::App().ProcessMessages();
  }
  bool Bylo(const std::string& t) const {
    return std::find(komunikaty.begin(), komunikaty.end(), t) != komunikaty.end();
  }
  // The plate designed by a press of "Żelbet SGN", its RC menu closed by
  // Escape.
  TFormWyniki& ZaprojektowanaZMenu(wyniki::testy::OdpowiedziMenuQt& menu) {
    menu.Odpowiedz({""});
    TFormWyniki& f = PlytaZaprojektowana(3);
    ui::App().ProcessMessages();
    return f;
  }
  // The full menu ("M" down) and "Wymiar" with its design menu closed by
  // Escape: the RC panel with "Przebicie" is up.
  void PanelZPrzebiciem(TFormWyniki& f, wyniki::testy::OdpowiedziMenuQt& menu) {
    ui::App().ProcessMessages();
    Klik(f.SpeedButtonMenu);
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    ASSERT_TRUE(f.SpeedButtonSlup.Visible());
    komunikaty.clear();
  }
  // The bottom X steel of the element at the plate's centre.
  float SrodekDolneX() const {
    const wyniki::Wyniki& w = wyniki::Stan();
    return w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1)).Pola[0];
  }
};

// "Wymiar" on the plate without design data: the data dialog's OK designs
// the plate and the RC panel comes up over the result buttons, from 8 px
// above "Wymiar", two button rows high; the centre's steel is the stress
// block of Navier's moment (3 times the weight, 8 mm bars under 25 mm).
// "X" closes the design: the layer and panel go, "Wymiar" is blue again
// and "Kasuj" is offered for the stored sets. "Wymiar" once more says the
// design is to PN-B and shows the same steel, read back from the task's
// files, with the panel up again.
TEST_F(PanelWymiaruQt, WymiarOtwieraPanelAXGoZamyka) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(f.PanelWymiar.Visible());
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(menu.otwarte.empty()) << "the first set ends the command: no reinforcement menu";
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_FALSE(Bylo("Wymiarowanie żelbetu wg PN-B")) << "no sets before the first design";
  EXPECT_TRUE(f.PanelWymiar.Visible());
  EXPECT_EQ(f.PanelWymiar.Height(), 2 * f.SpeedButtonZelbet.Height() + 3);
  EXPECT_EQ(f.PanelWymiar.Top(), f.GroupBoxMenu.Top() + f.SpeedButtonWymiar.Top() - 8);
  EXPECT_FALSE(f.SpeedButtonSlup.Visible()) << "punching needs the full menu";
  EXPECT_FALSE(f.UpDownNrWar.Visible());
  const float srodek = SrodekDolneX();
  EXPECT_NEAR(srodek, PoleDolneX(3 * Navier(2.75, 2.75).Mx), 0.03 * srodek);

  Klik(f.SpeedButtonWroc);
  EXPECT_FALSE(f.PanelWymiar.Visible());
  EXPECT_FALSE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(w.ZelbetPlyt.ZbrojenieWPunktach.empty());
  EXPECT_EQ(f.SpeedButtonWymiar.GetFont().Color, ui::clBlue);
  EXPECT_TRUE(f.SpeedButtonKasuj.Visible());
  EXPECT_FALSE(f.PokazBrzegi.Checked());

  komunikaty.clear();
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  EXPECT_TRUE(Bylo("Wymiarowanie żelbetu wg PN-B"));
  ASSERT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty());
  EXPECT_FLOAT_EQ(SrodekDolneX(), srodek);
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(f.PanelWymiar.Visible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// With the full menu ("M" down) the panel offers "Przebicie" under
// "Ugięcia SGU"; its click shows the support icons and pops up the punching
// menu: the plate's edge supports offer "Słup (podpora)", no support is a
// pier and no load case has point forces, so the pier and point-force items
// stay hidden; the test load chosen from the menu is ticked and says its
// pick is not in the program yet.
TEST_F(PanelWymiaruQt, PrzebicieZPelnymMenu) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  Klik(f.SpeedButtonMenu);
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonWymiar);
  ASSERT_TRUE(f.PanelWymiar.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(f.SpeedButtonSlup.Visible());
  EXPECT_EQ(f.SpeedButtonSlup.Left(), f.SpeedButtonUg.Left());
  EXPECT_GT(f.SpeedButtonSlup.Top(), f.SpeedButtonUg.Top());
  f.PokazIkonyPodpor.SetChecked(false);
  komunikaty.clear();
  menu.Odpowiedz({"Obciążenie testowe"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  EXPECT_TRUE(f.PokazIkonyPodpor.Checked());
  ASSERT_TRUE(f.Przebicia);
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_EQ(menu.otwarte.size(), 1u) << "the menu popped up";
  EXPECT_TRUE(p.Slup.Visible());
  EXPECT_EQ(p.Slup.Caption(), "Słup (podpora)");
  EXPECT_FALSE(p.Filarek.Visible());
  EXPECT_FALSE(p.SilySPlyta.Visible() || p.SilySPlytaWyb.Visible() || p.SilySFund.Visible() ||
               p.SilySFundWyb.Visible());
  EXPECT_TRUE(p.SilaTest.Checked());
  EXPECT_FALSE(p.Slup.Checked());
  EXPECT_EQ(f.SpeedButtonSlup.GetFont().Color, ui::clPurple);
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
}

// A load case with point forces of .SKU and the load areas of .SLU: the
// plate item becomes the submenu of the area groups, in the order of their
// first area, a rectangle by its two sizes and a round area by its
// diameter; a pier-flagged support adds "Filarek".
TEST_F(PanelWymiaruQt, PrzebicieSilySkupioneZGrupamiSlupow) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_FALSE(war.empty());
    war[0].SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona s{};
    s.Wezel = 1;
    s.Schemat = 1;
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{s}), StanPliku::Ok);
    TSilaZTekstu a{}, b{}, c{};
    a.Slup = 2, a.a = 0.5;            // round, 0,5 m
    b.Slup = 1, b.a = 0.4, b.b = 0.3;  // rectangle
    c.Slup = 2, c.a = 0.5;
    ASSERT_EQ(P_().SLU.ZapiszWszystkie(std::vector<TSilaZTekstu>{a, b, c}), StanPliku::Ok);
    std::vector<TPodpora> pod;
    ASSERT_EQ(P_().POD.CzytajWszystkie(pod), StanPliku::Ok);
    pod[0].Scienna = 1;
    ASSERT_EQ(P_().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  });
  wyniki::testy::OdpowiedziMenuQt menu;
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  const wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_TRUE(p.Slup.Visible());
  EXPECT_TRUE(p.Filarek.Visible());
  EXPECT_FALSE(p.SilySPlyta.Visible());
  EXPECT_FALSE(p.SilySFund.Visible() || p.SilySFundWyb.Visible()) << "no subsoil";
  ASSERT_TRUE(p.SilySPlytaWyb.Visible());
  std::vector<std::string> podpisy;
  for (int i = 0; i < p.SilySPlytaWyb.Count(); ++i) podpisy.push_back(p.SilySPlytaWyb.Items(i)->Caption());
  EXPECT_EQ(podpisy, (std::vector<std::string>{"Wszystkie słupy", "-", "2.fi=0,5 m", "1.dx=0,4x0,3 m"}));
  EXPECT_TRUE(komunikaty.empty());
}

// Without supports the test load is the only kind: it starts at once,
// with no menu.
TEST_F(PanelWymiaruQt, PrzebicieBezPodporTylkoObciazenieTestowe) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3, [this] {
    ASSERT_EQ(P_().POD.ZapiszWszystkie(std::vector<TPodpora>{}), StanPliku::Ok);
  });
  wyniki::testy::OdpowiedziMenuQt menu;
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  const std::size_t menuPrzed = menu.otwarte.size();
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  EXPECT_EQ(menu.otwarte.size(), menuPrzed) << "no menu";
  EXPECT_TRUE(f.Przebicia->SilaTest.Checked());
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
}

// "Nowe miejsce" (the full menu) > "Wybór współrzędnymi" of the designed
// plate: the box x 0…2 m (y and z the whole plate) makes a second place of
// the elements inside it, 4 columns of 12 elements, the rest stays place
// 1; .ZBO holds two sets. With "M" up again the menu offers no new place.
TEST_F(PanelWymiaruQt, NoweMiejsceWspolrzednymi) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  auto poprzedni = ui::App().ModalHandler;
  int pudla = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormWyborXYZ*>(&forma);
    if (!d) return poprzedni(forma);
    ++pudla;
    ui::App().ProcessMessages();
    d->EditXmin.SetText("0");
    d->EditXmax.SetText("2");
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  Klik(f.SpeedButtonMenu);
  // The first set designs the plate without a menu; the next press opens it.
  Klik(f.SpeedButtonWymiar);
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Nowe miejsce", "Wybór współrzędnymi", ""});
  Klik(f.SpeedButtonZelbet);
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(pudla, 1);
  EXPECT_EQ(menu.otwarte.size(), 3u) << "the menu, its submenu and the menu of the new place";
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  EXPECT_EQ(zbo.size(), 2u);
  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  ASSERT_EQ(zbp.size(), static_cast<std::size_t>(kN * kN));
  for (double x = 0.25; x < kA; x += 0.5)
    for (double y = 0.25; y < kA; y += 0.5)
      EXPECT_EQ(zbp[static_cast<std::size_t>(ElementW(w, x, y) - 1)].Miejsce, x < 2 ? 2 : 1) << x << " " << y;
  EXPECT_EQ(std::count_if(zbp.begin(), zbp.end(), [](const TZbrojeniePlyty& r) { return r.Miejsce == 2; }), 48);
  ASSERT_TRUE(P().Zelbet->Pozycja("NoweMiejsce")->Visible());
  Klik(f.SpeedButtonMenu);
  ASSERT_FALSE(f.SpeedButtonMenu.Down());
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonZelbet);
  EXPECT_FALSE(P().Zelbet->Pozycja("NoweMiejsce")->Visible());
}

// A second design place shows the panel of the places; "Ugięcia SGU" hides
// it (and the components' panel) at once, before its data dialog opens.
TEST_F(PanelWymiaruQt, UgieciaSGUChowaPanelMiejsc) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  TFormWyniki& f = PlytaZaprojektowana(3);
  ui::App().ProcessMessages();
  PodzielNaMiejsca(2);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  Z.PanelZestaw.SetVisible(true);
  f.PanelSklad.SetVisible(true);
  bool ukryte = false;
  const int dialogi = ZDialogiem<wyniki::TFormRysyPlyty>([this, &f] { Klik(f.SpeedButtonUg); },
                                                          [&](wyniki::TFormRysyPlyty& d) {
                                                            ukryte = !Z.PanelZestaw.Visible() && !f.PanelSklad.Visible();
                                                            d.SpeedButtonAnuluj.Click();
                                                          });
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(ukryte);
  EXPECT_FALSE(Z.PanelZestaw.Visible());
}

// "Wariant" and "Obwiednia" end the RC design tool before their menus: the
// RC layer goes off, the panels of places, design and components are
// hidden, "Zakończ" goes and the result buttons are enabled.
TEST_F(PanelWymiaruQt, WariantIObwiedniaKonczaTrybWymiarowania) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(f.SpeedButtonObwiednia.Visible()) << "two variants";
  for (ui::SpeedButton* przycisk : {&f.SpeedButtonWariant, &f.SpeedButtonObwiednia}) {
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    ASSERT_TRUE(w.Warstwa.Zbrojenie) << (komunikaty.empty() ? "" : komunikaty.front());
    ASSERT_TRUE(f.PanelWymiar.Visible());
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    Z.PanelZestaw.SetVisible(true);
    f.PanelSklad.SetVisible(true);
    menu.otwarte.clear();
    menu.Odpowiedz({""});
    Klik(*przycisk);
    EXPECT_FALSE(w.Warstwa.Zbrojenie) << przycisk->Caption();
    EXPECT_FALSE(f.PanelWymiar.Visible()) << przycisk->Caption();
    EXPECT_FALSE(Z.PanelZestaw.Visible()) << przycisk->Caption();
    EXPECT_FALSE(f.PanelSklad.Visible()) << przycisk->Caption();
    EXPECT_EQ(menu.otwarte.size(), 1u) << przycisk->Caption();
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Przyrost zbrojenia" shown, then "Pokaż założone" or "Pokaż niezbędne":
// an increase of the provided or required steel alone means nothing, so
// the kind of value stored last comes back — areas for "1", spacing for
// "3", bar counts for anything else (also no value at all). Likewise the
// spacing asked for while the added steel is shown shows the provided.
TEST_F(PanelWymiaruQt, PrzyrostUstepujeZapisanejWielkosci) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  // The menu of the design and that of the full range the map is taken in.
  menu.Odpowiedz({"", ""});
  TFormWyniki& f = PlytaZMapa();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  // One element given provided bars in the bottom X layer, the full menu:
  // "Dod.do niezbęd." and with it "Przyrost zbrojenia" are offered.
  w.ZelbetPlyt.ZbrojenieWPunktach.at(0).Zadane[0] = 300;
  w.ZelbetPlyt.WarstwaZadana[0] = true;
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  Z.Pozycja("PlytaDX")->Click();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  const struct {
    const char* zapisane;
    bool wyniki::TMenuZelbetu::*oczekiwana;
  } przypadki[] = {{"1", &wyniki::TMenuZelbetu::PolaZbrojenia},
                   {"3", &wyniki::TMenuZelbetu::RozstawWkladek},
                   {"2", &wyniki::TMenuZelbetu::LiczbyWkladek},
                   {"", &wyniki::TMenuZelbetu::LiczbyWkladek}};
  for (const char* pokaz : {"ZadaneZbr", "NiezbedneZbr"})
    for (const auto& p : przypadki) {
      ASSERT_TRUE(ZapiszTekstRejestru(klucz, "CoPokazac", p.zapisane));
      Z.Pozycja("DodaneZbr")->Click();
      Z.Pozycja("PrzyrostZbr")->Click();
      ASSERT_TRUE(m.PrzyrostZbr);
      Z.Pozycja(pokaz)->Click();
      EXPECT_FALSE(m.PrzyrostZbr) << pokaz << " " << p.zapisane;
      EXPECT_TRUE(m.*p.oczekiwana) << pokaz << " " << p.zapisane;
    }
  // The spacing of the added steel alone: the provided steel is shown.
  Z.Pozycja("DodaneZbr")->Click();
  ASSERT_TRUE(m.DodaneZbr);
  Z.Pozycja("RozstawWkladek")->Click();
  EXPECT_TRUE(m.RozstawWkladek);
  EXPECT_TRUE(m.ZadaneZbr);
  EXPECT_FALSE(m.DodaneZbr);
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Wybór wymiarowania" of the show menu on the designed plate: with "M"
// down and a remembered choice ("2") it is offered unticked; its click
// forgets the choice (an empty value), hides the RC panel and is ticked
// the next time the menu opens. With "M" up it is not offered.
TEST_F(PanelWymiaruQt, WyborWymiarowaniaZapominaWybor) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\MAIN";
  wyniki::testy::OdpowiedziMenuQt menu;
  Klik(f.SpeedButtonWymiar);
  ASSERT_TRUE(f.PanelWymiar.Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Stopa", "2"));

  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_FALSE(f.Pamietaj.Visible()) << "offered with the full menu only";

  Klik(f.SpeedButtonMenu);
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  ASSERT_TRUE(f.PanelWymiar.Visible());
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_TRUE(f.Pamietaj.Visible());
  EXPECT_FALSE(f.Pamietaj.Checked()) << "a choice is remembered";
  menu.Odpowiedz({"Wybór wymiarowania"});
  Klik(f.SpeedButtonPokaz);
  EXPECT_EQ(menu.otwarte.size(), 3u) << "the first set pops no RC menu";
  std::string wybor = "?";
  ASSERT_TRUE(CzytajTekstRejestru(klucz, "Stopa", wybor));
  EXPECT_EQ(wybor, "");
  EXPECT_FALSE(f.PanelWymiar.Visible());
  EXPECT_FALSE(f.MenuWym.PamietajWybor.Checked());

  menu.Odpowiedz({""});
  Klik(f.SpeedButtonPokaz);
  EXPECT_TRUE(f.Pamietaj.Visible());
  EXPECT_TRUE(f.Pamietaj.Checked()) << "no choice is remembered";
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// Provided bottom X steel in one element of place 2 (x ≥ 2 m) and nowhere
// else. The layer has no mode of its own, so "Dolne X" shows what the
// current place holds: the required steel in place 1, the provided in
// place 2, and the required again back in place 1; each place chosen by
// real clicks in the menu's "Miejsce". The hourglass is gone afterwards.
TEST_F(PanelWymiaruQt, WarstwaPokazujeZalozoneWedlugBiezacegoMiejsca) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));
  wyniki::Wyniki& w = wyniki::Stan();
  w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, 3.25, 3.25) - 1)).Zadane[0] = 500;
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const struct {
    const char* miejsce;
    bool zalozone;
  } przypadki[] = {{"1.A", false}, {"2.B", true}, {"1.A", false}};
  for (const auto& p : przypadki) {
    menu.Odpowiedz({"Miejsce", p.miejsce});
    Klik(f.SpeedButtonZelbet);
    menu.Odpowiedz({"Dolne X"});
    Klik(f.SpeedButtonZelbet);
    EXPECT_TRUE(m.PlytaDX) << p.miejsce;
    EXPECT_EQ(m.ZadaneZbr, p.zalozone) << p.miejsce;
    EXPECT_EQ(m.NiezbedneZbr, !p.zalozone) << p.miejsce;
    EXPECT_EQ(P().Zelbet->Pozycja("ZadaneZbr")->Checked(), p.zalozone) << p.miejsce;
  }
  EXPECT_EQ(ui::Screen().GetCursor(), ui::crDefault);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The plate split into two places and zoomed in by a notch of the wheel:
// "1.A" chosen in the real menu brings the zoom back to 1 : 1 and centres
// the place, x 0…2 m by y 0…6 m: the centres of its corner elements
// (0,25; 0,25) and (1,75; 5,75) lie symmetric about the middle of the
// picture (the whole plate had x = 3 m there). The picture is marked as a
// fragment. "Całość" centres the whole plate again.
TEST_F(PanelWymiaruQt, MiejsceNaSrodkuRysunkuJedenDoJeden) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));
  wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::TStanRysunku& r = w.Rysunek;
  QWidget* rysunek = ui::qt::WidgetOf(f.PaintBoxSzkic);
  ASSERT_NE(rysunek, nullptr);
  const QPoint p(rysunek->width() / 2, rysunek->height() / 2);
  QWheelEvent kolko(QPointF(p), QPointF(rysunek->mapToGlobal(p)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(rysunek, &kolko);
  ASSERT_NE(r.Powiekszenie, 1);
  ASSERT_NE(f.StatusBar1.Panels.at(6).Text, "Fragment");
  auto srodek = [&w, &r](double x1, double y1, double x2, double y2) {
    const ui::TPoint a = r.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x1, y1) - 1));
    const ui::TPoint b = r.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, x2, y2) - 1));
    return std::pair<double, double>{(a.X + b.X) / 2.0 - r.LewyMargines, (a.Y + b.Y) / 2.0 - r.GornyMargines};
  };

  menu.Odpowiedz({"Miejsce", "1.A"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1);
  EXPECT_EQ(r.Powiekszenie, 1);
  EXPECT_EQ(f.StatusBar1.Panels.at(5).Text, "1 : 1");
  EXPECT_EQ(f.StatusBar1.Panels.at(6).Text, "Fragment");
  EXPECT_EQ(f.SpeedButtonFragment.GetFont().Color, ui::clPurple);
  auto [x, y] = srodek(0.25, 0.25, 1.75, 5.75);
  EXPECT_NEAR(x, r.SzerokoscRysunku / 2.0, 1.5);
  EXPECT_NEAR(y, r.WysokoscRysunku / 2.0, 1.5);

  menu.Odpowiedz({"Miejsce", "Całość"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  std::tie(x, y) = srodek(0.25, 0.25, 5.75, 5.75);
  EXPECT_NEAR(x, r.SzerokoscRysunku / 2.0, 1.5);
  EXPECT_NEAR(y, r.WysokoscRysunku / 2.0, 1.5);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Pamiętaj wybór" clicked in the real design menu: it is ticked, and so is
// "Wybór wymiarowania" of the show menu, and the design menu opens again
// 200 pixels left of the last click; "Zbrojenie płyty" clicked there
// designs the plate (its first set: no RC menu) and is remembered as "2". The
// item is offered only beside footings, columns, beams and strip footings,
// which this program does not design yet, so the menu is shown here with
// the plate's item and "Pamiętaj wybór" alone.
TEST_F(PanelWymiaruQt, PamietajWyborOtwieraMenuPonownie) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = PlytaRozwiazana(3);
  ui::App().ProcessMessages();
  const wyniki::Wyniki& w = wyniki::Stan();
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  const std::string klucz = std::string(KluczBazowy) + "\\MAIN";
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Stopa", ""));
  wyniki::MenuWymiarowania& m = f.MenuWym;
  for (ui::MenuItem* p : {&m.TarczeZbr, &m.PowZbr, &m.PretyZbr, &m.StopyZbr, &m.WymSlupa, &m.WymBelki, &m.LawyZbr,
                          &m.ScianyZbr, &m.N1PrSt, &m.UsunMiejscaStop, &m.PokazMiejscaLaw, &m.UsunMiejscaLaw,
                          &m.PokazMiejscaScian, &m.UsunMiejscaScian, &m.N2PrSt})
    p->SetVisible(false);
  m.PlytyZbr.SetVisible(true);
  m.PamietajWybor.SetVisible(true);
  m.PamietajWybor.SetChecked(false);
  f.Pamietaj.SetChecked(false);
  f.PunktMenu = {500, 300};
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({"Pamiętaj wybór", "Zbrojenie płyty"});
  m.PopupMenuPrSt.Popup(f.PunktMenu.X, f.PunktMenu.Y);
  ui::App().ProcessMessages();
  ASSERT_EQ(menu.otwarte.size(), 2u) << "the design menu twice; the first set shows no RC menu";
  EXPECT_EQ(menu.pozycje[1].x(), menu.pozycje[0].x() - 200);
  EXPECT_EQ(menu.pozycje[1].y(), menu.pozycje[0].y());
  EXPECT_TRUE(m.PamietajWybor.Checked());
  EXPECT_TRUE(f.Pamietaj.Checked());
  std::string wybor;
  ASSERT_TRUE(CzytajTekstRejestru(klucz, "Stopa", wybor));
  EXPECT_EQ(wybor, "2");
  EXPECT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Own bars being given ("Zadaj własne" ticked) end when the steel added to
// the required or to the base mesh is shown: the item is unticked. "Liczby
// wkładek" stores its kind of value as "2" (areas "1", spacing "3").
TEST_F(PanelWymiaruQt, DodaneKonczaZadawanieILiczbyZapisane) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  const wyniki::TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const wyniki::testy::RejestrTestu rejestr((folder_ / "registry.ini").string());
  w.ZelbetPlyt.ZbrojenieWPunktach.at(0).Zadane[0] = 300;
  wyniki::UstawFlagiWarstwZbrojenia(w);
  Klik(f.SpeedButtonMenu);
  Z.Pozycja("PlytaDX")->Click();
  for (const char* dodane : {"DodaneZbr", "DoSiatki"}) {
    Z.Pozycja("ZadajZbr")->Click();
    ASSERT_TRUE(m.ZadajZbr) << dodane;
    ASSERT_TRUE(Z.Pozycja(dodane)->Visible()) << dodane;
    Z.Pozycja(dodane)->Click();
    EXPECT_FALSE(m.ZadajZbr) << dodane;
    EXPECT_FALSE(Z.Pozycja("ZadajZbr")->Checked()) << dodane;
  }
  const std::string klucz = std::string(KluczBazowy) + "\\CLOSE";
  for (const auto& [nazwa, zapisane] : {std::pair<const char*, const char*>{"PolaZbrojenia", "1"},
                                        {"LiczbyWkladek", "2"}, {"RozstawWkladek", "3"}}) {
    Z.Pozycja(nazwa)->Click();
    std::string co;
    ASSERT_TRUE(CzytajTekstRejestru(klucz, "CoPokazac", co)) << nazwa;
    EXPECT_EQ(co, zapisane) << nazwa;
  }
}

// In an accidental-load task with two load cases the RC menu offers
// "Inne obciążenie": "1.Ciężar własny" ticked as the set's case and
// "2.Użytkowe". A real click on the second designs every set for it: the
// sets name case 2 and the centre's bottom X steel is the stress block of
// Navier's moment of the half weight (3 × 0.5 times the weight).
TEST_F(PanelWymiaruQt, InneObciazenieProjektujeWybranyPrzypadek) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  przedObliczeniem = [this] { StalyIZmienny(2); };
  wyniki::testy::OdpowiedziMenuQt menu;
  menu.Odpowiedz({""});
  PlytaZaprojektowana(3);
  ui::App().ProcessMessages();
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  for (TZbrojenieObszaru& z : zbo) z.Wariant = 1;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  h.RodzajObliczen = 7;
  ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  okno.reset();
  TFormWyniki& f = Otworz(false);
  wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
  ui::App().ProcessMessages();
  wyniki::ZelbetOkna& Z = *P().Zelbet;

  menu.otwarte.clear();
  menu.Odpowiedz({""});
  Klik(f.SpeedButtonZelbet);
  ASSERT_EQ(menu.otwarte.size(), 1u);
  ASSERT_TRUE(Z.Pozycja("ZmienObcZbr")->Visible());
  ASSERT_EQ(Z.Pozycja("ZmienObcZbr")->Count(), 2);
  EXPECT_EQ(Z.Pozycja("ZmienObcZbr")->Items(0)->Caption(), "1.Ciężar własny");
  EXPECT_EQ(Z.Pozycja("ZmienObcZbr")->Items(1)->Caption(), "2.Użytkowe");
  EXPECT_TRUE(Z.Pozycja("ZmienObcZbr")->Items(0)->Checked());
  EXPECT_FALSE(Z.Pozycja("ZmienObcZbr")->Items(1)->Checked());

  menu.Odpowiedz({"Inne obciążenie", "2.Użytkowe"});
  Klik(f.SpeedButtonZelbet);
  ASSERT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  for (const TZbrojenieObszaru& z : zbo) EXPECT_EQ(z.Wariant, 2);
  const float srodek = SrodekDolneX();
  EXPECT_NEAR(srodek, PoleDolneX(1.5 * Navier(2.75, 2.75).Mx), 0.03 * srodek);
  EXPECT_TRUE(Z.Pozycja("ZmienObcZbr")->Items(1)->Checked());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Pełna legenda" goes with a map, not with numbers; the isoline labels
// only with isolines.
TEST_F(PanelWymiaruQt, PelnaLegendaZMapa) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  EXPECT_TRUE(Z.Pozycja("PelnaLegenda")->Visible()) << "a map is shown";
  menu.Odpowiedz({"Jak pokazać", "Liczby"});
  Klik(f.SpeedButtonZelbet);
  EXPECT_FALSE(Z.Pozycja("PelnaLegenda")->Visible()) << "numbers alone";
  EXPECT_FALSE(Z.Pozycja("OpisIzoliniiZelb")->Visible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// "Słup (podpora)" on the designed plate: the prompt "Wybierz węzeł
// podparty" is written on the picture, a click on the supported node in the
// middle of the edge y = 0 opens "Przebicie płyty" with the reaction of the
// node and the verdict, and "Lista" shows the report in the list window.
// The support type has no column data, so the column is 0,4 × 0,4 m and
// K2 = min(0,4/0,4 + 0,5; 1) = 1. By hand: the reaction Rz of .SWR (the
// variant's factor 1), the layer is the top one (Rz upward), d = h − (cX +
// cY + φX/2 + φY/2)/2000 with the design set's top covers and bars (no top
// reinforcement is required in a simply supported plate), the contour the
// square of side 0,4 + d, A = 4·(0,4 + d)·d, the concrete inside it
// 27,5·h·(A + 0,16) kN, τ = (Rz − that)/A/1000 MPa; below fctd: "Strefa OK".
TEST_F(PanelWymiaruQt, PrzebicieSlupemPodporaWezlaKrawedzi) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  std::string tytulListy;
  std::vector<std::string> liniePodczas;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&forma)) {
      tytulListy = forma.Caption();
      liniePodczas = w.BuforListy.Linie;
      l->ButtonOK.Click();
      return;
    }
    if (poprzedni) poprzedni(forma);
  };
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_TRUE(p.Slup.Checked());
  EXPECT_TRUE(p.WyborWToku);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz węzeł podparty");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  // The node (6, 0) of the 12 × 12 mesh, clicked with a real mouse event.
  const int wezel = kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  EXPECT_FALSE(p.WyborWToku);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz);
  wyniki::TFormPrzebicie& d = *p.Formularz;
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "Przebicie płyty");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie podpory ");

  // By hand from the reaction and the design set.
  std::vector<TWynikReakcji> swr;
  ASSERT_EQ(w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
  double Rz = std::nan("");
  for (const TWynikReakcji& r : swr)
    if (r.Wezel == wezel) Rz = r.Reakcje[2];
  ASSERT_GT(Rz, 0);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  const TZbrojenieObszaru& z = zbo.at(0);
  const double dd = kH - (z.Otulina[2] + z.Otulina[3] + z.Srednica[2] / 2 + z.Srednica[3] / 2) / 2000;
  const double A = 4 * (0.4 + dd) * dd;
  const double tau = (Rz - 27.5 * kH * (A + 0.16)) / A / 1000;
  EXPECT_NEAR(p.Stan.Dane.d, dd, 1e-12);
  EXPECT_NEAR(p.Stan.Dane.A, A, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, std::abs(tau), 1e-9);
  EXPECT_EQ(d.LabelFctd.Caption(), "fctd = " + FormatujLiczbe(w.Liczby, 2, z.Fctd) + " MPa");
  ASSERT_LT(std::abs(tau), z.Fctd);
  EXPECT_EQ(d.LabelWynik1.Caption(), "Strefa OK");
  EXPECT_FALSE(d.GroupBoxStrz.Visible());
  EXPECT_TRUE(d.ButtonLista.Enabled());

  Kliknij(ui::qt::WidgetOf(d.ButtonLista));
  ui::App().ProcessMessages();
  EXPECT_EQ(tytulListy, "Sprawdzenie strefy przebicia");
  // The report's stress line against K2·fctd with K2 = 1.
  const std::string linia = " TauMax= " + FormatujLiczbe(w.Liczby, 2, std::abs(tau)) +
                            " MPa < K2*fctd= " + FormatujLiczbe(w.Liczby, 2, z.Fctd) + " MPa";
  EXPECT_NE(std::find(liniePodczas.begin(), liniePodczas.end(), linia), liniePodczas.end()) << linia;
  Kliknij(ui::qt::WidgetOf(d.ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_FALSE(d.Visible());
  ASSERT_EQ(p.Stan.SprawdzoneMiejsca.size(), 1u);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[0].X, kA / 2, 1e-9);
  EXPECT_NEAR(p.Stan.SprawdzoneMiejsca[0].Y, 0, 1e-9);
  ui::App().ModalHandler = poprzedni;
}

// The test load at the plate's centre: "Wybierz miejsce obciążone", a click
// on the node (6, 6), and 800 typed into "Siła PZ" with Enter. The column
// is 0,4 × 0,4 m (no place stored before), the layer the bottom one (no
// force at the pick), whose bars and covers the four elements round the
// node agree on. By hand: d = h − (cX + cY + φX/2 + φY/2)/2000, A =
// 4·(0,4 + d)·d, τ = (800 − 27,5·h·(A + 0,16))/A/1000 MPa, above
// 1,7·K2·fctd with K2 = 1: "Potrzebna zmiana parametrów".
TEST_F(PanelWymiaruQt, PrzebicieSilaTestowaWpisana) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  wyniki::testy::OdpowiedziMenuQt menu;
  TFormWyniki& f = ZaprojektowanaZMenu(menu);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f, menu));
  wyniki::Wyniki& w = wyniki::Stan();
  // The design set's nominal cover of the bottom X layer: 30 mm.
  {
    std::vector<TZbrojenieObszaru> zbo;
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
    zbo.at(0).OtulinaMin[0] = 30;
    ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).ZapiszWszystkie(zbo), StanPliku::Ok);
  }
  menu.Odpowiedz({"Obciążenie testowe"});
  Klik(f.SpeedButtonSlup);
  ui::App().ProcessMessages();
  ASSERT_TRUE(f.Przebicia);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
  const int wezel = (kN / 2) * (kN + 1) + kN / 2 + 1;
  const ui::TPoint e = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
  Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
  ui::App().ProcessMessages();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ASSERT_TRUE(p.Formularz);
  wyniki::TFormPrzebicie& d = *p.Formularz;
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.LabelOpis.Caption(), "Przebicie siłą testową");
  EXPECT_EQ(d.GroupBoxObc.Caption(), " Obciążenie ");
  EXPECT_TRUE(d.EditSilaPZ.Visible());
  EXPECT_EQ(d.LabelSilaPZ.Caption(), "Siła PZ");

  d.EditSilaPZ.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditSilaPZ), "800");
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Sily[0].Rz, 800);

  std::vector<TZbrojeniePlyty> zbp;
  ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
  const TZbrojeniePlyty& z0 = zbp.at(static_cast<std::size_t>((kN / 2) * kN + kN / 2));
  for (int j = kN / 2 - 1; j <= kN / 2; ++j)
    for (int i = kN / 2 - 1; i <= kN / 2; ++i) {
      const TZbrojeniePlyty& z = zbp.at(static_cast<std::size_t>(j * kN + i));
      for (int n = 0; n < 2; ++n) {
        ASSERT_GT(std::max(z.Pola[n], z.Zadane[n]), 0);
        ASSERT_EQ(z.Srednice[n], z0.Srednice[n]);
        ASSERT_EQ(std::lround(z.Otuliny[n]), std::lround(z0.Otuliny[n]));
      }
    }
  const double dd = kH - (std::lround(z0.Otuliny[0]) + std::lround(z0.Otuliny[1]) + z0.Srednice[0] / 2.0 +
                          z0.Srednice[1] / 2.0) / 2000;
  const double A = 4 * (0.4 + dd) * dd;
  const double tau = (800 - 27.5 * kH * (A + 0.16)) / A / 1000;
  EXPECT_NEAR(p.Stan.Dane.d, dd, 1e-9);
  EXPECT_NEAR(p.Stan.TauMax, tau, 1e-9);
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_GE(tau, 1.7 * zbo.at(0).Fctd);
  EXPECT_EQ(d.LabelWynik1.Caption(), "Potrzebna");
  EXPECT_EQ(d.LabelWynik2.Caption(), "zmiana");
  EXPECT_EQ(d.LabelWynik3.Caption(), "parametrów");
  EXPECT_EQ(d.LabelWynik1.GetFont().Color, ui::clRed);

  // 0 typed for Bx stands for 0,4 m; a cover below the design set's nominal
  // cover of the bottom X layer is raised to it.
  d.EditBx.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditBx), "0");
  ui::App().ProcessMessages();
  EXPECT_DOUBLE_EQ(p.Stan.Dane.Bx, 0.4);
  const double nominalna = 30;
  d.EditOtX.SetText("");
  Wpisz(ui::qt::WidgetOf(d.EditOtX), "5");
  ui::App().ProcessMessages();
  EXPECT_EQ(p.Stan.Dane.cX, std::lround(nominalna));
  EXPECT_EQ(d.EditOtX.Text(), std::to_string(std::lround(nominalna)) + " mm");
}

}  // namespace
}  // namespace qd6::droga
