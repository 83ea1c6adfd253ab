// One entry per kind of control: the widget the backend makes for it (with
// the user's actions on the widget connected to the model's events), how
// the model's own state reaches the widget, and the picture of the controls
// the backend draws itself. The properties every control has (place,
// visibility, enabled state, font, colours, hint, cursor) are applied by the
// backend before an entry's own part (zaplecze.cpp).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "ui/qt/zaplecze.h"

namespace ui::qt {

namespace {

// After every user action the widgets follow the models again.
void Po() {
  if (g_be) g_be->AfterEvent();
}

template <class T>
T& Jako(Control& c) {
  return static_cast<T&>(c);
}

// ------------------------------------------------------------- buttons ----

QWidget* UtworzButton(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QPushButton(parent);
  w->setAutoDefault(false);  // Enter is the model's (Form::KeyDown)
  QObject::connect(w, &QPushButton::clicked, [&be, m = &c] {
    if (be.Alive(m)) m->Click();
    Po();
  });
  return w;
}
void ZastosujButton(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  if (zmieniony) static_cast<QPushButton*>(p.w)->setText(Q(c.Text()));
}

QWidget* UtworzToolButton(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QToolButton(parent);
  QObject::connect(w, &QToolButton::clicked, [&be, m = &c] {
    if (be.Alive(m)) m->Click();
    Po();
  });
  return w;
}
QWidget* UtworzSpeedButton(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = static_cast<QToolButton*>(UtworzToolButton(be, c, parent));
  w->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return w;
}
void ZastosujSpeedButton(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  auto& s = Jako<SpeedButton>(c);
  auto* t = static_cast<QToolButton*>(p.w);
  if (zmieniony) t->setText(Q(c.Text()));
  if (t->isCheckable() != (s.GroupIndex() > 0)) t->setCheckable(s.GroupIndex() > 0);
  if (t->isChecked() != s.Down()) t->setChecked(s.Down());
  if (t->autoRaise() != s.Flat()) t->setAutoRaise(s.Flat());
}
void ZastosujToolButton(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  auto& b = Jako<ToolButton>(c);
  auto* t = static_cast<QToolButton*>(p.w);
  if (zmieniony) t->setText(Q(c.Text()));
  if (t->isCheckable() != (b.Style == tbsCheck)) t->setCheckable(b.Style == tbsCheck);
  if (t->isChecked() != b.Down()) t->setChecked(b.Down());
  if (!t->autoRaise()) t->setAutoRaise(true);
}

// --------------------------------------------------------------- texts ----

QWidget* UtworzLabel(QtBackend&, Control&, QWidget* parent) {
  auto* w = new QLabel(parent);
  w->setTextFormat(Qt::PlainText);
  return w;
}
void ZastosujStaticText(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  if (zmieniony) static_cast<QLabel*>(p.w)->setText(Plain(c.Text()));
}
void ZastosujLabel(QtBackend& be, Control& c, Peer& p, bool zmieniony) {
  ZastosujStaticText(be, c, p, zmieniony);
  auto& lab = Jako<Label>(c);
  auto* l = static_cast<QLabel*>(p.w);
  // Set only when they differ: each of these repaints the label.
  if (l->wordWrap() != lab.WordWrap()) l->setWordWrap(lab.WordWrap());
  const int al = lab.GetAlignment() == taLeftJustify    ? Qt::AlignLeft
                 : lab.GetAlignment() == taRightJustify ? Qt::AlignRight
                                                        : Qt::AlignHCenter;
  const Qt::Alignment wyrownanie = Qt::Alignment(al) | Qt::AlignTop;
  if (l->alignment() != wyrownanie) l->setAlignment(wyrownanie);
  if (l->autoFillBackground() != !lab.Transparent()) l->setAutoFillBackground(!lab.Transparent());
}

QWidget* UtworzMemo(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QPlainTextEdit(parent);
  QObject::connect(w, &QPlainTextEdit::textChanged, [&be, memo = &Jako<Memo>(c), w] {
    if (be.Syncing() || !be.Alive(memo)) return;
    std::string crlf;
    for (char ch : S(w->toPlainText())) {
      if (ch == '\n') crlf += '\r';
      crlf += ch;
    }
    if (Peer* pp = be.PeerOf(memo)) pp->text = crlf;
    memo->SetText(crlf);
    Po();
  });
  return w;
}
void ZastosujMemo(QtBackend&, Control& c, Peer& p, bool) {
  auto* memo = static_cast<QPlainTextEdit*>(p.w);
  std::string lf;
  for (char ch : c.Text())
    if (ch != '\r') lf += ch;
  if (S(memo->toPlainText()) != lf) memo->setPlainText(Q(lf));
  if (memo->isReadOnly() != Jako<Memo>(c).ReadOnly()) memo->setReadOnly(Jako<Memo>(c).ReadOnly());
}

QWidget* UtworzEdit(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QLineEdit(parent);
  auto* e = &Jako<Edit>(c);
  w->setFrame(true);
  QObject::connect(w, &QLineEdit::textEdited, [&be, e](const QString& t) {
    if (!be.Alive(e)) return;
    if (Peer* pp = be.PeerOf(e)) pp->text = S(t);
    e->UserSetText(S(t));
    Po();
  });
  // The model's selection follows the field's: a moved cursor, and Ctrl+A,
  // which selects all without moving a cursor already at the end.
  const auto zaznaczenie = [&be, e, w] {
    if (be.Syncing() || !be.Alive(e)) return;
    e->SetSelStart(w->selectionStart() >= 0 ? w->selectionStart() : w->cursorPosition());
    if (w->selectionStart() >= 0) e->SetSelLength(static_cast<int>(w->selectedText().toStdU32String().size()));
  };
  QObject::connect(w, &QLineEdit::cursorPositionChanged, zaznaczenie);
  QObject::connect(w, &QLineEdit::selectionChanged, zaznaczenie);
  return w;
}
void ZastosujEdit(QtBackend&, Control& c, Peer& p, bool) {
  auto& e = Jako<Edit>(c);
  auto* le = static_cast<QLineEdit*>(p.w);
  if (S(le->text()) != c.Text()) le->setText(Q(c.Text()));
  if (le->isReadOnly() != e.ReadOnly()) le->setReadOnly(e.ReadOnly());
  if (e.MaxLength() > 0 && le->maxLength() != e.MaxLength()) le->setMaxLength(e.MaxLength());
  const QLineEdit::EchoMode echo = e.PasswordChar ? QLineEdit::Password : QLineEdit::Normal;
  if (le->echoMode() != echo) le->setEchoMode(echo);
}

// -------------------------------------------------------------- checks ----

QWidget* UtworzCheckBox(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QCheckBox(parent);
  QObject::connect(w, &QCheckBox::clicked, [&be, m = &c] {
    if (be.Alive(m)) m->Click();
    Po();
  });
  return w;
}
void ZastosujCheckBox(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  auto& cb = Jako<CheckBox>(c);
  auto* q = static_cast<QCheckBox*>(p.w);
  if (zmieniony) q->setText(Q(c.Text()));
  if (q->isTristate() != cb.AllowGrayed) q->setTristate(cb.AllowGrayed);
  const Qt::CheckState st = cb.State() == cbChecked  ? Qt::Checked
                            : cb.State() == cbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked;
  if (q->checkState() != st) q->setCheckState(st);
}

QWidget* UtworzRadioButton(QtBackend& be, Control& c, QWidget* parent) {
  auto* w = new QRadioButton(parent);
  w->setAutoExclusive(false);  // the model keeps the siblings exclusive
  QObject::connect(w, &QRadioButton::clicked, [&be, m = &c] {
    if (be.Alive(m)) m->Click();
    Po();
  });
  return w;
}
void ZastosujRadioButton(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  auto* q = static_cast<QRadioButton*>(p.w);
  if (zmieniony) q->setText(Q(c.Text()));
  const bool zaznaczony = Jako<RadioButton>(c).Checked();
  if (q->isChecked() != zaznaczony) q->setChecked(zaznaczony);
}

// --------------------------------------------------------------- lists ----

std::string ItemsSig(const Strings& s) {
  std::string r;
  for (const auto& i : s) r += i + '\x1f';
  return r;
}

// A combo box whose list opening and closing reach the model.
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

QWidget* UtworzComboBox(QtBackend& be, Control& c, QWidget* parent) {
  auto* co = &Jako<ComboBox>(c);
  auto* w = new ComboWidget(co, parent);
  QObject::connect(w, QOverload<int>::of(&QComboBox::activated), [&be, co](int i) {
    if (be.Alive(co)) co->UserSelect(i);
    Po();
  });
  QObject::connect(w, &QComboBox::editTextChanged, [&be, co](const QString& t) {
    if (be.Syncing() || !be.Alive(co)) return;
    co->UserSetText(S(t));
    Po();
  });
  return w;
}
void ZastosujComboBox(QtBackend&, Control& c, Peer& p, bool) {
  auto& co = Jako<ComboBox>(c);
  auto* q = static_cast<QComboBox*>(p.w);
  const std::string sig = ItemsSig(co.Items()) + std::to_string(co.Style);
  if (sig != p.sig) {
    p.sig = sig;
    q->clear();
    for (const auto& i : co.Items()) q->addItem(Q(i));
    q->setEditable(co.Style != csDropDownList);
  }
  if (q->currentIndex() != co.ItemIndex()) q->setCurrentIndex(co.ItemIndex());
  if (q->isEditable() && S(q->currentText()) != co.Text()) q->setEditText(Q(co.Text()));
}

QWidget* UtworzListBox(QtBackend& be, Control& c, QWidget* parent) {
  auto* lb = &Jako<ListBox>(c);
  auto* w = new QListWidget(parent);
  QObject::connect(w, &QListWidget::itemClicked, [&be, lb, w](QListWidgetItem* it) {
    if (be.Alive(lb)) lb->UserSelect(w->row(it));
    Po();
  });
  QObject::connect(w, &QListWidget::itemDoubleClicked, [&be, lb](QListWidgetItem*) {
    if (be.Alive(lb)) lb->DblClick();
    Po();
  });
  return w;
}
QWidget* UtworzCheckListBox(QtBackend& be, Control& c, QWidget* parent) {
  auto* cl = &Jako<CheckListBox>(c);
  auto* w = new QListWidget(parent);
  QObject::connect(w, &QListWidget::itemChanged, [&be, cl, w](QListWidgetItem* it) {
    if (be.Syncing() || !be.Alive(cl)) return;
    const int row = w->row(it);
    if ((it->checkState() == Qt::Checked) != cl->Checked(row)) cl->UserToggle(row);
    Po();
  });
  QObject::connect(w, &QListWidget::itemClicked, [&be, cl, w](QListWidgetItem* it) {
    if (be.Alive(cl)) cl->UserSelect(w->row(it));
    Po();
  });
  return w;
}
void ZastosujListBox(QtBackend&, Control& c, Peer& p, bool) {
  auto& lb = Jako<ListBox>(c);
  auto* q = static_cast<QListWidget*>(p.w);
  auto* cl = dynamic_cast<CheckListBox*>(&lb);
  const std::string sig = ItemsSig(lb.Items());
  if (sig != p.sig) {
    p.sig = sig;
    q->clear();
    for (const auto& i : lb.Items()) {
      auto* it = new QListWidgetItem(Q(i), q);
      // An item shows its box only once it holds a check state: unchecked
      // items get theirs here, or they could never be ticked by a click.
      if (cl) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
      }
      it->setSizeHint(QSize(0, lb.ItemHeight));
    }
    q->setSelectionMode(lb.MultiSelect() ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
  }
  for (int i = 0; i < q->count(); ++i) {
    QListWidgetItem* it = q->item(i);
    if (it->isSelected() != lb.Selected(i)) it->setSelected(lb.Selected(i));
    if (cl) {
      const Qt::CheckState st = cl->Checked(i) ? Qt::Checked : Qt::Unchecked;
      if (it->checkState() != st) it->setCheckState(st);
    }
  }
  if (q->currentRow() != lb.ItemIndex() && !lb.MultiSelect()) q->setCurrentRow(lb.ItemIndex());
}

QWidget* UtworzGroupBox(QtBackend&, Control&, QWidget* parent) { return new QGroupBox(parent); }
void ZastosujGroupBox(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  if (zmieniony) static_cast<QGroupBox*>(p.w)->setTitle(Q(c.Text()));
}

// A radio group: a group box with one radio button per item, laid out in
// its columns.
void ZastosujRadioGroup(QtBackend& be, Control& c, Peer& p, bool zmieniony) {
  auto* rg = &Jako<RadioGroup>(c);
  auto* g = static_cast<QGroupBox*>(p.w);
  ZastosujGroupBox(be, c, p, zmieniony);
  const std::string sig = ItemsSig(rg->Items()) + std::to_string(rg->Columns);
  if (sig != p.sig) {
    p.sig = sig;
    for (QRadioButton* r : g->findChildren<QRadioButton*>()) delete r;
    const int n = rg->Items().Count();
    const int cols = std::max(1, rg->Columns);
    const int rows = (n + cols - 1) / cols;
    const int cw = (c.Width() - 16) / cols, rh = rows ? std::max(17, (c.Height() - 24) / rows) : 17;
    for (int i = 0; i < n; ++i) {
      auto* r = new QRadioButton(Q(rg->Items()[i]), g);
      r->setAutoExclusive(false);
      r->setGeometry(8 + (i / rows) * cw, 18 + (i % rows) * rh, cw, 17);
      be.Watch(r);
      r->show();
      QObject::connect(r, &QRadioButton::clicked, [&be, rg, i] {
        if (be.Alive(rg)) rg->UserSelect(i);
        Po();
      });
    }
  }
  const auto rs = g->findChildren<QRadioButton*>();
  for (int i = 0; i < rs.size(); ++i)
    if (rs[i]->isChecked() != (i == rg->ItemIndex())) rs[i]->setChecked(i == rg->ItemIndex());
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

QWidget* UtworzTreeView(QtBackend& be, Control& c, QWidget* parent) {
  auto* tv = &Jako<TreeView>(c);
  auto* w = new QTreeWidget(parent);
  w->setHeaderHidden(true);
  QObject::connect(w, &QTreeWidget::itemClicked, [&be, tv](QTreeWidgetItem* it, int) {
    if (be.Alive(tv)) tv->UserSelect(reinterpret_cast<TreeNode*>(it->data(0, Qt::UserRole).value<quintptr>()));
    Po();
  });
  QObject::connect(w, &QTreeWidget::itemDoubleClicked, [&be, tv](QTreeWidgetItem*, int) {
    if (be.Alive(tv)) tv->DblClick();
    Po();
  });
  return w;
}
void ZastosujTreeView(QtBackend&, Control& c, Peer& p, bool) {
  auto* q = static_cast<QTreeWidget*>(p.w);
  const std::string sig = TreeSig(Jako<TreeView>(c).Items.Root());
  if (sig != p.sig) {
    p.sig = sig;
    q->clear();
    AddTree(nullptr, q, Jako<TreeView>(c).Items.Root());
  }
}

// --------------------------------------------------- pages and bars -----

QWidget* UtworzPageControl(QtBackend& be, Control& c, QWidget* parent) {
  auto* pc = &Jako<PageControl>(c);
  auto* w = new QTabWidget(parent);
  QObject::connect(w, &QTabWidget::currentChanged, [&be, pc, w](int) {
    if (be.Syncing() || !be.Alive(pc)) return;
    Control* page = be.ModelOf(w->currentWidget());
    for (int i = 0; i < pc->PageCount(); ++i)
      if (pc->Pages(i) == page) pc->UserSelectPage(i);
    Po();
  });
  return w;
}
QWidget* UtworzTabSheet(QtBackend&, Control&, QWidget* parent) { return new QWidget(parent); }
// Pages and their controls are brought up to date by the backend
// (QtBackend::SyncPages).
void NicWlasnego(QtBackend&, Control&, Peer&, bool) {}

// The arrows of an up-down.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(UpDown* m, QWidget* parent) : QWidget(parent), model(m) {
    up = new QToolButton(this);
    down = new QToolButton(this);
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    QObject::connect(up, &QToolButton::clicked, [this] { Step(btNext); });
    QObject::connect(down, &QToolButton::clicked, [this] { Step(btPrev); });
    Layout();
  }
  void Step(UDBtnType b) {
    if (!g_be || !g_be->Alive(model)) return;
    model->UserClick(b);
    g_be->AfterEvent();
  }
  // Called at every bringing up to date: changes only what differs.
  void Layout() {
    const bool pion = model->Orientation == udVertical;
    const QRect g = pion ? QRect(0, 0, width(), height() / 2) : QRect(width() / 2, 0, width() - width() / 2, height());
    const QRect d = pion ? QRect(0, height() / 2, width(), height() - height() / 2) : QRect(0, 0, width() / 2, height());
    if (up->geometry() != g) up->setGeometry(g);
    if (down->geometry() != d) down->setGeometry(d);
    const Qt::ArrowType ga = pion ? Qt::UpArrow : Qt::RightArrow, da = pion ? Qt::DownArrow : Qt::LeftArrow;
    if (up->arrowType() != ga) up->setArrowType(ga);
    if (down->arrowType() != da) down->setArrowType(da);
  }
  UpDown* model;
  QToolButton* up;
  QToolButton* down;

 protected:
  void resizeEvent(QResizeEvent*) override { Layout(); }
};

QWidget* UtworzUpDown(QtBackend&, Control& c, QWidget* parent) { return new UpDownWidget(&Jako<UpDown>(c), parent); }
void ZastosujUpDown(QtBackend&, Control&, Peer& p, bool) { static_cast<UpDownWidget*>(p.w)->Layout(); }

QWidget* UtworzScrollBar(QtBackend& be, Control& c, QWidget* parent) {
  auto* sb = &Jako<ScrollBar>(c);
  auto* w = new QScrollBar(sb->Kind == sbVertical ? Qt::Vertical : Qt::Horizontal, parent);
  QObject::connect(w, &QScrollBar::actionTriggered, [&be, sb, w](int) {
    if (!be.Alive(sb)) return;
    sb->UserScroll(w->sliderPosition());
    Po();
  });
  return w;
}
void ZastosujScrollBar(QtBackend&, Control& c, Peer& p, bool) {
  auto& sb = Jako<ScrollBar>(c);
  auto* q = static_cast<QScrollBar*>(p.w);
  if (q->minimum() != sb.Min || q->maximum() != sb.Max) q->setRange(sb.Min, sb.Max);
  if (q->singleStep() != sb.SmallChange) q->setSingleStep(sb.SmallChange);
  if (q->pageStep() != std::max(1, sb.LargeChange)) q->setPageStep(std::max(1, sb.LargeChange));
  if (q->value() != sb.Position()) {
    QSignalBlocker bl(q);
    q->setValue(sb.Position());
  }
}

QWidget* UtworzTrackBar(QtBackend& be, Control& c, QWidget* parent) {
  auto* tb = &Jako<TrackBar>(c);
  auto* w = new QSlider(Qt::Horizontal, parent);
  QObject::connect(w, &QSlider::actionTriggered, [&be, tb, w](int) {
    if (!be.Alive(tb)) return;
    tb->SetPosition(w->sliderPosition());
    Po();
  });
  return w;
}
void ZastosujTrackBar(QtBackend&, Control& c, Peer& p, bool) {
  auto& tb = Jako<TrackBar>(c);
  auto* q = static_cast<QSlider*>(p.w);
  if (q->minimum() != tb.Min || q->maximum() != tb.Max) q->setRange(tb.Min, tb.Max);
  if (q->value() != tb.Position()) {
    QSignalBlocker bl(q);
    q->setValue(tb.Position());
  }
}

QWidget* UtworzProgressBar(QtBackend&, Control&, QWidget* parent) { return new QProgressBar(parent); }
void ZastosujProgressBar(QtBackend&, Control& c, Peer& p, bool) {
  auto& pb = Jako<ProgressBar>(c);
  auto* q = static_cast<QProgressBar*>(p.w);
  if (q->minimum() != pb.Min || q->maximum() != pb.Max) q->setRange(pb.Min, pb.Max);
  if (q->value() != std::clamp(pb.Position, pb.Min, pb.Max)) q->setValue(std::clamp(pb.Position, pb.Min, pb.Max));
}

// ----------------------------------------------------- painted controls ----

QWidget* UtworzModelWidget(QtBackend&, Control& c, QWidget* parent) { return new ModelWidget(&c, parent); }

// A bevel only draws a frame, often round the buttons of a dialog laid on
// top of them: the mouse goes through it to the controls it frames.
QWidget* UtworzBevel(QtBackend& b, Control& c, QWidget* parent) {
  QWidget* w = UtworzModelWidget(b, c, parent);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  return w;
}

// Controls drawn from public fields that change without notice (status
// panels, sections, progress) are repainted when their picture changed.
void Odswiez(QtBackend&, Control& c, Peer& p, bool) {
  if (ObrazZmieniony(c, p)) p.w->update();
}

// Canvases keep their size with the control; a text change repaints them.
void ZastosujPowierzchnie(QtBackend&, Control& c, Peer& p, bool zmieniony) {
  auto* mw = static_cast<ModelWidget*>(p.w);
  if (auto* holder = dynamic_cast<CanvasHolder*>(&c); holder && !dynamic_cast<Image*>(&c)) {
    if (auto* s = dynamic_cast<SurfaceCanvas*>(holder->CanvasIfAny()))
      if (s->ClipRect().Width() != std::max(1, c.Width()) || s->ClipRect().Height() != std::max(1, c.Height())) {
        s->Resize(c.Width(), c.Height(), c.EffectiveColor());
        p.needPaint = true;
      }
  }
  if (mw->IsSurface() ? zmieniony : ObrazZmieniony(c, p)) mw->update();
}

QColor KolorTekstu(Control& c) { return QC(c.EffectiveFont().Color); }

void RysujPanel(QPainter& p, Control& c, QWidget& w) {
  auto& pn = Jako<Panel>(c);
  p.fillRect(w.rect(), QC(c.EffectiveColor()));
  int off = 0;
  if (pn.BevelOuter != bvNone) {
    PaintBevel(p, w.rect(), pn.BevelOuter == bvRaised, pn.BevelWidth);
    off += pn.BevelWidth;
  }
  if (pn.BevelInner != bvNone)
    PaintBevel(p, w.rect().adjusted(off, off, -off, -off), pn.BevelInner == bvRaised, pn.BevelWidth);
  p.setPen(KolorTekstu(c));
  int al = pn.Alignment == taLeftJustify ? Qt::AlignLeft : pn.Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
  // A caption wider than the panel wraps rather than losing its ends.
  const QRect r = w.rect().adjusted(off + 2, 0, -off - 2, 0);
  const QString napis = Plain(c.Caption());
  if (p.fontMetrics().horizontalAdvance(napis) > r.width()) al |= Qt::TextWordWrap;
  p.drawText(r, al | Qt::AlignVCenter, napis);
}

void RysujBevel(QPainter& p, Control& c, QWidget& w) {
  auto& b = Jako<Bevel>(c);
  const bool raised = b.Style == bsRaised;
  const QRect r = w.rect();
  switch (b.Shape) {
    case bsBox: PaintBevel(p, r, raised, 1); break;
    case bsFrame: PaintBevel(p, r, !raised, 1); PaintBevel(p, r.adjusted(1, 1, -1, -1), raised, 1); break;
    case bsTopLine: PaintBevel(p, QRect(0, 0, r.width(), 2), raised, 1); break;
    case bsBottomLine: PaintBevel(p, QRect(0, r.height() - 2, r.width(), 2), raised, 1); break;
    case bsLeftLine: PaintBevel(p, QRect(0, 0, 2, r.height()), raised, 1); break;
    case bsRightLine: PaintBevel(p, QRect(r.width() - 2, 0, 2, r.height()), raised, 1); break;
    default: break;
  }
}

void RysujStatusBar(QPainter& p, Control& c, QWidget& w) {
  auto& sb = Jako<StatusBar>(c);
  p.fillRect(w.rect(), QC(c.EffectiveColor()));
  p.setPen(KolorTekstu(c));
  if (sb.SimplePanel || sb.Panels.empty()) {
    p.drawText(w.rect().adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               Q(sb.SimplePanel ? sb.SimpleText : c.Caption()));
    return;
  }
  int x = 0;
  for (std::size_t i = 0; i < sb.Panels.size(); ++i) {
    const auto& pnl = sb.Panels[i];
    const int szer = i + 1 == sb.Panels.size() ? w.width() - x : pnl.Width;
    const QRect r(x, 1, szer - 2, w.height() - 2);
    PaintBevel(p, r, false, 1);
    p.setPen(KolorTekstu(c));
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(pnl.Text));
    x += szer;
  }
}

void RysujHeaderControl(QPainter& p, Control& c, QWidget& w) {
  p.fillRect(w.rect(), QC(clBtnFace));
  for (const auto& s : Jako<HeaderControl>(c).Sections) {
    const QRect r(s.Left, 0, s.Width, w.height());
    PaintBevel(p, r, true, 1);
    p.setPen(KolorTekstu(c));
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(s.Text));
  }
}
// A click on a header is a click on the section under the mouse.
void KliknijHeaderControl(Control& c, int x, int) {
  auto& h = Jako<HeaderControl>(c);
  for (std::size_t i = 0; i < h.Sections.size(); ++i)
    if (x >= h.Sections[i].Left && x < h.Sections[i].Left + h.Sections[i].Width)
      h.UserClickSection(static_cast<int>(i));
}

void RysujShape(QPainter& p, Control& c, QWidget& w) {
  auto& sh = Jako<Shape>(c);
  p.setPen(QPen(QC(sh.ShapePen.Color), sh.ShapePen.Width));
  if (sh.ShapeBrush.Style != bsClear) p.setBrush(QC(sh.ShapeBrush.Color));
  const QRect r = w.rect().adjusted(0, 0, -1, -1);
  if (sh.Kind == stEllipse || sh.Kind == stCircle)
    p.drawEllipse(r);
  else if (sh.Kind == stRoundRect || sh.Kind == stRoundSquare)
    p.drawRoundedRect(r, 8, 8);
  else
    p.drawRect(r);
}

void RysujGauge(QPainter& p, Control& c, QWidget& w) {
  auto& g = Jako<Gauge>(c);
  p.fillRect(w.rect(), QC(g.BackColor));
  const int szer = w.width() * std::clamp(g.PercentDone(), 0, 100) / 100;
  p.fillRect(QRect(0, 0, szer, w.height()), QC(g.ForeColor));
  if (g.ShowText) {
    p.setPen(Qt::black);
    p.drawText(w.rect(), Qt::AlignCenter, QString::number(g.PercentDone()) + "%");
  }
}

// --------------------------------------------------------------- table ----

struct Wpis {
  bool (*pasuje)(Control&);
  RodzajKontrolki rodzaj;
};

template <class T>
bool Jest(Control& c) {
  return dynamic_cast<T*>(&c) != nullptr;
}

// Derived kinds before their bases; the first entry that fits is taken.
const Wpis kRodzaje[] = {
    {Jest<Button>, {.Utworz = UtworzButton, .Zastosuj = ZastosujButton}},
    {Jest<SpeedButton>, {.Utworz = UtworzSpeedButton, .Zastosuj = ZastosujSpeedButton}},
    {Jest<ToolButton>, {.Utworz = UtworzToolButton, .Zastosuj = ZastosujToolButton}},
    {Jest<Label>, {.Utworz = UtworzLabel, .Zastosuj = ZastosujLabel, .KlikaSam = true}},
    {Jest<StaticText>, {.Utworz = UtworzLabel, .Zastosuj = ZastosujStaticText, .KlikaSam = true}},
    {Jest<Memo>, {.Utworz = UtworzMemo, .Zastosuj = ZastosujMemo, .KolorPodstawy = true}},
    {Jest<Edit>, {.Utworz = UtworzEdit, .Zastosuj = ZastosujEdit, .KolorPodstawy = true}},
    {Jest<CheckBox>, {.Utworz = UtworzCheckBox, .Zastosuj = ZastosujCheckBox, .WypelniaTlo = true}},
    {Jest<RadioButton>, {.Utworz = UtworzRadioButton, .Zastosuj = ZastosujRadioButton, .WypelniaTlo = true}},
    {Jest<ComboBox>, {.Utworz = UtworzComboBox, .Zastosuj = ZastosujComboBox, .KolorPodstawy = true}},
    {Jest<CheckListBox>, {.Utworz = UtworzCheckListBox, .Zastosuj = ZastosujListBox, .KolorPodstawy = true}},
    {Jest<ListBox>, {.Utworz = UtworzListBox, .Zastosuj = ZastosujListBox, .KolorPodstawy = true}},
    {Jest<RadioGroup>,
     {.Utworz = UtworzGroupBox, .Zastosuj = ZastosujRadioGroup, .WypelniaTlo = true, .KlikaSam = true}},
    {Jest<GroupBox>, {.Utworz = UtworzGroupBox, .Zastosuj = ZastosujGroupBox, .WypelniaTlo = true, .KlikaSam = true}},
    {Jest<PageControl>, {.Utworz = UtworzPageControl, .Zastosuj = NicWlasnego}},
    {Jest<TabSheet>, {.Utworz = UtworzTabSheet, .Zastosuj = NicWlasnego, .KlikaSam = true}},
    {Jest<UpDown>, {.Utworz = UtworzUpDown, .Zastosuj = ZastosujUpDown}},
    {Jest<ScrollBar>, {.Utworz = UtworzScrollBar, .Zastosuj = ZastosujScrollBar}},
    {Jest<TrackBar>, {.Utworz = UtworzTrackBar, .Zastosuj = ZastosujTrackBar}},
    {Jest<ProgressBar>, {.Utworz = UtworzProgressBar, .Zastosuj = ZastosujProgressBar}},
    {Jest<TreeView>, {.Utworz = UtworzTreeView, .Zastosuj = ZastosujTreeView, .KolorPodstawy = true}},
    {Jest<Panel>, {.Utworz = UtworzModelWidget, .Zastosuj = Odswiez, .Rysuj = RysujPanel}},
    {Jest<Bevel>, {.Utworz = UtworzBevel, .Zastosuj = Odswiez, .Rysuj = RysujBevel}},
    {Jest<StatusBar>, {.Utworz = UtworzModelWidget, .Zastosuj = Odswiez, .Rysuj = RysujStatusBar}},
    {Jest<HeaderControl>,
     {.Utworz = UtworzModelWidget, .Zastosuj = Odswiez, .Rysuj = RysujHeaderControl, .Kliknij = KliknijHeaderControl}},
    {Jest<Shape>, {.Utworz = UtworzModelWidget, .Zastosuj = Odswiez, .Rysuj = RysujShape}},
    {Jest<Gauge>, {.Utworz = UtworzModelWidget, .Zastosuj = Odswiez, .Rysuj = RysujGauge}},
};

// PaintBox, Image, tool bars, splitters and any other kind: a widget that
// shows the control's canvas or its colour.
const RodzajKontrolki kInne{.Utworz = UtworzModelWidget, .Zastosuj = ZastosujPowierzchnie};

}  // namespace

const RodzajKontrolki& RodzajDla(Control& c) {
  for (const Wpis& w : kRodzaje)
    if (w.pasuje(c)) return w.rodzaj;
  return kInne;
}

}  // namespace ui::qt
