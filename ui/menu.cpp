#include "ui/menu.h"

#include <algorithm>

#include "ui/aplikacja.h"
#include "ui/formularz.h"

namespace ui {

MenuItem::MenuItem(Menu* menu, std::string name, const std::string& caption)
    : Component(menu ? menu->OwnerForm() : nullptr, std::move(name)), menu_(menu), caption_(caption) {
  if (menu_) {
    menu_->items_.push_back(this);
    menu_->Changed();
  }
}

MenuItem::MenuItem(MenuItem* parentItem, std::string name, const std::string& caption)
    : Component(parentItem ? parentItem->OwnerForm() : nullptr, std::move(name)),
      menu_(parentItem ? parentItem->menu_ : nullptr),
      parentItem_(parentItem),
      caption_(caption) {
  if (parentItem_) {
    parentItem_->items_.push_back(this);
    if (menu_) menu_->Changed();
  }
}

MenuItem::~MenuItem() {
  made_.clear();
  for (MenuItem* i : items_) i->parentItem_ = nullptr;
  if (parentItem_) {
    auto& v = parentItem_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else if (menu_) {
    auto& v = menu_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  if (menu_) menu_->Changed();
}

int MenuItem::MenuIndex() const {
  const auto& v = parentItem_ ? parentItem_->items_ : menu_ ? menu_->items_ : items_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void MenuItem::SetChecked(bool v) {
  checked_ = v;
  if (v && radioItem_) {
    const auto& sib = parentItem_ ? parentItem_->items_ : menu_ ? menu_->items_ : items_;
    for (MenuItem* s : sib)
      if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_) s->checked_ = false;
  }
}

MenuItem* MenuItem::Add(const std::string& name, const std::string& caption) {
  auto* m = new MenuItem(this, name, caption);
  made_.emplace_back(m);
  return m;
}

void MenuItem::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  MenuItem* m = items_[static_cast<std::size_t>(i)];
  auto it = std::find_if(made_.begin(), made_.end(), [&](auto& p) { return p.get() == m; });
  if (it != made_.end()) {
    made_.erase(it);  // its destructor unlinks it
  } else {
    items_.erase(items_.begin() + i);
    m->parentItem_ = nullptr;
    m->menu_ = nullptr;
  }
  if (menu_) menu_->Changed();
}

void MenuItem::Clear() {
  while (Count()) Delete(Count() - 1);
}

void MenuItem::Click() {
  if (!enabled_ || !visible_) return;
  if (AutoCheck) SetChecked(radioItem_ ? true : !checked_);
  Fire(OnClick, this);
}

Menu::Menu(Form* owner, std::string name) : Component(owner, std::move(name)) {}
Menu::~Menu() {
  made_.clear();
  for (MenuItem* i : items_) i->menu_ = nullptr;
}

static MenuItem* FindIn(MenuItem* m, const std::string& name) {
  if (m->Name() == name) return m;
  for (int i = 0; i < m->Count(); ++i)
    if (MenuItem* f = FindIn(m->Items(i), name)) return f;
  return nullptr;
}

MenuItem* Menu::Find(const std::string& name) const {
  for (MenuItem* m : items_)
    if (MenuItem* f = FindIn(m, name)) return f;
  return nullptr;
}

MenuItem* Menu::Add(const std::string& name, const std::string& caption) {
  auto* m = new MenuItem(this, name, caption);
  made_.emplace_back(m);
  return m;
}

MainMenu::MainMenu(Form* owner, std::string name) : Menu(owner, std::move(name)) {
  if (owner && !owner->Menu) owner->Menu = this;
}
MainMenu::~MainMenu() {
  if (Form* f = OwnerForm(); f && f->Menu == this) f->Menu = nullptr;
}

PopupMenu::PopupMenu(Form* owner, std::string name) : Menu(owner, std::move(name)) {}
PopupMenu::~PopupMenu() = default;

void PopupMenu::Popup(int x, int y) {
  Fire(OnPopup, this);
  App().GetBackend().Popup(*this, x, y);
}

}  // namespace ui
