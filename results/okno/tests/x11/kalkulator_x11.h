#pragma once
// A task of the RC calculator's tests (built through the editor's store,
// solved by the real Kalder6 headless) opened in the results window in a
// real window on an X server: the Qt backend while the test runs, the
// headless one and the printer's own dialog again afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "ui/printer.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/qt/printer.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {

class ZadanieKalkulatoraX11 : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    const std::string& blad = ui::testy::SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
  }
  void TearDown() override {
    f.reset();
    ui::App().DialogHandler = nullptr;
    ui::GetPrinter().FileName.clear();
    ui::qt::InstallQtPrintDialog();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    ZadanieKalkulatora::TearDown();
  }
  // The results window in a real window (the task solved before, headless).
  // The system's printer choice is the platform's dialog, not the
  // program's: it confirms the printer (the PDF file) as a user would.
  void Okno() {
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    ui::PrintDialog::SetRunner(nullptr);
    f = OtworzOkno(folder_);
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*f) != 0; }));
    ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*f); });
  }
  std::unique_ptr<TFormWyniki> f;
};

}  // namespace qd6::wyniki::testy
