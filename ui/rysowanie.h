#pragma once
// What the drawing layer needs of Qt before it can measure text or write a
// PDF: a QGuiApplication. EnsureGuiApplication makes one when none exists
// (on Qt's offscreen platform in headless mode, QD6_UI=headless, or when no
// display is set); an application object made by the program itself (the
// Qt backend's QApplication) is used as it is. Safe to call often.
// Only one application object can ever exist in a process: code that makes
// its own must look at QCoreApplication::instance() first.
namespace ui {

void EnsureGuiApplication();

// The maker EnsureGuiApplication calls instead of making a QGuiApplication
// itself; the Qt backend registers one that makes its QApplication
// (ui::qt::UseWidgetApplication), so that the one application object of the
// process can show windows too. Null restores the plain QGuiApplication.
void SetGuiApplicationMaker(void (*maker)());

// The command line the one application object is made with: the program's
// name alone (App().ProgramName(), "Tobrin6"). Qt gives the program's
// windows the class of that name (WM_CLASS "Tobrin6", "Tobrin6"), which the
// desktop entry names (StartupWMClass), so that a taskbar tells the
// programs of the suite apart. Both live as long as the process.
int& ApplicationArgc();
char** ApplicationArgv();

// True when Qt runs without a screen (offscreen or minimal platform).
bool GuiIsOffscreen();

}  // namespace ui
