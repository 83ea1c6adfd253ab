#pragma once
// The plate window of the road tests in a real window on an X server (of
// the plate as it is, or of a fixture built on it): the Qt backend while
// the test runs, the user's real clicks on the main window's controls and
// the popup menus they open answered as a user does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::droga {

template <class Baza>
class PlytaWOknieX11T : public Baza {
 protected:
  using TFormWyniki = wyniki::TFormWyniki;
  void SetUp() override {
    Baza::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    this->okno.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    Baza::TearDown();
  }
  // A real click on a control of the main window, `obok` pixels off its
  // middle.
  void Kliknij(ui::Control& c, ui::TPoint obok = {0, 0}) { wyniki::testy::KliknijWOknie(*this->okno, c, obok); }
  wyniki::testy::OdpowiedziMenuQt menu_;
};

using PlytaWOknieX11 = PlytaWOknieX11T<PlytaWOknie>;

}  // namespace qd6::droga
