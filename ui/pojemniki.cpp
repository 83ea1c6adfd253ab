#include "ui/pojemniki.h"

#include <algorithm>

#include "ui/formularz.h"

namespace ui {

Panel::Panel(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 185, 41);
  SetTabStop(false);
}
GroupBox::GroupBox(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 185, 105);
  SetTabStop(false);
}
Bevel::Bevel(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 50, 50); }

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

StatusBar::StatusBar(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}
StatusPanel& StatusBar::AddPanel(const std::string& text, int width) {
  Panels.push_back({text, width, taLeftJustify});
  return Panels.back();
}

Splitter::Splitter(WinControl* parent, std::string name) : Control(parent, std::move(name)) {
  SetBounds(0, 0, 3, 100);
}
Shape::Shape(WinControl* parent, std::string name) : Control(parent, std::move(name)) { SetBounds(0, 0, 65, 65); }

}  // namespace ui
