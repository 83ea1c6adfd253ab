#pragma once
// A user's real left click on a control of a shown window, and the event
// loop turned a little after it so that what the click opened or changed
// has happened.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {

inline void KliknijWOknie(ui::Form& okno, ui::Control& c) {
  const ui::TPoint p = ui::testy::Srodek(c);
  const unsigned long o = ui::testy::OknoX(okno);
  ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
    u.Aktywuj(o);
    u.Kliknij(o, p.X, p.Y);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ui::testy::Czekaj([] { return false; }, 300);
}

}  // namespace qd6::wyniki::testy
