#include "ui/przyciski.h"

#include "ui/formularz.h"
#include "ui/menu.h"

namespace ui {

// ---------------------------------------------------------------- Button ---
Button::Button(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 75, 25);
}
void Button::Click() {
  // The input left in the form's fields is taken (or refused) first, as
  // the focus moving to the button would take it.
  if (Form* f = OwnerForm(); f && !f->EndInputBefore(*this)) return;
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

}  // namespace ui
