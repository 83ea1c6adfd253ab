#pragma once
// A results-program test fixture run with real Qt widgets on the offscreen
// platform, and real key and mouse events sent to a widget.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::wyniki::testy {

// A real window dragged with the left button over the widget from a to b.
inline void PrzeciagnijMysza(QWidget* w, const QPointF& a, const QPointF& b) {
  QMouseEvent down(QEvent::MouseButtonPress, a, w->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, b, w->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, b, w->mapToGlobal(b), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &down);
  QCoreApplication::sendEvent(w, &move);
  QCoreApplication::sendEvent(w, &up);
}

template <class Baza>
class ZadanieQt : public Baza {
 protected:
  void SetUp() override {
    Baza::SetUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::qt::EnsureWidgetApplication();
    ui::App().SetBackend(ui::qt::MakeQtBackend());
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    Baza::TearDown();
  }
  // Whether this process has real Qt windows.
  static bool Qt() { return std::string(ui::App().GetBackend().Name()) == "qt"; }
  // A real click on a control of a window, its events handled.
  static void Klik(ui::Control& c) {
    Kliknij(ui::qt::WidgetOf(c));
    ui::App().ProcessMessages();
  }
  // The text key by key, then Enter.
  static void Wpisz(QWidget* w, const QString& tekst) {
    for (QChar ch : tekst) {
      const int key = ch.isLetterOrNumber() ? ch.toUpper().unicode() : 0;
      QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(w, &down);
      QCoreApplication::sendEvent(w, &up);
    }
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString("\r"));
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
  }
  // A left click in the middle of the widget.
  static void Kliknij(QWidget* w) { Kliknij(w, QPointF(w->width() / 2.0, w->height() / 2.0)); }
  // A left click at the widget's point p.
  static void Kliknij(QWidget* w, const QPointF& p) {
    QMouseEvent down(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QCoreApplication::sendEvent(w, &up);
  }
};

}  // namespace qd6::wyniki::testy
