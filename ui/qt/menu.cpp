// Menus of the Qt backend: the main menu bar and popup menus built from the
// menu models (a submenu's OnClick runs when it opens, a popup's OnPopup
// before it shows), owner-drawn items, and the popup of a right click.
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>
#include <algorithm>

#include "ui/menu.h"
#include "ui/qt/zaplecze.h"

namespace ui::qt {

namespace {

// True while the item is still a component of a live form (a menu may
// change under an open Qt menu).
bool ItemAlive(MenuItem* m) {
  for (Form* f : Form::AllForms()) {
    const auto& c = f->Components();
    if (std::find(c.begin(), c.end(), m) != c.end()) return true;
  }
  return false;
}

// An owner-drawn menu item: its size from OnMeasureItem, its look from
// OnDrawItem on an image canvas; a click triggers the action.
class OwnerDrawItem : public QWidget {
 public:
  OwnerDrawItem(MenuItem* m, QWidgetAction* a) : item(m), action(a) {
    setMouseTracking(true);
    int w = 120, h = 20;
    if (ItemAlive(m) && m->OnMeasureItem) {
      QImage probe(1, 1, QImage::Format_RGB32);
      ImageCanvas c(&probe);
      Fire(m->OnMeasureItem, m, c, w, h);
    }
    setMinimumSize(std::max(1, w), std::max(1, h));
  }
  MenuItem* item;
  QWidgetAction* action;

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage img(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    bool selected = underMouse();
    ImageCanvas c(&img);
    c.Brush.Color = selected ? clHighlight : clMenu;
    c.Font.Color = selected ? clHighlightText : clMenuText;
    c.FillRect(Rect(0, 0, img.width(), img.height()));
    if (ItemAlive(item)) Fire(item->OnDrawItem, item, c, Rect(0, 0, img.width(), img.height()), selected);
    QPainter p(this);
    p.drawImage(0, 0, img);
  }
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }
  void mouseReleaseEvent(QMouseEvent*) override {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (auto* menu = qobject_cast<QMenu*>(w)) menu->close();
    action->trigger();
  }
};

std::string MenuSig(const MenuItem& m) {
  std::string s = m.Caption() + (m.Checked() ? "1" : "0") + (m.Enabled() ? "1" : "0") + (m.Visible() ? "1" : "0") +
                  std::to_string(reinterpret_cast<quintptr>(&m)) + "(";
  for (int i = 0; i < m.Count(); ++i) s += MenuSig(*m.Items(i));
  return s + ")";
}

}  // namespace

void QtBackend::AddItem(QMenu* into, MenuItem* m) {
  if (!m->Visible()) return;
  if (m->IsSeparator()) {
    into->addSeparator();
    return;
  }
  if (m->Count() > 0) {
    QMenu* sub = into->addMenu(Q(m->Caption()));
    sub->setEnabled(m->Enabled());
    QObject::connect(sub, &QMenu::aboutToShow, [m] {
      if (ItemAlive(m)) Fire(m->OnClick, m);
    });
    BuildMenu(sub, *m);
    return;
  }
  QAction* a;
  if (m->OnDrawItem) {
    auto* wa = new QWidgetAction(into);
    // The caption stays the action's text, for the keyboard and the
    // accessibility tools, though the item draws itself.
    wa->setText(Q(m->Caption()));
    wa->setDefaultWidget(new OwnerDrawItem(m, wa));
    into->addAction(wa);
    a = wa;
  } else {
    a = into->addAction(Q(m->Caption()));
  }
  a->setEnabled(m->Enabled());
  if (m->Checked() || m->AutoCheck || m->RadioItem()) {
    a->setCheckable(true);
    a->setChecked(m->Checked());
  }
  if (!m->ShortCut.empty()) a->setShortcut(QKeySequence(Q(m->ShortCut)));
  QObject::connect(a, &QAction::triggered, [this, m] {
    if (ItemAlive(m)) m->Click();
    AfterEvent();
  });
}

void QtBackend::BuildMenu(QMenu* into, MenuItem& item) {
  for (int i = 0; i < item.Count(); ++i) AddItem(into, item.Items(i));
}

void QtBackend::SyncMenuBar(Form& f, FormWindow& w) {
  if (!f.Menu) {
    if (w.menuBar) w.menuBar->hide();
    return;
  }
  std::string sig;
  for (int i = 0; i < f.Menu->Count(); ++i) sig += MenuSig(*f.Menu->Items(i));
  if (sig == w.menuSig && w.menuBar) return;
  w.menuSig = sig;
  if (!w.menuBar) w.menuBar = new QMenuBar(&w);
  // The old menus go later: this may run inside one of their own signals.
  for (QAction* a : w.menuBar->actions()) {
    w.menuBar->removeAction(a);
    if (QMenu* old = a->menu()) old->deleteLater();
    a->deleteLater();
  }
  for (int i = 0; i < f.Menu->Count(); ++i) {
    MenuItem* m = f.Menu->Items(i);
    if (!m->Visible()) continue;
    if (m->Count() == 0) {
      QAction* a = w.menuBar->addAction(Q(m->Caption()));
      a->setEnabled(m->Enabled());
      QObject::connect(a, &QAction::triggered, [this, m] {
        if (ItemAlive(m)) m->Click();
        AfterEvent();
      });
      continue;
    }
    QMenu* sub = w.menuBar->addMenu(Q(m->Caption()));
    sub->setEnabled(m->Enabled());
    QObject::connect(sub, &QMenu::aboutToShow, [m] {
      if (ItemAlive(m)) Fire(m->OnClick, m);
    });
    BuildMenu(sub, *m);
  }
  w.menuBar->show();
  int mh = w.MenuHeight();
  w.menuBar->setGeometry(0, 0, w.width(), mh);
}

void QtBackend::Popup(PopupMenu& m, int x, int y) {
  QMenu menu;
  for (int i = 0; i < m.Count(); ++i) AddItem(&menu, m.Items(i));
  Sync();
  menu.exec(QPoint(x, y));
  AfterEvent();
}

void QtBackend::ShowPopupFor(Control& c, QPoint global) {
  for (Control* p = &c; p; p = p->Parent())
    if (PopupMenu* pm = p->GetPopupMenu(); pm && pm->AutoPopup) {
      pm->PopupComponent = &c;
      pm->Popup(global.x(), global.y());
      return;
    }
}

}  // namespace ui::qt
