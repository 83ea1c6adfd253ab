#include "ui/qt/canvas_app.h"

#include <QApplication>

#include "ui/rysowanie.h"

namespace ui::qt {

namespace {
void UtworzAplikacje() {
  // Lives until the process ends.
  if (!QCoreApplication::instance()) new QApplication(ApplicationArgc(), ApplicationArgv());
}
}  // namespace

bool EnsureWidgetApplication() {
  UseWidgetApplication();
  EnsureGuiApplication();
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void UseWidgetApplication() { SetGuiApplicationMaker(&UtworzAplikacje); }

}  // namespace ui::qt
