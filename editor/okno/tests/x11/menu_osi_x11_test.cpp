// The axes menu in the editor's real window. "Wokół X": the view turns a
// quarter about the model's X axis, the general record keeps the new view,
// and the axes menu opens again where it was opened, for the next turn. A
// vertical axis chosen drops "Cały zarys CAD"; "Obrót..." drops the
// underlay, whose plane drawing a turned view cannot show. "Osie i
// poziomy.." of "Pokaż": an X axis given in its dialog by the mouse and the
// keyboard is written to the task's file of axes.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "komunikaty/okno_obrotow.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/osie_poziomy.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, ObrotWokolOsiOtwieraMenuOsiPonownie) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  // The portal as a 3D frame: the turns about the three axes are offered.
  TNaglowekZadania h0 = NaglowekZPliku();
  h0.TypModelu = TypModeluZadania::Rama3D;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h0), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const TNaglowekZadania przed = StanEdytora().Naglowek();
  // Each opening of a menu, seen while the menu waits for the user: a new
  // menu after none, or another menu in place of the one open (the turn
  // opens the next menu as the chosen one closes).
  int otwarcia = 0;
  QWidget* otwarte = nullptr;
  QTimer podglad;
  podglad.setInterval(20);
  QObject::connect(&podglad, &QTimer::timeout, [&] {
    QWidget* teraz = QApplication::activePopupWidget();
    if (teraz && teraz != otwarte) ++otwarcia;
    otwarte = teraz;
  });
  podglad.start();
  // The menu the turn opens is closed with Escape once it is on the screen.
  const MenuNaEkranie menu;
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonOsie, f.PopupMenuOsie, {&f.WokolX}, [&](Uzytkownik& u) {
    if (!menu.Czekaj(1)) return;
    u.Klawisz("Escape");
    menu.Czekaj(0);
  }));
  podglad.stop();
  // Opened once to see its items, once for the choice, once after the turn.
  EXPECT_EQ(otwarcia, 3);
  const TNaglowekZadania po = NaglowekZPliku();
  EXPECT_FALSE(std::equal(po.MacierzWidoku, po.MacierzWidoku + 9, przed.MacierzWidoku)) << "the view did not turn";
  EXPECT_TRUE(std::equal(po.MacierzWidoku, po.MacierzWidoku + 9, StanEdytora().Naglowek().MacierzWidoku))
      << "the turned view was not written";
  EXPECT_TRUE(ui::App().ModalForms().empty());
  f.SetVisible(false);
}

TEST_F(OknoX11, WidokZOsiaPionowaIObrotZdejmujaPodkladCAD) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  ASSERT_EQ(E().Pliki().CAD.ZapiszWszystkie(std::vector<TLiniaCAD>{{0, 0, 6, 0}, {0, 0, 0, 4}}), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const StanWidoku& w = StanEdytora().Widok;
  ASSERT_TRUE(w.PokazCAD) << "a plane model shows its underlay";
  PodkladCADOkna& cad = *f.PodkladCAD;
  ASSERT_NO_FATAL_FAILURE(WybierzZMenuPokaz(f, {&cad.CalyCAD}));
  ASSERT_TRUE(Czekaj([&] { return w.CalyZarysCAD; }, 5000));
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonOsie, f.PopupMenuOsie, {&f.PionowaZ}));
  EXPECT_TRUE(Czekaj([&] { return !w.CalyZarysCAD; }, 5000)) << "a vertical axis kept the view of the underlay alone";
  EXPECT_FALSE(cad.CalyCAD.Checked());
  EXPECT_TRUE(w.PokazCAD);
  EXPECT_TRUE(cad.PokazCAD.Checked());
  // "Obrót...": its dialog closed by a click on its OK. The dialog's layout
  // is fixed, so a copy that is never shown tells where OK lies.
  ui::TPoint ok;
  {
    ObslugaObrotow o;
    o.Czytaj = [](const std::string&) { return 10.0; };
    o.Formatuj = [](int, double) { return std::string("10"); };
    TFormWokol wzor(0, o);
    ok = WOknie(wzor.ButtonOK, {wzor.ButtonOK.Width() / 2, wzor.ButtonOK.Height() / 2});
  }
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonOsie, f.PopupMenuOsie, {&f.ObrotOsi}, [&](Uzytkownik& u) {
    const unsigned long d = u.Okno("Obroty");
    if (d == 0) return;
    u.Aktywuj(d);
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete("Obroty");
  }));
  EXPECT_TRUE(Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  EXPECT_FALSE(w.PokazCAD) << "the turned view kept the underlay";
  EXPECT_FALSE(cad.PokazCAD.Checked());
  EXPECT_FALSE(cad.CalyCAD.Checked());
  f.SetVisible(false);
}

TEST_F(OknoX11, OsXZadanaWOknieOsiTrafiaDoPlikuOsi) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_NO_FATAL_FAILURE(PelnyZakres(f));
  // Where the dialog's controls lie: its layout does not depend on the
  // axes it lists, so a copy that is never shown tells.
  ui::TPoint osX, wsp, dodaj, ok;
  {
    Edytor e;
    std::vector<TOsKonstrukcyjna> osie;
    TFormOsiePoz wzor(e, nullptr, osie);
    osX = WOknie(wzor.SpeedButtonOsX, {wzor.SpeedButtonOsX.Width() / 2, wzor.SpeedButtonOsX.Height() / 2});
    wsp = WOknie(wzor.EditWsp, {wzor.EditWsp.Width() / 2, wzor.EditWsp.Height() / 2});
    dodaj = WOknie(wzor.SpeedButtonDodaj, {wzor.SpeedButtonDodaj.Width() / 2, wzor.SpeedButtonDodaj.Height() / 2});
    ok = WOknie(wzor.ButtonOK, {wzor.ButtonOK.Width() / 2, wzor.ButtonOK.Height() / 2});
  }
  ASSERT_NO_FATAL_FAILURE(
      WybierzZMenu(f, f.SpeedButtonPokaz, f.PopupMenuPokaz, {&f.OsieIPoziomy->OpiszPoziomy}, [&](Uzytkownik& u) {
        const unsigned long d = u.Okno("Osie i poziomy");
        if (d == 0) return;
        u.Aktywuj(d);
        u.Kliknij(d, osX.X, osX.Y);
        u.Kliknij(d, wsp.X, wsp.Y);
        // The coordinate the kind proposed typed over.
        u.Klawisz("End");
        for (int i = 0; i < 8; ++i) u.Klawisz("BackSpace");
        u.Klawisz("6");
        u.Klawisz("Return");
        u.Kliknij(d, dodaj.X, dodaj.Y);
        u.Kliknij(d, ok.X, ok.Y);
        u.Zamkniete("Osie i poziomy");
      }));
  EXPECT_TRUE(Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  // The plane x = 6 m through its three standard points, named as the
  // dialog proposed it.
  std::vector<TOsKonstrukcyjna> osie;
  ASSERT_EQ(E().Pliki().OSP.CzytajWszystkie(osie), StanPliku::Ok);
  ASSERT_EQ(osie.size(), 1u);
  EXPECT_EQ(osie[0].Nazwa.Tekst(), "Oś X=6 m");
  EXPECT_EQ(RodzajOsi(osie[0]), 1);
  for (const auto& p : osie[0].Punkty) EXPECT_DOUBLE_EQ(p[0], 6.0);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
