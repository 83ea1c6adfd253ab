#pragma once
// The application object of the Qt backend. Windows need a QApplication,
// drawing needs at least a QGuiApplication, and a process can have only one:
// the backend calls UseWidgetApplication at start, so that whichever comes
// first (a window or a drawing that measures text) makes a QApplication.
namespace ui::qt {

// Makes a QApplication when no application object exists (on the offscreen
// platform in headless mode or without a display). False when an
// application object without widgets already exists.
bool EnsureWidgetApplication();

// Makes ui::EnsureGuiApplication create a QApplication from now on.
void UseWidgetApplication();

}  // namespace ui::qt
