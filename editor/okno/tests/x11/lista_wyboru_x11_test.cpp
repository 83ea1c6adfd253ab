// The choice list of point forces in a real window: a real click on the load
// panel's "Siły skupione" fills the list "Siły[kN]" with the distinct forces
// of the task's .SKU and shows it over the sketch; a real double click on an
// entry starts the pick of that force, a window drawn round the top of the
// left column lays it there. The stored records are read back and the real
// solver, run on the task the editor left, balances the forces laid.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <QApplication>
#include <QTimer>

#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TSilaSkupiona Sila(int wezel, float px, float pz) {
  TSilaSkupiona s{};
  s.Wezel = wezel;
  s.Schemat = 1;
  s.P[0] = px;
  s.P[2] = pz;
  return s;
}

TEST_F(OknoX11, ListaSilDwuklikiemZadajeSileWWybranymWezle) {
  ASSERT_NO_FATAL_FAILURE(RamaZJednymSchematem(true));
  ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  // Two forces of one value (at nodes 1 and 3) and one of another: the list
  // offers two entries, in the order the values first appear.
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(
                std::vector<TSilaSkupiona>{Sila(1, 10, -5), Sila(4, 0, -20), Sila(3, 10, -5)}),
            StanPliku::Ok);
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
    const unsigned long okno = OknoX(f);
    ASSERT_NO_FATAL_FAILURE(OtworzJedynySchemat(f));
    ListaWyboruOkna& lista = *f.ListaWyboru;
    EXPECT_FALSE(lista.PanelWybor.Visible());
    const ui::TPoint silyS = Srodek(f.PrzyciskiObciazen->SpeedButtonSilyS);
    {
      // The button's menu pops up and the list shows beside it; Escape
      // closes the menu only.
      const MenuNaEkranie otwarte;
      Sesja s([&](Uzytkownik& u) {
        u.Aktywuj(okno);
        u.Kliknij(okno, silyS.X, silyS.Y);
        if (!otwarte.Czekaj(1)) return;
        u.Klawisz("Escape");
        otwarte.Czekaj(0);
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    }
    ASSERT_TRUE(Czekaj([&] { return lista.PanelWybor.Visible(); }, 5000));
    EXPECT_EQ(lista.Label1.Caption(), "Siły[kN]");
    ASSERT_EQ(lista.ListBoxWybor.Items().Count(), 2);
    EXPECT_EQ(lista.ListBoxWybor.Items()[0], "1.X10,Z-5,");
    EXPECT_EQ(lista.ListBoxWybor.Items()[1], "2.Z-20,");

    // The first entry's row: the list's top edge, its 3-pixel frame and half
    // a row of the list's text height.
    const ui::TPoint gora = WOknie(lista.ListBoxWybor, {lista.ListBoxWybor.Width() / 2, 0});
    const int wiersz = (lista.ListBoxWybor.Height() - 6) / 2;
    const ui::TPoint wpis1{gora.X, gora.Y + 3 + wiersz / 2};
    const ui::TPoint zakoncz = Srodek(f.SpeedButtonZakoncz);
    const ui::TPoint koniec = Srodek(f.PrzyciskiObciazen->ButtonKoniecObc);
    const ui::TPoint w2 = WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{0, 0, 3}));
    {
      Sesja s([&](Uzytkownik& u) {
        u.Aktywuj(okno);
        u.IZaczekaj(2, 0, [&] { u.KliknijDwaRazy(okno, wpis1.X, wpis1.Y); });
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    }
    // The pick of the entry's force runs; the list is put away.
    ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonZakoncz.Visible(); }, 5000));
    EXPECT_FALSE(lista.PanelWybor.Visible());
    {
      Sesja s([&](Uzytkownik& u) {
        u.Aktywuj(okno);
        u.IZaczekaj(1, 0, [&] { u.Przeciagnij(okno, w2.X - 25, w2.Y - 25, w2.X + 25, w2.Y + 25); });
        u.IZaczekaj(1, 0, [&] { u.Kliknij(okno, zakoncz.X, zakoncz.Y); });
        u.Kliknij(okno, koniec.X, koniec.Y);
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    }
    ASSERT_TRUE(Czekaj([&] { return !f.PanelObc.Visible() && StanEdytora().AktualnySchemat == 0; }, 5000));
    f.SetVisible(false);
  }
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 4u);
  int przy2 = 0;
  for (const TSilaSkupiona& r : sku) {
    if (r.Wezel != 2) continue;
    ++przy2;
    EXPECT_EQ(r.Schemat, 1);
    EXPECT_EQ(r.P[0], 10.0f);
    EXPECT_EQ(r.P[1], 0.0f);
    EXPECT_EQ(r.P[2], -5.0f);
    for (float m : r.M) EXPECT_EQ(m, 0.0f);
  }
  EXPECT_EQ(przy2, 1);

  // The editor's calculate path, then the real solver, both headless: the
  // case's loads sum to PX = 3 · 10 = 30 kN and PZ = −5 − 20 − 5 − 5 = −35 kN,
  // and the reactions balance them.
  ::setenv("QD6_UI", "headless", 1);
  auto uruchom = [&](const std::string& program, const std::string& skrypt) {
    return testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                 "program " + program + "\n" + skrypt);
  };
  const auto edytor = uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                                         "answer \"Nie ma obciążenia ciężarem własnym\" OK\n");
  ASSERT_EQ(edytor.Kod, 0) << edytor.Bledy;
  const auto solver = uruchom("Kalder6", "click TFormSolver.ButtonLicz\n");
  ASSERT_EQ(solver.Kod, 0) << solver.Bledy;
  const droga::Wyniki w(folder_, 1);
  w.Rownowaga(1, {30, 0, -35}, 1e-3);
}

// The list shown over the sketch goes away at a real click on "Ogólne",
// whose menu pops up in its place. (The load panel covers the main buttons,
// so the list is filled here the way the beam list of a plate fills it.)
TEST_F(OknoX11, OgolneChowaListeWyboru) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ListaWyboruOkna& lista = *f.ListaWyboru;
  lista.ListBoxWybor.Items().Add("1.B1");
  lista.ListBoxWybor.Items().Add("2.B2");
  lista.UstawListeWyboru("Belki");
  ASSERT_TRUE(lista.PanelWybor.Visible());
  ASSERT_TRUE(f.SpeedButtonOgolne.Visible() && f.SpeedButtonOgolne.Enabled());
  // Seen while the menu waits for the user: is the list still shown?
  int zMenu = 0, zListaPrzyMenu = 0;
  QTimer podglad;
  podglad.setInterval(20);
  QObject::connect(&podglad, &QTimer::timeout, [&] {
    if (QApplication::activePopupWidget() == nullptr) return;
    ++zMenu;
    if (lista.PanelWybor.Visible()) ++zListaPrzyMenu;
  });
  podglad.start();
  const ui::TPoint p = Srodek(f.SpeedButtonOgolne);
  {
    const MenuNaEkranie otwarte;
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, p.X, p.Y);
      if (!otwarte.Czekaj(1)) return;
      u.Klawisz("Escape");
      otwarte.Czekaj(0);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  podglad.stop();
  EXPECT_GT(zMenu, 0) << "the menu did not pop up";
  EXPECT_EQ(zListaPrzyMenu, 0) << "the list stayed over the sketch under the menu";
  EXPECT_FALSE(lista.PanelWybor.Visible());
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
