#pragma once
// A user's real left click on a control of a shown window, `obok` pixels
// off its middle, and the event loop turned until Qt has delivered the
// click and run what its handlers posted: what the click opened or changed
// has happened then. (A second click on the same spot needs an offset: the
// pointer must move for the click to be sent.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {

inline void KliknijWOknie(ui::Form& /*okno*/, ui::Control& c, ui::TPoint obok = {0, 0}) {
  ui::TPoint p = ui::testy::Srodek(c);
  p.X += obok.X;
  p.Y += obok.Y;
  ASSERT_EQ(ui::testy::KliknijIZaczekaj(c, p), "");
}

// A user's real left click at the point p of the control c's client area
// (a picture's pixel) of the window `okno`, the mouse coming from
// elsewhere, as a user's does; the event loop turned until the click is
// delivered, as above.
inline void KliknijWPunkcie(unsigned long /*okno*/, ui::Control& c, ui::TPoint p) {
  ASSERT_EQ(ui::testy::KliknijIZaczekaj(c, ui::testy::WOknie(c, p), true), "");
}

// A key as xdotool names it typed by the user on the window `okno` made
// active, and the event loop turned until Qt has delivered its presses and
// run what their handlers posted.
inline void KlawiszWOknie(unsigned long okno, const std::string& klawisz) {
  ASSERT_EQ(ui::testy::KlawiszIZaczekaj(okno, klawisz), "");
}

// The user, on a thread of their own, waits for the platform dialog whose
// title begins with `tytul`, takes what it offers with Enter and sees it
// close; when it does not (a question came up over it instead), the
// failure is noted and the user, going on, leaves every such window (the
// question, the dialog) with Escape.
inline std::unique_ptr<ui::testy::Sesja> PrzyjmijDialogPlatformy(const std::string& tytul) {
  return std::make_unique<ui::testy::Sesja>([tytul](ui::testy::Uzytkownik& u) {
    const unsigned long d = u.Okno(tytul + ".*", 20000);
    if (d == 0) return;
    u.Aktywuj(d);
    u.Klawisz("Return");
    if (u.Zamkniete(tytul + ".*", 5000)) return;
    for (int i = 0; i < 6; ++i) {
      ui::testy::Uzytkownik patrzy, reka;
      if (patrzy.Zamkniete(tytul + ".*", 1000)) break;
      reka.Klawisz("Escape");
    }
  });
}

}  // namespace qd6::wyniki::testy
