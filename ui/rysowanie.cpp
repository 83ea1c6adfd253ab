#include "ui/rysowanie.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <QGuiApplication>

#include "ui/aplikacja.h"

namespace ui {

namespace {
void (*g_tworca)() = nullptr;

bool SaEkrany() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}
}  // namespace

int& ApplicationArgc() {
  static int argc = 1;
  return argc;
}

char** ApplicationArgv() {
  static std::string nazwa = App().ProgramName().empty() ? std::string("qd6") : App().ProgramName();
  static char* argv[] = {nazwa.data(), nullptr};
  return argv;
}

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  static std::mutex m;
  std::lock_guard<std::mutex> lock(m);
  if (QCoreApplication::instance()) return;
  const char* tryb = std::getenv("QD6_UI");
  const char* platforma = std::getenv("QT_QPA_PLATFORM");
  bool headless = tryb && std::strcmp(tryb, "headless") == 0;
  // The offscreen platform with options of its own (a configured screen)
  // stays as it was given.
  const bool offscreen = platforma && std::strncmp(platforma, "offscreen", 9) == 0;
  if ((headless && !offscreen) || (!(platforma && *platforma) && !SaEkrany())) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (g_tworca) g_tworca();
  // Lives until the process ends.
  if (!QCoreApplication::instance()) new QGuiApplication(ApplicationArgc(), ApplicationArgv());
  QCoreApplication::setApplicationName(QString::fromLocal8Bit(ApplicationArgv()[0]));
}

void SetGuiApplicationMaker(void (*maker)()) { g_tworca = maker; }

bool GuiIsOffscreen() {
  QString p = QGuiApplication::platformName();
  return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

}  // namespace ui
