#include "ui/pola.h"

#include <algorithm>
#include <charconv>

#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"

namespace ui {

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
  // In a described form the label measures as the layout does, the same in
  // both backends.
  const std::string t = text_.empty() ? std::string(" ") : text_;
  const Form* f = OwnerForm();
  TSize e = f && f->GetLayout() ? MeasureText(EffectiveFont(), t) : App().GetBackend().TextExtent(EffectiveFont(), t);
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
  modified_ = false;
  if (s == Text()) return;
  text_ = s;
  selStart_ = 0;
  selLength_ = 0;
  Fire(OnChange, this);
}

void Edit::UserSetText(const std::string& s) {
  SetText(s);
  modified_ = true;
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
  UserSetText(EncodeUtf8(t));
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
      UserSetText(EncodeUtf8(t));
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

}  // namespace ui
