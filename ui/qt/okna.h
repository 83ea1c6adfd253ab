#pragma once
// The Qt Widgets backend of the window layer: every form becomes a window,
// every control one widget at its place. User actions reach the models'
// events; after each of them the widgets are brought up to date with the
// models, so a form written against ui/ needs no Qt code of its own.
//
// PaintBox, Image and form canvases paint into images kept by the models;
// the widgets show those images, so drawing done outside OnPaint (XOR
// rubber bands, overlays) stays until the control is invalidated, when the
// background is cleared and OnPaint draws again.
//
// Programs choose this backend through QD6_UI (see ui/aplikacja.h); the
// programs link qd6_ui_qt_start, which registers it (ui/qt/start.cpp).
#include <memory>

#include <QImage>

#include "ui/aplikacja.h"

class QWidget;

namespace ui::qt {

// A Qt backend; falls back to the headless one when the process already has
// an application object that cannot show windows.
std::unique_ptr<Backend> MakeQtBackend();

// The window of a shown form as it looks now (its client area and menu).
QImage RenderForm(Form& f);

// The widget that shows a control (null before its form was shown); for
// tests that act on the real widgets.
QWidget* WidgetOf(Control& c);

}  // namespace ui::qt
