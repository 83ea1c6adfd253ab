// The load panel in a real window, reached by the user's real clicks and
// keys: "Obciążenia" → "Edycja obciążeń" opens the one case of the portal
// frame and shows the panel over the button column; a click on its button
// "Siły skupione" opens the point-force menu, "Siła węzłowa.." the force
// dialog, a window drawn round the top of the left column lays the force
// there, "Zakończ" ends the pick and "Koniec obc." closes the case and the
// panel. The stored record is read back.
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/cisnienia/okno_stalego_cisnienia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, PrzyciskiPaneluObciazenPrawdziwymiKliknieciami) {
  ASSERT_NO_FATAL_FAILURE(RamaZJednymSchematem());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ASSERT_FALSE(f.PanelObc.Visible());

  // "Obciążenia", then the second item of its menu, "Edycja obciążeń": the
  // task's one case opens at once.
  ASSERT_NO_FATAL_FAILURE(OtworzJedynySchemat(f));
  PanelObciazen& panel = *f.PrzyciskiObciazen;
  EXPECT_EQ(panel.LabelNrObc.Caption(), "[W]Nr: 1");

  const ui::TPoint silyS = Srodek(panel.SpeedButtonSilyS);
  const ui::TPoint zakoncz = Srodek(f.SpeedButtonZakoncz);
  const ui::TPoint koniec = Srodek(panel.ButtonKoniecObc);
  // Where the PZ field and "Zadaj" lie on the force dialog: its layout is
  // fixed, so a copy that is never shown tells it.
  ui::TPoint poleZ, zadaj;
  {
    TFormSilyS wzor(StanEdytora(), {});
    poleZ = Srodek(wzor.EditPZ);
    zadaj = Srodek(wzor.ButtonOK);
  }
  // The top of the left column, node 2 at (0, 0, 3).
  const ui::TPoint w2 = WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{0, 0, 3}));
  {
    // The keys walk the force menu once it is on the screen; the drag
    // picks once the pick runs ("Zakończ" shown).
    const MenuNaEkranie otwarte;
    const WarunekProgramu wybor([&] { return f.SpeedButtonZakoncz.Visible() && !panel.SpeedButtonSilyS.Enabled(); });
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, silyS.X, silyS.Y);
      if (!otwarte.Czekaj(1)) return;
      // "Siła węzłowa.." heads the point-force menu.
      u.Klawisz("Down");
      u.Klawisz("Return");
      const unsigned long d = u.Okno("Obci.*enia w.*z.*owe");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Kliknij(d, poleZ.X, poleZ.Y);
      u.Klawisz("ctrl+a");
      u.Klawisz("minus");
      u.Klawisz("2");
      u.Klawisz("0");
      u.Kliknij(d, zadaj.X, zadaj.Y);
      u.Zamkniete("Obci.*enia w.*z.*owe");
      if (!wybor.Czekaj()) return;
      u.IZaczekaj(1, 0, [&] { u.Przeciagnij(okno, w2.X - 25, w2.Y - 25, w2.X + 25, w2.Y + 25); });
      u.IZaczekaj(1, 0, [&] { u.Kliknij(okno, zakoncz.X, zakoncz.Y); });
      u.Kliknij(okno, koniec.X, koniec.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  EXPECT_TRUE(Czekaj([&] { return !f.PanelObc.Visible() && StanEdytora().AktualnySchemat == 0; }, 5000));
  EXPECT_TRUE(f.ButtonZamknij.Enabled());
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 2);
  EXPECT_EQ(sku[0].Schemat, 1);
  EXPECT_EQ(sku[0].P[2], -20.0f);
  f.SetVisible(false);
}

// While the force pick runs the panel's kind buttons and "Opis obciąż." are
// off: a real click on "Opis obciąż." opens nothing. After "Zakończ" they
// are on again: the click opens "Słowny opis schematu", the name typed
// there reaches the case's record in .WAR at once.
TEST_F(OknoX11, PrzyciskiPaneluWylaczoneWCzasieWyboru) {
  ASSERT_NO_FATAL_FAILURE(RamaZJednymSchematem());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ASSERT_NO_FATAL_FAILURE(OtworzJedynySchemat(f));
  PanelObciazen& panel = *f.PrzyciskiObciazen;
  EXPECT_TRUE(panel.SpeedButtonOpisObc.Enabled());
  const ui::TPoint silyS = Srodek(panel.SpeedButtonSilyS);
  const ui::TPoint opis = Srodek(panel.SpeedButtonOpisObc);
  const ui::TPoint zakoncz = Srodek(f.SpeedButtonZakoncz);
  ui::TPoint poleZ, zadaj;
  {
    TFormSilyS wzor(StanEdytora(), {});
    poleZ = Srodek(wzor.EditPZ);
    zadaj = Srodek(wzor.ButtonOK);
  }
  {
    const MenuNaEkranie otwarte;
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, silyS.X, silyS.Y);
      if (!otwarte.Czekaj(1)) return;
      u.Klawisz("Down");
      u.Klawisz("Return");
      const unsigned long d = u.Okno("Obci.*enia w.*z.*owe");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Kliknij(d, poleZ.X, poleZ.Y);
      u.Klawisz("ctrl+a");
      u.Klawisz("minus");
      u.Klawisz("5");
      u.Kliknij(d, zadaj.X, zadaj.Y);
      u.Zamkniete("Obci.*enia w.*z.*owe");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  // The pick runs: the buttons are off.
  ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonZakoncz.Visible(); }, 5000));
  EXPECT_FALSE(panel.SpeedButtonSilyS.Enabled());
  EXPECT_FALSE(panel.SpeedButtonOpisObc.Enabled());
  EXPECT_TRUE(panel.ButtonKoniecObc.Enabled());
  {
    // No dialog comes: the search for it is the one failure of this session.
    unsigned long wczasieWyboru = 1;
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, opis.X, opis.Y);
      wczasieWyboru = u.Okno("S.*owny opis schematu", 1500);
    });
    ASSERT_TRUE(s.Zakoncz());
    EXPECT_EQ(wczasieWyboru, 0u);
  }
  {
    // "Opis obciąż." is clicked once the pick has ended and turned it on.
    const WarunekProgramu wlaczone([&] { return panel.SpeedButtonOpisObc.Enabled(); });
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, zakoncz.X, zakoncz.Y);
      if (!wlaczone.Czekaj()) return;
      u.Kliknij(okno, opis.X, opis.Y);
      const unsigned long d = u.Okno("S.*owny opis schematu");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Klawisz("ctrl+a");
      for (const char* k : {"W", "i", "a", "t", "r"}) u.Klawisz(k);
      u.Klawisz("Return");
      u.Zamkniete("S.*owny opis schematu");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  EXPECT_TRUE(Czekaj([&] { return panel.SpeedButtonSilyS.Enabled(); }, 5000));
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Wiatr");
  f.SetVisible(false);
}

// A plate's case named by the uniform load it carries: in a new plate
// (the start "Płyta", 2 x 2 m of 1 m cells, a support at the middle node)
// "Kolejne obciążenie  (1)", "Ciągłe": the value dialog confirmed with
// OK as it opens (-1 kPa), the pick ended by "Zakończ" with nothing laid;
// then "Ciągłe", "Ciśnienia..": -5 typed and left by Tab, OK, a window
// over the plate, "Zakończ", "Koniec obc.". The case read back from .WAR
// is named by the -5 kPa it carries, not by the -1 kPa laid nowhere, and
// its four loads are of the -5 kPa type.
TEST_F(OknoX11, NazwaSchematuPlytyZObciazeniaKtoreNiesie) {
  ASSERT_NO_FATAL_FAILURE(NoweZadanie(9));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ASSERT_NO_FATAL_FAILURE(StartPlyty(f, {"2"}, {"2"}, {"1"}, {"1"}));
  ASSERT_TRUE(Czekaj([&] { return E().LiczbaWezlow() == 9 && OknoAktywne(f); }, 10000)) << E().LiczbaWezlow();
  ASSERT_EQ(E().ElementyPlaskie.size(), 4u);
  // "Obciążenia" is offered once the plate has a support.
  ASSERT_NO_FATAL_FAILURE(Sztywne(f, {2}));
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Punkt(f, 1, 1, 0)));
  ASSERT_TRUE(Czekaj([&] { return E().PodporyWezlow.size() == 1; }, 5000));
  ASSERT_NO_FATAL_FAILURE(KliknijW(f, Srodek(f.SpeedButtonZakoncz)));
  ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonSchemat, f.PopupMenuObc, {&f.NowySchematObc}));
  ASSERT_TRUE(Czekaj([&] { return f.PanelObc.Visible() && E().AktualnySchemat == 1; }, 5000));
  PanelObciazen& panel = *f.PrzyciskiObciazen;
  ASSERT_EQ(panel.SpeedButtonCis.Caption(), "Ciągłe");
  const ui::TPoint ciagle = Srodek(panel.SpeedButtonCis), zakoncz = Srodek(f.SpeedButtonZakoncz),
                   koniec = Srodek(panel.ButtonKoniecObc);
  const unsigned long okno = OknoX(f);
  MiejsceKontrolki pole("TFormStaleCis", "EditCis"), okCis("TFormStaleCis", "ButtonOK");
  // The pick of elements on, and off again after "Zakończ".
  WarunekProgramu wybor([&] { return f.TrybWyboru && OknoAktywne(f); }), poWyborze([&] { return !f.TrybWyboru; });
  {
    // No type yet: "Ciągłe" opens the value dialog at once.
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, ciagle.X, ciagle.Y);
      if (!okCis.Kliknij(u) || !okCis.Znikla(okCis.Okno()) || !wybor.Czekaj()) return;
      u.Kliknij(okno, zakoncz.X, zakoncz.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(poWyborze.Czekaj());
  }
  const ui::TPoint a = Punkt(f, 0, 0, 0), b = Punkt(f, 2, 2, 0);
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, panel.SpeedButtonCis, o.PopupMenuCis, {&o.Cisnienie}, [&](Uzytkownik& u) {
    if (!pole.Wpisz(u, {"minus", "5"})) return;
    u.Klawisz("Tab");
    if (!okCis.Kliknij(u) || !okCis.Znikla(okCis.Okno()) || !wybor.Czekaj()) return;
    u.IZaczekaj(1, 0, [&] {
      u.Przeciagnij(okno, std::min(a.X, b.X) - 15, std::min(a.Y, b.Y) - 15, std::max(a.X, b.X) + 15,
                    std::max(a.Y, b.Y) + 15);
    });
    u.Kliknij(okno, zakoncz.X, zakoncz.Y);
    if (!poWyborze.Czekaj()) return;
    u.Kliknij(okno, koniec.X, koniec.Y);
  }));
  ASSERT_TRUE(Czekaj([&] { return !f.PanelObc.Visible(); }, 5000));

  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciągłe (-5 kPa)");
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(E().Pliki().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  std::vector<TCisnienie> cis;
  ASSERT_EQ(E().Pliki().CIS.CzytajWszystkie(cis), StanPliku::Ok);
  ASSERT_EQ(cis.size(), 4u);
  for (const TCisnienie& c : cis) {
    ASSERT_GE(c.Typ, 1);
    ASSERT_LE(c.Typ, static_cast<std::int32_t>(typy.size()));
    EXPECT_EQ(typy[static_cast<std::size_t>(c.Typ - 1)].P[0], -5.0f) << "element " << c.Element;
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
