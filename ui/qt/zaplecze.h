#pragma once
// Inside the Qt backend (private to ui/qt/): what its parts share.
//   zaplecze.cpp  the backend: showing and hiding forms, the modal and main
//                 loops, bringing widgets up to date with the models, timers,
//                 common dialogs
//   widzety.cpp   the widgets of forms and painted controls, and the event
//                 filter that hands keys, focus, wheel and mouse to the models
//   rodzaje.cpp   one entry per kind of control: its widget, how the model's
//                 state reaches it, its picture when the backend draws it
//   menu.cpp      main menus, popup menus, owner-drawn items
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/aplikacja.h"
#include "ui/canvas_image.h"
#include "ui/schemat_kolorow.h"

class QEventLoop;
class QSocketNotifier;
class QPalette;
class QMenu;
class QMenuBar;
class QScrollArea;
class QPainter;
class QTimer;

namespace ui::qt {

QString Q(const std::string& s);
std::string S(const QString& s);
QColor QC(Color c);
// A caption as labels and panels show it: "&" marks the accelerator and
// "&&" is one ampersand.
QString Plain(const std::string& s);
QFont QF(const Font& f);
Word VkOf(int key);
ShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);
MouseButton ButtonOf(Qt::MouseButton b);
Qt::CursorShape CursorOf(Cursor c);
// A bevel of the given width inside r, raised or lowered.
void PaintBevel(QPainter& p, QRect r, bool raised, int width);

// The desktop's palette as the system colours of the models (pulpit.cpp).
SystemColorScheme KoloryPulpitu(const QPalette& p);
// Qt's Polish texts for the dialogs Qt draws itself; once per process.
void WczytajTlumaczeniaQt();

// The canvas of a PaintBox, Image or form: an image canvas on an image the
// canvas itself keeps, resized with the control.
struct ImageHolder {
  QImage image;
};
// At `skala` device pixels per pixel on a scaled screen.
class SurfaceCanvas : private ImageHolder, public ImageCanvas {
 public:
  SurfaceCanvas(int w, int h, Color bg, int skala = 1);
  QImage& Img() { return image; }
  // Keeps the pixels that stay inside; the new ones take the background.
  void Resize(int w, int h, Color bg);
};

class QtBackend;
struct Peer;

// What the backend does for one kind of control.
struct RodzajKontrolki {
  // The widget, with the user's actions on it connected to the model.
  QWidget* (*Utworz)(QtBackend& be, Control& c, QWidget* parent);
  // The kind's own state into the widget, after the properties every
  // control has; tekstZmieniony when Text differs from what was shown.
  void (*Zastosuj)(QtBackend& be, Control& c, Peer& p, bool tekstZmieniony);
  // The picture of a control the backend draws itself (null: its colour).
  void (*Rysuj)(QPainter& p, Control& c, QWidget& w) = nullptr;
  // A left click released over the control at x, y (null: Click()).
  void (*Kliknij)(Control& c, int x, int y) = nullptr;
  // The control's colour fills the widget's base (edits, lists) rather
  // than its window.
  bool KolorPodstawy = false;
  // The widget paints its background with the control's colour.
  bool WypelniaTlo = false;
  // A click on it is its own (labels, group boxes): the mouse does not go
  // on to the control below.
  bool KlikaSam = false;
};
// The entry for the control's kind (the most derived one that fits).
const RodzajKontrolki& RodzajDla(Control& c);

// The state last given to a widget, so that only changes are applied.
struct Peer {
  QWidget* w = nullptr;
  QWidget* container = nullptr;  // where the children's widgets go
  const RodzajKontrolki* rodzaj = nullptr;
  QRect geo;
  int vis = -1, en = -1;
  std::string text, hint, sig;
  Color color = 0x7FFFFFFF;
  Font font;
  Cursor cursor = crDefault;
  bool fontSet = false;
  // A read-only field of its own enabled: its value stays in its font's
  // colour also in a disabled container.
  int wartosc = -1;
  bool needPaint = true;
  bool painting = false;
  // The picture last drawn of a control the backend draws itself (see
  // ObrazZmieniony).
  QImage obraz;
  // A container's children in the stacking order last given to their
  // widgets (the models' order: BringToFront, SendToBack).
  std::vector<const Control*> kolejnosc;
};

// The look of a control the backend draws itself (not a canvas) on p, the
// widget w giving its rectangle.
void RysujKontrolke(QPainter& p, Control& c, QWidget& w, const RodzajKontrolki& r);
// Whether that look differs from the one last recorded for the peer (and
// records the new one): such controls are drawn from public fields that
// change without notice, so each bringing up to date compares their
// pictures and repaints only what changed.
bool ObrazZmieniony(Control& c, Peer& p);

// The widget of controls the backend draws itself: canvases (PaintBox,
// Image, the form's client area) and the simple painted controls.
class ModelWidget : public QWidget {
 public:
  ModelWidget(Control* c, QWidget* parent);
  Control* model;
  bool IsSurface() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

// The top-level window of a form: its menu bar and its client area.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form* f);
  Form* form;
  ModelWidget* client;
  QMenuBar* menuBar = nullptr;
  std::string menuSig;
  bool placed = false;
  bool resizing = false;
  int MenuHeight() const;
  // The client area under the menu bar; inside a scroll area while the
  // form's contents are larger than the window (a form fitted to a smaller
  // screen).
  QScrollArea* scroll = nullptr;
  void PlaceClient();
  // The form's place last given to the window: a place the program gives
  // the form later moves the window.
  QPoint modelPos;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

// Keys, focus, wheel and mouse of the native widgets, handed to the models.
QObject* NowyFiltrZdarzen();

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
  TPoint CursorPos() override;
  void SetCursorPos(TPoint p) override;
  TSize ScreenSize() override;
  bool ClientOrigin(const Control& c, TPoint& o) override;
  void CursorChanged(Cursor c) override;
  void Beep() override;
  void RaiseForm(Form& f) override;
  void WatchReadable(int fd, std::function<void()> ready) override;

  // Called after every user action handed to the models.
  void AfterEvent();
  // The desktop's palette changed: the system colours follow it.
  void PaletaZmieniona();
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
  // While widgets are brought up to date: their signals are not the user's.
  bool Syncing() const { return syncing_; }
  QImage Render(Form& f);
  void ShowPopupFor(Control& c, QPoint global);
  // Watches a widget made for a control besides its own (a radio button of
  // a radio group): its keys and mouse reach the control.
  void Watch(QObject* o);
  // A key that a handler replaced is sent to the widget as a new event;
  // the filter lets it through.
  bool injecting = false;

 private:
  FormWindow* WindowOf(Form& f, bool make);
  void SyncForm(Form& f);
  void SyncControl(Control& c, QWidget* parent);
  void SyncStacking(WinControl& c, Peer& p);
  void SyncPages(PageControl& pc, Peer& p);
  void Apply(Control& c, Peer& p);
  void ApplyColors(Control& c, Peer& p);
  void Place(Form& f, FormWindow& w);
  // Menus (menu.cpp).
  void BuildMenu(QMenu* into, MenuItem& item);
  void AddItem(QMenu* into, MenuItem* m);
  void SyncMenuBar(Form& f, FormWindow& w);

  std::unordered_map<Control*, Peer> peers_;
  std::unordered_map<QObject*, Control*> ctlOf_;
  std::unordered_map<Form*, FormWindow*> windows_;
  std::unordered_map<Timer*, QTimer*> timers_;
  // The descriptors watched for WatchReadable, as long as the backend.
  std::vector<std::unique_ptr<QSocketNotifier>> watched_;
  std::vector<std::pair<Form*, QEventLoop*>> loops_;
  QEventLoop* mainLoop_ = nullptr;
  QObject* filter_ = nullptr;
  QObject* paleta_ = nullptr;
  QMetaObject::Connection aktywacja_;  // the program made active from another program's window
  QMetaObject::Connection przedCzekaniem_;  // the event loop about to wait: the widgets follow
  bool syncing_ = false;
  bool overrideCursor_ = false;
  std::string title_;
};

// The backend while it lives (the widgets reach it through this).
extern QtBackend* g_be;

}  // namespace ui::qt
