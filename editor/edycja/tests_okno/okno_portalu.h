#pragma once
// Fixture of the window tests on the example portal (columns 1-2 and 4-3,
// beam 2-3 as bar 2; nodes (0, 0, 0), (0, 0, 3), (6, 0, 3), (6, 0, 0)) in
// the headless main window of the test's own process: the window opened on
// it, clicks at nodes and bar middles, the recorded sketch.
#include <memory>
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {

class OknoPortalu : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The portal written (unless the test wrote its own files) and opened.
  std::unique_ptr<TFormDane> Otworz(bool zapisz = true) {
    if (zapisz) EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  static void Kliknij(TFormDane& f, int x, int y) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x, y);
  }
  static void KliknijWezel(TFormDane& f, int wezel) {
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[wezel - 1];
    Kliknij(f, p.X, p.Y);
  }
  // The middle of the beam between nodes 2 and 3.
  static void KliknijBelke(TFormDane& f) {
    const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[1], b = StanEdytora().Widok.PunktyWezlow[2];
    Kliknij(f, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  }
};

}  // namespace qd6::edytor::test
