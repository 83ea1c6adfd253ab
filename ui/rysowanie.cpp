#include "ui/rysowanie.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <QGuiApplication>

namespace ui {

namespace {
int g_argc = 1;
char g_nazwa[] = "qd6";
char* g_argv[] = {g_nazwa, nullptr};

void (*g_tworca)() = nullptr;

bool SaEkrany() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w);
}
}  // namespace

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
  if (g_tworca) {
    g_tworca();
    if (QCoreApplication::instance()) return;
  }
  // Lives until the process ends.
  new QGuiApplication(g_argc, g_argv);
}

void SetGuiApplicationMaker(void (*maker)()) { g_tworca = maker; }

bool GuiIsOffscreen() {
  QString p = QGuiApplication::platformName();
  return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

}  // namespace ui
