// The Qt backend: forms shown and hidden, the modal and main loops, the
// widgets brought up to date with the models after every event, timers,
// common dialogs, the cursor and pictures of windows.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "ui/dialogi.h"
#include "ui/pola.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/clipboard.h"
#include "ui/qt/okna.h"
#include "ui/qt/printer.h"
#include "ui/qt/zaplecze.h"

namespace ui::qt {

QtBackend* g_be = nullptr;

namespace {

// A change of the desktop's palette (another theme, a dark one) reaches the
// models' system colours and every window.
class ObserwatorPalety : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == QCoreApplication::instance() && e->type() == QEvent::ApplicationPaletteChange && g_be)
      g_be->PaletaZmieniona();
    return false;
  }
};

}  // namespace

QtBackend::QtBackend() {
  g_be = this;
  WczytajTlumaczeniaQt();
  SetSystemColors(KoloryPulpitu(QApplication::palette()));
  paleta_ = new ObserwatorPalety;
  QCoreApplication::instance()->installEventFilter(paleta_);
  filter_ = NowyFiltrZdarzen();
  // The widgets follow the models whenever the event loop has run out of
  // work and is about to wait: whatever the events just handled changed
  // (a handler, a timer, a finished dialog) is shown before the program
  // sleeps, and an idle program is not woken. Bringing the widgets up to
  // date touches nothing that is unchanged, so it asks for no new events.
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    przedCzekaniem_ = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] { AfterEvent(); });
  // A window of the program made active when none was (the user came back
  // from another program): Application::OnActivate.
  aktywacja_ = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive || !App().OnActivate) return;
    App().OnActivate();
    AfterEvent();
  });
  InstallSystemClipboard();
  InstallSystemPrinters();
  InstallQtPrintDialog();
  for (Timer* t : AllTimers()) TimerChanged(*t);
}

QtBackend::~QtBackend() {
  // The event loop outlives the backend (a test makes a new one each time).
  QObject::disconnect(przedCzekaniem_);
  QObject::disconnect(aktywacja_);
  for (auto& [t, q] : timers_) delete q;
  for (auto& [f, w] : windows_) {
    w->form = nullptr;
    delete w;
  }
  delete filter_;
  delete paleta_;
  ResetSystemColors();
  g_be = nullptr;
}

void QtBackend::PaletaZmieniona() {
  SetSystemColors(KoloryPulpitu(QApplication::palette()));
  // Every widget takes its colours anew and every canvas is painted again.
  for (auto& [c, p] : peers_) {
    p.color = 0x7FFFFFFF;
    p.fontSet = false;
    p.needPaint = true;
  }
  Sync();
  for (auto& [f, w] : windows_) w->update();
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
  if (!w.placed) {
    w.placed = true;
    // The screen's room for windows and the window below (its real frame),
    // for the rule of ui::Form::PlaceOnScreen.
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect scr = s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    TRect owner{};
    bool hasOwner = false;
    if (Form* o = f.OwnerOnScreen())
      if (FormWindow* ow = WindowOf(*o, false); ow && ow->isVisible()) {
        const QRect g = ow->frameGeometry();
        owner = Bounds(g.x(), g.y(), g.width(), g.height());
        hasOwner = true;
      }
    f.PlaceOnScreen(Bounds(scr.x(), scr.y(), scr.width(), scr.height()), hasOwner ? &owner : nullptr);
    w.move(f.Left(), f.Top());
    w.modelPos = QPoint(f.Left(), f.Top());
  }
  int mh = w.MenuHeight();
  w.resizing = true;
  w.resize(f.ClientWidth(), f.ClientHeight() + mh);
  w.resizing = false;
}

void QtBackend::ShowForm(Form& f) {
  FormWindow* w = WindowOf(f, true);
  SyncForm(f);
  Place(f, *w);
  // A window opened while a modal form waits (a report window of a modal
  // results window) belongs to that form: as its transient child it takes
  // input, where application-wide modality would block it.
  const auto& modalne = App().ModalForms();
  // A form shown by ShowModal is mapped modal at once: mapping it plain and
  // then unmapping and mapping it again as modal loses the window under a
  // window manager that is still handling the first map when the unmap
  // comes (it gives up managing the window, which then never appears).
  if (!modalne.empty() && modalne.back() == &f && w->windowModality() != Qt::ApplicationModal) {
    w->hide();
    w->setWindowModality(Qt::ApplicationModal);
  }
  if (!modalne.empty() && modalne.back() != &f)
    if (FormWindow* wlasciciel = WindowOf(*modalne.back(), false); wlasciciel && wlasciciel->isVisible()) {
      w->winId();
      wlasciciel->winId();
      if (w->windowHandle() && wlasciciel->windowHandle())
        w->windowHandle()->setTransientParent(wlasciciel->windowHandle());
    }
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
  // Shown modal by ShowForm already (and still shown when a close was
  // refused): hidden and shown again only when it is not.
  if (!w->isVisible() || w->windowModality() != Qt::ApplicationModal) {
    w->hide();
    w->setWindowModality(Qt::ApplicationModal);
    SyncForm(f);
    w->show();
  } else {
    SyncForm(f);
  }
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
  if (w->placed && w->modelPos != QPoint(f.Left(), f.Top())) {
    w->modelPos = QPoint(f.Left(), f.Top());
    w->move(w->modelPos);
  }
  int mh = w->MenuHeight();
  if (w->width() != f.ClientWidth() || w->height() != f.ClientHeight() + mh) {
    w->resizing = true;
    w->resize(f.ClientWidth(), f.ClientHeight() + mh);
    w->resizing = false;
  }
  w->PlaceClient();
  if (auto* sc = dynamic_cast<SurfaceCanvas*>(f.CanvasIfAny())) {
    if (sc->ClipRect().Width() != std::max(1, f.ClientWidth()) ||
        sc->ClipRect().Height() != std::max(1, f.ClientHeight())) {
      sc->Resize(f.ClientWidth(), f.ClientHeight(), f.EffectiveColor());
      p.needPaint = true;
    }
  }
  for (Control* c : f.Controls()) SyncControl(*c, w->client);
  SyncStacking(f, p);
  // The focus follows the model. A control made of several widgets (a
  // radio group's buttons) has it when one of its widgets has it: its own
  // widget hands the focus on to them.
  if (WinControl* a = f.ActiveControl(); a && f.Active())
    if (Peer* ap = PeerOf(a); ap && ap->w && ap->w->isVisible() && w->isActiveWindow()) {
      QWidget* fokus = QApplication::focusWidget();
      if (!ap->w->hasFocus() && !(fokus && ap->w->isAncestorOf(fokus))) ap->w->setFocus();
    }
  syncing_ = was;
}

void QtBackend::SyncControl(Control& c, QWidget* parent) {
  Peer& p = peers_[&c];
  if (!p.w) {
    p.rodzaj = &RodzajDla(c);
    p.w = p.rodzaj->Utworz(*this, c, parent);
    p.container = p.w;
    ctlOf_[p.w] = &c;
    p.w->installEventFilter(filter_);
    for (QObject* ch : p.w->findChildren<QObject*>()) ch->installEventFilter(filter_);
    p.w->show();
  }
  Apply(c, p);
  if (auto* pc = dynamic_cast<PageControl*>(&c)) {
    SyncPages(*pc, p);
  } else if (auto* wc = dynamic_cast<WinControl*>(&c)) {
    for (Control* ch : wc->Controls()) SyncControl(*ch, p.container);
    SyncStacking(*wc, p);
  }
}

// The children's widgets stacked as the model orders them (the last on
// top): a panel brought to the front after its widgets were made lies over
// the controls it covers in the window too.
void QtBackend::SyncStacking(WinControl& c, Peer& p) {
  const std::vector<Control*>& dzieci = c.Controls();
  if (std::equal(dzieci.begin(), dzieci.end(), p.kolejnosc.begin(), p.kolejnosc.end())) return;
  p.kolejnosc.assign(dzieci.begin(), dzieci.end());
  for (Control* ch : dzieci)
    if (Peer* cp = PeerOf(ch); cp && cp->w) cp->w->raise();
}

// The tabs of a page control follow its pages; each page holds the widgets
// of its controls.
void QtBackend::SyncPages(PageControl& pc, Peer& p) {
  auto* tabs = static_cast<QTabWidget*>(p.w);
  for (int i = 0; i < pc.PageCount(); ++i) {
    TabSheet* t = pc.Pages(i);
    Peer& tp = peers_[t];
    if (!tp.w) {
      tp.rodzaj = &RodzajDla(*t);
      tp.w = tp.rodzaj->Utworz(*this, *t, nullptr);
      tp.container = tp.w;
      ctlOf_[tp.w] = t;
      tp.w->installEventFilter(filter_);
      tabs->addTab(tp.w, Q(t->Caption()));
    }
    const int idx = tabs->indexOf(tp.w);
    if (tabs->tabText(idx) != Q(t->Caption())) tabs->setTabText(idx, Q(t->Caption()));
    if (tabs->isTabVisible(idx) != t->TabVisible) tabs->setTabVisible(idx, t->TabVisible);
    for (Control* ch : t->Controls()) SyncControl(*ch, tp.w);
  }
  const int ai = pc.ActivePageIndex();
  if (ai >= 0 && tabs->currentIndex() != ai) {
    QSignalBlocker b(tabs);
    tabs->setCurrentIndex(ai);
  }
}

void QtBackend::Watch(QObject* o) { o->installEventFilter(filter_); }

// The properties every control has; then the kind's own (rodzaje.cpp).
void QtBackend::Apply(Control& c, Peer& p) {
  QWidget* w = p.w;
  const QRect geo(c.Left(), c.Top(), c.Width(), c.Height());
  if (geo != p.geo) {
    p.geo = geo;
    w->setGeometry(geo);
    p.needPaint = true;
  }
  const int vis = c.Visible() ? 1 : 0;
  if (vis != p.vis) {
    p.vis = vis;
    w->setVisible(vis);
  }
  const int en = c.Enabled() ? 1 : 0;
  if (en != p.en) {
    p.en = en;
    w->setEnabled(en);
  }
  ApplyColors(c, p);
  const std::string hint = c.Hint();
  if (hint != p.hint) {
    p.hint = hint;
    w->setToolTip(Q(hint));
  }
  const std::string text = c.Text();
  const bool textChanged = text != p.text;
  if (textChanged) p.text = text;
  p.rodzaj->Zastosuj(*this, c, p, textChanged);
  const Cursor cur = c.GetCursor();
  if (cur != p.cursor) {
    p.cursor = cur;
    if (cur != crDefault)
      w->setCursor(CursorOf(cur));
    else
      w->unsetCursor();
  }
}

// The font and its colour, and the control's colour.
void QtBackend::ApplyColors(Control& c, Peer& p) {
  QWidget* w = p.w;
  const Font& f = c.EffectiveFont();
  // A read-only field that is not disabled itself shows a value: it keeps
  // its text colour when its group is disabled (a review greys the group,
  // not the values), as the original's fields did.
  const auto* pole = dynamic_cast<const Edit*>(&c);
  const int wartosc = pole && pole->ReadOnly() && c.Enabled() ? 1 : 0;
  if (!p.fontSet || !(f == p.font) || wartosc != p.wartosc) {
    p.font = f;
    p.fontSet = true;
    p.wartosc = wartosc;
    w->setFont(QF(f));
    // The font's colour is the enabled look; a disabled control writes in
    // the grey text colour, as the original's controls did.
    QPalette pal = w->palette();
    for (QPalette::ColorRole rola : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      pal.setColor(QPalette::Active, rola, QC(f.Color));
      pal.setColor(QPalette::Inactive, rola, QC(f.Color));
      pal.setColor(QPalette::Disabled, rola, QC(wartosc ? f.Color : clGrayText));
    }
    w->setPalette(pal);
    w->update();
  }
  const Color col = c.EffectiveColor();
  if (col != p.color) {
    p.color = col;
    QPalette pal = w->palette();
    if (p.rodzaj->KolorPodstawy) {
      pal.setColor(QPalette::Base, QC(col));
    } else {
      pal.setColor(QPalette::Window, QC(col));
      pal.setColor(QPalette::Button, QC(col));
    }
    w->setPalette(pal);
    if (p.rodzaj->WypelniaTlo) w->setAutoFillBackground(true);
    p.needPaint = true;
    w->update();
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
  // At the screen's device-pixel ratio (rounded up), so that a scaled
  // screen shows the drawing at its own resolution instead of enlarged.
  const int skala = std::max(1, static_cast<int>(std::ceil(qApp->devicePixelRatio())));
  auto sc = std::make_unique<SurfaceCanvas>(c.ClientWidth(), c.ClientHeight(), c.EffectiveColor(), skala);
  Control* cp = &c;
  sc->OnChange = [this, cp] {
    // Drawing outside OnPaint shows at once.
    Peer* p = PeerOf(cp);
    if (p && p->w && !p->painting) p->w->update();
  };
  return sc;
}

namespace {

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

}  // namespace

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

TPoint QtBackend::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void QtBackend::SetCursorPos(TPoint p) { QCursor::setPos(p.X, p.Y); }

TSize QtBackend::ScreenSize() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {1280, 1024};
  return {s->geometry().width(), s->geometry().height()};
}

bool QtBackend::ClientOrigin(const Control& c, TPoint& o) {
  // The widget's own place on the screen: the frame and caption that the
  // window manager gives (or does not give) the window are counted as they
  // are, not as the models guess them.
  Peer* p = PeerOf(const_cast<Control*>(&c));
  if (!p || !p->w || !p->w->window()->isVisible()) return false;
  const QPoint g = p->w->mapToGlobal(QPoint(0, 0));
  o = {g.x(), g.y()};
  return true;
}

void QtBackend::Beep() { QApplication::beep(); }

void QtBackend::RaiseForm(Form& f) {
  FormWindow* w = WindowOf(f, false);
  if (!w || !w->isVisible()) return;
  w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  w->show();
  w->raise();
  w->activateWindow();
}

void QtBackend::WatchReadable(int fd, std::function<void()> ready) {
  if (fd < 0 || !ready) return;
  auto n = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(n.get(), &QSocketNotifier::activated, [this, ready = std::move(ready)] {
    SafeCall(ready);
    AfterEvent();
  });
  watched_.push_back(std::move(n));
}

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
