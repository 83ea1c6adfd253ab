#pragma once
// Lists of the window layer: combo boxes, list boxes, check list boxes, radio
// groups, trees and header controls (see ui/kontrolka.h for which setters
// fire events).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

// Lists: ItemIndex -1 for none. Setting ItemIndex fires nothing; a user's
// choice (UserSelect) fires the events a user causes.
class ItemsControl : public WinControl {
 public:
  Strings& Items() { return items_; }
  const Strings& Items() const { return items_; }
  // -1 when nothing is chosen or the index lies beyond the items.
  int ItemIndex() const;
  virtual void SetItemIndex(int i);
  // A user chose item i.
  virtual void UserSelect(int i) = 0;
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);

 protected:
  ItemsControl(WinControl* parent, std::string name) : WinControl(parent, std::move(name)) {}
  Strings items_;
  int itemIndex_ = -1;
  bool sorted_ = false;
};

class ComboBox : public ItemsControl {
 public:
  ComboBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TComboBox"; }
  // Sets the shown text too (the chosen item's, or "" for -1).
  void SetItemIndex(int i) override;
  // A user's choice from the list: text, OnClick, then OnChange.
  void UserSelect(int i) override;
  // A user typed into the edit part: text, then OnChange.
  void UserSetText(const std::string& s);
  ComboBoxStyle Style = csDropDown;
  int DropDownCount = 8;
  int ItemHeight = 16;
  bool DroppedDown = false;
  int MaxLength = 0;
  NotifyEvent OnChange;
  NotifyEvent OnDropDown;
  NotifyEvent OnCloseUp;
  NotifyEvent OnSelect;
  // Opens the list as a user does (fires OnDropDown).
  void DropDown();
  bool DefaultKeyPress(KeyChar c) override;
  bool DefaultKeyDown(Word key, ShiftState s) override;
};

class ListBox : public ItemsControl {
 public:
  ListBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TListBox"; }
  void SetItemIndex(int i) override;
  // A user's click on item i: selection, then OnClick.
  void UserSelect(int i) override;
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v) { multiSelect_ = v; }
  bool Selected(int i) const;
  void SetSelected(int i, bool v);
  int SelCount() const;
  void ClearSelection();
  int TopIndex = 0;
  int ItemHeight = 13;
  int Columns = 0;
  bool ExtendedSelect = true;
  bool DefaultKeyDown(Word key, ShiftState s) override;

 protected:
  std::vector<char> selected_;
  bool multiSelect_ = false;
};

class CheckListBox : public ListBox {
 public:
  CheckListBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TCheckListBox"; }
  bool Checked(int i) const;
  // Fires nothing.
  void SetChecked(int i, bool v);
  // A user ticks or unticks item i: the mark, then OnClickCheck.
  void UserToggle(int i);
  NotifyEvent OnClickCheck;

 private:
  std::vector<char> checked_;
};

class RadioGroup : public ItemsControl {
 public:
  RadioGroup(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TRadioGroup"; }
  // A user's choice: ItemIndex, then OnClick.
  void UserSelect(int i) override;
  int Columns = 1;
};

// Tree of texts.
class TreeNode {
 public:
  std::string Text;
  void* Data = nullptr;
  int ImageIndex = -1;
  int SelectedIndex = -1;
  bool Expanded = false;
  TreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TreeNode* Item(int i) const { return children_.at(static_cast<std::size_t>(i)).get(); }
  int Level() const;
  int Index() const;
  bool HasChildren() const { return !children_.empty(); }
  void Expand(bool recurse = false);
  void Collapse(bool recurse = false);

 private:
  friend class TreeNodes;
  TreeNode* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeNode>> children_;
};

class TreeNodes {
 public:
  TreeNodes();
  // Adds a node at the top level (parent null) or as the last child.
  TreeNode* AddChild(TreeNode* parent, const std::string& text);
  // Adds a sibling after the last child of sibling's parent.
  TreeNode* Add(TreeNode* sibling, const std::string& text);
  void Delete(TreeNode* node);
  void Clear();
  int Count() const;  // every node
  // Node i in depth-first order.
  TreeNode* Item(int i) const;
  TreeNode* GetFirstNode() const;
  const TreeNode& Root() const { return root_; }

 private:
  TreeNode root_;
};

class TreeView : public WinControl {
 public:
  TreeView(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TTreeView"; }
  TreeNodes Items;
  TreeNode* Selected() const { return selected_; }
  // Fires nothing.
  void SetSelected(TreeNode* n) { selected_ = n; }
  // A user clicked node n: selection, OnChange, then OnClick.
  void UserSelect(TreeNode* n);
  void FullExpand();
  void FullCollapse();
  bool ReadOnly = true;
  bool ShowLines = true;
  bool ShowRoot = true;
  bool ShowButtons = true;
  std::function<void(Component*, TreeNode* Node)> OnChange;

 private:
  TreeNode* selected_ = nullptr;
};

struct HeaderSection {
  std::string Text;
  int Width = 50;
  ::ui::Alignment Alignment = taLeftJustify;
  int Left = 0;  // kept by the header control
};

class HeaderControl : public WinControl {
 public:
  HeaderControl(WinControl* parent, std::string name);
  const char* ClassName() const override { return "THeaderControl"; }
  std::vector<HeaderSection> Sections;
  HeaderSection& AddSection(const std::string& text, int width);
  // Left edges follow the widths in order.
  void UpdateLefts();
  std::function<void(Component*, HeaderSection& Section)> OnSectionClick;
  std::function<void(Component*, HeaderSection& Section)> OnSectionResize;
  // A user clicked section i.
  void UserClickSection(int i);
  bool CanFocus() const override { return false; }
};

}  // namespace ui
