// The editor's main window in a real window under a window manager, driven
// by the user's real keys: Enter goes to the key table (the position of the
// load labels steps 1, 2, 3, 0) and never closes the editor through the
// focused "Zamknij".
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "komunikaty/okno_obrotow.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/osie_poziomy.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, EnterPrzesuwaOpisyObciazenIZostawiaEdytorOtwarty) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_EQ(f.ActiveControl(), &f.ButtonZamknij) << "\"Zamknij\" holds the focus in normal work";
  const unsigned long okno = OknoX(f);
  for (int oczekiwane : {1, 2, 3, 0}) {
    SCOPED_TRACE(oczekiwane);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(Czekaj([&] { return f.PolozenieOpisowObciazen == oczekiwane; }, 5000))
        << f.PolozenieOpisowObciazen;
    EXPECT_TRUE(f.IsShown()) << "Enter closed the editor";
    EXPECT_FALSE(BylKomunikat("Zamknąć moduł DANE?"));
  }
  f.SetVisible(false);
}

// Keys with Ctrl and Tab reach the key table in the real window: Ctrl+X
// doubles the zoom, Ctrl+Q adds 20 to the wheel step (110 after 200) and
// shows it in its dialog, Tab
// steps the shown node icons 4, 5, 6, 7, 8, 3 and leaves the focus on
// "Zamknij".
TEST_F(OknoX11, CtrlZLiteraITabDochodzaDoTablicyKlawiszy) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  auto klawisz = [&](const std::string& k) {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz(k);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  };
  const double z0 = StanEdytora().Widok.Powiekszenie;
  klawisz("ctrl+x");
  EXPECT_TRUE(Czekaj([&] { return StanEdytora().Widok.Powiekszenie == 2 * z0; }, 5000)) << StanEdytora().Widok.Powiekszenie;
  TNaglowekZadania& h = StanEdytora().Naglowek();
  h.SkokRolki = 150;
  // Ctrl+Q shows the new factor in the wheel-step dialog; Enter keeps it.
  for (int oczekiwany : {170, 190, 110}) {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz("ctrl+q");
      const unsigned long d = u.Okno(" Rolka");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Klawisz("Return");
      u.Zamkniete(" Rolka");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(Czekaj([&] { return h.SkokRolki == oczekiwany; }, 5000)) << h.SkokRolki;
  }
  // "Pokaż węzły" ticked from its menu item: the node icons are drawn at
  // their default size 4.
  f.PokazWezly.Click();
  ASSERT_TRUE(Czekaj([&] { return h.IkonyWezlow == 4; }, 5000)) << int(h.IkonyWezlow);
  for (int oczekiwany : {5, 6, 7, 8, 3}) {
    klawisz("Tab");
    EXPECT_TRUE(Czekaj([&] { return h.IkonyWezlow == oczekiwany; }, 5000)) << int(h.IkonyWezlow);
  }
  EXPECT_EQ(f.ActiveControl(), &f.ButtonZamknij) << "Tab moved the focus";
  f.SetVisible(false);
}

// The wheel zooms about the mouse: the model point under the mouse before
// the notch is under it after (one pixel of rounding), in the real window
// with its frame and caption; the zoom grows by the wheel factor 1.1.
TEST_F(OknoX11, RolkaPowiekszaWokolPunktuPodMysza) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  StanEdytora().Naglowek().SkokRolki = 110;
  const unsigned long okno = OknoX(f);
  const ui::TPoint cel{f.PaintBoxSzkic.Width() / 3, f.PaintBoxSzkic.Height() / 4};
  const ui::TPoint wOknie = WOknie(f.PaintBoxSzkic, cel);
  const auto punktModelu = [&] {
    const StanWidoku& w = StanEdytora().Widok;
    const double sz = w.SkalaRysunku * w.Powiekszenie;
    return std::array<double, 2>{(w.PrzesuniecieX + cel.X) / sz, (w.PrzesuniecieY - cel.Y) / sz};
  };
  const double z0 = StanEdytora().Widok.Powiekszenie;
  ASSERT_GT(StanEdytora().Widok.SkalaRysunku, 0);
  const auto przed = punktModelu();
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kolko(okno, wOknie.X, wOknie.Y, 1);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return StanEdytora().Widok.Powiekszenie != z0; }, 5000));
  EXPECT_NEAR(StanEdytora().Widok.Powiekszenie, z0 * 1.1, 1e-9);
  const auto po = punktModelu();
  const double piksel = 1 / (StanEdytora().Widok.SkalaRysunku * StanEdytora().Widok.Powiekszenie);
  EXPECT_NEAR(po[0], przed[0], 1.5 * piksel);
  EXPECT_NEAR(po[1], przed[1], 1.5 * piksel);
  f.SetVisible(false);
}

// The rotation step in the real window: a click on the status panel
// "dKąt: 10°" opens " Obrót XYZ"; the step typed there and Enter reach the
// panel with at most one decimal.
TEST_F(OknoX11, PanelKataOtwieraDialogIPokazujeNowyKrok) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_EQ(f.StatusBar1.Panels[8].Text, "dKąt: 10°");
  const unsigned long okno = OknoX(f);
  int x = 0;
  for (int i = 0; i < 8; ++i) x += f.StatusBar1.Panels[i].Width;
  const ui::TPoint panel = WOknie(f.StatusBar1, {x + f.StatusBar1.Panels[8].Width / 2, f.StatusBar1.Height() / 2});
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, panel.X, panel.Y);
    const unsigned long d = u.Okno(" Obr.*t XYZ");
    if (d == 0) return;
    u.Aktywuj(d);
    u.Klawisz("ctrl+a");
    u.Klawisz("7");
    u.Klawisz("comma");
    u.Klawisz("4");
    u.Klawisz("6");
    u.Klawisz("Return");
    u.Zamkniete(" Obr.*t XYZ");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(Czekaj([&] { return StanEdytora().Naglowek().KrokObrotu == 7.46f; }, 5000))
      << StanEdytora().Naglowek().KrokObrotu;
  EXPECT_EQ(f.StatusBar1.Panels[8].Text, "dKąt: 7,5°");
  f.SetVisible(false);
}

// "Obrót..." in the real window: the user opens the axes menu with the
// mouse, picks the item with the keyboard, turns the view with a real click
// on the right arrow of "osi Y" and closes the dialog with Enter; the task
// file then holds the view matrix turned by the step of 10° about the
// model's Y axis.
TEST_F(OknoX11, ObrotZMenuOsiStrzalkaIEnter) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  const ui::TPoint osie = Srodek(f.SpeedButtonOsie);
  // Where the right arrow of "osi Y" lies on the dialog: the dialog's layout
  // is fixed, so a copy that is never shown tells it.
  ui::TPoint strzalka;
  {
    ObslugaObrotow o;
    o.Czytaj = [](const std::string&) { return 10.0; };
    o.Formatuj = [](int, double) { return std::string("10"); };
    TFormWokol wzor(0, o);
    strzalka = WOknie(wzor.UpDownY, {wzor.UpDownY.Width() * 3 / 4, wzor.UpDownY.Height() / 2});
  }
  const MenuNaEkranie otwarte;
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, osie.X, osie.Y);
    if (!otwarte.Czekaj(1)) return;
    // The last item shown for a plane frame is "Obrót...".
    u.Klawisz("Up");
    u.Klawisz("Return");
    const unsigned long d = u.Okno("Obroty");
    if (d == 0) return;
    u.Aktywuj(d);
    u.IZaczekaj(1, 0, [&] { u.Kliknij(d, strzalka.X, strzalka.Y); });
    u.Klawisz("Return");
    u.Zamkniete("Obroty");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  TNaglowekZadania h{};
  ASSERT_TRUE(Czekaj([&] {
    return CzytajNaglowekZadania(E().Pliki().OGL, h) == StanPliku::Ok && h.KrokObrotu == 10;
  }, 5000)) << h.KrokObrotu;
  // The XZ projection M = [[1,0,0],[0,0,1],[0,-1,0]] times the model's turn
  // Ry(10°) = [[c,0,s],[0,1,0],[-s,0,c]].
  const double r = 10 * std::acos(-1.0) / 180, c = std::cos(r), sn = std::sin(r);
  const std::array<double, 9> oczekiwana{c, 0, sn, -sn, 0, c, 0, -1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(h.MacierzWidoku[i], oczekiwana[i], 1e-9) << i;
  EXPECT_EQ(h.RzutPlaski, 0);
  f.SetVisible(false);
}


// Ctrl+I during a pick grows the icons of what the pick takes: "Opis
// pręta" picks bars, so the element icons grow by one and the node icons
// stay; after "Zakończ", "Czytaj wsp." picks nodes, so the node icons grow
// and the element icons stay. Each size steps 3 … 8 and back to 3.
TEST_F(OknoX11, CtrlIPowiekszaIkonyTegoCoWybiera) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_FALSE(f.PokazWezly.Checked());
  TNaglowekZadania& h = StanEdytora().Naglowek();
  auto klawisz = [&](const std::string& k) { KlawiszW(f, k); };
  // Two presses: the first may bring a size not yet set into its range,
  // the second must step it by one.
  auto dwaRazy = [&](std::uint8_t& rosnie, const std::uint8_t& stoi) {
    const int stale = stoi;
    ASSERT_NO_FATAL_FAILURE(klawisz("ctrl+i"));
    const int a = rosnie;
    ASSERT_GE(a, 3);
    ASSERT_LE(a, 8);
    ASSERT_NO_FATAL_FAILURE(klawisz("ctrl+i"));
    EXPECT_EQ(rosnie, a == 8 ? 3 : a + 1);
    EXPECT_EQ(stoi, stale) << "the size of what the pick does not take changed";
  };
  ui::MenuItem* opisPreta = f.PopupMenuPokaz.Find("OpisBelki");
  ASSERT_NE(opisPreta, nullptr);
  ASSERT_NO_FATAL_FAILURE(WybierzZMenuPokaz(f, {opisPreta}));
  ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru && f.SpeedButtonZakoncz.Visible(); }, 5000));
  {
    SCOPED_TRACE("bars");
    dwaRazy(h.IkonyElementow, h.IkonyWezlow);
  }
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  ASSERT_NO_FATAL_FAILURE(
      WybierzZMenuPokaz(f, {&f.ZmianaJednostek->Wspolrzedne, f.EdycjaGeometrii->CzytajWsp.get()}));
  ASSERT_TRUE(Czekaj([&] { return f.TrybWyboru && f.SpeedButtonZakoncz.Visible(); }, 5000));
  {
    SCOPED_TRACE("nodes");
    dwaRazy(h.IkonyWezlow, h.IkonyElementow);
  }
  f.SetVisible(false);
}

// "Osie i poziomy.." in the real window: "X" puts the least x of the nodes,
// "0 m", in the coordinate box; a click in the box, Ctrl+A and 6 typed
// replace it, Enter, "Dodaj" and "OK" write the axis x = 6 to .OSP.
TEST_F(OknoX11, CtrlAWPoluWspolrzednejOsi) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  // The dialog's controls where the shown dialog has them; each click waits
  // for its window on the screen and active, the keys for the field's focus.
  const char* klasa = "TFormOsiePoz";
  MiejsceKontrolki osX(klasa, "SpeedButtonOsX"), wsp(klasa, "EditWsp"), dodaj(klasa, "SpeedButtonDodaj"),
      ok(klasa, "ButtonOK");
  // The axis stands in the dialog's list once "Dodaj" has added it.
  WarunekProgramu dodana([klasa] {
    ui::Form* d = ui::Form::FindForm(klasa);
    auto* l = d ? dynamic_cast<ui::ListBox*>(d->FindNamed("ListBox")) : nullptr;
    return l && l->Items().Count() > 0;
  });
  bool klikniete = false;
  f.SpeedButtonMenu.SetDown(true);
  ASSERT_NO_FATAL_FAILURE(
      WybierzZMenu(f, f.SpeedButtonPokaz, f.PopupMenuPokaz, {&f.OsieIPoziomy->OpiszPoziomy}, [&](Uzytkownik& u) {
        if (!osX.Kliknij(u)) return;                 // "X"
        if (!wsp.Wpisz(u, {"6", "Return"})) return;  // the coordinate box: Ctrl+A, 6, Enter
        if (!dodaj.Kliknij(u) || !dodana.Czekaj()) return;  // "Dodaj"
        klikniete = ok.Kliknij(u);                    // "OK"
        u.Zamkniete("Osie i poziomy");
      }));
  ASSERT_TRUE(klikniete) << "a control of the dialog did not come";
  std::vector<TOsKonstrukcyjna> o;
  ASSERT_EQ(E().Pliki().OSP.CzytajWszystkie(o), StanPliku::Ok);
  ASSERT_EQ(o.size(), 1u);
  EXPECT_EQ(o[0].Nazwa.Tekst(), "Oś X=6 m");
  EXPECT_DOUBLE_EQ(o[0].Punkty[0][0], 6.0);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
