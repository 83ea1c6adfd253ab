#include "ui/listy.h"

#include <algorithm>

#include "ui/formularz.h"

namespace ui {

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
  // Items put in after the layout and wider than it measured them.
  FitLayout();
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

}  // namespace ui
