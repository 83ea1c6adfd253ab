#pragma once
// The results window of a frame task on an X server for the real-window
// tests: the Qt backend while the test runs (the headless one again
// afterwards), the window opened on the solved task, and the user's real
// clicks on its controls and on its picture. The task comes from the
// fixture `Baza` (the steel road by default, the RC calculator's task for
// the concrete design).
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {

template <class Baza>
class OknoWynikowNaX11 : public Baza {
 protected:
  void SetUp() override {
    Baza::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    f_.reset();
    ui::App().DialogHandler = nullptr;
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    Baza::TearDown();
  }
  // The solved task of the folder shown on the screen (in the view XZ).
  void PokazOkno() {
    f_ = OtworzOkno(this->folder_);
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*f_) != 0; }));
    ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*f_); });
    okno_ = ui::testy::OknoX(*f_);
  }
  // A click of the user on a control of the main window.
  void Kliknij(ui::Control& c) { KliknijWOknie(*f_, c); }
  // A left click of the user at a point of the picture; the mouse comes
  // from elsewhere, as a user's does.
  void KliknijRysunek(ui::TPoint p) { KliknijWPunkcie(okno_, f_->PaintBoxSzkic, p); }

  std::unique_ptr<TFormWyniki> f_;
  unsigned long okno_ = 0;
  OdpowiedziMenuQt menu_;
};

using OknoWynikowX11 = OknoWynikowNaX11<DrogaStali>;

}  // namespace qd6::wyniki::testy
