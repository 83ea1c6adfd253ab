#pragma once
// Fixture of the editor's real-window tests: the window-test state of
// TestOkna on a private X server with a window manager and the Qt backend;
// a modal form the user's actions failed to close ends the test instead of
// waiting for ever.
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <QTimer>

#include "editor/okno/okno_dane.h"

#include "editor/okno/tests/okno_testowe.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::edytor::test {

class OknoX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    ASSERT_STREQ(ui::App().GetBackend().Name(), "qt");
    // A dialog the user's actions failed to close ends the test instead of
    // waiting for ever.
    straznik_ = std::make_unique<QTimer>();
    straznik_->setSingleShot(true);
    straznik_->setInterval(90000);
    QObject::connect(straznik_.get(), &QTimer::timeout, [] {
      for (ui::Form* f : ui::App().ModalForms()) {
        ADD_FAILURE() << "the modal form " << f->ClassName() << " was still open";
        f->SetModalResult(ui::mrCancel);
      }
    });
    straznik_->start();
  }
  void TearDown() override {
    straznik_.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }

  // The portal frame as the task "Test" with one permanent case, marked as
  // holding point forces when `sily` (their records are the caller's).
  void RamaZJednymSchematem(bool sily = false) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    TSchematObciazen w{};
    w.Atrybut = 1;
    w.SilySkupione = sily ? 1 : 0;
    w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
  // "Obciążenia" clicked, then its third item (after "Kolejne obciążenie"
  // and "Nowe obciążenie..") "Edycja obciążeń" by keys: the task's one case
  // opens at once with the load panel.
  void OtworzJedynySchemat(TFormDane& f) {
    const unsigned long okno = ui::testy::OknoX(f);
    const ui::TPoint obciazenia = ui::testy::Srodek(f.SpeedButtonSchemat);
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, obciazenia.X, obciazenia.Y);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      for (int i = 0; i < 3; ++i) u.Klawisz("Down");
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(ui::testy::Czekaj([&] { return f.PanelObc.Visible() && E().AktualnySchemat == 1; }, 5000));
  }

 private:
  std::unique_ptr<QTimer> straznik_;
};

}  // namespace qd6::edytor::test
