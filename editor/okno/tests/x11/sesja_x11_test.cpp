// A user's session with the editor's main window in a real window under a
// window manager, every step a real key or click: a dialog opened by its key
// and closed by Enter leaves the main window answering the mouse; a view
// button turns the view; Enter steps the load labels and leaves the editor
// open; a disabled "Obliczenia" is drawn grey and its click does nothing.
#include <chrono>
#include <functional>

#include <QColor>
#include <QImage>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

// The pixels of a control's rectangle in a picture of its window: those of
// the main buttons' blue caption and those of the grey of disabled text.
struct Piksele {
  int niebieskie = 0;
  int szare = 0;
};
Piksele Policz(const QImage& obraz, ui::Control& c) {
  return {PoliczPiksele(obraz, c, [](const QColor& k) { return k.blue() > 150 && k.red() < 90 && k.green() < 90; }),
          PoliczPiksele(obraz, c, [](const QColor& k) { return k == QColor::fromRgb(ui::ColorToArgb(ui::clGrayText)); })};
}

TEST_F(OknoX11, SesjaUzytkownikaWOknieEdytora) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  const TNaglowekZadania& h = StanEdytora().Naglowek();
  auto sesja = [](std::function<void(Uzytkownik&)> dzialania) {
    Sesja s(std::move(dzialania));
    EXPECT_TRUE(s.Zakoncz());
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
  };

  // D opens the pick tolerance; the value typed there and Enter close it.
  sesja([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz("d");
    const unsigned long d = u.Okno(" Wyb.*r");
    if (d == 0) return;
    u.Aktywuj(d);
    u.Klawisz("ctrl+a");
    for (const char* k : {"0", "comma", "0", "2"}) u.Klawisz(k);
    u.Klawisz("Return");
    u.Zamkniete(" Wyb.*r");
  });
  EXPECT_TRUE(Czekaj([&] { return h.Odchylka == 0.02f; }, 5000)) << h.Odchylka;
  EXPECT_TRUE(ui::App().ModalForms().empty());

  // The main window answers a click after the dialog: "XY" puts the frame,
  // drawn in its XZ plane, into the plan view, where both columns of the
  // portal stand on one line of the sketch.
  ASSERT_EQ(h.RzutPlaski, 2);
  const auto& punkty = StanEdytora().Widok.PunktyWezlow;
  ASSERT_GE(punkty.size(), 4u);
  ASSERT_NE(punkty[0].Y, punkty[1].Y) << "a column's foot and top apart in the elevation";
  const ui::TPoint xy = Srodek(f.SpeedButtonXY);
  sesja([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, xy.X, xy.Y);
  });
  EXPECT_TRUE(Czekaj([&] { return h.RzutPlaski == 3; }, 5000)) << int(h.RzutPlaski);
  EXPECT_EQ(StanEdytora().Widok.PunktyWezlow[0].Y, StanEdytora().Widok.PunktyWezlow[1].Y) << "the plan view of the portal's columns";

  // Enter goes to the key table, not to the focused "Zamknij".
  sesja([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz("Return");
  });
  EXPECT_TRUE(Czekaj([&] { return f.PolozenieOpisowObciazen == 1; }, 5000)) << f.PolozenieOpisowObciazen;
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(BylKomunikat("Zamknąć moduł DANE?"));

  // "Obliczenia" is on in normal work and writes blue; the zoom by window
  // (Z) turns it off: it writes grey and a click on it does nothing.
  ASSERT_TRUE(f.SpeedButtonOblicz.Enabled());
  QImage obraz;
  ASSERT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    return !obraz.isNull() && Policz(obraz, f.SpeedButtonOblicz).niebieskie > 10;
  }));
  sesja([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz("z");
  });
  ASSERT_TRUE(Czekaj([&] { return f.TrybPowiekszaniaOknem; }, 5000));
  EXPECT_FALSE(f.SpeedButtonOblicz.Enabled());
  const std::size_t komunikaty = komunikaty_.size();
  const ui::TPoint oblicz = Srodek(f.SpeedButtonOblicz);
  // What the click did is seen once the window has taken it.
  const Wejscie przed = WejscieDotad();
  sesja([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, oblicz.X, oblicz.Y);
  });
  CzekajNaWejscie(przed, 1, 0);
  EXPECT_EQ(komunikaty_.size(), komunikaty) << "the disabled button asked something";
  EXPECT_TRUE(starty_.empty()) << "the disabled button started the solver";
  EXPECT_TRUE(f.TrybPowiekszaniaOknem);
  Piksele p;
  ASSERT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    p = Policz(obraz, f.SpeedButtonOblicz);
    return !obraz.isNull() && p.niebieskie == 0;
  })) << p.niebieskie;
  EXPECT_GT(p.szare, 0);
  obraz.save(QString(QD6_TEST_WORK_DIR) + "/sesja_edytora.png");
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
