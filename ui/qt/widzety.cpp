// The widgets of forms and of the controls the backend draws itself, and the
// event filter that hands the native widgets' keys, focus, wheel and mouse
// to the models.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWheelEvent>
#include <algorithm>

#include "ui/bitmap.h"
#include "ui/malowanie_qt.h"
#include "ui/qt/zaplecze.h"

namespace ui::qt {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QColor QC(Color c) { return QColor::fromRgb(ColorToArgb(c)); }

QString Plain(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') r += '&', ++i;
      continue;
    }
    r += s[i];
  }
  return QString::fromStdString(r);
}

// The font the layout of forms measures with (ui/canvas_image.h).
QFont QF(const Font& f) { return ScreenFont(f); }

Word VkOf(int key) {
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    default: break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (key - Qt::Key_F1));
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<Word>(key);
  return 0;
}

ShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
  ShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

MouseButton ButtonOf(Qt::MouseButton b) {
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

Qt::CursorShape CursorOf(Cursor c) {
  switch (c) {
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    case crSizeNS: case crVSplit: return Qt::SizeVerCursor;
    case crSizeWE: case crHSplit: return Qt::SizeHorCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crNo: case crNoDrop: return Qt::ForbiddenCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crDrag: case crMultiDrag: return Qt::DragMoveCursor;
    case crNone: return Qt::BlankCursor;
    default: return Qt::ArrowCursor;
  }
}

void PaintBevel(QPainter& p, QRect r, bool raised, int width) {
  const QColor light = QC(clBtnHighlight), dark = QC(clBtnShadow);
  for (int i = 0; i < width; ++i) {
    QRect q = r.adjusted(i, i, -i - 1, -i - 1);
    p.setPen(raised ? light : dark);
    p.drawLine(q.topLeft(), q.topRight());
    p.drawLine(q.topLeft(), q.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(q.bottomLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomRight());
  }
}

// ------------------------------------------------------------ canvases ----

SurfaceCanvas::SurfaceCanvas(int w, int h, Color bg, int skala)
    : ImageHolder{QImage(std::max(1, w) * std::max(1, skala), std::max(1, h) * std::max(1, skala),
                         QImage::Format_RGB32)},
      ImageCanvas(&image) {
  image.setDevicePixelRatio(std::max(1, skala));
  image.fill(QC(bg));
}

void SurfaceCanvas::Resize(int w, int h, Color bg) {
  w = std::max(1, w);
  h = std::max(1, h);
  const int k = malowanie::SkalaObrazu(image);
  if (w * k == image.width() && h * k == image.height()) return;
  ZakonczMalowanie();
  QImage n(w * k, h * k, QImage::Format_RGB32);
  n.setDevicePixelRatio(k);
  n.fill(QC(bg));
  QPainter p(&n);
  p.drawImage(0, 0, image);
  p.end();
  image = n;
}

// ------------------------------------------------------- model widgets ----

ModelWidget::ModelWidget(Control* c, QWidget* parent) : QWidget(parent), model(c) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, IsSurface());
}

bool ModelWidget::IsSurface() const {
  return dynamic_cast<PaintBox*>(model) || dynamic_cast<Image*>(model) || dynamic_cast<Form*>(model);
}

namespace {

// The picture of an Image: its bitmap over the control's colour.
void PaintImage(QPainter& p, Image& img, QWidget& w) {
  p.fillRect(w.rect(), QC(img.EffectiveColor()));
  if (!img.HasPicture()) return;
  const QImage& q = img.Picture().Image();
  if (img.Stretch)
    p.drawImage(w.rect(), q);
  else if (img.Center)
    p.drawImage((w.width() - q.width()) / 2, (w.height() - q.height()) / 2, q);
  else
    p.drawImage(0, 0, q);
}

}  // namespace

void ModelWidget::paintEvent(QPaintEvent*) {
  if (!g_be || !g_be->Alive(model)) return;
  QPainter p(this);
  Control& c = *model;
  Peer* peer = g_be->PeerOf(&c);
  if (auto* img = dynamic_cast<Image*>(&c)) {
    PaintImage(p, *img, *this);
    return;
  }
  if (IsSurface()) {
    auto* sc = dynamic_cast<SurfaceCanvas*>(&dynamic_cast<CanvasHolder&>(c).Canvas());
    if (!sc) return;
    if (peer && peer->needPaint) {
      // The control's own repaint: background, then OnPaint draws anew.
      peer->needPaint = false;
      peer->painting = true;
      sc->Img().fill(QC(c.EffectiveColor()));
      if (auto* pb = dynamic_cast<PaintBox*>(&c))
        pb->Paint();
      else if (auto* f = dynamic_cast<Form*>(&c))
        f->Paint();
      peer = g_be->PeerOf(&c);
      if (peer) peer->painting = false;
    }
    p.drawImage(0, 0, sc->Img());
    return;
  }
  RysujKontrolke(p, c, *this, peer && peer->rodzaj ? *peer->rodzaj : RodzajDla(c));
}

void RysujKontrolke(QPainter& p, Control& c, QWidget& w, const RodzajKontrolki& r) {
  p.setFont(QF(c.EffectiveFont()));
  if (r.Rysuj)
    r.Rysuj(p, c, w);
  else
    p.fillRect(w.rect(), QC(c.EffectiveColor()));  // containers without a look of their own
}

bool ObrazZmieniony(Control& c, Peer& p) {
  const QSize rozmiar = p.w->size().expandedTo(QSize(1, 1));
  QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  {
    QPainter malarz(&obraz);
    RysujKontrolke(malarz, c, *p.w, p.rodzaj ? *p.rodzaj : RodzajDla(c));
  }
  if (obraz == p.obraz) return false;
  p.obraz = std::move(obraz);
  return true;
}

void ModelWidget::mousePressEvent(QMouseEvent* e) {
  if (!g_be || !g_be->Alive(model)) return;
  pressed_ = true;
  const QPoint p = e->position().toPoint();
  model->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  g_be->AfterEvent();
}

void ModelWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!g_be || !g_be->Alive(model)) return;
  const QPoint p = e->position().toPoint();
  Control* m = model;
  m->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  if (g_be->Alive(m) && pressed_ && rect().contains(p)) {
    if (e->button() == Qt::LeftButton) {
      const RodzajKontrolki& r = RodzajDla(*m);
      if (r.Kliknij)
        r.Kliknij(*m, p.x(), p.y());
      else
        m->Click();
    } else if (e->button() == Qt::RightButton && g_be->Alive(m)) {
      g_be->ShowPopupFor(*m, e->globalPosition().toPoint());
    }
  }
  pressed_ = false;
  g_be->AfterEvent();
}

void ModelWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!g_be || !g_be->Alive(model)) return;
  const QPoint p = e->position().toPoint();
  model->MouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  g_be->AfterEvent();
}

void ModelWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!g_be || !g_be->Alive(model)) return;
  const QPoint p = e->position().toPoint();
  model->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
  if (g_be->Alive(model)) model->DblClick();
  g_be->AfterEvent();
}

// --------------------------------------------------------- form window ----

FormWindow::FormWindow(Form* f) : QWidget(nullptr), form(f) {
  client = new ModelWidget(f, this);
  Qt::WindowFlags fl = Qt::Window;
  if (f->GetBorderStyle() == bsDialog || f->GetBorderStyle() == bsSingle || f->GetBorderStyle() == bsToolWindow)
    fl |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (f->GetBorderStyle() == bsNone) fl |= Qt::FramelessWindowHint;
  if (f->FormStyle == fsStayOnTop) fl |= Qt::WindowStaysOnTopHint;
  setWindowFlags(fl);
}

int FormWindow::MenuHeight() const { return menuBar && menuBar->isVisible() ? menuBar->sizeHint().height() : 0; }

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (form && g_be) {
    form->CloseByUser();
    g_be->AfterEvent();
  }
}

bool FormWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && form && g_be) {
    // The form became the active one again: OnActivate.
    if (form->IsShown() && App().ActiveForm() != form &&
        (App().ModalForms().empty() || App().ModalForms().back() == form)) {
      form->Activate();
      g_be->AfterEvent();
    }
  }
  return QWidget::event(e);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  int mh = MenuHeight();
  if (menuBar) menuBar->setGeometry(0, 0, width(), mh);
  if (form && g_be && !resizing) {
    if (form->ClientWidth() != width() || form->ClientHeight() != height() - mh) {
      form->SetClientSize(width(), height() - mh);
      g_be->AfterEvent();
    }
  }
  PlaceClient();
}

void FormWindow::PlaceClient() {
  const QRect area(0, MenuHeight(), width(), height() - MenuHeight());
  const TSize content = form ? form->ContentSize() : TSize{area.width(), area.height()};
  const bool scrolls = content.cx > area.width() || content.cy > area.height();
  if (scrolls && !scroll) {
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setWidget(client);
    scroll->show();
  } else if (!scrolls && scroll) {
    scroll->takeWidget();
    client->setParent(this);
    client->show();
    delete scroll;
    scroll = nullptr;
  }
  if (scroll) {
    if (scroll->geometry() != area) scroll->setGeometry(area);
    const QSize size(std::max(content.cx, area.width()), std::max(content.cy, area.height()));
    if (client->size() != size) client->resize(size);
  } else if (client->geometry() != area) {
    client->setGeometry(area);
  }
}

// -------------------------------------------------------- event filter ----

namespace {

// The character a key press makes, as the models know it: what the key
// writes, Enter, Backspace and Esc; with Ctrl (without Alt) a letter is its
// control character, Ctrl+A 1 … Ctrl+Z 26, whatever the platform puts in the
// event's text; Tab is the character 9 only for a control that takes it.
// 0: no character.
KeyChar ZnakKlawisza(const QKeyEvent* ke, bool tabulator) {
  const Qt::KeyboardModifiers m = ke->modifiers();
  const int key = ke->key();
  if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<KeyChar>(key - Qt::Key_A + 1);
  if (key == Qt::Key_Tab && !(m & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
    return tabulator ? 9 : 0;
  const std::u32string text = ke->text().toStdU32String();
  if (text.size() != 1) return 0;
  const KeyChar c = text[0];
  return c >= 32 || c == U'\r' || c == 8 || c == 27 ? c : 0;
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z in a native text field are the
// field's own editing keys: select all, copy, paste, cut and undo. They are
// not typed characters, so the key handlers of the field and its form (a
// number filter that refuses and beeps at everything but digits) never see
// them, and the field gets them as it would without the models.
bool KlawiszEdycjiPolaTekstu(const QObject* o, KeyChar ch) {
  if (ch != 1 && ch != 3 && ch != 22 && ch != 24 && ch != 26) return false;
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o);
}

class EventFilter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!g_be) return false;
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return Key(o, static_cast<QKeyEvent*>(e));
      case QEvent::FocusIn: {
        Control* c = g_be->ModelAbove(o);
        auto* w = dynamic_cast<WinControl*>(c);
        if (w && !dynamic_cast<Form*>(w) && w->OwnerForm() && !g_be->Syncing()) {
          w->OwnerForm()->SetActiveControl(w);
          g_be->AfterEvent();
        }
        return false;
      }
      case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        Control* c = g_be->ModelAbove(o);
        if (!c || !c->OwnerForm()) return false;
        QPoint gp = we->globalPosition().toPoint();
        bool handled = c->OwnerForm()->MouseWheel(ShiftOf(we->modifiers()), we->angleDelta().y(), {gp.x(), gp.y()});
        g_be->AfterEvent();
        return handled;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return Mouse(o, static_cast<QMouseEvent*>(e));
      default:
        return false;
    }
  }

 private:
  // A key goes to the models first (Form::KeyDown, KeyPress, KeyUp: the
  // previews, Enter, Escape and Tab, the handlers that replace or swallow
  // it); the native widget gets what they let through.
  bool Key(QObject* o, QKeyEvent* ke) {
    if (g_be->injecting) return false;
    // A key the focused child did not use comes up to its parents: it was
    // handed to the models already.
    QWidget* fw = QApplication::focusWidget();
    if (fw && fw != o && o->isWidgetType() && static_cast<QWidget*>(o)->isAncestorOf(fw)) return false;
    Control* c = g_be->ModelAbove(o);
    if (!c) return false;
    Form* f = c->OwnerForm();
    if (!f) return false;
    auto* w = dynamic_cast<WinControl*>(c);
    if (w == f) w = nullptr;
    Word vk = VkOf(ke->key());
    ShiftState s = ShiftOf(ke->modifiers());
    if (ke->type() == QEvent::KeyRelease) {
      f->KeyUp(w, vk, s);
      g_be->AfterEvent();
      return vk == 0 && VkOf(ke->key()) != 0;
    }
    Word k = vk;
    if (!f->KeyDown(w, k, s)) {
      g_be->AfterEvent();
      return true;
    }
    const KeyChar ch = ZnakKlawisza(ke, w ? w->WantsTab() : false);
    if (ch != 0 && !KlawiszEdycjiPolaTekstu(o, ch)) {
      KeyChar r = f->KeyPress(w, ch);
      // A Tab that the control takes must not move the focus afterwards.
      if (r == 0 || ch == 9) {
        g_be->AfterEvent();
        return true;
      }
      if (r != ch && g_be->Alive(c)) {
        // A handler replaced the key: the widget gets the new one.
        QKeyEvent n(QEvent::KeyPress, 0, ke->modifiers(), QString::fromUcs4(&r, 1));
        g_be->injecting = true;
        QCoreApplication::sendEvent(o, &n);
        g_be->injecting = false;
        g_be->AfterEvent();
        return true;
      }
    }
    g_be->AfterEvent();
    return false;
  }

  bool Mouse(QObject* o, QMouseEvent* me) {
    Control* c = g_be->ModelOf(o);
    if (!c || dynamic_cast<ModelWidget*>(o)) return false;
    QPoint p = me->position().toPoint();
    ShiftState s = ShiftOf(me->modifiers(), me->buttons());
    MouseButton b = ButtonOf(me->button());
    const bool klikaSam = RodzajDla(*c).KlikaSam;
    if (me->type() == QEvent::MouseButtonPress) {
      c->MouseDown(b, s, p.x(), p.y());
    } else if (me->type() == QEvent::MouseButtonDblClick) {
      c->MouseDown(b, s | ssDouble, p.x(), p.y());
      if (g_be->Alive(c)) c->DblClick();
    } else {
      c->MouseUp(b, s, p.x(), p.y());
      QWidget* w = static_cast<QWidget*>(o);
      if (g_be->Alive(c) && w->rect().contains(p)) {
        if (klikaSam && b == mbLeft) c->Click();
        if (b == mbRight && g_be->Alive(c)) g_be->ShowPopupFor(*c, me->globalPosition().toPoint());
      }
    }
    g_be->AfterEvent();
    return klikaSam;
  }
};

}  // namespace

QObject* NowyFiltrZdarzen() { return new EventFilter; }

}  // namespace ui::qt
