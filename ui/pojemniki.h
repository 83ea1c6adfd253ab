#pragma once
// Containers and frames of the window layer: panels, group boxes, bevels,
// page controls and their pages, status bars, splitters and shapes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

// A container with a bevelled frame and a centred caption.
class Panel : public WinControl {
 public:
  Panel(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TPanel"; }
  BevelCut BevelInner = bvNone;
  BevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
  int BorderWidth = 0;
  ::ui::BorderStyle BorderStyle = bsNone;
  ::ui::Alignment Alignment = taCenter;
  bool CanFocus() const override { return false; }
};

class GroupBox : public WinControl {
 public:
  GroupBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TGroupBox"; }
  bool CanFocus() const override { return false; }
};

class Bevel : public Control {
 public:
  Bevel(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TBevel"; }
  BevelShape Shape = bsBox;
  BevelStyle Style = bsLowered;
};

class TabSheet;
class PageControl : public WinControl {
 public:
  PageControl(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TPageControl"; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet* Pages(int i) const { return pages_.at(static_cast<std::size_t>(i)); }
  TabSheet* ActivePage() const { return active_; }
  // Fires nothing.
  void SetActivePage(TabSheet* p);
  int ActivePageIndex() const;
  void SetActivePageIndex(int i);
  // A user clicks tab i: OnChanging (may refuse), the page, then OnChange.
  void UserSelectPage(int i);
  std::function<void(Component*, bool& AllowChange)> OnChanging;
  NotifyEvent OnChange;
  int ClientWidth() const override { return Width() - 8; }
  int ClientHeight() const override { return Height() - 28; }

 private:
  friend class TabSheet;
  std::vector<TabSheet*> pages_;
  TabSheet* active_ = nullptr;
};

class TabSheet : public WinControl {
 public:
  TabSheet(PageControl* parent, std::string name);
  ~TabSheet() override;
  const char* ClassName() const override { return "TTabSheet"; }
  PageControl* GetPageControl() const { return pageControl_; }
  int PageIndex() const;
  bool TabVisible = true;
  NotifyEvent OnShow;
  NotifyEvent OnHide;
  bool CanFocus() const override { return false; }

 private:
  PageControl* pageControl_;
};

struct StatusPanel {
  std::string Text;
  int Width = 50;
  ::ui::Alignment Alignment = taLeftJustify;
};

class StatusBar : public WinControl {
 public:
  StatusBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TStatusBar"; }
  std::vector<StatusPanel> Panels;
  StatusPanel& AddPanel(const std::string& text, int width);
  bool SimplePanel = false;
  std::string SimpleText;
  bool SizeGrip = true;
  bool CanFocus() const override { return false; }
};

class Splitter : public Control {
 public:
  Splitter(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TSplitter"; }
  int MinSize = 30;
};

enum ShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
class Shape : public Control {
 public:
  Shape(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TShape"; }
  ShapeType Kind = stRectangle;
  ::ui::Pen ShapePen;
  ::ui::Brush ShapeBrush;
};

}  // namespace ui
