#include "ui/qt/okna.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetAction>
#include <cstdio>
#include <iostream>
#include <map>
#include <unordered_map>

#include "ui/bitmap.h"
#include "ui/canvas_image.h"
#include "ui/dialogi.h"
#include "ui/menu.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/printer.h"

namespace ui::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QColor QC(Color c) { return QColor::fromRgb(ColorToArgb(c)); }

// A caption as labels and panels show it: "&" marks the accelerator and
// "&&" is one ampersand.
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

QFont QF(const Font& f) {
  QFont q(Q(f.Name));
  q.setPixelSize(std::max(1, (f.Size * 96 + 36) / 72));
  q.setBold(f.Style & fsBold);
  q.setItalic(f.Style & fsItalic);
  q.setUnderline(f.Style & fsUnderline);
  q.setStrikeOut(f.Style & fsStrikeOut);
  return q;
}

// The canvas of a PaintBox, Image or form: an image canvas on an image the
// canvas itself keeps, resized with the control.
struct ImageHolder {
  QImage image;
};
class SurfaceCanvas : private ImageHolder, public ImageCanvas {
 public:
  SurfaceCanvas(int w, int h, Color bg) : ImageHolder{QImage(std::max(1, w), std::max(1, h), QImage::Format_RGB32)},
                                          ImageCanvas(&image) {
    image.fill(QC(bg));
  }
  QImage& Img() { return image; }
  // Keeps the pixels that stay inside; the new ones take the background.
  void Resize(int w, int h, Color bg) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == image.width() && h == image.height()) return;
    QImage n(w, h, QImage::Format_RGB32);
    n.fill(QC(bg));
    QPainter p(&n);
    p.drawImage(0, 0, image);
    p.end();
    image = n;
  }
};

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

ShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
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

class QtBackend;
QtBackend* g_be = nullptr;

// The state last given to a widget, so that only changes are applied.
struct Peer {
  QWidget* w = nullptr;
  QWidget* container = nullptr;  // where the children's widgets go
  QRect geo;
  int vis = -1, en = -1;
  std::string text, hint, sig;
  Color color = 0x7FFFFFFF;
  Font font;
  bool fontSet = false;
  bool needPaint = true;
  bool painting = false;
};

class ModelWidget;

class QtBackend : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;
  const char* Name() const override { return "qt"; }
  bool Headless() const override { return false; }

  void ShowForm(Form& f) override;
  void HideForm(Form& f) override;
  void RunModal(Form& f) override;
  void Run() override;
  void ProcessMessages() override;
  void Sync() override;
  void Invalidate(Control& c) override;
  void FocusChanged(WinControl* c) override;
  void FormGone(Form& f) override;
  void ControlGone(Control& c) override;
  void TimerChanged(Timer& t) override;
  void TimerGone(Timer& t) override;
  TSize TextExtent(const Font& f, const std::string& text) override;
  std::unique_ptr<Canvas> MakeCanvas(Control& c) override;
  bool ExecuteDialog(CommonDialog& d) override;
  void Popup(PopupMenu& m, int x, int y) override;
  TPoint CursorPos() override {
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
  }
  void SetCursorPos(TPoint p) override { QCursor::setPos(p.X, p.Y); }
  TSize ScreenSize() override {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {1280, 1024};
    return {s->geometry().width(), s->geometry().height()};
  }
  void CursorChanged(Cursor c) override;
  void Beep() override { QApplication::beep(); }

  // Called after every user action handed to the models.
  void AfterEvent();
  Control* ModelOf(QObject* o) const {
    auto it = ctlOf_.find(o);
    return it == ctlOf_.end() ? nullptr : it->second;
  }
  // The model control of a widget or of the nearest widget above it.
  Control* ModelAbove(QObject* o) const {
    for (; o; o = o->parent())
      if (Control* c = ModelOf(o)) return c;
    return nullptr;
  }
  Peer* PeerOf(Control* c) {
    auto it = peers_.find(c);
    return it == peers_.end() ? nullptr : &it->second;
  }
  bool Alive(Control* c) const { return peers_.count(c) != 0; }
  QImage Render(Form& f);
  void ShowPopupFor(Control& c, QPoint global);
  bool injecting = false;

 private:
  friend class EventFilter;
  class FormWindow* WindowOf(Form& f, bool make);
  void SyncForm(Form& f);
  void SyncControl(Control& c, QWidget* parent);
  QWidget* Make(Control& c, QWidget* parent, Peer& p);
  void Apply(Control& c, Peer& p);
  void BuildMenu(QMenu* into, MenuItem& item);
  void AddItem(QMenu* into, MenuItem* m);
  void SyncMenuBar(Form& f, class FormWindow& w);
  void Place(Form& f, class FormWindow& w);

  std::unordered_map<Control*, Peer> peers_;
  std::unordered_map<QObject*, Control*> ctlOf_;
  std::unordered_map<Form*, class FormWindow*> windows_;
  std::unordered_map<Timer*, QTimer*> timers_;
  std::vector<std::pair<Form*, QEventLoop*>> loops_;
  QEventLoop* mainLoop_ = nullptr;
  QTimer* pulse_ = nullptr;
  QObject* filter_ = nullptr;
  bool syncing_ = false;
  bool overrideCursor_ = false;
  std::string title_;
};

// ------------------------------------------------------------- widgets ----

// The widget of controls the backend draws itself: canvases (PaintBox,
// Image, the form's client area) and the simple painted controls.
class ModelWidget : public QWidget {
 public:
  ModelWidget(Control* c, QWidget* parent) : QWidget(parent), model(c) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, IsSurface());
  }
  Control* model;
  bool IsSurface() const {
    return dynamic_cast<PaintBox*>(model) || dynamic_cast<Image*>(model) || dynamic_cast<Form*>(model);
  }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override {
    if (!g_be || !g_be->Alive(model)) return;
    pressed_ = true;
    model->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                     e->position().toPoint().y());
    g_be->AfterEvent();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!g_be || !g_be->Alive(model)) return;
    QPoint p = e->position().toPoint();
    Control* m = model;
    m->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    if (g_be->Alive(m) && pressed_ && rect().contains(p)) {
      if (e->button() == Qt::LeftButton) {
        if (auto* h = dynamic_cast<HeaderControl*>(m)) {
          for (std::size_t i = 0; i < h->Sections.size(); ++i)
            if (p.x() >= h->Sections[i].Left && p.x() < h->Sections[i].Left + h->Sections[i].Width)
              h->UserClickSection(static_cast<int>(i));
        } else {
          m->Click();
        }
      } else if (e->button() == Qt::RightButton && g_be->Alive(m)) {
        g_be->ShowPopupFor(*m, e->globalPosition().toPoint());
      }
    }
    pressed_ = false;
    g_be->AfterEvent();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!g_be || !g_be->Alive(model)) return;
    model->MouseMove(ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(), e->position().toPoint().y());
    g_be->AfterEvent();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!g_be || !g_be->Alive(model)) return;
    model->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()) | ssDouble,
                     e->position().toPoint().x(), e->position().toPoint().y());
    if (g_be->Alive(model)) model->DblClick();
    g_be->AfterEvent();
  }

 private:
  bool pressed_ = false;
};

void PaintBevel(QPainter& p, QRect r, bool raised, int width) {
  QColor light(255, 255, 255), dark(128, 128, 128);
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

void ModelWidget::paintEvent(QPaintEvent*) {
  if (!g_be || !g_be->Alive(model)) return;
  QPainter p(this);
  Control& c = *model;
  Peer* peer = g_be->PeerOf(&c);
  if (IsSurface()) {
    auto* holder = dynamic_cast<CanvasHolder*>(&c);
    if (auto* img = dynamic_cast<Image*>(&c)) {
      p.fillRect(rect(), QC(c.EffectiveColor()));
      if (img->HasPicture()) {
        const QImage& q = img->Picture().Image();
        if (img->Stretch)
          p.drawImage(rect(), q);
        else if (img->Center)
          p.drawImage((width() - q.width()) / 2, (height() - q.height()) / 2, q);
        else
          p.drawImage(0, 0, q);
      }
      return;
    }
    auto* sc = dynamic_cast<SurfaceCanvas*>(&holder->Canvas());
    if (!sc) return;
    if (peer && peer->needPaint) {
      // The control's own repaint: background, then OnPaint draws anew.
      peer->needPaint = false;
      peer->painting = true;
      sc->Img().fill(QC(c.EffectiveColor()));
      if (auto* pb = dynamic_cast<PaintBox*>(&c)) pb->Paint();
      else if (auto* f = dynamic_cast<Form*>(&c)) f->Paint();
      peer = g_be->PeerOf(&c);
      if (peer) peer->painting = false;
    }
    p.drawImage(0, 0, sc->Img());
    return;
  }
  p.setFont(QF(c.EffectiveFont()));
  QColor text = QC(c.EffectiveFont().Color);
  if (auto* pn = dynamic_cast<Panel*>(&c)) {
    p.fillRect(rect(), QC(c.EffectiveColor()));
    int off = 0;
    if (pn->BevelOuter != bvNone) {
      PaintBevel(p, rect(), pn->BevelOuter == bvRaised, pn->BevelWidth);
      off += pn->BevelWidth;
    }
    if (pn->BevelInner != bvNone) PaintBevel(p, rect().adjusted(off, off, -off, -off), pn->BevelInner == bvRaised, pn->BevelWidth);
    p.setPen(text);
    int al = pn->Alignment == taLeftJustify ? Qt::AlignLeft : pn->Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    // A caption wider than the panel wraps rather than losing its ends.
    const QRect r = rect().adjusted(off + 2, 0, -off - 2, 0);
    const QString napis = Plain(c.Caption());
    if (p.fontMetrics().horizontalAdvance(napis) > r.width()) al |= Qt::TextWordWrap;
    p.drawText(r, al | Qt::AlignVCenter, napis);
  } else if (auto* b = dynamic_cast<Bevel*>(&c)) {
    bool raised = b->Style == bsRaised;
    QRect r = rect();
    switch (b->Shape) {
      case bsBox: PaintBevel(p, r, raised, 1); break;
      case bsFrame: PaintBevel(p, r, !raised, 1); PaintBevel(p, r.adjusted(1, 1, -1, -1), raised, 1); break;
      case bsTopLine: PaintBevel(p, QRect(0, 0, r.width(), 2), raised, 1); break;
      case bsBottomLine: PaintBevel(p, QRect(0, r.height() - 2, r.width(), 2), raised, 1); break;
      case bsLeftLine: PaintBevel(p, QRect(0, 0, 2, r.height()), raised, 1); break;
      case bsRightLine: PaintBevel(p, QRect(r.width() - 2, 0, 2, r.height()), raised, 1); break;
      default: break;
    }
  } else if (auto* sb = dynamic_cast<StatusBar*>(&c)) {
    p.fillRect(rect(), QC(c.EffectiveColor()));
    p.setPen(text);
    if (sb->SimplePanel || sb->Panels.empty()) {
      p.drawText(rect().adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(sb->SimplePanel ? sb->SimpleText : c.Caption()));
    } else {
      int x = 0;
      for (std::size_t i = 0; i < sb->Panels.size(); ++i) {
        const auto& pnl = sb->Panels[i];
        int w = i + 1 == sb->Panels.size() ? width() - x : pnl.Width;
        QRect r(x, 1, w - 2, height() - 2);
        PaintBevel(p, r, false, 1);
        p.setPen(text);
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(pnl.Text));
        x += w;
      }
    }
  } else if (auto* h = dynamic_cast<HeaderControl*>(&c)) {
    p.fillRect(rect(), QC(clBtnFace));
    for (const auto& s : h->Sections) {
      QRect r(s.Left, 0, s.Width, height());
      PaintBevel(p, r, true, 1);
      p.setPen(text);
      p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(s.Text));
    }
  } else if (auto* sh = dynamic_cast<Shape*>(&c)) {
    p.setPen(QPen(QC(sh->ShapePen.Color), sh->ShapePen.Width));
    if (sh->ShapeBrush.Style != bsClear) p.setBrush(QC(sh->ShapeBrush.Color));
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (sh->Kind == stEllipse || sh->Kind == stCircle) p.drawEllipse(r);
    else if (sh->Kind == stRoundRect || sh->Kind == stRoundSquare) p.drawRoundedRect(r, 8, 8);
    else p.drawRect(r);
  } else if (dynamic_cast<Gauge*>(&c)) {
    auto& g = dynamic_cast<Gauge&>(c);
    p.fillRect(rect(), QC(g.BackColor));
    int w = width() * std::clamp(g.PercentDone(), 0, 100) / 100;
    p.fillRect(QRect(0, 0, w, height()), QC(g.ForeColor));
    if (g.ShowText) {
      p.setPen(Qt::black);
      p.drawText(rect(), Qt::AlignCenter, QString::number(g.PercentDone()) + "%");
    }
  } else {
    // Containers without a look of their own (tool bars, splitters).
    p.fillRect(rect(), QC(c.EffectiveColor()));
  }
}

// The top-level window of a form.
class FormWindow : public QWidget {
 public:
  FormWindow(Form* f) : QWidget(nullptr), form(f) {
    client = new ModelWidget(f, this);
    Qt::WindowFlags fl = Qt::Window;
    if (f->GetBorderStyle() == bsDialog || f->GetBorderStyle() == bsSingle || f->GetBorderStyle() == bsToolWindow)
      fl |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (f->GetBorderStyle() == bsNone) fl |= Qt::FramelessWindowHint;
    if (f->FormStyle == fsStayOnTop) fl |= Qt::WindowStaysOnTopHint;
    setWindowFlags(fl);
  }
  Form* form;
  ModelWidget* client;
  QMenuBar* menuBar = nullptr;
  std::string menuSig;
  bool placed = false;
  int MenuHeight() const { return menuBar && menuBar->isVisible() ? menuBar->sizeHint().height() : 0; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (form && g_be) {
      form->CloseByUser();
      g_be->AfterEvent();
    }
  }
  bool event(QEvent* e) override {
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
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    int mh = MenuHeight();
    if (menuBar) menuBar->setGeometry(0, 0, width(), mh);
    client->setGeometry(0, mh, width(), height() - mh);
    if (form && g_be && !resizing) {
      if (form->ClientWidth() != width() || form->ClientHeight() != height() - mh) {
        form->SetClientSize(width(), height() - mh);
        g_be->AfterEvent();
      }
    }
  }

 public:
  bool resizing = false;
};

// Keys, focus and mouse of the native widgets.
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
        if (w && !dynamic_cast<Form*>(w) && w->OwnerForm() && !g_be->syncing_) {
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
    std::u32string text = ke->text().toStdU32String();
    if (text.size() == 1 && (text[0] >= 32 || text[0] == U'\r' || text[0] == 8 || text[0] == 27)) {
      KeyChar ch = text[0];
      KeyChar r = f->KeyPress(w, ch);
      if (r == 0) {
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
    // Labels and plain containers click themselves; the mouse does not go on
    // to the control below them.
    bool graphic = dynamic_cast<Label*>(c) || dynamic_cast<StaticText*>(c) || dynamic_cast<GroupBox*>(c) ||
                   dynamic_cast<RadioGroup*>(c) || dynamic_cast<TabSheet*>(c);
    if (me->type() == QEvent::MouseButtonPress) {
      c->MouseDown(b, s, p.x(), p.y());
    } else if (me->type() == QEvent::MouseButtonDblClick) {
      c->MouseDown(b, s | ssDouble, p.x(), p.y());
      if (g_be->Alive(c)) c->DblClick();
    } else {
      c->MouseUp(b, s, p.x(), p.y());
      QWidget* w = static_cast<QWidget*>(o);
      if (g_be->Alive(c) && w->rect().contains(p)) {
        if (graphic && b == mbLeft) c->Click();
        if (b == mbRight && g_be->Alive(c)) g_be->ShowPopupFor(*c, me->globalPosition().toPoint());
      }
    }
    g_be->AfterEvent();
    return graphic;
  }
};

// The arrows of an up-down.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(UpDown* m, QWidget* parent) : QWidget(parent), model(m) {
    up = new QToolButton(this);
    down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    QObject::connect(up, &QToolButton::clicked, [this] { Step(btNext); });
    QObject::connect(down, &QToolButton::clicked, [this] { Step(btPrev); });
  }
  void Step(UDBtnType b) {
    if (!g_be || !g_be->Alive(model)) return;
    model->UserClick(b);
    g_be->AfterEvent();
  }
  void Layout() {
    if (model->Orientation == udVertical) {
      up->setGeometry(0, 0, width(), height() / 2);
      down->setGeometry(0, height() / 2, width(), height() - height() / 2);
      up->setArrowType(Qt::UpArrow);
      down->setArrowType(Qt::DownArrow);
    } else {
      down->setGeometry(0, 0, width() / 2, height());
      up->setGeometry(width() / 2, 0, width() - width() / 2, height());
      up->setArrowType(Qt::RightArrow);
      down->setArrowType(Qt::LeftArrow);
    }
  }
  UpDown* model;
  QToolButton* up;
  QToolButton* down;

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
};

class ComboWidget : public QComboBox {
 public:
  ComboWidget(ComboBox* m, QWidget* parent) : QComboBox(parent), model(m) {}
  ComboBox* model;
  void showPopup() override {
    if (g_be->Alive(model)) {
      model->DropDown();
      g_be->AfterEvent();
    }
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (g_be->Alive(model)) {
      model->DroppedDown = false;
      Fire(model->OnCloseUp, model);
    }
  }
};

std::string ItemsSig(const Strings& s) {
  std::string r;
  for (const auto& i : s) r += i + '\x1f';
  return r;
}

// ------------------------------------------------------------ backend -----

QtBackend::QtBackend() {
  g_be = this;
  filter_ = new EventFilter;
  pulse_ = new QTimer;
  pulse_->setInterval(40);
  QObject::connect(pulse_, &QTimer::timeout, [this] { AfterEvent(); });
  pulse_->start();
  InstallSystemClipboard();
  InstallSystemPrinters();
  InstallQtPrintDialog();
  for (Timer* t : AllTimers()) TimerChanged(*t);
}

QtBackend::~QtBackend() {
  for (auto& [t, q] : timers_) delete q;
  for (auto& [f, w] : windows_) {
    w->form = nullptr;
    delete w;
  }
  delete pulse_;
  delete filter_;
  g_be = nullptr;
}

FormWindow* QtBackend::WindowOf(Form& f, bool make) {
  auto it = windows_.find(&f);
  if (it != windows_.end()) return it->second;
  if (!make) return nullptr;
  auto* w = new FormWindow(&f);
  windows_[&f] = w;
  ctlOf_[w->client] = &f;
  ctlOf_[w] = &f;
  w->installEventFilter(filter_);
  w->client->installEventFilter(filter_);
  Peer& p = peers_[&f];
  p.w = w->client;
  p.container = w->client;
  return w;
}

void QtBackend::Place(Form& f, FormWindow& w) {
  int mh = w.MenuHeight();
  w.resizing = true;
  w.resize(f.ClientWidth(), f.ClientHeight() + mh);
  w.resizing = false;
  if (w.placed) return;
  w.placed = true;
  QRect scr = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 1024);
  QRect ref = scr;
  if (f.Position == poMainFormCenter || f.Position == poOwnerFormCenter) {
    Form* m = App().MainForm();
    if (m && m != &f)
      if (FormWindow* mw = WindowOf(*m, false); mw && mw->isVisible()) ref = mw->frameGeometry();
  }
  if (f.Position == poScreenCenter || f.Position == poDesktopCenter || f.Position == poMainFormCenter ||
      f.Position == poOwnerFormCenter) {
    int x = ref.x() + (ref.width() - f.Width()) / 2, y = ref.y() + (ref.height() - f.Height()) / 2;
    f.SetBounds(x, y, f.Width(), f.Height());
  }
  w.move(f.Left(), f.Top());
}

void QtBackend::ShowForm(Form& f) {
  FormWindow* w = WindowOf(f, true);
  SyncForm(f);
  Place(f, *w);
  w->show();
  w->raise();
  w->activateWindow();
}

void QtBackend::HideForm(Form& f) {
  if (FormWindow* w = WindowOf(f, false)) {
    // Hidden first: a window that stops being modal while still shown
    // stays on Qt's list of modal windows and keeps blocking the others.
    w->hide();
    w->setWindowModality(Qt::NonModal);
  }
}

void QtBackend::RunModal(Form& f) {
  FormWindow* w = WindowOf(f, true);
  w->hide();
  w->setWindowModality(Qt::ApplicationModal);
  SyncForm(f);
  w->show();
  w->raise();
  w->activateWindow();
  if (App().ModalHandler) {
    // Tests act on the shown window the same way on both backends.
    ProcessMessages();
    SafeCall([&] { App().ModalHandler(f); });
    if (f.GetModalResult() == mrNone) f.CloseByUser();
    return;
  }
  QEventLoop loop;
  loops_.push_back({&f, &loop});
  if (f.GetModalResult() == mrNone && !App().Terminated()) loop.exec();
  loops_.pop_back();
}

void QtBackend::Run() {
  if (App().Terminated()) return;
  QEventLoop loop;
  mainLoop_ = &loop;
  loop.exec();
  mainLoop_ = nullptr;
}

void QtBackend::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  Sync();
}

void QtBackend::AfterEvent() {
  App().ReleasePending();
  Sync();
  if (!loops_.empty()) {
    auto [f, loop] = loops_.back();
    if (f->GetModalResult() != mrNone || App().Terminated()) loop->quit();
  }
  if (mainLoop_ && App().Terminated()) mainLoop_->quit();
}

void QtBackend::Sync() {
  if (syncing_) return;
  syncing_ = true;
  if (App().Title() != title_) {
    title_ = App().Title();
    QGuiApplication::setApplicationDisplayName(Q(title_));
  }
  std::vector<Form*> forms;
  for (auto& [f, w] : windows_)
    if (w->isVisible() || f->IsShown()) forms.push_back(f);
  for (Form* f : forms)
    if (windows_.count(f)) SyncForm(*f);
  syncing_ = false;
}

void QtBackend::SyncForm(Form& f) {
  bool was = syncing_;
  syncing_ = true;
  FormWindow* w = WindowOf(f, true);
  Peer& p = peers_[&f];
  if (p.text != f.Caption()) {
    p.text = f.Caption();
    w->setWindowTitle(Q(p.text));
  }
  if (p.color != f.EffectiveColor()) {
    p.color = f.EffectiveColor();
    p.needPaint = true;
    w->client->update();
  }
  SyncMenuBar(f, *w);
  int mh = w->MenuHeight();
  if (w->width() != f.ClientWidth() || w->height() != f.ClientHeight() + mh) {
    w->resizing = true;
    w->resize(f.ClientWidth(), f.ClientHeight() + mh);
    w->resizing = false;
  }
  if (w->client->geometry() != QRect(0, mh, f.ClientWidth(), f.ClientHeight()))
    w->client->setGeometry(0, mh, f.ClientWidth(), f.ClientHeight());
  if (auto* sc = dynamic_cast<SurfaceCanvas*>(f.CanvasIfAny())) {
    if (sc->Img().width() != std::max(1, f.ClientWidth()) || sc->Img().height() != std::max(1, f.ClientHeight())) {
      sc->Resize(f.ClientWidth(), f.ClientHeight(), f.EffectiveColor());
      p.needPaint = true;
    }
  }
  for (Control* c : f.Controls()) SyncControl(*c, w->client);
  // The focus follows the model.
  if (WinControl* a = f.ActiveControl(); a && f.Active())
    if (Peer* ap = PeerOf(a); ap && ap->w && !ap->w->hasFocus() && ap->w->isVisible() && w->isActiveWindow())
      ap->w->setFocus();
  syncing_ = was;
}

void QtBackend::SyncControl(Control& c, QWidget* parent) {
  Peer& p = peers_[&c];
  if (!p.w) {
    p.w = Make(c, parent, p);
    if (!p.container) p.container = p.w;
    ctlOf_[p.w] = &c;
    p.w->installEventFilter(filter_);
    for (QObject* ch : p.w->findChildren<QObject*>()) ch->installEventFilter(filter_);
    p.w->show();
  }
  Apply(c, p);
  if (auto* wc = dynamic_cast<WinControl*>(&c)) {
    if (auto* pc = dynamic_cast<PageControl*>(&c)) {
      auto* tabs = static_cast<QTabWidget*>(p.w);
      for (int i = 0; i < pc->PageCount(); ++i) {
        TabSheet* t = pc->Pages(i);
        Peer& tp = peers_[t];
        if (!tp.w) {
          tp.w = new QWidget;
          tp.container = tp.w;
          ctlOf_[tp.w] = t;
          tp.w->installEventFilter(filter_);
          tabs->addTab(tp.w, Q(t->Caption()));
        }
        int idx = tabs->indexOf(tp.w);
        if (tabs->tabText(idx) != Q(t->Caption())) tabs->setTabText(idx, Q(t->Caption()));
        if (tabs->isTabVisible(idx) != t->TabVisible) tabs->setTabVisible(idx, t->TabVisible);
        for (Control* ch : t->Controls()) SyncControl(*ch, tp.w);
      }
      int ai = pc->ActivePageIndex();
      if (ai >= 0 && tabs->currentIndex() != ai) {
        QSignalBlocker b(tabs);
        tabs->setCurrentIndex(ai);
      }
      return;
    }
    for (Control* ch : wc->Controls()) SyncControl(*ch, p.container);
  }
}

QWidget* QtBackend::Make(Control& c, QWidget* parent, Peer& p) {
  Control* m = &c;
  auto after = [this] { AfterEvent(); };
  if (auto* b = dynamic_cast<Button*>(m)) {
    auto* w = new QPushButton(parent);
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, [this, b, after] {
      if (Alive(b)) b->Click();
      after();
    });
    return w;
  }
  if (auto* s = dynamic_cast<SpeedButton*>(m)) {
    auto* w = new QToolButton(parent);
    w->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QObject::connect(w, &QToolButton::clicked, [this, s, after] {
      if (Alive(s)) s->Click();
      after();
    });
    return w;
  }
  if (auto* s = dynamic_cast<ToolButton*>(m)) {
    auto* w = new QToolButton(parent);
    QObject::connect(w, &QToolButton::clicked, [this, s, after] {
      if (Alive(s)) s->Click();
      after();
    });
    return w;
  }
  if (dynamic_cast<Label*>(m) || dynamic_cast<StaticText*>(m)) {
    auto* w = new QLabel(parent);
    w->setTextFormat(Qt::PlainText);
    return w;
  }
  if (auto* memo = dynamic_cast<Memo*>(m)) {
    auto* w = new QPlainTextEdit(parent);
    QObject::connect(w, &QPlainTextEdit::textChanged, [this, memo, w, after] {
      if (syncing_ || !Alive(memo)) return;
      std::string t = S(w->toPlainText());
      std::string crlf;
      for (char ch : t) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
      }
      Peer* pp = PeerOf(memo);
      if (pp) pp->text = crlf;
      memo->SetText(crlf);
      after();
    });
    return w;
  }
  if (auto* e = dynamic_cast<Edit*>(m)) {
    auto* w = new QLineEdit(parent);
    w->setFrame(true);
    QObject::connect(w, &QLineEdit::textEdited, [this, e, after](const QString& t) {
      if (!Alive(e)) return;
      if (Peer* pp = PeerOf(e)) pp->text = S(t);
      e->SetText(S(t));
      after();
    });
    QObject::connect(w, &QLineEdit::cursorPositionChanged, [this, e, w](int, int) {
      if (syncing_ || !Alive(e)) return;
      e->SetSelStart(w->selectionStart() >= 0 ? w->selectionStart() : w->cursorPosition());
      if (w->selectionStart() >= 0) e->SetSelLength(static_cast<int>(w->selectedText().toStdU32String().size()));
    });
    return w;
  }
  if (auto* cb = dynamic_cast<CheckBox*>(m)) {
    auto* w = new QCheckBox(parent);
    QObject::connect(w, &QCheckBox::clicked, [this, cb, after] {
      if (Alive(cb)) cb->Click();
      after();
    });
    return w;
  }
  if (auto* rb = dynamic_cast<RadioButton*>(m)) {
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false);
    QObject::connect(w, &QRadioButton::clicked, [this, rb, after] {
      if (Alive(rb)) rb->Click();
      after();
    });
    return w;
  }
  if (auto* co = dynamic_cast<ComboBox*>(m)) {
    auto* w = new ComboWidget(co, parent);
    QObject::connect(w, QOverload<int>::of(&QComboBox::activated), [this, co, after](int i) {
      if (Alive(co)) co->UserSelect(i);
      after();
    });
    QObject::connect(w, &QComboBox::editTextChanged, [this, co, after](const QString& t) {
      if (syncing_ || !Alive(co)) return;
      co->UserSetText(S(t));
      after();
    });
    return w;
  }
  if (auto* cl = dynamic_cast<CheckListBox*>(m)) {
    auto* w = new QListWidget(parent);
    QObject::connect(w, &QListWidget::itemChanged, [this, cl, w, after](QListWidgetItem* it) {
      if (syncing_ || !Alive(cl)) return;
      int row = w->row(it);
      if ((it->checkState() == Qt::Checked) != cl->Checked(row)) cl->UserToggle(row);
      after();
    });
    QObject::connect(w, &QListWidget::itemClicked, [this, cl, w, after](QListWidgetItem* it) {
      if (Alive(cl)) cl->UserSelect(w->row(it));
      after();
    });
    return w;
  }
  if (auto* lb = dynamic_cast<ListBox*>(m)) {
    auto* w = new QListWidget(parent);
    QObject::connect(w, &QListWidget::itemClicked, [this, lb, w, after](QListWidgetItem* it) {
      if (Alive(lb)) lb->UserSelect(w->row(it));
      after();
    });
    QObject::connect(w, &QListWidget::itemDoubleClicked, [this, lb, after](QListWidgetItem*) {
      if (Alive(lb)) lb->DblClick();
      after();
    });
    return w;
  }
  if (dynamic_cast<RadioGroup*>(m)) {
    auto* w = new QGroupBox(parent);
    return w;
  }
  if (dynamic_cast<GroupBox*>(m)) return new QGroupBox(parent);
  if (auto* pc = dynamic_cast<PageControl*>(m)) {
    auto* w = new QTabWidget(parent);
    QObject::connect(w, &QTabWidget::currentChanged, [this, pc, w, after](int) {
      if (syncing_ || !Alive(pc)) return;
      Control* page = ModelOf(w->currentWidget());
      for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == page) pc->UserSelectPage(i);
      after();
    });
    return w;
  }
  if (auto* ud = dynamic_cast<UpDown*>(m)) return new UpDownWidget(ud, parent);
  if (auto* sb = dynamic_cast<ScrollBar*>(m)) {
    auto* w = new QScrollBar(sb->Kind == sbVertical ? Qt::Vertical : Qt::Horizontal, parent);
    QObject::connect(w, &QScrollBar::actionTriggered, [this, sb, w, after](int) {
      if (!Alive(sb)) return;
      sb->UserScroll(w->sliderPosition());
      after();
    });
    return w;
  }
  if (auto* tb = dynamic_cast<TrackBar*>(m)) {
    auto* w = new QSlider(Qt::Horizontal, parent);
    QObject::connect(w, &QSlider::actionTriggered, [this, tb, w, after](int) {
      if (!Alive(tb)) return;
      tb->SetPosition(w->sliderPosition());
      after();
    });
    return w;
  }
  if (dynamic_cast<ProgressBar*>(m)) return new QProgressBar(parent);
  if (auto* tv = dynamic_cast<TreeView*>(m)) {
    auto* w = new QTreeWidget(parent);
    w->setHeaderHidden(true);
    QObject::connect(w, &QTreeWidget::itemClicked, [this, tv, after](QTreeWidgetItem* it, int) {
      if (Alive(tv)) tv->UserSelect(reinterpret_cast<TreeNode*>(it->data(0, Qt::UserRole).value<quintptr>()));
      after();
    });
    QObject::connect(w, &QTreeWidget::itemDoubleClicked, [this, tv, after](QTreeWidgetItem*, int) {
      if (Alive(tv)) tv->DblClick();
      after();
    });
    return w;
  }
  (void)p;
  return new ModelWidget(m, parent);
}

void AddTree(QTreeWidgetItem* into, QTreeWidget* tree, const TreeNode& n) {
  for (int i = 0; i < n.Count(); ++i) {
    TreeNode* c = n.Item(i);
    auto* it = into ? new QTreeWidgetItem(into) : new QTreeWidgetItem(tree);
    it->setText(0, Q(c->Text));
    it->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(c)));
    AddTree(it, tree, *c);
    it->setExpanded(c->Expanded);
  }
}

std::string TreeSig(const TreeNode& n) {
  std::string s;
  for (int i = 0; i < n.Count(); ++i) {
    const TreeNode* c = n.Item(i);
    s += c->Text + (c->Expanded ? "+" : "-") + std::to_string(reinterpret_cast<quintptr>(c)) + "(" + TreeSig(*c) + ")";
  }
  return s;
}

void QtBackend::Apply(Control& c, Peer& p) {
  QWidget* w = p.w;
  QRect geo(c.Left(), c.Top(), c.Width(), c.Height());
  if (geo != p.geo) {
    p.geo = geo;
    w->setGeometry(geo);
    p.needPaint = true;
  }
  int vis = c.Visible() ? 1 : 0;
  if (vis != p.vis) {
    p.vis = vis;
    w->setVisible(vis);
  }
  int en = c.Enabled() ? 1 : 0;
  if (en != p.en) {
    p.en = en;
    w->setEnabled(en);
  }
  const Font& f = c.EffectiveFont();
  if (!p.fontSet || !(f == p.font)) {
    p.font = f;
    p.fontSet = true;
    w->setFont(QF(f));
    // The font's colour is the enabled look; a disabled control writes in
    // the grey text colour, as the original's controls did.
    QPalette pal = w->palette();
    for (QPalette::ColorRole rola : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      pal.setColor(QPalette::Active, rola, QC(f.Color));
      pal.setColor(QPalette::Inactive, rola, QC(f.Color));
      pal.setColor(QPalette::Disabled, rola, QC(clGrayText));
    }
    w->setPalette(pal);
    w->update();
  }
  Color col = c.EffectiveColor();
  if (col != p.color) {
    p.color = col;
    QPalette pal = w->palette();
    if (dynamic_cast<Edit*>(&c) || dynamic_cast<ListBox*>(&c) || dynamic_cast<ComboBox*>(&c) || dynamic_cast<TreeView*>(&c)) {
      pal.setColor(QPalette::Base, QC(col));
    } else {
      pal.setColor(QPalette::Window, QC(col));
      pal.setColor(QPalette::Button, QC(col));
    }
    w->setPalette(pal);
    if (dynamic_cast<GroupBox*>(&c) || dynamic_cast<RadioGroup*>(&c) || dynamic_cast<CheckBox*>(&c) ||
        dynamic_cast<RadioButton*>(&c))
      w->setAutoFillBackground(true);
    p.needPaint = true;
    w->update();
  }
  std::string hint = c.Hint();
  if (hint != p.hint) {
    p.hint = hint;
    w->setToolTip(Q(hint));
  }
  const std::string text = c.Text();
  bool textChanged = text != p.text;
  if (textChanged) p.text = text;

  if (auto* b = dynamic_cast<QPushButton*>(w)) {
    if (textChanged) b->setText(Q(text));
  } else if (auto* s = dynamic_cast<SpeedButton*>(&c)) {
    auto* t = static_cast<QToolButton*>(w);
    if (textChanged) t->setText(Q(text));
    t->setCheckable(s->GroupIndex() > 0);
    if (t->isChecked() != s->Down()) t->setChecked(s->Down());
    t->setAutoRaise(s->Flat());
  } else if (auto* tbn = dynamic_cast<ToolButton*>(&c)) {
    auto* t = static_cast<QToolButton*>(w);
    if (textChanged) t->setText(Q(text));
    t->setCheckable(tbn->Style == tbsCheck);
    if (t->isChecked() != tbn->Down()) t->setChecked(tbn->Down());
    t->setAutoRaise(true);
  } else if (auto* l = dynamic_cast<QLabel*>(w)) {
    if (textChanged) l->setText(Plain(text));
    if (auto* lab = dynamic_cast<Label*>(&c)) {
      l->setWordWrap(lab->WordWrap());
      int al = lab->GetAlignment() == taLeftJustify ? Qt::AlignLeft : lab->GetAlignment() == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
      l->setAlignment(Qt::Alignment(al) | Qt::AlignTop);
      l->setAutoFillBackground(!lab->Transparent());
    }
  } else if (auto* memo = dynamic_cast<QPlainTextEdit*>(w)) {
    auto* mm = static_cast<Memo*>(&c);
    std::string lf;
    for (char ch : text)
      if (ch != '\r') lf += ch;
    if (S(memo->toPlainText()) != lf) memo->setPlainText(Q(lf));
    memo->setReadOnly(mm->ReadOnly());
  } else if (auto* le = dynamic_cast<QLineEdit*>(w)) {
    auto* e = static_cast<Edit*>(&c);
    if (S(le->text()) != text) le->setText(Q(text));
    le->setReadOnly(e->ReadOnly());
    if (e->MaxLength() > 0) le->setMaxLength(e->MaxLength());
    le->setEchoMode(e->PasswordChar ? QLineEdit::Password : QLineEdit::Normal);
  } else if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
    auto* q = static_cast<QCheckBox*>(w);
    if (textChanged) q->setText(Q(text));
    q->setTristate(cb->AllowGrayed);
    Qt::CheckState st = cb->State() == cbChecked ? Qt::Checked : cb->State() == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
    if (q->checkState() != st) q->setCheckState(st);
  } else if (auto* rb = dynamic_cast<RadioButton*>(&c)) {
    auto* q = static_cast<QRadioButton*>(w);
    if (textChanged) q->setText(Q(text));
    if (q->isChecked() != rb->Checked()) q->setChecked(rb->Checked());
  } else if (auto* co = dynamic_cast<ComboBox*>(&c)) {
    auto* q = static_cast<QComboBox*>(w);
    std::string sig = ItemsSig(co->Items()) + std::to_string(co->Style);
    if (sig != p.sig) {
      p.sig = sig;
      q->clear();
      for (const auto& i : co->Items()) q->addItem(Q(i));
      q->setEditable(co->Style != csDropDownList);
    }
    if (q->currentIndex() != co->ItemIndex()) q->setCurrentIndex(co->ItemIndex());
    if (q->isEditable() && S(q->currentText()) != co->Text()) q->setEditText(Q(co->Text()));
  } else if (auto* lb = dynamic_cast<ListBox*>(&c)) {
    auto* q = static_cast<QListWidget*>(w);
    auto* cl = dynamic_cast<CheckListBox*>(lb);
    std::string sig = ItemsSig(lb->Items());
    if (sig != p.sig) {
      p.sig = sig;
      q->clear();
      for (const auto& i : lb->Items()) {
        auto* it = new QListWidgetItem(Q(i), q);
        if (cl) it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setSizeHint(QSize(0, lb->ItemHeight));
      }
      q->setSelectionMode(lb->MultiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    }
    for (int i = 0; i < q->count(); ++i) {
      QListWidgetItem* it = q->item(i);
      if (it->isSelected() != lb->Selected(i)) it->setSelected(lb->Selected(i));
      if (cl) {
        Qt::CheckState st = cl->Checked(i) ? Qt::Checked : Qt::Unchecked;
        if (it->checkState() != st) it->setCheckState(st);
      }
    }
    if (q->currentRow() != lb->ItemIndex() && !lb->MultiSelect()) q->setCurrentRow(lb->ItemIndex());
  } else if (auto* rg = dynamic_cast<RadioGroup*>(&c)) {
    auto* g = static_cast<QGroupBox*>(w);
    if (textChanged) g->setTitle(Q(text));
    std::string sig = ItemsSig(rg->Items()) + std::to_string(rg->Columns);
    if (sig != p.sig) {
      p.sig = sig;
      for (QRadioButton* r : g->findChildren<QRadioButton*>()) delete r;
      int n = rg->Items().Count();
      int cols = std::max(1, rg->Columns);
      int rows = (n + cols - 1) / std::max(1, cols);
      int cw = (c.Width() - 16) / cols, rh = rows ? std::max(17, (c.Height() - 24) / rows) : 17;
      for (int i = 0; i < n; ++i) {
        auto* r = new QRadioButton(Q(rg->Items()[i]), g);
        r->setAutoExclusive(false);
        r->setGeometry(8 + (i / rows) * cw, 18 + (i % rows) * rh, cw, 17);
        r->installEventFilter(filter_);
        r->show();
        QObject::connect(r, &QRadioButton::clicked, [this, rg, i] {
          if (Alive(rg)) rg->UserSelect(i);
          AfterEvent();
        });
      }
    }
    auto rs = g->findChildren<QRadioButton*>();
    for (int i = 0; i < rs.size(); ++i)
      if (rs[i]->isChecked() != (i == rg->ItemIndex())) rs[i]->setChecked(i == rg->ItemIndex());
  } else if (dynamic_cast<GroupBox*>(&c)) {
    if (textChanged) static_cast<QGroupBox*>(w)->setTitle(Q(text));
  } else if (auto* ud = dynamic_cast<UpDown*>(&c)) {
    static_cast<UpDownWidget*>(w)->Layout();
    (void)ud;
  } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
    auto* q = static_cast<QScrollBar*>(w);
    if (q->minimum() != sb->Min || q->maximum() != sb->Max) q->setRange(sb->Min, sb->Max);
    q->setSingleStep(sb->SmallChange);
    q->setPageStep(std::max(1, sb->LargeChange));
    if (q->value() != sb->Position()) {
      QSignalBlocker bl(q);
      q->setValue(sb->Position());
    }
  } else if (auto* tb = dynamic_cast<TrackBar*>(&c)) {
    auto* q = static_cast<QSlider*>(w);
    if (q->minimum() != tb->Min || q->maximum() != tb->Max) q->setRange(tb->Min, tb->Max);
    if (q->value() != tb->Position()) {
      QSignalBlocker bl(q);
      q->setValue(tb->Position());
    }
  } else if (auto* pb = dynamic_cast<ProgressBar*>(&c)) {
    auto* q = static_cast<QProgressBar*>(w);
    q->setRange(pb->Min, pb->Max);
    q->setValue(std::clamp(pb->Position, pb->Min, pb->Max));
  } else if (auto* tv = dynamic_cast<TreeView*>(&c)) {
    auto* q = static_cast<QTreeWidget*>(w);
    std::string sig = TreeSig(tv->Items.Root());
    if (sig != p.sig) {
      p.sig = sig;
      q->clear();
      AddTree(nullptr, q, tv->Items.Root());
    }
  } else if (auto* mw = dynamic_cast<ModelWidget*>(w)) {
    if (auto* sc = dynamic_cast<CanvasHolder*>(&c); sc && !dynamic_cast<Image*>(&c)) {
      if (auto* s = dynamic_cast<SurfaceCanvas*>(sc->CanvasIfAny()))
        if (s->Img().width() != std::max(1, c.Width()) || s->Img().height() != std::max(1, c.Height())) {
          s->Resize(c.Width(), c.Height(), c.EffectiveColor());
          p.needPaint = true;
        }
    }
    if (textChanged || !mw->IsSurface()) mw->update();
  }
  if (QWidget* cw = w; cw) {
    Cursor cur = c.GetCursor();
    if (cur != crDefault) cw->setCursor(CursorOf(cur));
  }
}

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

std::string MenuSig(const MenuItem& m) {
  std::string s = m.Caption() + (m.Checked() ? "1" : "0") + (m.Enabled() ? "1" : "0") + (m.Visible() ? "1" : "0") +
                  std::to_string(reinterpret_cast<quintptr>(&m)) + "(";
  for (int i = 0; i < m.Count(); ++i) s += MenuSig(*m.Items(i));
  return s + ")";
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

void QtBackend::Invalidate(Control& c) {
  Peer* p = PeerOf(&c);
  if (!p || !p->w) return;
  p->needPaint = true;
  p->w->update();
}

void QtBackend::FocusChanged(WinControl* c) {
  if (syncing_ || !c) return;
  Peer* p = PeerOf(c);
  if (p && p->w && p->w->isVisible()) p->w->setFocus();
}

void QtBackend::FormGone(Form& f) {
  auto it = windows_.find(&f);
  if (it == windows_.end()) return;
  FormWindow* w = it->second;
  windows_.erase(it);
  ctlOf_.erase(w);
  ctlOf_.erase(w->client);
  peers_.erase(&f);
  w->form = nullptr;
  w->client->model = nullptr;
  w->hide();
  w->deleteLater();
}

void QtBackend::ControlGone(Control& c) {
  auto it = peers_.find(&c);
  if (it == peers_.end()) return;
  QWidget* w = it->second.w;
  peers_.erase(it);
  if (!w) return;
  ctlOf_.erase(w);
  if (auto* mw = dynamic_cast<ModelWidget*>(w)) mw->model = nullptr;
  if (dynamic_cast<Form*>(&c)) return;  // the window goes with FormGone
  w->hide();
  w->deleteLater();
}

void QtBackend::TimerChanged(Timer& t) {
  QTimer*& q = timers_[&t];
  if (!q) {
    q = new QTimer;
    Timer* tp = &t;
    QObject::connect(q, &QTimer::timeout, [this, tp] {
      const auto& all = AllTimers();
      if (std::find(all.begin(), all.end(), tp) == all.end()) return;
      tp->Tick();
      AfterEvent();
    });
  }
  q->setInterval(t.Interval());
  if (t.Enabled() && t.Interval() > 0)
    q->start();
  else
    q->stop();
}

void QtBackend::TimerGone(Timer& t) {
  auto it = timers_.find(&t);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

TSize QtBackend::TextExtent(const Font& f, const std::string& text) {
  QFontMetrics fm(QF(f));
  return {fm.horizontalAdvance(Q(text)), fm.height()};
}

std::unique_ptr<Canvas> QtBackend::MakeCanvas(Control& c) {
  auto sc = std::make_unique<SurfaceCanvas>(c.ClientWidth(), c.ClientHeight(), c.EffectiveColor());
  Control* cp = &c;
  sc->OnChange = [this, cp] {
    // Drawing outside OnPaint shows at once.
    Peer* p = PeerOf(cp);
    if (p && p->w && !p->painting) p->w->update();
  };
  return sc;
}

QString QtFilter(const OpenDialog& d, QString* selected) {
  QStringList parts;
  auto entries = d.FilterEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QStringList pats;
    for (const auto& p : entries[i].Patterns) pats << Q(p);
    QString s = Q(entries[i].Description) + " (" + pats.join(' ') + ")";
    parts << s;
    if (static_cast<int>(i) + 1 == d.FilterIndex && selected) *selected = s;
  }
  return parts.join(";;");
}

bool QtBackend::ExecuteDialog(CommonDialog& d) {
  if (App().DialogHandler) {
    bool ok = false;
    SafeCall([&] { ok = App().DialogHandler(d); });
    return ok;
  }
  QWidget* parent = nullptr;
  if (Form* f = App().ActiveForm()) parent = WindowOf(*f, false);
  bool ok = false;
  if (auto* od = dynamic_cast<OpenDialog*>(&d)) {
    QString sel;
    QString filter = QtFilter(*od, &sel);
    QString dir = Q(od->InitialDir.empty() ? std::string(".") : od->InitialDir);
    if (!od->FileName.empty()) dir += "/" + Q(od->FileName);
    QString r = od->IsSaveDialog() ? QFileDialog::getSaveFileName(parent, Q(od->Title), dir, filter, &sel)
                                   : QFileDialog::getOpenFileName(parent, Q(od->Title), dir, filter, &sel);
    if (!r.isEmpty()) {
      od->Accept(S(r));
      ok = true;
    }
  } else if (auto* cd = dynamic_cast<ColorDialog*>(&d)) {
    QColor c = QColorDialog::getColor(QC(cd->Color), parent, Q(d.Title));
    if (c.isValid()) {
      cd->Color = RGB(c.red(), c.green(), c.blue());
      ok = true;
    }
  } else if (auto* fd = dynamic_cast<FontDialog*>(&d)) {
    bool accepted = false;
    QFont q = QFontDialog::getFont(&accepted, QF(fd->Font), parent, Q(d.Title));
    if (accepted) {
      fd->Font.Name = S(q.family());
      fd->Font.Size = q.pointSize() > 0 ? q.pointSize() : fd->Font.Size;
      fd->Font.Style = (q.bold() ? 1u * fsBold : 0u) | (q.italic() ? 1u * fsItalic : 0u) |
                       (q.underline() ? 1u * fsUnderline : 0u) | (q.strikeOut() ? 1u * fsStrikeOut : 0u);
      ok = true;
    }
  } else {
    ok = true;  // printer set-up: the print dialog chooses the printer
  }
  AfterEvent();
  return ok;
}

void QtBackend::CursorChanged(Cursor c) {
  if (overrideCursor_) {
    QApplication::restoreOverrideCursor();
    overrideCursor_ = false;
  }
  if (c != crDefault) {
    QApplication::setOverrideCursor(QCursor(CursorOf(c)));
    overrideCursor_ = true;
  }
}

QImage QtBackend::Render(Form& f) {
  FormWindow* w = WindowOf(f, true);
  SyncForm(f);
  QCoreApplication::processEvents();
  return w->grab().toImage();
}

}  // namespace

std::unique_ptr<Backend> MakeQtBackend() {
  if (!EnsureWidgetApplication()) {
    std::cerr << "Okna Qt niedostępne: program działa bez okien\n";
    return MakeHeadlessBackend();
  }
  return std::make_unique<QtBackend>();
}

QImage RenderForm(Form& f) {
  if (!g_be) return {};
  return g_be->Render(f);
}

QWidget* WidgetOf(Control& c) {
  if (!g_be) return nullptr;
  Peer* p = g_be->PeerOf(&c);
  return p ? p->w : nullptr;
}

}  // namespace ui::qt
