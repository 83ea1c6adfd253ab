// "Dodaj łuk.." of the bars' menu in the editor's real window: the prompt
// of the status bar says which point of the arc the next click gives. An
// arc through three points asks for its start, its middle point and its
// end; an arc given by its centre for the centre, its start and its end.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "editor/edycja/okno/dialogi_lukow.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, PodpowiedziKolejnychPunktowLuku) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  // The dialog's layout, for the clicks into it.
  TFormLuki wzor(E());
  struct Przypadek {
    ui::RadioButton* sposob;
    std::vector<std::string> podpowiedzi;  // before the first click, after the first, after the second
  };
  const Przypadek przypadki[] = {
      {&wzor.RadioButtonTrzy, {"Wybierz początek łuku", "Wybierz punkt pośredni", "Wybierz koniec łuku"}},
      {&wzor.RadioButtonSrodek, {"Wybierz środek łuku", "Wybierz początek łuku", "Wybierz koniec łuku"}},
  };
  // "M" down: the bars' menu offers the arc.
  const ui::TPoint m = Srodek(f.SpeedButtonMenu);
  {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, m.X, m.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(Czekaj([&] { return f.SpeedButtonMenu.Down(); }, 5000));
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  auto wezel = [&](double x, double z) { return WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{x, 0, z})); };
  auto podpowiedz = [&] { return f.StatusBar1.Panels.size() > 7 ? f.StatusBar1.Panels[7].Text : std::string(); };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sposob->Caption());
    const ui::TPoint radio = Srodek(*p.sposob), ok = Srodek(wzor.ButtonOK);
    ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonElem, ed.PopupMenuPrety, {&ed.DodajLuk}, [&](Uzytkownik& u) {
      const unsigned long d = u.Okno("Pr.*ty na .*uku");
      if (d == 0) return;
      u.Aktywuj(d);
      u.Kliknij(d, radio.X, radio.Y);
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete("Pr.*ty na .*uku");
    }));
    ASSERT_TRUE(Czekaj([&] { return podpowiedz() == p.podpowiedzi[0]; }, 5000)) << podpowiedz();
    // The corner (0, 0, 3), then the top's end (6, 0, 3): each click one
    // point of the arc.
    const ui::TPoint punkty[] = {wezel(0, 3), wezel(6, 3)};
    for (int i = 0; i < 2; ++i) {
      Sesja s([&](Uzytkownik& u) {
        u.Aktywuj(okno);
        u.Kliknij(okno, punkty[i].X, punkty[i].Y);
      });
      ASSERT_TRUE(s.Zakoncz());
      ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
      EXPECT_TRUE(Czekaj([&] { return podpowiedz() == p.podpowiedzi[i + 1]; }, 5000))
          << "after click " << i + 1 << ": " << podpowiedz();
      EXPECT_EQ(E().Edycja.PunktyWyboru.size(), static_cast<std::size_t>(i + 1));
    }
    const ui::TPoint zakoncz = Srodek(f.SpeedButtonZakoncz);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, zakoncz.X, zakoncz.Y);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(Czekaj([&] { return !f.TrybWyboru; }, 5000));
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
