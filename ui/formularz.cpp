#include "ui/formularz.h"

#include <algorithm>

#include "ui/aplikacja.h"
#include "ui/menu.h"
#include "ui/opis_formularza.h"

namespace ui {

Backend* BackendIfAny();

namespace {
std::vector<Form*>& Forms() {
  static auto* v = new std::vector<Form*>;  // outlives every static object
  return *v;
}
constexpr int kFrame = 8;
constexpr int kCaptionBar = 23;
}  // namespace

const std::vector<Form*>& Form::AllForms() { return Forms(); }

Form* Form::FindForm(const std::string& className) {
  for (auto it = Forms().rbegin(); it != Forms().rend(); ++it)
    if (className == (*it)->ClassName()) return *it;
  return nullptr;
}

Form::Form(std::string className) : WinControl(nullptr, className), className_(std::move(className)) {
  ownerForm_ = this;
  visible_ = false;
  SetParentFont(false);
  SetBounds(0, 0, 400, 300);
  Forms().push_back(this);
}

Form::~Form() {
  if (Backend* b = BackendIfAny()) b->FormGone(*this);
  auto& v = Forms();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  Application& a = App();
  if (a.activeForm_ == this) a.activeForm_ = nullptr;
  if (a.mainForm_ == this) a.mainForm_ = nullptr;
  auto& m = a.modalForms_;
  m.erase(std::remove(m.begin(), m.end(), this), m.end());
  activeControl_ = nullptr;
}

int Form::ClientWidth() const {
  return borderStyle_ == bsNone ? width_ : std::max(0, width_ - 2 * kFrame);
}
int Form::ClientHeight() const {
  return borderStyle_ == bsNone ? height_ : std::max(0, height_ - 2 * kFrame - kCaptionBar);
}
void Form::SetClientWidth(int w) { SetWidth(borderStyle_ == bsNone ? w : w + 2 * kFrame); }
void Form::SetClientHeight(int h) { SetHeight(borderStyle_ == bsNone ? h : h + 2 * kFrame + kCaptionBar); }
void Form::SetClientSize(int w, int h) {
  SetClientWidth(w);
  SetClientHeight(h);
}
void Form::SetBorderStyle(::ui::BorderStyle b) {
  int cw = ClientWidth(), ch = ClientHeight();
  borderStyle_ = b;
  SetClientSize(cw, ch);
}

void Form::SetBounds(int left, int top, int width, int height) {
  if (!placing_ && (left != left_ || top != top_)) placedByProgram_ = true;
  // Once on a screen, a form stays on it: no larger than it, never beyond
  // its edges.
  if (!placing_ && !screen_.IsEmpty()) {
    if (width > screen_.Width() || height > screen_.Height()) {
      // Fitted: the client area the screen leaves (the window scrolls).
      width = std::min(width, screen_.Width());
      height = std::min(height, screen_.Height());
      screenLimit_ = {screen_.Width() - (width_ - ClientWidth()), screen_.Height() - (height_ - ClientHeight())};
    }
    left = std::clamp(left, screen_.Left, std::max(screen_.Left, screen_.Right - width));
    top = std::clamp(top, screen_.Top, std::max(screen_.Top, screen_.Bottom - height));
  }
  const bool resized = width != width_ || height != height_;
  WinControl::SetBounds(left, top, width, height);
  if (resized && layout_ && !arranging_) {
    arranging_ = true;
    layout_->Arrange(ClientWidth(), ClientHeight());
    arranging_ = false;
  }
}

void Form::SetLayout(std::unique_ptr<FormLayout> l) {
  layout_ = std::move(l);
  Relayout();
}

void Form::Relayout() {
  if (!layout_ || arranging_) return;
  arranging_ = true;
  const bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
  if (!sizeable || !placedOnScreen_) {
    TSize n = layout_->Natural();
    if (screenLimit_.cx > 0) n = {std::min(n.cx, screenLimit_.cx), std::min(n.cy, screenLimit_.cy)};
    SetClientSize(n.cx, n.cy);
  }
  layout_->Arrange(ClientWidth(), ClientHeight());
  arranging_ = false;
}

TSize Form::ContentSize() const {
  if (!layout_) {
    // A form fitted to a smaller screen scrolls to what its controls reach.
    int w = ClientWidth(), h = ClientHeight();
    if (screenLimit_.cx == 0) return {w, h};
    for (const Control* c : Controls())
      if (c->Visible() && c->GetAlign() == alNone) {
        w = std::max(w, c->Left() + c->Width());
        h = std::max(h, c->Top() + c->Height());
      }
    return {w, h};
  }
  const TSize least = layout_->Least();
  return {std::max(ClientWidth(), least.cx), std::max(ClientHeight(), least.cy)};
}

void Form::PlaceOnScreen(TRect screen, const TRect* owner) {
  placedOnScreen_ = true;
  screen_ = screen;
  const TRect ref = owner ? *owner : screen;
  bool centre = false;
  const TRect* on = &screen;
  switch (Position) {
    case poScreenCenter:
    case poDesktopCenter:
      centre = true;
      break;
    case poMainFormCenter:
    case poOwnerFormCenter:
      centre = true;
      on = &ref;
      break;
    default:
      centre = !placedByProgram_;
      on = &ref;
      break;
  }
  // A form larger than the screen is fitted to it.
  const int frameW = width_ - ClientWidth(), frameH = height_ - ClientHeight();
  const int w = std::min(width_, screen.Width()), h = std::min(height_, screen.Height());
  if (w < width_ || h < height_) screenLimit_ = {screen.Width() - frameW, screen.Height() - frameH};
  int x = left_, y = top_;
  if (centre) {
    x = on->Left + (on->Width() - w) / 2;
    y = on->Top + (on->Height() - h) / 2;
  }
  x = std::clamp(x, screen.Left, std::max(screen.Left, screen.Right - w));
  y = std::clamp(y, screen.Top, std::max(screen.Top, screen.Bottom - h));
  placing_ = true;
  SetBounds(x, y, w, h);
  placing_ = false;
}

Form* Form::OwnerOnScreen() const {
  if (Position == poMainFormCenter)
    if (Form* m = App().MainForm(); m && m != this && m->showing_) return m;
  const auto& modal = App().ModalForms();
  for (auto it = modal.rbegin(); it != modal.rend(); ++it)
    if (*it != this && (*it)->showing_) return *it;
  if (Form* a = App().ActiveForm(); a && a != this && a->showing_) return a;
  if (Form* m = App().MainForm(); m && m != this && m->showing_) return m;
  return nullptr;
}

void Form::ForgetControl(Control* c) {
  if (activeControl_ == c) activeControl_ = nullptr;
  // A described control that goes is a member of the form going (controls
  // are members of their forms): the form is laid out no more, so that no
  // showing or hiding while the members go measures a control gone.
  if (layout_ && !arranging_ && layout_->Places(c)) layout_.reset();
}

void Form::SetActiveControl(WinControl* c) {
  if (c == activeControl_ || c == this) return;
  WinControl* old = activeControl_;
  activeControl_ = c;
  if (old) Fire(old->OnExit, old);
  if (c) Fire(c->OnEnter, c);
  if (Backend* b = BackendIfAny()) b->FocusChanged(c);
}

namespace {
void Focusables(WinControl* w, std::vector<WinControl*>& out) {
  std::vector<Control*> kids(w->Controls().begin(), w->Controls().end());
  std::stable_sort(kids.begin(), kids.end(), [](Control* a, Control* b) {
    auto* wa = dynamic_cast<WinControl*>(a);
    auto* wb = dynamic_cast<WinControl*>(b);
    return (wa ? wa->TabOrder() : 0) < (wb ? wb->TabOrder() : 0);
  });
  for (Control* c : kids) {
    auto* wc = dynamic_cast<WinControl*>(c);
    if (!wc || !wc->Visible() || !wc->Enabled()) continue;
    if (wc->CanFocus() && wc->TabStop()) out.push_back(wc);
    Focusables(wc, out);
  }
}
}  // namespace

void Form::SelectNext(bool forward) {
  std::vector<WinControl*> v;
  Focusables(this, v);
  if (v.empty()) return;
  auto it = std::find(v.begin(), v.end(), activeControl_);
  std::size_t i = it == v.end() ? 0 : static_cast<std::size_t>(it - v.begin());
  std::size_t n = v.size();
  std::size_t next = it == v.end() ? (forward ? 0 : n - 1) : forward ? (i + 1) % n : (i + n - 1) % n;
  SetActiveControl(v[next]);
}

void Form::Activate() {
  if (active_ && App().ActiveForm() == this) return;
  if (!activeControl_) {
    std::vector<WinControl*> v;
    Focusables(this, v);
    if (!v.empty()) activeControl_ = v.front();
  }
  App().SetActiveForm(this);
}

void Form::Deactivate() {
  if (App().ActiveForm() == this) App().SetActiveForm(nullptr);
}

int Form::ShowModal() {
  Application& app = App();
  Backend& be = app.GetBackend();
  if (modal_) return mrCancel;
  Form* previous = app.ActiveForm();
  modal_ = true;
  modalResult_ = mrNone;
  app.modalForms_.push_back(this);
  visible_ = true;
  showing_ = true;
  be.ShowForm(*this);
  Fire(OnShow, this);
  Activate();
  // A result set while the form is being activated does not end it.
  modalResult_ = mrNone;
  for (;;) {
    be.RunModal(*this);
    if (modalResult_ == mrNone) {
      // The backend gave up (the program ends): as the close box.
      modalResult_ = mrCancel;
      break;
    }
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    if (canClose) {
      CloseAction a = caHide;
      Fire(OnClose, this, a);
      if (a != caNone) break;
    }
    modalResult_ = mrNone;
    if (app.Terminated()) {
      modalResult_ = mrCancel;
      break;
    }
  }
  int result = modalResult_;
  visible_ = false;
  showing_ = false;
  be.HideForm(*this);
  Fire(OnHide, this);
  modal_ = false;
  auto& m = app.modalForms_;
  m.erase(std::remove(m.begin(), m.end(), this), m.end());
  if (app.ActiveForm() == this) {
    // The form below regains the focus and with it OnActivate.
    Form* back = previous;
    if (back && std::find(Forms().begin(), Forms().end(), back) == Forms().end()) back = nullptr;
    if (back && !back->showing_) back = nullptr;
    app.SetActiveForm(back);
  }
  return result;
}

void Form::SetVisible(bool v) {
  if (v == showing_ && v == visible_) return;
  Backend& be = App().GetBackend();
  visible_ = v;
  showing_ = v;
  if (v) {
    be.ShowForm(*this);
    Fire(OnShow, this);
    Activate();
  } else {
    be.HideForm(*this);
    Fire(OnHide, this);
    if (App().ActiveForm() == this) {
      Form* next = nullptr;
      if (!App().ModalForms().empty())
        next = App().ModalForms().back();
      else if (App().MainForm() && App().MainForm() != this && App().MainForm()->showing_)
        next = App().MainForm();
      App().SetActiveForm(next);
    }
  }
}

void Form::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  bool canClose = true;
  Fire(OnCloseQuery, this, canClose);
  if (!canClose) return;
  bool main = App().MainForm() == this;
  CloseAction a = main ? caFree : caHide;
  Fire(OnClose, this, a);
  if (a == caNone) return;
  if (a == caMinimize) {
    WindowState = wsMinimized;
    return;
  }
  SetVisible(false);
  if (main)
    App().Terminate();
  else if (a == caFree)
    App().FreeForm(this);
}

void Form::Release() { App().FreeForm(this); }

void Form::BringToFront() {
  if (!showing_) return;
  Activate();
  App().GetBackend().RaiseForm(*this);
}

bool Form::Enter(WinControl* focused) {
  if (auto* b = dynamic_cast<Button*>(focused); b && b->Visible() && b->Enabled()) {
    b->Click();
    return true;
  }
  for (Component* c : Components())
    if (auto* b = dynamic_cast<Button*>(c); b && b->Default() && b->Showing() && b->Enabled()) {
      b->Click();
      return true;
    }
  return false;
}

bool Form::Escape() {
  for (Component* c : Components())
    if (auto* b = dynamic_cast<Button*>(c); b && b->Cancel() && b->Showing() && b->Enabled()) {
      b->Click();
      return true;
    }
  return false;
}

bool Form::KeyDown(WinControl* c, Word& key, ShiftState s) {
  if (key == 0) return true;  // a character without a key (typed text)
  WinControl* target = c ? c : this;
  if (KeyPreview && target != this) {
    Fire(OnKeyDown, this, key, s);
    if (key == 0) return false;
  }
  Fire(target->OnKeyDown, target, key, s);
  if (key == 0) return false;
  if (key == VK_RETURN && !target->WantsReturn() && Enter(c)) return false;
  if (key == VK_ESCAPE && Escape()) return false;
  if (key == VK_TAB && !(s & ssCtrl) && !target->WantsTab()) {
    SelectNext(!(s & ssShift));
    return false;
  }
  return true;
}

KeyChar Form::KeyPress(WinControl* c, KeyChar ch) {
  WinControl* target = c ? c : this;
  if (KeyPreview && target != this) {
    Fire(OnKeyPress, this, ch);
    if (ch == 0) return 0;
  }
  Fire(target->OnKeyPress, target, ch);
  return ch;
}

void Form::KeyUp(WinControl* c, Word& key, ShiftState s) {
  if (key == 0) return;
  WinControl* target = c ? c : this;
  if (KeyPreview && target != this) {
    Fire(OnKeyUp, this, key, s);
    if (key == 0) return;
  }
  Fire(target->OnKeyUp, target, key, s);
}

KeyChar Form::PressKey(WinControl* c, Word key, ShiftState s, KeyChar ch) {
  Word k = key;
  KeyChar out = 0;
  if (KeyDown(c, k, s)) {
    bool used = c && c->DefaultKeyDown(k, s);  // arrows, Delete
    if (!used && ch) {
      out = KeyPress(c, ch);
      if (out && c && c->Showing()) c->DefaultKeyPress(out);
    }
  }
  Word up = key;
  KeyUp(c, up, s);
  return out;
}

bool Form::MouseWheel(ShiftState s, int delta, TPoint mousePos) {
  for (Control* c = activeControl_; c; c = c->Parent()) {
    auto* w = dynamic_cast<WinControl*>(c);
    if (!w || !w->OnMouseWheel) continue;
    bool handled = false;
    Fire(w->OnMouseWheel, w, s, delta, mousePos, handled);
    if (handled) return true;
    if (w == this) return false;
  }
  if (OnMouseWheel) {
    bool handled = false;
    Fire(OnMouseWheel, this, s, delta, mousePos, handled);
    return handled;
  }
  return false;
}

void Form::Paint() { Fire(OnPaint, this); }

}  // namespace ui
