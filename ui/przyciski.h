#pragma once
// Buttons of the window layer: push buttons (Button, BitBtn), flat speed
// buttons with groups, tool bars and their buttons (see ui/kontrolka.h for
// which setters fire events).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolka.h"

namespace ui {

class Bitmap;
class MenuItem;

class Button : public WinControl {
 public:
  Button(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TButton"; }
  bool Default() const { return default_; }
  void SetDefault(bool v) { default_ = v; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  // OnClick, then the form's ModalResult := the button's (when not 0).
  void Click() override;
  // Space clicks the focused button, and so does Enter unless WantReturns.
  bool DefaultKeyPress(KeyChar c) override;
  // Enter on the focused button reaches its OnKeyPress as the character
  // '\r' instead of clicking it: for a button whose key handler gives Enter
  // a meaning of its own (the editor's "Zamknij", which holds the focus in
  // normal work).
  bool WantReturns = false;
  bool WantsReturn() const override { return WantReturns; }
  // Tab on the focused button reaches its OnKeyPress as the character '\t'
  // (Ctrl+I) instead of moving the focus: the same key handler gives Tab a
  // meaning of its own.
  bool WantTabs = false;
  bool WantsTab() const override { return WantTabs; }

 private:
  bool default_ = false;
  bool cancel_ = false;
  int modalResult_ = mrNone;
};

class BitBtn : public Button {
 public:
  BitBtn(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TBitBtn"; }
  BitBtnKind Kind() const { return kind_; }
  // A kind gives its caption and modal result (bkOK: "OK", mrOk; ...).
  void SetKind(BitBtnKind k);
  std::shared_ptr<Bitmap> Glyph;
  ButtonLayout Layout = blGlyphLeft;

 private:
  BitBtnKind kind_ = bkCustom;
};

// A flat button that does not take the focus; Down with GroupIndex makes a
// group of exclusive buttons within one parent.
class SpeedButton : public Control {
 public:
  SpeedButton(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TSpeedButton"; }
  bool Down() const { return down_; }
  // Sets the state; in a group (GroupIndex > 0) pressing one releases the
  // others, and releasing the last one is refused unless AllowAllUp. Fires
  // nothing.
  void SetDown(bool d);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int g);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v) { flat_ = v; }
  int Margin = -1;
  int Spacing = 4;
  ButtonLayout Layout = blGlyphLeft;
  std::shared_ptr<Bitmap> Glyph;
  int NumGlyphs = 1;
  // In a group: pressed stays down (a second click on a down button raises it
  // only with AllowAllUp); then OnClick.
  void Click() override;

 private:
  void ReleaseOthers();
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
};

class ToolBar : public WinControl {
 public:
  ToolBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TToolBar"; }
  int ButtonWidth = 23;
  int ButtonHeight = 22;
  bool Flat = true;
  bool ShowCaptions = false;
  bool CanFocus() const override { return false; }
};

enum ToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class MenuItem;
class ToolButton : public Control {
 public:
  ToolButton(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TToolButton"; }
  ToolButtonStyle Style = tbsButton;
  int ImageIndex = -1;
  // Grouped check buttons (adjacent with Grouped) are exclusive.
  bool Grouped = false;
  bool AllowAllUp = false;
  bool Down() const { return down_; }
  void SetDown(bool d);
  MenuItem* Item = nullptr;  // clicked with the button when set
  void Click() override;

 private:
  bool down_ = false;
};

}  // namespace ui
