#pragma once
// Menus: the main menu of a form, popup menus and their items.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolki.h"

namespace ui {

class Menu;

class MenuItem : public Component {
 public:
  // An item of a menu (parentItem null: a top-level item of `menu`) or a
  // submenu item.
  MenuItem(Menu* menu, std::string name, const std::string& caption = "");
  MenuItem(MenuItem* parentItem, std::string name, const std::string& caption = "");
  ~MenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { caption_ = c; }
  // "-" makes a separator.
  bool IsSeparator() const { return caption_ == "-"; }
  bool Checked() const { return checked_; }
  // Fires nothing; a radio item unchecks the other radio items of its group
  // under the same parent.
  void SetChecked(bool v);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v) { radioItem_ = v; }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int g) { groupIndex_ = g; }
  // Clicking checks the item (a radio item within its group, a plain one
  // toggles) before OnClick.
  bool AutoCheck = false;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; }
  // Shortcut as text ("Ctrl+S", "F5"), shown beside the caption.
  std::string ShortCut;
  bool Default = false;
  int ImageIndex = -1;
  std::shared_ptr<Bitmap> BitmapGlyph;

  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
  MenuItem* Parent() const { return parentItem_; }
  Menu* GetMenu() const { return menu_; }
  int MenuIndex() const;
  // Items made at run time: the new item belongs to this one.
  MenuItem* Add(const std::string& name, const std::string& caption);
  void Delete(int i);
  void Clear();

  NotifyEvent OnClick;
  // Owner-drawn items: size and drawing of the item.
  std::function<void(Component*, Canvas&, int& Width, int& Height)> OnMeasureItem;
  std::function<void(Component*, Canvas&, TRect Rect, bool Selected)> OnDrawItem;

  // A user chose the item (or a program calls Click): AutoCheck, then
  // OnClick. A disabled or hidden item does nothing.
  void Click();

 private:
  friend class Menu;
  void Attach();
  Menu* menu_ = nullptr;
  MenuItem* parentItem_ = nullptr;
  std::vector<MenuItem*> items_;
  std::vector<std::unique_ptr<MenuItem>> made_;
  std::string caption_;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
};

class Menu : public Component {
 public:
  ~Menu() override;
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
  // The item of that name anywhere in the menu, or null.
  MenuItem* Find(const std::string& name) const;
  MenuItem* Add(const std::string& name, const std::string& caption);
  void* peer = nullptr;
  // Bumped on every change of the item tree (backends rebuild on it).
  int Generation() const { return generation_; }
  void Changed() { ++generation_; }

 protected:
  Menu(Form* owner, std::string name);

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
  std::vector<std::unique_ptr<MenuItem>> made_;
  int generation_ = 0;
};

class MainMenu : public Menu {
 public:
  MainMenu(Form* owner, std::string name);
  ~MainMenu() override;
};

enum PopupAlignment { paLeft, paRight, paCenter };

class PopupMenu : public Menu {
 public:
  PopupMenu(Form* owner, std::string name);
  ~PopupMenu() override;
  bool AutoPopup = true;
  PopupAlignment Alignment = paLeft;
  // The control whose right click opened the menu.
  Component* PopupComponent = nullptr;
  NotifyEvent OnPopup;
  // Shows the menu at screen point (x, y): OnPopup first, then the backend
  // lets the user choose (headless: the script's next line may click an
  // item of it). Returns at once in the Qt backend after the choice.
  void Popup(int x, int y);
};

}  // namespace ui
