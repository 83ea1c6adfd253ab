// The layout routine of form descriptions: every node is measured bottom up
// (the size it prefers and the least it can do with), then placed top down
// into the room its parent gives it. Controls take their sizes from their
// kind and their texts in their own font; the constants below are the
// margins the widgets of the Qt backend draw around a text (a button's
// frame, a check box's box), with a few pixels to spare so that a text
// never touches its frame at any display scale.
#include "ui/opis_formularza.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <set>
#include <unordered_map>

#include "ui/canvas_image.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/rysowanie.h"

namespace ui {

namespace {

// Spaces between items and around the contents of containers.
constexpr int kGapX = 8;         // between items of a row
constexpr int kGapY = 6;         // between items of a column
constexpr int kFormMargin = 8;   // around a form's contents
constexpr int kGroupPad = 8;     // inside a group box (sides and bottom)
constexpr int kPanelPad = 4;     // inside a panel
constexpr int kSheetPad = 6;     // inside a tab sheet
// What a control adds to its text.
constexpr int kButtonText = 16;  // a button's frame and margins
constexpr int kButtonMinWidth = 75;
constexpr int kButtonMinHeight = 25;
constexpr int kSpeedText = 12;
constexpr int kSpeedMin = 25;
constexpr int kGlyph = 20;        // a button's picture and its spacing
constexpr int kCheckText = 28;    // a check box's or radio button's box and spacing
constexpr int kCheckMinHeight = 17;
constexpr int kFieldText = 10;    // an edit's frame and margins
constexpr int kFieldMinHeight = 21;
constexpr int kComboArrow = 30;   // a combo box's frame and arrow
constexpr int kScrollBar = 18;
constexpr int kCheckListBox = 16;
constexpr int kUpDownWidth = 16;
constexpr int kTabText = 24;      // a tab's margins around its caption (the style's tab spacing)
constexpr int kTabsWidth = 8;     // a page control around its sheets
constexpr int kTabsHeight = 28;   // a page control's tabs and frame

enum class Kind { Control, Row, Column, Grid, Buttons, Stack, Group, Tabs, Stretch, Empty, Space };

}  // namespace

struct Node {
  Kind kind = Kind::Control;
  Control* control = nullptr;  // the control; the box of a group; the page control of tabs
  std::vector<std::shared_ptr<Node>> items;
  std::vector<TabSheet*> sheets;  // tabs: the sheet of each item
  int columns = 1;
  int gap = -1, margin = -1;
  int width = 0, height = 0;  // pixels fixed by the description
  int minWidth = 0;
  int chars = 0, lines = 0;
  bool fill = false, grow = false, collapse = false;
  std::vector<std::string> texts;
};

namespace {

std::shared_ptr<Node> NewNode(Kind k) {
  auto n = std::make_shared<Node>();
  n->kind = k;
  return n;
}

std::string NameOf(const Control& c) {
  const Form* f = c.OwnerForm();
  return (f ? std::string(f->ClassName()) + "." : std::string()) + c.Name();
}

[[noreturn]] void Fail(const Control& c, const std::string& what) {
  throw DescriptionError("Opis formularza " + NameOf(c) + ": " + what);
}

// The text without accelerator marks: "&" goes, "&&" is one ampersand.
std::string Plain(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') r += '&', ++i;
      continue;
    }
    r += s[i];
  }
  return r;
}

struct Metrics {
  int text = 13;  // height of a line
  int zero = 7;   // width of '0'
};
Metrics MetricsOf(const Font& f) {
  Metrics m;
  m.text = MeasureText(f, "0").cy;
  m.zero = MeasureText(f, "0").cx;
  return m;
}

// The widest of the control's caption and the texts given with it.
int TextWidth(const Control& c, const Node& n, bool caption = true) {
  int w = caption ? MeasureText(c.EffectiveFont(), c.Caption()).cx : 0;
  for (const std::string& t : n.texts) w = std::max(w, MeasureText(c.EffectiveFont(), t).cx);
  return w;
}
int ItemsWidth(const ItemsControl& c) {
  int w = 0;
  for (const std::string& t : c.Items()) w = std::max(w, MeasureText(c.EffectiveFont(), t).cx);
  return w;
}
int Lines(const std::string& s) { return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

template <class T>
const T* As(const Control* c) {
  return dynamic_cast<const T*>(c);
}

// The size a control asks for by its kind and texts, before the
// description's pixels; {0, 0} for a kind that has none of its own.
TSize OwnSize(const Control& c, const Node& n) {
  const Metrics m = MetricsOf(c.EffectiveFont());
  const int field = std::max(kFieldMinHeight, m.text + 8);
  const int chars = n.chars;
  if (As<Label>(&c)) {
    const int h = m.text * std::max(1, Lines(c.Caption()));
    if (As<Label>(&c)->WordWrap() && n.width > 0) {
      EnsureGuiApplication();
      QFontMetrics fm(ScreenFont(c.EffectiveFont()));
      const QRect r = fm.boundingRect(QRect(0, 0, n.width, 100000), Qt::TextWordWrap,
                                      QString::fromStdString(Plain(c.Caption())));
      return {n.width, std::max(m.text, r.height())};
    }
    return {TextWidth(c, n) + 1, h};
  }
  if (As<StaticText>(&c)) return {TextWidth(c, n) + 6, m.text + 4};
  if (auto* b = As<BitBtn>(&c))
    return {std::max(kButtonMinWidth, TextWidth(c, n) + kButtonText + (b->Glyph ? kGlyph : 0)),
            std::max(kButtonMinHeight, m.text + 12)};
  if (As<Button>(&c))
    return {std::max(kButtonMinWidth, TextWidth(c, n) + kButtonText), std::max(kButtonMinHeight, m.text + 12)};
  if (auto* s = As<SpeedButton>(&c)) {
    const int tekst = TextWidth(c, n);
    return {std::max(kSpeedMin, tekst + (tekst > 0 ? kSpeedText : 0) + (s->Glyph ? kGlyph : 0)),
            std::max(kSpeedMin, m.text + 12)};
  }
  if (As<CheckBox>(&c) || As<RadioButton>(&c))
    return {TextWidth(c, n) + kCheckText, std::max(kCheckMinHeight, m.text + 4)};
  if (auto* s = As<SpinEdit>(&c)) {
    (void)s;
    return {(chars > 0 ? chars : 6) * m.zero + kFieldText + kScrollBar, field};
  }
  if (As<Memo>(&c))
    return {(chars > 0 ? chars : 40) * m.zero + kFieldText + kScrollBar,
            (n.lines > 0 ? n.lines : 5) * m.text + 8};
  if (As<Edit>(&c))
    return {std::max((chars > 0 ? chars : 10) * m.zero, TextWidth(c, n, false)) + kFieldText, field};
  if (auto* cb = As<ComboBox>(&c))
    return {std::max({chars * m.zero, ItemsWidth(*cb), TextWidth(c, n, false)}) + kComboArrow, field};
  if (auto* rg = As<RadioGroup>(&c)) {
    const int kolumny = std::max(1, rg->Columns);
    const int wiersze = std::max(1, (rg->Items().Count() + kolumny - 1) / kolumny);
    const int w = kolumny * (ItemsWidth(*rg) + kCheckText) + 2 * kGroupPad;
    return {std::max(w, TextWidth(c, n) + 3 * kGroupPad), m.text + 6 + wiersze * (m.text + 7) + kGroupPad};
  }
  if (auto* lb = As<ListBox>(&c)) {
    const int w = std::max(chars * m.zero, ItemsWidth(*lb)) + kScrollBar + 10 + (As<CheckListBox>(&c) ? kCheckListBox : 0);
    return {std::max(60, w), (n.lines > 0 ? n.lines : 6) * (m.text + 3) + 6};
  }
  if (As<TreeView>(&c))
    return {(chars > 0 ? chars : 20) * m.zero + kScrollBar + 10, (n.lines > 0 ? n.lines : 8) * (m.text + 5) + 6};
  if (auto* u = As<UpDown>(&c)) return {u->Orientation == udHorizontal ? 24 : kUpDownWidth, field};
  if (auto* s = As<ScrollBar>(&c)) return s->Kind == sbHorizontal ? TSize{120, 17} : TSize{17, 120};
  if (As<TrackBar>(&c)) return {150, 30};
  if (As<Gauge>(&c) || As<ProgressBar>(&c)) return {150, 17};
  if (auto* sb = As<StatusBar>(&c)) {
    int w = 0;
    for (const StatusPanel& p : sb->Panels) w += p.Width;
    return {w, m.text + 7};
  }
  if (As<Bevel>(&c) && n.fill) return {0, 2};
  if (As<Panel>(&c) && !c.Caption().empty()) return {TextWidth(c, n) + 12, m.text + 10};
  return {0, 0};
}

// A group box's or panel's room around its contents.
struct Pad {
  int left, top, right, bottom;
};
Pad PadOf(const Control& box) {
  if (As<GroupBox>(&box) || As<RadioGroup>(&box)) {
    const int top = box.Caption().empty() ? kGroupPad + 4 : MetricsOf(box.EffectiveFont()).text + 8;
    return {kGroupPad, top, kGroupPad, kGroupPad};
  }
  if (As<TabSheet>(&box)) return {kSheetPad, kSheetPad, kSheetPad, kSheetPad};
  const auto* p = As<Panel>(&box);
  const int b = p ? p->BorderWidth + (p->BevelOuter != bvNone ? p->BevelWidth : 0) +
                        (p->BevelInner != bvNone ? p->BevelWidth : 0)
                  : 0;
  return {kPanelPad + b, kPanelPad + b, kPanelPad + b, kPanelPad + b};
}

bool Spacer(const Node& n) { return n.kind == Kind::Stretch || n.kind == Kind::Empty; }

// A node that gives its room up: a collapsing control or box while hidden,
// an arrangement whose every item is absent.
bool Absent(const Node& n) {
  switch (n.kind) {
    case Kind::Control:
    case Kind::Group:
    case Kind::Tabs:
      if (n.collapse && n.control && !n.control->Visible()) return true;
      if (n.kind == Kind::Control) return false;
      break;
    case Kind::Stretch:
    case Kind::Empty:
    case Kind::Space:
      return false;
    default:
      break;
  }
  if (n.kind == Kind::Group || n.kind == Kind::Tabs) return false;
  bool any = false;
  for (const auto& i : n.items) {
    if (Spacer(*i)) continue;
    if (!Absent(*i)) return false;
    any = true;
  }
  return any;
}

int GapOf(const Node& n) {
  if (n.gap >= 0) return n.gap;
  return n.kind == Kind::Column ? kGapY : kGapX;
}
int MarginOf(const Node& n) { return n.margin >= 0 ? n.margin : 0; }

struct Sizes {
  TSize pref, least;
};

Sizes Measure(const Node& n);

// Sizes of a grid's columns and rows.
struct GridSizes {
  std::vector<int> cols, rowsPref, rowsLeast;
};
GridSizes MeasureGrid(const Node& n) {
  GridSizes g;
  const int c = std::max(1, n.columns);
  const int rows = (static_cast<int>(n.items.size()) + c - 1) / c;
  g.cols.assign(static_cast<std::size_t>(c), 0);
  g.rowsPref.assign(static_cast<std::size_t>(rows), 0);
  g.rowsLeast.assign(static_cast<std::size_t>(rows), 0);
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    const Node& it = *n.items[i];
    if (Absent(it)) continue;
    const Sizes s = Measure(it);
    auto& col = g.cols[i % static_cast<std::size_t>(c)];
    col = std::max(col, s.pref.cx);
    auto& rp = g.rowsPref[i / static_cast<std::size_t>(c)];
    rp = std::max(rp, s.pref.cy);
    auto& rl = g.rowsLeast[i / static_cast<std::size_t>(c)];
    rl = std::max(rl, s.least.cy);
  }
  return g;
}

// The sum of sizes with a gap between the present ones.
int WithGaps(const std::vector<int>& sizes, const std::vector<bool>& present, int gap) {
  int sum = 0, count = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (present[i]) sum += sizes[i], ++count;
  return sum + std::max(0, count - 1) * gap;
}

Sizes MeasureControl(const Node& n) {
  const Control& c = *n.control;
  TSize own = OwnSize(c, n);
  own.cx = std::max(own.cx, n.minWidth);
  if (n.width > 0) own.cx = n.width;
  if (n.height > 0) own.cy = n.height;
  if ((own.cx <= 0 && !n.fill) || own.cy <= 0)
    Fail(c, "kontrolka " + std::string(c.ClassName()) + " nie ma własnego rozmiaru, a opis go nie podaje");
  Sizes s{own, own};
  // A filling control gives up width, a growing one height, when the window
  // must be fitted to a smaller screen.
  if (n.fill) s.least.cx = std::min(own.cx, 100);
  if (n.grow) {
    const int line = MetricsOf(c.EffectiveFont()).text;
    s.least.cy = std::min(own.cy, 3 * line + 8);
  }
  return s;
}

// Sizes measured in one pass of the layout (a node is asked for its size
// by each of its ancestors): kept while a Pass lives.
thread_local std::unordered_map<const Node*, Sizes>* g_measured = nullptr;
class Pass {
 public:
  Pass() : own_(!g_measured) {
    if (own_) g_measured = &sizes_;
  }
  ~Pass() {
    if (own_) g_measured = nullptr;
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

 private:
  bool own_;
  std::unordered_map<const Node*, Sizes> sizes_;
};

Sizes MeasureOnce(const Node& n);
Sizes Measure(const Node& n) {
  if (g_measured) {
    auto it = g_measured->find(&n);
    if (it != g_measured->end()) return it->second;
    const Sizes s = MeasureOnce(n);
    (*g_measured)[&n] = s;
    return s;
  }
  return MeasureOnce(n);
}

Sizes MeasureOnce(const Node& n) {
  if (Absent(n)) return {};
  const int m = 2 * MarginOf(n);
  switch (n.kind) {
    case Kind::Control:
      return MeasureControl(n);
    case Kind::Stretch:
    case Kind::Empty:
      return {};
    case Kind::Space:
      return {{n.width, n.height}, {n.width, n.height}};
    case Kind::Row:
    case Kind::Buttons:
    case Kind::Column: {
      const bool across = n.kind != Kind::Column;
      std::vector<int> pref, least;
      std::vector<bool> present;
      int otherPref = 0, otherLeast = 0;
      for (const auto& i : n.items) {
        const Sizes s = Measure(*i);
        const bool p = !Absent(*i) && !(i->kind == Kind::Stretch);
        present.push_back(p);
        pref.push_back(across ? s.pref.cx : s.pref.cy);
        least.push_back(across ? s.least.cx : s.least.cy);
        otherPref = std::max(otherPref, across ? s.pref.cy : s.pref.cx);
        otherLeast = std::max(otherLeast, across ? s.least.cy : s.least.cx);
      }
      const int g = GapOf(n);
      const int along = WithGaps(pref, present, g), alongLeast = WithGaps(least, present, g);
      if (across) return {{along + m, otherPref + m}, {alongLeast + m, otherLeast + m}};
      return {{otherPref + m, along + m}, {otherLeast + m, alongLeast + m}};
    }
    case Kind::Grid: {
      const GridSizes g = MeasureGrid(n);
      std::vector<bool> cols(g.cols.size()), rows(g.rowsPref.size());
      for (std::size_t i = 0; i < g.cols.size(); ++i) cols[i] = g.cols[i] > 0;
      for (std::size_t i = 0; i < g.rowsPref.size(); ++i) rows[i] = g.rowsPref[i] > 0;
      const int gx = n.gap >= 0 ? n.gap : kGapX, gy = n.gap >= 0 ? n.gap : kGapY;
      const int w = WithGaps(g.cols, cols, gx) + m;
      return {{w, WithGaps(g.rowsPref, rows, gy) + m}, {w, WithGaps(g.rowsLeast, rows, gy) + m}};
    }
    case Kind::Stack: {
      Sizes s;
      for (const auto& i : n.items) {
        const Sizes t = Measure(*i);
        s.pref = {std::max(s.pref.cx, t.pref.cx), std::max(s.pref.cy, t.pref.cy)};
        s.least = {std::max(s.least.cx, t.least.cx), std::max(s.least.cy, t.least.cy)};
      }
      return s;
    }
    case Kind::Group: {
      const Control& box = *n.control;
      const Pad p = PadOf(box);
      Sizes in = n.items.empty() ? Sizes{} : Measure(*n.items.front());
      // The box as wide as its caption and the captions the program gives it
      // later.
      int title = 0;
      if (!As<Panel>(&box)) {
        for (const std::string& t : n.texts) title = std::max(title, MeasureText(box.EffectiveFont(), t).cx);
        if (!box.Caption().empty()) title = std::max(title, MeasureText(box.EffectiveFont(), box.Caption()).cx);
        if (title > 0) title += 3 * kGroupPad;
      }
      auto around = [&](TSize t) {
        return TSize{std::max(t.cx + p.left + p.right, title), t.cy + p.top + p.bottom};
      };
      Sizes s{around(in.pref), around(in.least)};
      if (n.width > 0) s.pref.cx = s.least.cx = n.width;
      if (n.height > 0) s.pref.cy = s.least.cy = n.height;
      return s;
    }
    case Kind::Tabs: {
      Sizes s;
      int tabs = 0;
      for (std::size_t i = 0; i < n.items.size(); ++i) {
        const Sizes t = Measure(*n.items[i]);
        s.pref = {std::max(s.pref.cx, t.pref.cx), std::max(s.pref.cy, t.pref.cy)};
        s.least = {std::max(s.least.cx, t.least.cx), std::max(s.least.cy, t.least.cy)};
        if (n.sheets[i]->TabVisible) tabs += MeasureText(n.sheets[i]->EffectiveFont(), n.sheets[i]->Caption()).cx + kTabText;
      }
      const int padW = 2 * kSheetPad + kTabsWidth, padH = 2 * kSheetPad + kTabsHeight;
      s.pref = {std::max(s.pref.cx + padW, tabs + kTabsWidth), s.pref.cy + padH};
      s.least = {std::max(s.least.cx + padW, tabs + kTabsWidth), s.least.cy + padH};
      if (n.width > 0) s.pref.cx = s.least.cx = n.width;
      if (n.height > 0) s.pref.cy = s.least.cy = n.height;
      return s;
    }
  }
  return {};
}

// Whether the node takes what its row has to spare.
bool Widens(const Node& n) { return n.kind == Kind::Stretch || n.fill; }
// Whether the node takes what its column has to spare.
bool Heightens(const Node& n) {
  if (n.kind == Kind::Stretch || n.grow) return true;
  if (n.kind == Kind::Row || n.kind == Kind::Buttons || n.kind == Kind::Stack || n.kind == Kind::Grid ||
      n.kind == Kind::Column || n.kind == Kind::Group || n.kind == Kind::Tabs)
    for (const auto& i : n.items)
      if (Heightens(*i)) return true;
  return false;
}

void Place(const Node& n, TRect r);

// Shares `spare` pixels among the items that take it (equal shares, the
// remainder to the first).
std::vector<int> Shares(const std::vector<bool>& takes, int spare) {
  std::vector<int> s(takes.size(), 0);
  const int count = static_cast<int>(std::count(takes.begin(), takes.end(), true));
  if (count == 0 || spare <= 0) return s;
  int left = spare % count;
  for (std::size_t i = 0; i < takes.size(); ++i)
    if (takes[i]) {
      s[i] = spare / count + (left > 0 ? 1 : 0);
      if (left > 0) --left;
    }
  return s;
}

void PlaceControl(const Node& n, TRect r) {
  Control& c = *n.control;
  const TSize own = Measure(n).pref;
  const int w = n.fill ? r.Width() : own.cx;
  int h = n.grow ? r.Height() : own.cy;
  int x = r.Left;
  if (!n.fill)
    if (auto* l = As<Label>(&c)) {
      if (l->GetAlignment() == taRightJustify) x = r.Right - w;
      if (l->GetAlignment() == taCenter) x = r.Left + (r.Width() - w) / 2;
    }
  const int y = r.Top + std::max(0, (r.Height() - h) / 2);
  // Aligned controls are placed here instead of by their alignment.
  if (c.GetAlign() != alNone) c.SetAlign(alNone);
  c.SetBounds(x, y, w, h);
}

void PlaceLine(const Node& n, TRect r) {
  const bool across = n.kind != Kind::Column;
  const int mg = MarginOf(n);
  r = {r.Left + mg, r.Top + mg, r.Right - mg, r.Bottom - mg};
  std::vector<int> sizes;
  std::vector<bool> present, takes;
  std::vector<Sizes> all;
  bool anyWide = false;
  for (const auto& i : n.items) {
    const Sizes s = Measure(*i);
    all.push_back(s);
    present.push_back(!Absent(*i) && i->kind != Kind::Stretch);
    sizes.push_back(across ? s.pref.cx : s.pref.cy);
    const bool t = !Absent(*i) && (across ? Widens(*i) : Heightens(*i));
    takes.push_back(t);
    anyWide = anyWide || t;
  }
  const int g = GapOf(n);
  const int room = across ? r.Width() : r.Height();
  int need = WithGaps(sizes, present, g);
  // A line shorter than it prefers (a form fitted to a screen): the items
  // give up what they can, down to their least.
  if (need > room) {
    int over = need - room;
    for (std::size_t i = 0; i < n.items.size() && over > 0; ++i) {
      const int give = std::min(over, sizes[i] - (across ? all[i].least.cx : all[i].least.cy));
      if (give > 0) sizes[i] -= give, over -= give;
    }
    need = WithGaps(sizes, present, g);
  }
  // Buttons without a stretch of their own stand at the right.
  int pos = across ? r.Left : r.Top;
  if (n.kind == Kind::Buttons && !anyWide) pos += std::max(0, room - need);
  const std::vector<int> extra = Shares(takes, room - need);
  bool first = true;
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    const Node& it = *n.items[i];
    if (Absent(it)) {
      // Still placed (at no size), so that it shows where it belongs when
      // the layout runs again.
      continue;
    }
    if (it.kind != Kind::Stretch && !first) pos += g;
    if (it.kind != Kind::Stretch) first = false;
    const int size = sizes[i] + extra[i];
    TRect cell = across ? Rect(pos, r.Top, pos + size, r.Bottom) : Rect(r.Left, pos, r.Right, pos + size);
    // A control in a column keeps its own width unless it fills.
    Place(it, cell);
    pos += size;
  }
}

void PlaceGrid(const Node& n, TRect r) {
  const int mg = MarginOf(n);
  r = {r.Left + mg, r.Top + mg, r.Right - mg, r.Bottom - mg};
  GridSizes g = MeasureGrid(n);
  const int c = std::max(1, n.columns);
  const int gx = n.gap >= 0 ? n.gap : kGapX, gy = n.gap >= 0 ? n.gap : kGapY;
  // The spare width goes to the last column that holds a filling item.
  std::vector<bool> cols(g.cols.size()), rows(g.rowsPref.size());
  for (std::size_t i = 0; i < g.cols.size(); ++i) cols[i] = g.cols[i] > 0;
  for (std::size_t i = 0; i < g.rowsPref.size(); ++i) rows[i] = g.rowsPref[i] > 0;
  const int spare = r.Width() - WithGaps(g.cols, cols, gx);
  if (spare > 0)
    for (int k = static_cast<int>(n.items.size()) - 1; k >= 0; --k)
      if (n.items[static_cast<std::size_t>(k)]->fill) {
        g.cols[static_cast<std::size_t>(k % c)] += spare;
        break;
      }
  std::vector<int> x(g.cols.size()), y(g.rowsPref.size());
  for (std::size_t i = 0, p = static_cast<std::size_t>(r.Left); i < g.cols.size(); ++i) {
    x[i] = static_cast<int>(p);
    if (cols[i]) p += static_cast<std::size_t>(g.cols[i] + gx);
  }
  for (std::size_t i = 0, p = static_cast<std::size_t>(r.Top); i < g.rowsPref.size(); ++i) {
    y[i] = static_cast<int>(p);
    if (rows[i]) p += static_cast<std::size_t>(g.rowsPref[i] + gy);
  }
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    const std::size_t cx = i % static_cast<std::size_t>(c), ry = i / static_cast<std::size_t>(c);
    if (Absent(*n.items[i])) continue;
    Place(*n.items[i], Bounds(x[cx], y[ry], g.cols[cx], g.rowsPref[ry]));
  }
}

void Place(const Node& n, TRect r) {
  if (Absent(n)) {
    // A hidden collapsing box keeps its size, out of the way.
    return;
  }
  switch (n.kind) {
    case Kind::Control:
      PlaceControl(n, r);
      return;
    case Kind::Stretch:
    case Kind::Empty:
    case Kind::Space:
      return;
    case Kind::Row:
    case Kind::Buttons:
    case Kind::Column:
      PlaceLine(n, r);
      return;
    case Kind::Grid:
      PlaceGrid(n, r);
      return;
    case Kind::Stack:
      for (const auto& i : n.items) {
        const TSize t = Measure(*i).pref;
        // Boxes and arrangements take the whole place; controls their own
        // size, centred.
        const bool cale = i->kind != Kind::Control;
        const int w = cale || i->fill ? r.Width() : std::min(r.Width(), t.cx);
        const int h = cale || i->grow ? r.Height() : std::min(r.Height(), t.cy);
        Place(*i, Bounds(r.Left + (r.Width() - w) / 2, r.Top + (r.Height() - h) / 2, w, h));
      }
      return;
    case Kind::Group: {
      Control& box = *n.control;
      if (box.GetAlign() != alNone) box.SetAlign(alNone);
      box.SetBounds(r.Left, r.Top, r.Width(), r.Height());
      const Pad p = PadOf(box);
      if (!n.items.empty())
        Place(*n.items.front(), Rect(p.left, p.top, std::max(p.left, r.Width() - p.right),
                                     std::max(p.top, r.Height() - p.bottom)));
      return;
    }
    case Kind::Tabs: {
      auto& pc = static_cast<PageControl&>(*n.control);
      pc.SetBounds(r.Left, r.Top, r.Width(), r.Height());
      for (std::size_t i = 0; i < n.items.size(); ++i) {
        TabSheet& s = *n.sheets[i];
        s.SetBounds(4, 24, pc.ClientWidth(), pc.ClientHeight());
        Place(*n.items[i], Rect(kSheetPad, kSheetPad, std::max(kSheetPad, s.Width() - kSheetPad),
                                std::max(kSheetPad, s.Height() - kSheetPad)));
      }
      return;
    }
  }
}

// Every control of the description with the container it is placed in.
void Collect(const Node& n, const WinControl* container, std::vector<std::pair<Control*, const WinControl*>>& out) {
  switch (n.kind) {
    case Kind::Control:
      out.push_back({n.control, container});
      return;
    case Kind::Group:
      out.push_back({n.control, container});
      for (const auto& i : n.items) Collect(*i, static_cast<const WinControl*>(n.control), out);
      return;
    case Kind::Tabs:
      out.push_back({n.control, container});
      for (std::size_t i = 0; i < n.items.size(); ++i) {
        out.push_back({n.sheets[i], static_cast<const WinControl*>(n.control)});
        Collect(*n.items[i], n.sheets[i], out);
      }
      return;
    default:
      for (const auto& i : n.items) Collect(*i, container, out);
  }
}

Node* NodeOf(Node& n, const Control* c) {
  if (n.control == c && (n.kind == Kind::Control || n.kind == Kind::Group || n.kind == Kind::Tabs)) return &n;
  for (const auto& i : n.items)
    if (Node* k = NodeOf(*i, c)) return k;
  return nullptr;
}

bool CollapsesIn(const Node& n, const Control* c) {
  if (n.control == c && n.collapse) return true;
  for (const auto& i : n.items)
    if (CollapsesIn(*i, c)) return true;
  return false;
}

// Every control below w, the tab sheets of page controls included.
void Below(const WinControl& w, std::vector<Control*>& out) {
  for (Control* c : w.Controls()) {
    out.push_back(c);
    if (auto* wc = dynamic_cast<WinControl*>(c)) Below(*wc, out);
  }
}

}  // namespace

TSize MeasureText(const Font& f, const std::string& text) {
  EnsureGuiApplication();
  const QFontMetrics fm(ScreenFont(f));
  const std::string plain = Plain(text);
  int w = 0, lines = 0;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = plain.find('\n', start);
    std::string line = plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    w = std::max(w, fm.horizontalAdvance(QString::fromStdString(line)));
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {w, lines * fm.height()};
}

// ------------------------------------------------------------------ Item ---
Item::Item(Control* c) : node_(NewNode(Kind::Control)) { node_->control = c; }
Item::Item(const Arrangement& a) : node_(a.node()) {}
Item& Item::Width(int px) {
  node_->width = px;
  return *this;
}
Item& Item::Height(int px) {
  node_->height = px;
  return *this;
}
Item& Item::MinWidth(int px) {
  node_->minWidth = px;
  return *this;
}
Item& Item::Chars(int n) {
  node_->chars = n;
  return *this;
}
Item& Item::Lines(int n) {
  node_->lines = n;
  return *this;
}
Item& Item::Fill() {
  node_->fill = true;
  return *this;
}
Item& Item::Grow() {
  node_->grow = true;
  return *this;
}
Item& Item::Texts(std::initializer_list<std::string> t) {
  node_->texts.insert(node_->texts.end(), t.begin(), t.end());
  return *this;
}
Item& Item::Collapse() {
  node_->collapse = true;
  return *this;
}

// ----------------------------------------------------------- Arrangements ---
Arrangement::Arrangement() : node_(NewNode(Kind::Column)) {}
Arrangement& Arrangement::Gap(int px) {
  node_->gap = px;
  return *this;
}
Arrangement& Arrangement::Margin(int px) {
  node_->margin = px;
  return *this;
}

namespace {
template <class Items>
void SetItems(Node& n, Kind k, const Items& items) {
  n.kind = k;
  for (const Item& i : items) n.items.push_back(i.node());
}
}  // namespace

Row::Row(std::initializer_list<Item> items) { SetItems(*node_, Kind::Row, items); }
Row::Row(const std::vector<Item>& items) { SetItems(*node_, Kind::Row, items); }
Column::Column(std::initializer_list<Item> items) { SetItems(*node_, Kind::Column, items); }
Column::Column(const std::vector<Item>& items) { SetItems(*node_, Kind::Column, items); }
Grid::Grid(int columns, std::initializer_list<Item> items) {
  SetItems(*node_, Kind::Grid, items);
  node_->columns = std::max(1, columns);
}
Grid::Grid(int columns, const std::vector<Item>& items) {
  SetItems(*node_, Kind::Grid, items);
  node_->columns = std::max(1, columns);
}
Buttons::Buttons(std::initializer_list<Item> items) { SetItems(*node_, Kind::Buttons, items); }
Stack::Stack(std::initializer_list<Item> items) { SetItems(*node_, Kind::Stack, items); }
Group::Group(WinControl& box, std::initializer_list<Item> items) : Group(box, Column(items)) {}
Group::Group(WinControl& box, const Arrangement& content) {
  node_->kind = Kind::Group;
  node_->control = &box;
  node_->items.push_back(content.node());
}
Tabs::Tabs(PageControl& control, std::initializer_list<Page> pages) {
  node_->kind = Kind::Tabs;
  node_->control = &control;
  for (const Page& p : pages) {
    node_->sheets.push_back(p.Sheet);
    node_->items.push_back(p.Content.node());
  }
}

Item Chars(Control& c, int n) { return Item(&c).Chars(n); }
Item Fill(Control& c) { return Item(&c).Fill(); }
Item Fixed(Control& c, int w, int h) { return Item(&c).Size(w, h); }
Item Spin(Edit& e, UpDown& u) { return Row{&e, &u}.Gap(0); }
Item Spin(Edit& e, UpDown& u, int chars) { return Row{Chars(e, chars), &u}.Gap(0); }
Item Stretch() {
  Column c{};
  c.node()->kind = Kind::Stretch;
  return c;
}
Item Empty() {
  Column c{};
  c.node()->kind = Kind::Empty;
  return c;
}
Item Space(int w, int h) {
  Column c{};
  c.node()->kind = Kind::Space;
  c.node()->width = w;
  c.node()->height = h;
  return c;
}

// ------------------------------------------------------------- FormLayout ---
FormLayout::FormLayout(Form& f, const Arrangement& root, std::vector<Control*> placed)
    : form_(f), root_(root.node()), placed_(std::move(placed)) {
  if (root_->margin < 0) root_->margin = kFormMargin;
}

void FormLayout::Check() const {
  std::vector<std::pair<Control*, const WinControl*>> described;
  Collect(*root_, &form_, described);
  std::set<const Control*> seen;
  for (auto [c, container] : described) {
    if (!c) throw DescriptionError("Opis formularza " + std::string(form_.ClassName()) + ": pusta kontrolka");
    if (!seen.insert(c).second) Fail(*c, "kontrolka opisana dwa razy");
    if (c->Parent() != container)
      Fail(*c, "opis umieszcza ją w " + (container ? container->Name() : std::string("?")) + ", a leży w " +
                   (c->Parent() ? c->Parent()->Name() : std::string("żadnej kontrolce")));
    if (std::find(placed_.begin(), placed_.end(), c) != placed_.end())
      Fail(*c, "kontrolka opisana i zarazem umieszczana przez program");
  }
  // Every control of the form lies in the description, or the program
  // places it (with what it holds), or its alignment does.
  std::vector<Control*> all;
  Below(form_, all);
  std::set<const Control*> free(placed_.begin(), placed_.end());
  for (Control* c : all) {
    bool wolna = false;
    for (const Control* p = c; p && p != &form_; p = p->Parent())
      if (free.count(p)) wolna = true;
    if (wolna || seen.count(c)) continue;
    Fail(*c, "kontrolka poza opisem formularza (żaden wiersz jej nie umieszcza)");
  }
  // Sizes: every control has one, and no text is wider than a screen.
  for (auto [c, container] : described) {
    (void)container;
    const int tekst = MeasureText(c->EffectiveFont(), c->Caption()).cx;
    if (tekst > kLargestFormWidth)
      Fail(*c, "napis szerszy niż ekran (" + std::to_string(tekst) + " > " + std::to_string(kLargestFormWidth) +
                   " pikseli)");
  }
  Pass pass;
  (void)Measure(*root_);
}

TSize FormLayout::Natural() const {
  Pass pass;
  return Measure(*root_).pref;
}
TSize FormLayout::Least() const {
  Pass pass;
  return Measure(*root_).least;
}

void FormLayout::Arrange(int clientWidth, int clientHeight) {
  Pass pass;
  const Sizes s = Measure(*root_);
  Place(*root_, Bounds(0, 0, std::max(clientWidth, s.least.cx), std::max(clientHeight, s.least.cy)));
}

bool FormLayout::Collapses(const Control* c) const { return CollapsesIn(*root_, c); }

namespace {
void NodesOf(const Node& n, std::unordered_map<const Control*, const Node*>& out) {
  if (n.control && (n.kind == Kind::Control || n.kind == Kind::Group)) out.emplace(n.control, &n);
  for (const auto& i : n.items) NodesOf(*i, out);
}
// The kinds whose caption (a combo box: its items) gives them their size.
bool SizedByCaption(const Control& c) {
  return As<Label>(&c) || As<StaticText>(&c) || As<Button>(&c) || As<SpeedButton>(&c) || As<CheckBox>(&c) ||
         As<RadioButton>(&c) || As<GroupBox>(&c) || As<RadioGroup>(&c) || As<ComboBox>(&c);
}
}  // namespace

bool FormLayout::Outgrows(const Control* c) const {
  if (nodes_.empty()) NodesOf(*root_, nodes_);
  auto it = nodes_.find(c);
  if (it == nodes_.end() || !SizedByCaption(*c)) return false;
  Pass pass;
  const TSize need = Measure(*it->second).pref;
  // A label is laid out a pixel wider than its text, which its own size
  // then takes back.
  const int spare = As<Label>(c) ? 1 : 0;
  return need.cx > c->Width() + spare || need.cy > c->Height();
}

bool FormLayout::Places(const Control* c) const {
  std::vector<std::pair<Control*, const WinControl*>> described;
  Collect(*root_, &form_, described);
  for (auto [d, container] : described) {
    (void)container;
    if (d == c) return true;
  }
  return false;
}

void FormLayout::Resize(const Control* c, int w, int h) {
  Node* n = NodeOf(*root_, c);
  if (!n) throw DescriptionError("Opis formularza " + std::string(form_.ClassName()) + ": " + c->Name() + " poza opisem");
  if (w > 0) n->width = w;
  if (h > 0) n->height = h;
}

Item Largest(RadioGroup& g, const std::vector<std::vector<std::string>>& sets) {
  TSize r;
  for (const auto& set : sets) {
    g.Items().Clear();
    for (const auto& t : set) g.Items().Add(t);
    const TSize t = Measure(Column{&g});
    r.cx = std::max(r.cx, t.cx);
    r.cy = std::max(r.cy, t.cy);
  }
  g.Items().Clear();
  if (!sets.empty())
    for (const auto& t : sets.front()) g.Items().Add(t);
  g.SetItemIndex(g.Items().Count() > 0 ? 0 : -1);
  return Item(&g).Size(r.cx, r.cy);
}

TSize Measure(const Arrangement& a) {
  Pass pass;
  return Measure(*a.node()).pref;
}

void Arrange(const Arrangement& a, TRect r) {
  Pass pass;
  Place(*a.node(), r);
}

void Resize(Form& f, Control& c, int w, int h) {
  if (!f.GetLayout()) return;
  f.GetLayout()->Resize(&c, w, h);
  // The form follows what its description now needs (no larger than its
  // screen once it is on one).
  const TSize n = f.GetLayout()->Natural();
  f.SetClientSize(n.cx, n.cy);
  f.Relayout();
}

void Describe(Form& f, std::initializer_list<Item> column, std::initializer_list<Control*> placed) {
  Describe(f, Column(column), placed);
}
void Describe(Form& f, const Arrangement& root, std::initializer_list<Control*> placed) {
  auto l = std::make_unique<FormLayout>(f, root, std::vector<Control*>(placed));
  l->Check();
  f.SetLayout(std::move(l));
}

}  // namespace ui
