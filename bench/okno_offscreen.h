#pragma once
// The benchmarks of the results window paint on Qt's offscreen platform:
// the Qt backend set up once, the settings in the benchmark's own file, and
// every message closed at once (it would wait for an answer).
#include <cstdlib>
#include <filesystem>

#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

inline void OtoczenieOffscreen(const std::filesystem::path& rejestr) {
  static bool gotowe = false;
  if (gotowe) return;
  gotowe = true;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::setenv("QD6_UI", "qt", 1);
  ::unsetenv("QD6_SCRIPT");
  std::filesystem::create_directories(rejestr.parent_path());
  ::setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  ui::qt::EnsureWidgetApplication();
  ui::App().SetBackend(ui::qt::MakeQtBackend());
  ui::App().ModalHandler = [](ui::Form&) {};
}
