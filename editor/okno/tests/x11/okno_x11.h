#pragma once
// Fixture of the editor's real-window tests: the window-test state of
// TestOkna on a private X server with a window manager and the Qt backend;
// a modal form the user's actions failed to close ends the test instead of
// waiting for ever.
#include <memory>

#include <QTimer>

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

 private:
  std::unique_ptr<QTimer> straznik_;
};

}  // namespace qd6::edytor::test
