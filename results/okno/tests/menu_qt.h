#pragma once
// Popup menus of the real window answered as a user answers them. A Qt
// popup menu is modal (it runs its own event loop until an item is chosen
// or it is closed), so the answers are given from a timer while it is
// open: an item chosen by a mouse click on it, or "" for the Escape key. A
// popup not answered within a few seconds is closed and the test fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace qd6::wyniki::testy {

class OdpowiedziMenuQt {
 public:
  OdpowiedziMenuQt() = default;
  OdpowiedziMenuQt(const OdpowiedziMenuQt&) = delete;
  OdpowiedziMenuQt& operator=(const OdpowiedziMenuQt&) = delete;
  // A timer still waiting for a popup dies with the answers it reads, so
  // that a popup of a later test is not answered from them.
  ~OdpowiedziMenuQt() {
    for (const QPointer<QTimer>& t : timery_) delete t.data();
  }
  // The popups that open next are answered in turn.
  // A timer of an earlier call still waiting is stopped first: two timers
  // ticking in one turn of the loop would both see a popup the first has
  // just answered and the second would close it as unanswered.
  void Odpowiedz(std::vector<QString> odpowiedzi) {
    for (const QPointer<QTimer>& t : timery_) delete t.data();
    timery_.clear();
    kolejka_ = std::move(odpowiedzi);
    auto* t = new QTimer(QCoreApplication::instance());
    t->setInterval(20);
    timery_.emplace_back(t);
    auto proby = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [this, t, proby] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) {
        if (kolejka_.empty() || ++*proby > 250) t->deleteLater();
        return;
      }
      if (kolejka_.empty()) {
        ADD_FAILURE() << "a popup menu opened that the test does not answer";
        menu->close();
        return;
      }
      *proby = 0;
      const QString podpis = kolejka_.front();
      kolejka_.erase(kolejka_.begin());
      otwarte.push_back(menu->actions().size());
      pozycje.push_back(menu->pos());
      // The events are posted: the item's command may open another popup,
      // whose own loop must run after this timer's turn has ended.
      if (podpis.isEmpty()) {
        QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return;
      }
      for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->text().remove('&') != podpis) continue;
        const QPointF p = menu->actionGeometry(a).center();
        const QPointF g = menu->mapToGlobal(p);
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseMove, p, g, Qt::NoButton, Qt::NoButton,
                                                          Qt::NoModifier));
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(menu, new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
        return;
      }
      ADD_FAILURE() << "no item " << podpis.toStdString() << " in the popup menu";
      menu->close();
    });
    t->start();
  }
  std::vector<qsizetype> otwarte;  // the item count of each popup answered
  std::vector<QPoint> pozycje;     // and where it opened on the screen

 private:
  std::vector<QString> kolejka_;
  std::vector<QPointer<QTimer>> timery_;
};

}  // namespace qd6::wyniki::testy
