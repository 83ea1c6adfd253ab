// The start-up of a program with real windows: registers the Qt backend with
// the window layer, which chooses it when QD6_UI asks for it (or a display
// exists), and makes the one application object of the process a
// QApplication. The programs link this object through qd6_ui_qt_start.
#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace {

const bool g_zarejestrowany = [] {
  ui::RegisterQtBackend([] { return ui::qt::MakeQtBackend(); });
  ui::qt::UseWidgetApplication();
  return true;
}();

}  // namespace
