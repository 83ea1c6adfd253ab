#include "ui/kontrolki.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace ui {

bool SafeCall(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    App().HandleException(e.what());
  } catch (...) {
    App().HandleException("Nieznany błąd");
  }
  return false;
}

Backend* BackendIfAny();

// --------------------------------------------------------------- Strings ---
int Strings::Add(const std::string& s) {
  items_.push_back(s);
  return Count() - 1;
}
void Strings::Insert(int index, const std::string& s) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, s);
}
void Strings::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}
int Strings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == s) return i;
  return -1;
}
void Strings::Exchange(int a, int b) {
  if (a >= 0 && b >= 0 && a < Count() && b < Count())
    std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
}
void Strings::Sort() { std::stable_sort(items_.begin(), items_.end()); }
std::string Strings::Text() const {
  std::string t;
  for (const auto& s : items_) t += s + "\r\n";
  return t;
}
void Strings::SetText(const std::string& text) {
  items_.clear();
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      items_.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) items_.push_back(line);
}

// ------------------------------------------------------------- Component ---
Component::Component(Form* ownerForm, std::string name) : ownerForm_(ownerForm), name_(std::move(name)) {
  if (ownerForm_) ownerForm_->Register(this);
}
Component::~Component() {
  owned_.clear();
  if (ownerForm_ && ownerForm_ != this) ownerForm_->Unregister(this);
}
void Component::Register(Component* c) { components_.push_back(c); }
void Component::Unregister(Component* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
}
Component* Component::FindComponent(const std::string& name) const {
  for (Component* c : components_)
    if (c->Name() == name) return c;
  return nullptr;
}

// --------------------------------------------------------------- Control ---
Control::Control(WinControl* parent, std::string name)
    : Component(parent ? parent->OwnerForm() : nullptr, std::move(name)) {
  if (parent) SetParent(parent);
}

Control::~Control() {
  if (Backend* b = BackendIfAny()) b->ControlGone(*this);
  if (Form* f = OwnerForm(); f && f != this) f->ForgetControl(this);
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_ = nullptr;
  }
}

void Control::SetParent(WinControl* p) {
  if (p == parent_) return;
  if (parent_) {
    auto& v = parent_->controls_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  parent_ = p;
  if (p) {
    p->controls_.push_back(this);
    if (align_ != alNone) p->Realign();
  }
}

void Control::SetBounds(int left, int top, int width, int height) {
  bool resized = width != width_ || height != height_;
  bool moved = left != left_ || top != top_;
  if (!resized && !moved) return;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (resized) Fire(OnResize, this);
}

TPoint Control::ClientToScreen(TPoint p) const {
  const Control* c = this;
  while (c) {
    p.X += c->left_;
    p.Y += c->top_;
    if (!c->parent_) {
      // A form's client area lies inside its frame.
      if (c->width_ != c->ClientWidth()) {
        p.X += (c->width_ - c->ClientWidth()) / 2;
        p.Y += c->height_ - c->ClientHeight() - (c->width_ - c->ClientWidth()) / 2;
      }
    }
    c = c->parent_;
  }
  return p;
}
TPoint Control::ScreenToClient(TPoint p) const {
  TPoint o = ClientToScreen({0, 0});
  return {p.X - o.X, p.Y - o.Y};
}

void Control::SetCaption(const std::string& s) { text_ = s; }

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (parent_ && align_ != alNone) parent_->Realign();
}

bool Control::Showing() const {
  if (!visible_) return false;
  if (parent_) return parent_->Showing();
  auto* f = dynamic_cast<const Form*>(this);
  return f && f->IsShown();
}

Color Control::EffectiveColor() const {
  if (parentColor_ && parent_) return parent_->EffectiveColor();
  return color_;
}

const ::ui::Font& Control::EffectiveFont() const {
  if (parentFont_ && parent_) return parent_->EffectiveFont();
  return font_;
}

void Control::SetAlign(::ui::Align a) {
  align_ = a;
  if (parent_) parent_->Realign();
}

void Control::Invalidate() {
  if (Backend* b = BackendIfAny()) b->Invalidate(*this);
}

void Control::BringToFront() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.push_back(this);
}
void Control::SendToBack() {
  if (!parent_) return;
  auto& v = parent_->controls_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
}

void Control::Click() { Fire(OnClick, this); }
void Control::DblClick() { Fire(OnDblClick, this); }
void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) { Fire(OnMouseDown, this, b, s, x, y); }
void Control::MouseUp(MouseButton b, ShiftState s, int x, int y) { Fire(OnMouseUp, this, b, s, x, y); }
void Control::MouseMove(ShiftState s, int x, int y) { Fire(OnMouseMove, this, s, x, y); }

// ------------------------------------------------------------ WinControl ---
WinControl::WinControl(WinControl* parent, std::string name) : Control(parent, std::move(name)) {}

WinControl::~WinControl() {
  for (Control* c : controls_) c->parent_ = nullptr;
  controls_.clear();
}

bool WinControl::CanFocus() const {
  for (const Control* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void WinControl::SetFocus() {
  if (Form* f = OwnerForm()) {
    if (f == this) return;
    f->SetActiveControl(this);
  }
}

bool WinControl::Focused() const {
  Form* f = OwnerForm();
  return f && f->ActiveControl() == this && f->Active();
}

void WinControl::SetBounds(int left, int top, int width, int height) {
  bool resized = width != width_ || height != height_;
  Control::SetBounds(left, top, width, height);
  if (resized) Realign();
}

void WinControl::Realign() {
  int l = 0, t = 0, r = ClientWidth(), b = ClientHeight();
  static thread_local int depth = 0;
  if (depth > 8) return;
  ++depth;
  auto place = [&](::ui::Align which) {
    for (Control* c : controls_) {
      if (c->GetAlign() != which || !c->Visible()) continue;
      switch (which) {
        case alTop:
          c->SetBounds(l, t, r - l, c->Height());
          t += c->Height();
          break;
        case alBottom:
          c->SetBounds(l, b - c->Height(), r - l, c->Height());
          b -= c->Height();
          break;
        case alLeft:
          c->SetBounds(l, t, c->Width(), b - t);
          l += c->Width();
          break;
        case alRight:
          c->SetBounds(r - c->Width(), t, c->Width(), b - t);
          r -= c->Width();
          break;
        case alClient:
          c->SetBounds(l, t, r - l, b - t);
          break;
        default:
          break;
      }
    }
  };
  place(alTop);
  place(alBottom);
  place(alLeft);
  place(alRight);
  place(alClient);
  --depth;
}

// ---------------------------------------------------------------- Button ---
Button::Button(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 75, 25);
}
void Button::Click() {
  // As the original: the form's modal result becomes the button's before
  // OnClick, which may change it.
  if (Form* f = OwnerForm()) f->SetModalResult(modalResult_);
  Fire(OnClick, this);
}
bool Button::DefaultKeyPress(KeyChar c) {
  if (c == U' ' || (c == U'\r' && !WantReturns)) {
    Click();
    return true;
  }
  return false;
}

BitBtn::BitBtn(WinControl* parent, std::string name) : Button(parent, std::move(name)) {}
void BitBtn::SetKind(BitBtnKind k) {
  kind_ = k;
  struct K {
    BitBtnKind k;
    const char* caption;
    int result;
  };
  static const K kinds[] = {{bkOK, "OK", mrOk},          {bkCancel, "Anuluj", mrCancel}, {bkHelp, "Pomoc", mrNone},
                            {bkYes, "Tak", mrYes},       {bkNo, "Nie", mrNo},            {bkClose, "Zamknij", mrNone},
                            {bkAbort, "Przerwij", mrAbort}, {bkRetry, "Ponów", mrRetry},  {bkIgnore, "Ignoruj", mrIgnore},
                            {bkAll, "Wszystkie", mrAll}};
  for (const K& e : kinds)
    if (e.k == k) {
      SetCaption(e.caption);
      SetModalResult(e.result);
      if (k == bkOK || k == bkYes) SetDefault(true);
      if (k == bkCancel || k == bkNo) SetCancel(true);
    }
}

// ----------------------------------------------------------- SpeedButton ---
SpeedButton::SpeedButton(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds(0, 0, 23, 22);
}
void SpeedButton::ReleaseOthers() {
  if (!Parent() || groupIndex_ == 0) return;
  for (Control* c : Parent()->Controls())
    if (auto* s = dynamic_cast<SpeedButton*>(c); s && s != this && s->groupIndex_ == groupIndex_) s->down_ = false;
}
void SpeedButton::SetDown(bool d) {
  if (groupIndex_ == 0) d = false;
  if (d == down_) return;
  if (down_ && !allowAllUp_) return;  // the last pressed button of a group stays down
  down_ = d;
  if (d) ReleaseOthers();
}
void SpeedButton::SetGroupIndex(int g) {
  groupIndex_ = g;
  if (g == 0) down_ = false;
  if (down_) ReleaseOthers();
}
void SpeedButton::SetAllowAllUp(bool v) {
  allowAllUp_ = v;
  if (!Parent() || groupIndex_ == 0) return;
  for (Control* c : Parent()->Controls())
    if (auto* s = dynamic_cast<SpeedButton*>(c); s && s->groupIndex_ == groupIndex_) s->allowAllUp_ = v;
}
void SpeedButton::Click() {
  if (groupIndex_ != 0) SetDown(!down_);
  Fire(OnClick, this);
}

// ----------------------------------------------------------------- Label ---
Label::Label(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetParentColor(true);
  SetBounds(0, 0, 32, 13);
}
void Label::SetCaption(const std::string& s) {
  Control::SetCaption(s);
  AdjustSize();
}
void Label::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustSize();
}
void Label::AdjustSize() {
  if (!autoSize_ || wordWrap_) return;
  TSize e = App().GetBackend().TextExtent(EffectiveFont(), text_.empty() ? std::string(" ") : text_);
  int w = text_.empty() ? 0 : e.cx;
  // Right-aligned and centred labels keep their right edge or centre.
  int left = left_;
  if (alignment_ == taRightJustify) left = left_ + width_ - w;
  if (alignment_ == taCenter) left = left_ + (width_ - w) / 2;
  SetBounds(left, top_, w, e.cy);
}

StaticText::StaticText(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 40, 17);
  SetTabStop(false);
}

// ------------------------------------------------------------------ Edit ---
Edit::Edit(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void Edit::SetText(const std::string& s) {
  if (s == Text()) return;
  text_ = s;
  selStart_ = 0;
  selLength_ = 0;
  Fire(OnChange, this);
}

void Edit::SetSelStart(int s) {
  int n = static_cast<int>(DecodeUtf8(Text()).size());
  selStart_ = std::clamp(s, 0, n);
  selLength_ = 0;
}
void Edit::SetSelLength(int n) {
  int len = static_cast<int>(DecodeUtf8(Text()).size());
  selLength_ = std::clamp(n, 0, len - selStart_);
}
std::string Edit::SelText() const {
  std::u32string t = DecodeUtf8(Text());
  int s = std::min<int>(selStart_, static_cast<int>(t.size()));
  int n = std::min<int>(selLength_, static_cast<int>(t.size()) - s);
  return EncodeUtf8(t.substr(static_cast<std::size_t>(s), static_cast<std::size_t>(n)));
}
void Edit::SetSelText(const std::string& s) {
  std::u32string t = DecodeUtf8(Text());
  int st = std::min<int>(selStart_, static_cast<int>(t.size()));
  int n = std::min<int>(selLength_, static_cast<int>(t.size()) - st);
  std::u32string ins = DecodeUtf8(s);
  t.replace(static_cast<std::size_t>(st), static_cast<std::size_t>(n), ins);
  SetText(EncodeUtf8(t));
  selStart_ = st + static_cast<int>(ins.size());
  selLength_ = 0;
}
void Edit::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(DecodeUtf8(Text()).size());
}

bool Edit::DefaultKeyPress(KeyChar c) {
  if (readOnly_) return false;
  std::u32string t = DecodeUtf8(Text());
  int st = std::min<int>(selStart_, static_cast<int>(t.size()));
  int n = std::min<int>(selLength_, static_cast<int>(t.size()) - st);
  if (c == 8) {
    if (n > 0) {
      t.erase(static_cast<std::size_t>(st), static_cast<std::size_t>(n));
    } else if (st > 0) {
      t.erase(static_cast<std::size_t>(st - 1), 1);
      --st;
    } else {
      return true;
    }
  } else if (c >= 32) {
    if (maxLength_ > 0 && static_cast<int>(t.size()) - n >= maxLength_) return true;
    t.replace(static_cast<std::size_t>(st), static_cast<std::size_t>(n), 1, c);
    ++st;
  } else {
    return false;
  }
  SetText(EncodeUtf8(t));
  selStart_ = st;
  selLength_ = 0;
  return true;
}

bool Edit::DefaultKeyDown(Word key, ShiftState) {
  int n = static_cast<int>(DecodeUtf8(Text()).size());
  switch (key) {
    case VK_LEFT:
      SetSelStart(selStart_ - 1);
      return true;
    case VK_RIGHT:
      SetSelStart(selStart_ + (selLength_ > 0 ? selLength_ : 1));
      return true;
    case VK_HOME:
      SetSelStart(0);
      return true;
    case VK_END:
      SetSelStart(n);
      return true;
    case VK_DELETE: {
      if (readOnly_) return true;
      std::u32string t = DecodeUtf8(Text());
      int st = selStart_;
      if (selLength_ > 0)
        t.erase(static_cast<std::size_t>(st), static_cast<std::size_t>(selLength_));
      else if (st < n)
        t.erase(static_cast<std::size_t>(st), 1);
      SetText(EncodeUtf8(t));
      selStart_ = st;
      return true;
    }
    default:
      return false;
  }
}

Memo::Memo(WinControl* parent, std::string name) : Edit(parent, std::move(name)) { SetBounds(0, 0, 185, 89); }
std::string Memo::Caption() const {
  std::string t;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i) t += "\r\n";
    t += lines_[i];
  }
  return t;
}
void Memo::SetText(const std::string& s) {
  if (s == Text()) return;
  lines_.SetText(s);
  selStart_ = 0;
  selLength_ = 0;
  Fire(OnChange, this);
}
bool Memo::DefaultKeyPress(KeyChar c) {
  if (c == U'\r' && WantReturns) {
    if (readOnly_) return false;
    std::u32string t = DecodeUtf8(Text());
    int st = std::min<int>(selStart_, static_cast<int>(t.size()));
    t.insert(static_cast<std::size_t>(st), U"\r\n");
    std::string s = EncodeUtf8(t);
    // An empty last line is kept while typing.
    lines_.SetText(s);
    if (!s.empty() && s.back() == '\n') lines_.Add("");
    selStart_ = st + 2;
    Fire(OnChange, this);
    return true;
  }
  return Edit::DefaultKeyPress(c);
}

RichEdit::RichEdit(WinControl* parent, std::string name) : Memo(parent, std::move(name)) {}

// -------------------------------------------------------------- CheckBox ---
CheckBox::CheckBox(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 97, 17);
}
void CheckBox::SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
void CheckBox::SetState(CheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  Fire(OnClick, this);
}
void CheckBox::Click() {
  if (AllowGrayed)
    SetState(state_ == cbUnchecked ? cbChecked : state_ == cbChecked ? cbGrayed : cbUnchecked);
  else
    SetChecked(!Checked());
}
bool CheckBox::DefaultKeyPress(KeyChar c) {
  if (c != U' ') return false;
  Click();
  return true;
}

RadioButton::RadioButton(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 113, 17);
}
void RadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (!v) return;
  if (Parent())
    for (Control* c : Parent()->Controls())
      if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) r->checked_ = false;
  Fire(OnClick, this);
}
void RadioButton::Click() {
  if (!checked_)
    SetChecked(true);
}

// ---------------------------------------------------------- ItemsControl ---
int ItemsControl::ItemIndex() const { return itemIndex_ >= 0 && itemIndex_ < items_.Count() ? itemIndex_ : -1; }
void ItemsControl::SetItemIndex(int i) { itemIndex_ = i >= 0 && i < items_.Count() ? i : -1; }
void ItemsControl::SetSorted(bool v) {
  sorted_ = v;
  if (v) items_.Sort();
}

ComboBox::ComboBox(WinControl* parent, std::string name) : ItemsControl(parent, std::move(name)) {
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
}
void ComboBox::SetItemIndex(int i) {
  ItemsControl::SetItemIndex(i);
  text_ = ItemIndex() >= 0 ? items_[ItemIndex()] : std::string();
}
void ComboBox::UserSelect(int i) {
  SetItemIndex(i);
  Fire(OnClick, this);
  if (OnSelect)
    Fire(OnSelect, this);
  else
    Fire(OnChange, this);
}
void ComboBox::UserSetText(const std::string& s) {
  if (s == text_) return;
  text_ = s;
  itemIndex_ = items_.IndexOf(s);
  Fire(OnChange, this);
}
void ComboBox::DropDown() {
  DroppedDown = true;
  Fire(OnDropDown, this);
}
bool ComboBox::DefaultKeyPress(KeyChar c) {
  if (Style == csDropDownList) return false;
  std::u32string t = DecodeUtf8(text_);
  if (c == 8) {
    if (!t.empty()) t.pop_back();
  } else if (c >= 32) {
    t.push_back(c);
  } else {
    return false;
  }
  UserSetText(EncodeUtf8(t));
  return true;
}
bool ComboBox::DefaultKeyDown(Word key, ShiftState) {
  if (key == VK_DOWN && ItemIndex() + 1 < items_.Count()) {
    UserSelect(ItemIndex() + 1);
    return true;
  }
  if (key == VK_UP && ItemIndex() > 0) {
    UserSelect(ItemIndex() - 1);
    return true;
  }
  return false;
}

ListBox::ListBox(WinControl* parent, std::string name) : ItemsControl(parent, std::move(name)) {
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}
void ListBox::SetItemIndex(int i) {
  ItemsControl::SetItemIndex(i);
  if (!multiSelect_) selected_.assign(static_cast<std::size_t>(items_.Count()), 0);
  if (ItemIndex() >= 0) SetSelected(ItemIndex(), true);
}
void ListBox::UserSelect(int i) {
  SetItemIndex(i);
  Fire(OnClick, this);
}
bool ListBox::Selected(int i) const {
  if (i < 0 || i >= items_.Count()) return false;
  if (!multiSelect_) return i == ItemIndex();
  return static_cast<std::size_t>(i) < selected_.size() && selected_[static_cast<std::size_t>(i)];
}
void ListBox::SetSelected(int i, bool v) {
  if (i < 0 || i >= items_.Count()) return;
  if (!multiSelect_) {
    if (v) itemIndex_ = i;
    else if (i == itemIndex_) itemIndex_ = -1;
    return;
  }
  if (selected_.size() < static_cast<std::size_t>(items_.Count())) selected_.resize(static_cast<std::size_t>(items_.Count()), 0);
  selected_[static_cast<std::size_t>(i)] = v;
}
int ListBox::SelCount() const {
  if (!multiSelect_) return -1;
  int n = 0;
  for (int i = 0; i < items_.Count(); ++i) n += Selected(i) ? 1 : 0;
  return n;
}
void ListBox::ClearSelection() {
  selected_.clear();
  itemIndex_ = -1;
}
bool ListBox::DefaultKeyDown(Word key, ShiftState) {
  int i = ItemIndex();
  if (key == VK_DOWN && i + 1 < items_.Count()) {
    UserSelect(i + 1);
    return true;
  }
  if (key == VK_UP && i > 0) {
    UserSelect(i - 1);
    return true;
  }
  return false;
}

CheckListBox::CheckListBox(WinControl* parent, std::string name) : ListBox(parent, std::move(name)) {}
bool CheckListBox::Checked(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < checked_.size() && i < items_.Count() &&
         checked_[static_cast<std::size_t>(i)];
}
void CheckListBox::SetChecked(int i, bool v) {
  if (i < 0 || i >= items_.Count()) return;
  if (checked_.size() < static_cast<std::size_t>(items_.Count())) checked_.resize(static_cast<std::size_t>(items_.Count()), 0);
  checked_[static_cast<std::size_t>(i)] = v;
}
void CheckListBox::UserToggle(int i) {
  if (i < 0 || i >= items_.Count()) return;
  SetChecked(i, !Checked(i));
  Fire(OnClickCheck, this);
}

RadioGroup::RadioGroup(WinControl* parent, std::string name) : ItemsControl(parent, std::move(name)) {
  SetBounds(0, 0, 185, 105);
}
void RadioGroup::UserSelect(int i) {
  if (i == ItemIndex() || i < 0 || i >= items_.Count()) return;
  SetItemIndex(i);
  Fire(OnClick, this);
}

Panel::Panel(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 185, 41);
  SetTabStop(false);
}
GroupBox::GroupBox(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 185, 105);
  SetTabStop(false);
}
Bevel::Bevel(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 50, 50); }

// ---------------------------------------------------------------- canvas ---
::ui::Canvas& CanvasHolder::Canvas() {
  if (!canvas_) canvas_ = App().GetBackend().MakeCanvas(Self());
  return *canvas_;
}

PaintBox::PaintBox(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetParentColor(true);
  SetBounds(0, 0, 105, 105);
}
void PaintBox::Paint() { Fire(OnPaint, this); }

Image::Image(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 105, 105); }
Image::~Image() = default;
Bitmap& Image::Picture() {
  if (!picture_) picture_ = std::make_unique<Bitmap>(std::max(1, Width()), std::max(1, Height()));
  return *picture_;
}
::ui::Canvas& Image::Canvas() { return Picture().Canvas(); }

// ----------------------------------------------------------- PageControl ---
PageControl::PageControl(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 289, 193);
}
int PageControl::ActivePageIndex() const {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[static_cast<std::size_t>(i)] == active_) return i;
  return -1;
}
void PageControl::SetActivePage(TabSheet* p) {
  if (p == active_) return;
  TabSheet* old = active_;
  active_ = p;
  if (old) {
    old->visible_ = false;
    Fire(old->OnHide, old);
  }
  if (p) {
    p->visible_ = true;
    Fire(p->OnShow, p);
  }
}
void PageControl::SetActivePageIndex(int i) {
  SetActivePage(i >= 0 && i < PageCount() ? pages_[static_cast<std::size_t>(i)] : nullptr);
}
void PageControl::UserSelectPage(int i) {
  if (i < 0 || i >= PageCount() || pages_[static_cast<std::size_t>(i)] == active_) return;
  bool allow = true;
  Fire(OnChanging, this, allow);
  if (!allow) return;
  SetActivePageIndex(i);
  Fire(OnChange, this);
}

TabSheet::TabSheet(PageControl* parent, std::string name) : WinControl(parent, std::move(name)), pageControl_(parent) {
  SetTabStop(false);
  if (parent) {
    SetBounds(4, 24, parent->ClientWidth(), parent->ClientHeight());
    parent->pages_.push_back(this);
    visible_ = false;
    if (!parent->active_) {
      parent->active_ = this;
      visible_ = true;
    }
  }
}
TabSheet::~TabSheet() {
  if (!pageControl_) return;
  auto& v = pageControl_->pages_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (pageControl_->active_ == this) pageControl_->active_ = v.empty() ? nullptr : v.front();
}
int TabSheet::PageIndex() const {
  if (!pageControl_) return -1;
  for (int i = 0; i < pageControl_->PageCount(); ++i)
    if (pageControl_->Pages(i) == this) return i;
  return -1;
}

// ---------------------------------------------------------------- UpDown ---
UpDown::UpDown(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 16, 24);
}
void UpDown::SetPosition(int p) {
  p = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  position_ = p;
  if (associate_) associate_->SetText(std::to_string(p));
}
void UpDown::SetAssociate(WinControl* e) {
  associate_ = e;
  if (e) {
    SetBounds(e->Left() + e->Width(), e->Top(), Width(), e->Height());
    e->SetText(std::to_string(position_));
  }
}
void UpDown::UserClick(UDBtnType b) {
  if (associate_) {
    // The arrows start from what the edit shows, as the original's did.
    std::string t = associate_->Text();
    int v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && ptr == t.data() + t.size()) position_ = std::clamp(v, std::min(Min, Max), std::max(Min, Max));
  }
  bool allow = true;
  Fire(OnChanging, this, allow);
  if (allow) {
    int p = position_ + (b == btNext ? Increment : -Increment);
    if (p > Max) p = Wrap ? Min : Max;
    if (p < Min) p = Wrap ? Max : Min;
    SetPosition(p);
  }
  Fire(OnClick, this, b);
}

SpinEdit::SpinEdit(WinControl* parent, std::string name) : Edit(parent, std::move(name)) { SetText("0"); }
int SpinEdit::Value() const {
  std::string t = Text();
  int v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || ptr != t.data() + t.size()) return MinValue;
  return v;
}
void SpinEdit::SetValue(int v) {
  if (MaxValue != MinValue) v = std::clamp(v, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
  SetText(std::to_string(v));
}
void SpinEdit::UserStep(bool up) { SetValue(Value() + (up ? Increment : -Increment)); }

ScrollBar::ScrollBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 121, 17);
}
void ScrollBar::SetPosition(int p) {
  p = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  if (p == position_) return;
  position_ = p;
  Fire(OnChange, this);
}
void ScrollBar::UserScroll(int p) {
  int pos = p;
  Fire(OnScroll, this, 5 /* thumb position */, pos);
  SetPosition(pos);
}

Gauge::Gauge(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 100, 100); }
int Gauge::PercentDone() const {
  if (MaxValue == MinValue) return 0;
  return static_cast<int>((static_cast<long long>(Progress) - MinValue) * 100 / (MaxValue - MinValue));
}
ProgressBar::ProgressBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 150, 16);
}
TrackBar::TrackBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 150, 45);
}
void TrackBar::SetPosition(int p) {
  p = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  if (p == position_) return;
  position_ = p;
  Fire(OnChange, this);
}

// ------------------------------------------------------------------ tree ---
int TreeNode::Level() const {
  int l = 0;
  for (TreeNode* p = parent_; p && p->parent_; p = p->parent_) ++l;
  return l;
}
int TreeNode::Index() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i)
    if (parent_->Item(i) == this) return i;
  return -1;
}
void TreeNode::Expand(bool recurse) {
  Expanded = true;
  if (recurse)
    for (auto& c : children_) c->Expand(true);
}
void TreeNode::Collapse(bool recurse) {
  Expanded = false;
  if (recurse)
    for (auto& c : children_) c->Collapse(true);
}

TreeNodes::TreeNodes() = default;
TreeNode* TreeNodes::AddChild(TreeNode* parent, const std::string& text) {
  TreeNode* p = parent ? parent : &root_;
  auto n = std::make_unique<TreeNode>();
  n->Text = text;
  n->parent_ = p;
  p->children_.push_back(std::move(n));
  return p->children_.back().get();
}
TreeNode* TreeNodes::Add(TreeNode* sibling, const std::string& text) {
  return AddChild(sibling && sibling->parent_ != &root_ ? sibling->parent_ : nullptr, text);
}
void TreeNodes::Delete(TreeNode* node) {
  if (!node || !node->parent_) return;
  auto& v = node->parent_->children_;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == node; }), v.end());
}
void TreeNodes::Clear() { root_.children_.clear(); }
static void Walk(const TreeNode& n, std::vector<TreeNode*>& out) {
  for (int i = 0; i < n.Count(); ++i) {
    out.push_back(n.Item(i));
    Walk(*n.Item(i), out);
  }
}
int TreeNodes::Count() const {
  std::vector<TreeNode*> v;
  Walk(root_, v);
  return static_cast<int>(v.size());
}
TreeNode* TreeNodes::Item(int i) const {
  std::vector<TreeNode*> v;
  Walk(root_, v);
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : nullptr;
}
TreeNode* TreeNodes::GetFirstNode() const { return root_.Count() ? root_.Item(0) : nullptr; }

TreeView::TreeView(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
}
void TreeView::UserSelect(TreeNode* n) {
  if (n != selected_) {
    selected_ = n;
    Fire(OnChange, this, n);
  }
  Fire(Control::OnClick, this);
}
void TreeView::FullExpand() {
  for (int i = 0; i < Items.Count(); ++i) Items.Item(i)->Expanded = true;
}
void TreeView::FullCollapse() {
  for (int i = 0; i < Items.Count(); ++i) Items.Item(i)->Expanded = false;
}

HeaderControl::HeaderControl(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 200, 17);
}
HeaderSection& HeaderControl::AddSection(const std::string& text, int width) {
  Sections.push_back({text, width, taLeftJustify, 0});
  UpdateLefts();
  return Sections.back();
}
void HeaderControl::UpdateLefts() {
  int l = 0;
  for (auto& s : Sections) {
    s.Left = l;
    l += s.Width;
  }
}
void HeaderControl::UserClickSection(int i) {
  if (i < 0 || i >= static_cast<int>(Sections.size())) return;
  Fire(OnSectionClick, this, Sections[static_cast<std::size_t>(i)]);
}

StatusBar::StatusBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}
StatusPanel& StatusBar::AddPanel(const std::string& text, int width) {
  Panels.push_back({text, width, taLeftJustify});
  return Panels.back();
}

ToolBar::ToolBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 200, 29);
  SetAlign(alTop);
}

ToolButton::ToolButton(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds(0, 0, 23, 22);
}
void ToolButton::SetDown(bool d) {
  if (d == down_) return;
  if (down_ && Grouped && !AllowAllUp) return;
  down_ = d;
  if (d && Grouped && Parent())
    for (Control* c : Parent()->Controls())
      if (auto* t = dynamic_cast<ToolButton*>(c); t && t != this && t->Grouped) t->down_ = false;
}
void ToolButton::Click() {
  if (Style == tbsCheck) SetDown(!down_);
  Fire(OnClick, this);
  if (Item) Item->Click();
}

Splitter::Splitter(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds(0, 0, 3, 100);
}
Shape::Shape(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 65, 65); }

}  // namespace ui
