// The RC design of the plate in the real window: "Żelbet SGN" pressed by a
// mouse click on its button, the data dialog answered with OK, and the
// reinforcement menu that the same press pops up answered by a click on
// "Dolne Y"; the picture then shows the bottom Y steel.
#include <QApplication>

#include <cmath>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt_rysy_powloki.h"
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

// A PN-B shell designed from the results window: the shell of the Navier
// square under three times its weight, with one design set from before.
// "Żelbet SGN" clicked, "Założenia.." clicked in the menu that pops up, and
// the shell's data dialog answered by real keys and clicks: 0,3 typed into
// the membrane minimum X and Enter offers "wg PN", whose click gives 0,4%
// both ways; "Wymuszenie" and its membrane direction "X" ticked; "OK".
// .ZBO holds what was chosen, and .ZB3 the bending steel of side (−) X at
// the centre by the rectangular stress block of Navier's moment:
// d = 0.2 − 0.025 − 0.004, μ = M/(d²·fcd), ξ = 1 − √(1 − 2μ),
// As = M/(d·fyd·(1 − ξ/2)) with fcd = 0.8·25/1.5 and fyd = 420 MPa.
TEST_F(ZelbetPlytyQt, PowlokaZaprojektowanaZDialoguDanych) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(PowlokaPodparta());
  std::vector<TMaterial> mat;
  ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  mat[0].CiezarObjetosciowy = static_cast<float>(3 * kGamma);
  ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  TylkoCiezar();
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  wyniki::CzytajOstatnieDaneZelb(w);
  w.ZelbetPlyt.NrMiejsca = 1;
  ASSERT_TRUE(wyniki::ZapiszZestaw(w, 1, w.ZelbetPlyt.AktualneDaneZelb));
  ui::App().ProcessMessages();

  wyniki::testy::OdpowiedziMenuQt menu;
  auto poprzedni = ui::App().ModalHandler;
  int dialogi = 0;
  std::vector<std::string> warstwy;
  bool obliczWidoczne = true, pnPoWpisaniu = false, pnPoKliknieciu = true, wymT = false;
  std::string minX, minY;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormDaneZelbO*>(&forma);
    if (!d) return poprzedni(forma);
    ++dialogi;
    ui::App().ProcessMessages();
    EXPECT_EQ(d->Caption(), "Dane do zbrojenia powłoki żelbetowej (PN-B-03264:2002)");
    for (ui::GroupBox* g : d->GroupBoxWarstwy) warstwy.push_back(g->Caption());
    obliczWidoczne = d->SpeedButtonOblicz.Visible();
    d->EditMinX.SetText("");
    Wpisz(ui::qt::WidgetOf(d->EditMinX), "0,3");
    ui::App().ProcessMessages();
    minX = d->EditMinX.Text();
    pnPoWpisaniu = d->SpeedButtonPN.Visible();
    Kliknij(ui::qt::WidgetOf(d->SpeedButtonPN));
    ui::App().ProcessMessages();
    pnPoKliknieciu = d->SpeedButtonPN.Visible();
    minY = d->EditMinY.Text();
    Kliknij(ui::qt::WidgetOf(d->CheckBoxWym));
    ui::App().ProcessMessages();
    wymT = d->GroupBoxWymT.Visible();
    Kliknij(ui::qt::WidgetOf(d->CheckBoxX));
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Założenia.."});
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front()) << " menus " << menu.otwarte.size() << " tryb " << w.ZelbetPlyt.TrybZelbetu << " zestawy " << wyniki::LiczbaZestawow(w);
  EXPECT_EQ(warstwy, (std::vector<std::string>{" Strona(-)/Kier. X ", " Strona(-)/Kier Y ", " Strona(+) X ",
                                               " Strona(+) Y "}));
  EXPECT_FALSE(obliczWidoczne);
  EXPECT_EQ(minX, "0,3%");
  EXPECT_TRUE(pnPoWpisaniu);
  EXPECT_FALSE(pnPoKliknieciu);
  EXPECT_EQ(minY, "0,4%");
  EXPECT_TRUE(wymT);

  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_EQ(zbo.size(), 1u);
  EXPECT_DOUBLE_EQ(zbo[0].MinProcX, 0.4);
  EXPECT_DOUBLE_EQ(zbo[0].MinProcY, 0.4);
  EXPECT_EQ(zbo[0].Wymuszenie, 1);
  EXPECT_EQ(zbo[0].WymuszenieX, 1);
  EXPECT_EQ(zbo[0].WymuszenieY, 0);
  EXPECT_EQ(zbo[0].KatZbrojenia, 0);

  std::vector<TZbrojeniePowloki> zb3;
  ASSERT_EQ(w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3), StanPliku::Ok);
  ASSERT_EQ(zb3.size(), static_cast<std::size_t>(kN * kN));
  const double Mx = 3 * Navier(2.75, 2.75).Mx;
  const double dd = kH - 0.029, fcd = 20 / 1.5;
  const double mi = Mx / (dd * dd * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  const double As = Mx * 1000 / (dd * 420 * (1 - xi / 2));
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  EXPECT_NEAR(zb3[e].Pola[0], As, 0.05 * As);
  EXPECT_LT(zb3[e].Pola[2], 0.5 * As) << "side (+) is in compression";

  // The designed shell leads on to its crack layer: a click on "Rysy" asks
  // for the shell's crack data, whose "OK" writes .RY3 and shows the map.
  int rysy = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormRysyPowloki*>(&forma);
    if (!d) return poprzedni(forma);
    ++rysy;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->RadioButtonKrotko));
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  ASSERT_TRUE(f.SpeedButtonRysy.Visible());
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonRysy));
  ui::App().ProcessMessages();
  ui::App().ModalHandler = poprzedni;
  EXPECT_EQ(rysy, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(w.Plik("RY3", 864).LiczbaRekordow(), 1);
  EXPECT_TRUE(w.Warstwa.Rysy);
}

}  // namespace
}  // namespace qd6::droga
