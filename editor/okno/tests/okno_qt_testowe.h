#pragma once
// Fixture of the window tests with real widgets on Qt's offscreen platform:
// the window fixture with the Qt backend in place of the headless one.
#include <QApplication>

#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/skrypt.h"

namespace qd6::edytor::test {

class OknoQt : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ui::qt::EnsureWidgetApplication();
    ui::Script::Reset();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
};

}  // namespace qd6::edytor::test
