#include "testy_wsparcie/reguly_formularzy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/kontrolki.h"
#include "ui/qt/okna.h"

namespace qd6::testy {

namespace {

// A caption as the widgets show it: "&" marks an accelerator.
QString Widoczny(const QString& s) {
  QString r;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') r += '&', ++i;
      continue;
    }
    r += s[i];
  }
  return r;
}

int Szerokosc(const QWidget& w, const QString& tekst) {
  int s = 0;
  for (const QString& linia : Widoczny(tekst).split('\n')) s = std::max(s, w.fontMetrics().horizontalAdvance(linia));
  return s;
}

// The room the widget gives its text by Qt's style, or nothing for a widget
// without a caption of its own.
struct Napis {
  QString tekst;
  int miejsce;
};
std::optional<Napis> NapisWidzetu(QWidget& w) {
  QStyle* st = w.style();
  if (auto* b = qobject_cast<QPushButton*>(&w)) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QRect r = st->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    return Napis{b->text(), r.width() - st->pixelMetric(QStyle::PM_ButtonMargin, &o, b)};
  }
  if (auto* c = qobject_cast<QCheckBox*>(&w)) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = c->text();
    return Napis{c->text(), st->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width()};
  }
  if (auto* r = qobject_cast<QRadioButton*>(&w)) {
    QStyleOptionButton o;
    o.initFrom(r);
    o.text = r->text();
    return Napis{r->text(), st->subElementRect(QStyle::SE_RadioButtonContents, &o, r).width()};
  }
  if (auto* t = qobject_cast<QToolButton*>(&w))
    return Napis{t->text(), t->width() - 2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t)};
  if (auto* l = qobject_cast<QLabel*>(&w)) {
    if (l->wordWrap()) return std::nullopt;
    return Napis{l->text(), l->contentsRect().width()};
  }
  if (auto* g = qobject_cast<QGroupBox*>(&w)) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect etykieta = st->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    return Napis{g->title(), g->width() - etykieta.left() - st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, g)};
  }
  if (auto* c = qobject_cast<QComboBox*>(&w)) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    return Napis{c->currentText(), st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width()};
  }
  return std::nullopt;
}

// The first broken rule of a control and its widget, or empty.
std::string BladKontrolki(ui::Control& c, QWidget& w, QWidget& okno) {
  if (auto n = NapisWidzetu(w); n && !n->tekst.isEmpty()) {
    const int s = Szerokosc(w, n->tekst);
    if (s > n->miejsce)
      return "napis \"" + n->tekst.toStdString() + "\" ma " + std::to_string(s) + " pikseli, miejsca " +
             std::to_string(n->miejsce);
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(&w); tabs && tabs->tabBar()->sizeHint().width() > tabs->width())
    return "zakładki szersze niż kontrolka";
  if (auto* sb = dynamic_cast<ui::StatusBar*>(&c)) {
    int x = 0;
    for (std::size_t i = 0; i < sb->Panels.size(); ++i) {
      const ui::StatusPanel& p = sb->Panels[i];
      // Panels the documentation's widths put beyond the bar's end are not
      // shown; the others hold their texts.
      const int szer = i + 1 == sb->Panels.size() ? w.width() - x : p.Width;
      if (x + szer <= w.width() && !p.Text.empty() && Szerokosc(w, QString::fromStdString(p.Text)) > szer - 8)
        return "panel " + std::to_string(i) + " \"" + p.Text + "\" szerszy niż " + std::to_string(szer) + " pikseli";
      x += p.Width;
    }
  }
  // Inside its parent: a group box's frame and caption are not room.
  if (QWidget* rodzic = w.parentWidget()) {
    QRect miejsce = rodzic->rect();
    if (auto* g = qobject_cast<QGroupBox*>(rodzic)) {
      QStyleOptionGroupBox o;
      o.initFrom(g);
      o.text = g->title();
      o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect etykieta = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
      if (!g->title().isEmpty() && w.geometry().intersects(etykieta)) return "zasłania napis grupy";
    }
    if (!miejsce.contains(w.geometry()))
      return "wystaje poza " + (c.Parent() ? c.Parent()->Name() : std::string("formę"));
  }
  // Buttons inside the form's client area.
  if (qobject_cast<QAbstractButton*>(&w)) {
    const QRect r(w.mapTo(&okno, QPoint(0, 0)), w.size());
    if (!okno.rect().contains(r)) return "przycisk poza formą";
  }
  return {};
}

// Every visible control below the container, children after their parent.
void Widoczne(ui::WinControl& c, std::vector<ui::Control*>& out) {
  for (ui::Control* k : c.Controls()) {
    QWidget* w = ui::qt::WidgetOf(*k);
    if (!w || !w->isVisibleTo(w->window())) continue;
    out.push_back(k);
    if (auto* wc = dynamic_cast<ui::WinControl*>(k)) Widoczne(*wc, out);
  }
}

void Zakladki(ui::WinControl& c, std::vector<ui::PageControl*>& out) {
  for (ui::Control* k : c.Controls()) {
    if (auto* pc = dynamic_cast<ui::PageControl*>(k)) out.push_back(pc);
    if (auto* wc = dynamic_cast<ui::WinControl*>(k)) Zakladki(*wc, out);
  }
}


// Whether the control is a text that names what stands beside it or under
// it.
bool Opis(ui::Control& c) {
  if (c.Caption().empty()) return false;
  return dynamic_cast<ui::Label*>(&c) || dynamic_cast<ui::StaticText*>(&c) || dynamic_cast<ui::CheckBox*>(&c) ||
         dynamic_cast<ui::RadioButton*>(&c) || dynamic_cast<ui::Button*>(&c) || dynamic_cast<ui::SpeedButton*>(&c);
}

// Whether a field holds a number (with its unit): a text (a description, a
// title) tells what it is by itself, a number does not.
bool Liczbowe(const std::string& t) {
  const std::size_t i = t.find_first_not_of(' ');
  return i != std::string::npos && std::string_view("0123456789-+,.").find(t[i]) != std::string_view::npos;
}

// A field (a one-line edit, with or without its arrows) is named by the
// nearest text of its parent on its left in its row or above it in its
// column (across other fields: a row's or a column's heading names every
// field of a grid), or a label under its column, or a button on its right
// with a name, or, the group's only field or the topmost of its controls,
// by the group's caption.
bool PoleOpisane(QWidget& pole, const std::vector<ui::Control*>& kontrolki) {
  const QRect p = pole.geometry();
  auto jestPolem = [](ui::Control* k) {
    return (dynamic_cast<ui::Edit*>(k) && !dynamic_cast<ui::Memo*>(k)) || dynamic_cast<ui::UpDown*>(k) ||
           dynamic_cast<ui::ComboBox*>(k);
  };
  auto maNazwe = [](ui::Control* k) {
    const std::string napis = k->Caption();
    return std::any_of(napis.begin(), napis.end(),
                       [](char z) { return std::isalpha(static_cast<unsigned char>(z)) || z < 0; });
  };
  // The controls of the field's parent in one direction, the nearest first
  // (by the gap between them and the field).
  bool cosNad = false, innePole = false;
  std::vector<std::pair<int, ui::Control*>> zLewej, nad, pod, zPrawej;
  for (ui::Control* k : kontrolki) {
    QWidget* w = ui::qt::WidgetOf(*k);
    if (w == &pole || w->parentWidget() != pole.parentWidget() || dynamic_cast<ui::Bevel*>(k) ||
        dynamic_cast<ui::Shape*>(k))
      continue;
    innePole = innePole || (dynamic_cast<ui::Edit*>(k) && !dynamic_cast<ui::Memo*>(k));
    const QRect r = w->geometry();
    const bool wRzedzie = r.top() < p.bottom() && r.bottom() > p.top();
    const bool wKolumnie = r.left() < p.right() && r.right() > p.left();
    if (wRzedzie && r.right() <= p.left() + 2) zLewej.emplace_back(p.left() - r.right(), k);
    if (wRzedzie && r.left() >= p.right() - 2) zPrawej.emplace_back(r.left() - p.right(), k);
    if (wKolumnie && r.bottom() <= p.top() + 2) nad.emplace_back(p.top() - r.bottom(), k), cosNad = true;
    if (wKolumnie && r.top() >= p.bottom() - 2) pod.emplace_back(r.top() - p.bottom(), k);
  }
  // Across the fields of a grid's row or column to the first other control:
  // named when it is a text that names.
  auto nazwany = [&](std::vector<std::pair<int, ui::Control*>>& strona, auto&& nazywa, bool przezPola = true) {
    std::sort(strona.begin(), strona.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& e : strona) {
      ui::Control* k = e.second;
      if (dynamic_cast<ui::UpDown*>(k) || (przezPola && jestPolem(k))) continue;
      return nazywa(k);
    }
    return false;
  };
  // On the left or above: a label, a check box, a radio button or a button
  // with its caption (the "X" a coordinate's field is picked by); under the
  // column: a label; next to it on its right: a button that acts with the
  // field by its name ("Wsp Z" sets every z to the field; "?" names
  // nothing).
  auto opis = [](ui::Control* k) { return Opis(*k); };
  if (nazwany(zLewej, opis) || nazwany(nad, opis)) return true;
  if (nazwany(pod, [](ui::Control* k) { return dynamic_cast<ui::Label*>(k) && !k->Caption().empty(); })) return true;
  if (nazwany(zPrawej, [&](ui::Control* k) {
        return (dynamic_cast<ui::Button*>(k) || dynamic_cast<ui::SpeedButton*>(k)) && maNazwe(k);
      }, false))
    return true;
  auto* g = qobject_cast<QGroupBox*>(pole.parentWidget());
  return g && !g->title().trimmed().isEmpty() && (!cosNad || !innePole);
}

// The rules on what the window shows now.
std::string BladWidoku(ui::Form& f) {
  QWidget* okno = ui::qt::WidgetOf(f);
  std::vector<ui::Control*> kontrolki;
  Widoczne(f, kontrolki);
  for (ui::Control* c : kontrolki) {
    QWidget* w = ui::qt::WidgetOf(*c);
    if (std::string b = BladKontrolki(*c, *w, *okno); !b.empty()) return c->Name() + ": " + b;
  }
  // Every field of a number named; the only field to type into of a form with a
  // caption is named by the window's title.
  auto pole = [](ui::Control* c) { return dynamic_cast<ui::Edit*>(c) && !dynamic_cast<ui::Memo*>(c); };
  auto doWpisania = [&pole](ui::Control* c) { return pole(c) && !static_cast<ui::Edit*>(c)->ReadOnly(); };
  const bool jednoPole = !f.Caption().empty() && std::count_if(kontrolki.begin(), kontrolki.end(), doWpisania) == 1;
  for (ui::Control* c : kontrolki)
    if (pole(c) && Liczbowe(c->Text()) && !jednoPole && !PoleOpisane(*ui::qt::WidgetOf(*c), kontrolki))
      return c->Name() + ": pole bez opisu";
  // No two visible controls of one parent overlap. A bevel is a frame drawn
  // behind what it frames; a picture may carry the controls stacked over it
  // (the buttons of a report, the legends over the results picture); a
  // panel may be stacked over a group or panel of controls (the RC design
  // panel over the result buttons).
  auto ramka = [](ui::Control* c) { return dynamic_cast<ui::Bevel*>(c) || dynamic_cast<ui::Shape*>(c); };
  auto podSpodem = [](ui::Control* spod, QWidget* ws, ui::Control* wierzch, QWidget* ww) {
    const QObjectList& kolejnosc = ws->parentWidget()->children();
    if (kolejnosc.indexOf(ws) > kolejnosc.indexOf(ww)) return false;
    if (dynamic_cast<ui::Image*>(spod) || dynamic_cast<ui::PaintBox*>(spod)) return true;
    return dynamic_cast<ui::Panel*>(wierzch) && (dynamic_cast<ui::GroupBox*>(spod) || dynamic_cast<ui::Panel*>(spod));
  };
  for (std::size_t i = 0; i < kontrolki.size(); ++i)
    for (std::size_t j = i + 1; j < kontrolki.size(); ++j) {
      if (ramka(kontrolki[i]) || ramka(kontrolki[j])) continue;
      QWidget* a = ui::qt::WidgetOf(*kontrolki[i]);
      QWidget* b = ui::qt::WidgetOf(*kontrolki[j]);
      if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry())) continue;
      if (podSpodem(kontrolki[i], a, kontrolki[j], b) || podSpodem(kontrolki[j], b, kontrolki[i], a)) continue;
      return kontrolki[i]->Name() + ": zachodzi na " + kontrolki[j]->Name();
    }
  return {};
}

std::string Rozmiar(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// The rules of the form as a whole: with its frame inside the screen every
// form must fit, and not scrolling (a window smaller than what its controls
// need: fitted to a screen, or sized by the program below its contents).
std::string BladOkna(ui::Form& f) {
  const ui::TSize tresc = f.ContentSize();
  const int ramkaW = f.Width() - f.ClientWidth(), ramkaH = f.Height() - f.ClientHeight();
  const int w = std::max(f.ClientWidth(), tresc.cx) + ramkaW, h = std::max(f.ClientHeight(), tresc.cy) + ramkaH;
  if (w > kEkranFormSzerokosc || h > kEkranFormWysokosc)
    return "forma: z ramką " + Rozmiar(w, h) + " większa niż ekran " + Rozmiar(kEkranFormSzerokosc, kEkranFormWysokosc);
  QWidget* okno = ui::qt::WidgetOf(f)->window();
  if (auto* s = okno->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly); s && s->isVisible())
    return "forma: przewija się (treść " + Rozmiar(tresc.cx, tresc.cy) + " w oknie " +
           Rozmiar(s->viewport()->width(), s->viewport()->height()) + ")";
  return {};
}

// Shows a form not yet shown for the check, as a program shows it, and
// hides it again afterwards.
class PokazDoSprawdzenia {
 public:
  explicit PokazDoSprawdzenia(ui::Form& f) : f_(f), pokazal_(!f.IsShown()) {
    if (pokazal_) f_.SetVisible(true);
  }
  ~PokazDoSprawdzenia() {
    if (pokazal_ && f_.IsShown()) f_.SetVisible(false);
  }
  PokazDoSprawdzenia(const PokazDoSprawdzenia&) = delete;
  PokazDoSprawdzenia& operator=(const PokazDoSprawdzenia&) = delete;

 private:
  ui::Form& f_;
  bool pokazal_;
};

}  // namespace

double SkalaEkranu() {
  const char* s = std::getenv("QT_SCALE_FACTOR");
  const double v = s && *s ? std::atof(s) : 1.0;
  return v > 0 ? v : 1.0;
}

void EkranFormularzyOffscreen(const std::string& folder) {
  const char* p = std::getenv("QT_QPA_PLATFORM");
  if (!p || std::string(p) != "offscreen") return;
  const double s = SkalaEkranu();
  std::filesystem::create_directories(folder);
  const std::string plik = folder + "/ekran_formularzy.json";
  // Every test process of the scale writes the same file as it starts while
  // others beside it may be reading it: written whole under a name of this
  // process and renamed, so that a reader never meets it empty or cut
  // (Qt would then make its default, smaller screen).
  const std::string zapis = plik + "." + std::to_string(::getpid());
  std::ofstream o(zapis);
  o << "{\"screens\": [{\"name\": \"Formularze\", \"x\": 0, \"y\": 0, \"width\": "
    << static_cast<int>(kEkranFormSzerokosc * s) << ", \"height\": " << static_cast<int>(kEkranFormWysokosc * s)
    << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
  o.close();
  std::error_code blad;
  std::filesystem::rename(zapis, plik, blad);
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + plik).c_str(), 1);
}

std::string BladFormy(ui::Form& f) {
  PokazDoSprawdzenia pokaz(f);
  (void)ui::qt::RenderForm(f);
  if (!ui::qt::WidgetOf(f)) return "forma: nie ma okna";
  if (std::string b = BladOkna(f); !b.empty()) return b;
  if (std::string b = BladWidoku(f); !b.empty()) return b;
  std::vector<ui::PageControl*> zakladki;
  Zakladki(f, zakladki);
  for (ui::PageControl* pc : zakladki) {
    const int aktywna = pc->ActivePageIndex();
    for (int i = 0; i < pc->PageCount(); ++i) {
      if (i == aktywna || !pc->Pages(i)->TabVisible) continue;
      pc->SetActivePageIndex(i);
      (void)ui::qt::RenderForm(f);
      if (std::string b = BladOkna(f); !b.empty()) return b + " (zakładka " + pc->Pages(i)->Caption() + ")";
      if (std::string b = BladWidoku(f); !b.empty()) return b + " (zakładka " + pc->Pages(i)->Caption() + ")";
    }
    pc->SetActivePageIndex(aktywna);
  }
  return {};
}

}  // namespace qd6::testy
