#include "ui/qt/canvas_app.h"

#include <QApplication>

#include "ui/rysowanie.h"

namespace ui::qt {

namespace {
int g_argc = 1;
char g_nazwa[] = "qd6";
char* g_argv[] = {g_nazwa, nullptr};

void UtworzAplikacje() {
  if (!QCoreApplication::instance()) new QApplication(g_argc, g_argv);  // lives until the process ends
}
}  // namespace

bool EnsureWidgetApplication() {
  UseWidgetApplication();
  EnsureGuiApplication();
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void UseWidgetApplication() { SetGuiApplicationMaker(&UtworzAplikacje); }

}  // namespace ui::qt
