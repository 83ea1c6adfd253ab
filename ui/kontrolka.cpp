#include "ui/kontrolka.h"

#include <algorithm>
#include <exception>

#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"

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
  TPoint o;
  if (App().GetBackend().ClientOrigin(*this, o)) return {p.X + o.X, p.Y + o.Y};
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

void Control::SetCaption(const std::string& s) {
  if (s == text_) return;
  text_ = s;
  FitLayout();
}

void Control::SetFont(const ::ui::Font& f) {
  font_ = f;
  parentFont_ = false;
  FitLayout();
}

void Control::FitLayout() {
  // A caption or font set after the form was laid out (by its activation,
  // a choice, a run) that needs more room than the control was given: the
  // form is laid out again, so the text is not cut and no control lies over
  // another.
  if (Form* f = OwnerForm(); f && f != this && f->GetLayout() && f->GetLayout()->Outgrows(this)) f->Relayout();
}

void Control::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (parent_ && align_ != alNone) parent_->Realign();
  // A described control that gives its place up while hidden: the form is
  // laid out again.
  if (Form* f = OwnerForm(); f && f != this && f->GetLayout() && f->GetLayout()->Collapses(this)) f->Relayout();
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

}  // namespace ui
