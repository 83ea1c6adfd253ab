#pragma once
// The control models of the window layer: what a form holds, independent of
// how (or whether) it is shown. A backend (Qt windows or headless) reads the
// models when it shows them and turns user actions into the model's events.
//
// Which setters fire events (one rule for every control):
// - SetChecked fires OnClick when the state changes (a radio button only when
//   it becomes checked; the siblings it unchecks fire nothing);
// - SetText of an edit (Edit, Memo, RichEdit, SpinEdit) fires OnChange when
//   the text differs;
// - SetItemIndex, SetActivePage, SetPosition of an UpDown and every other
//   setter fire nothing, except SetPosition of a ScrollBar or TrackBar,
//   which fires OnChange on a change as the original's did, and a page
//   becoming shown or hidden (TabSheet OnShow/OnHide).
// User actions (Click(), UserSelect, typing, the backends) fire the events a
// user would cause.
//
// An exception that escapes a handler is caught where the event is fired and
// handed to Application::HandleException (shown as "BŁĄD"); the program goes
// on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/geometria.h"
#include "ui/klawisze.h"
#include "ui/kolory.h"

namespace ui {

class Component;
class Control;
class WinControl;
class Form;
class PopupMenu;
class Bitmap;

using NotifyEvent = std::function<void(Component* Sender)>;
using KeyEvent = std::function<void(Component* Sender, Word& Key, ShiftState Shift)>;
using KeyPressEvent = std::function<void(Component* Sender, KeyChar& Key)>;
using MouseEvent = std::function<void(Component* Sender, MouseButton Button, ShiftState Shift, int X, int Y)>;
using MouseMoveEvent = std::function<void(Component* Sender, ShiftState Shift, int X, int Y)>;
using MouseWheelEvent =
    std::function<void(Component* Sender, ShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

// Calls a handler; an exception that escapes it goes to
// Application::HandleException. Returns false when the handler threw.
bool SafeCall(const std::function<void()>& f);
template <class F, class... A>
void Fire(const F& handler, A&&... args) {
  if (handler) SafeCall([&] { handler(std::forward<A>(args)...); });
}

// A list of texts (the original's string list) with the calls the forms make.
class Strings {
 public:
  Strings() = default;
  Strings(std::initializer_list<std::string> items) : items_(items) {}
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
  std::string& operator[](int i) { return items_.at(static_cast<std::size_t>(i)); }
  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear() { items_.clear(); }
  int IndexOf(const std::string& s) const;
  void Exchange(int a, int b);
  void Sort();
  // Lines joined, each ended by CR LF; SetText splits on LF, CR LF or CR.
  std::string Text() const;
  void SetText(const std::string& text);
  void Assign(const Strings& other) { items_ = other.items_; }
  const std::vector<std::string>& Items() const { return items_; }
  bool operator==(const Strings& o) const { return items_ == o.items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::string> items_;
};

enum Align { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum Alignment { taLeftJustify, taRightJustify, taCenter };
enum BevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum CheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum ComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum ScrollBarKind { sbHorizontal, sbVertical };
enum UDBtnType { btNext, btPrev };
enum UDOrientation { udHorizontal, udVertical };
enum BevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum BevelStyle { bsLowered, bsRaised };
enum GaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };
enum ButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum BitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TextLayout { tlTop, tlCenter, tlBottom };

// Modal results.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                     mrNo = 7, mrAll = 8;

// ---------------------------------------------------------------------------
// Component: a named thing that belongs to a form (controls, menus, dialogs,
// timers). Scripts find it as "<form class>.<Name>".
class Component {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  const std::string& Name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  int Tag() const { return tag_; }
  void SetTag(int t) { tag_ = t; }
  // The form the component belongs to (itself for a form), or null.
  Form* OwnerForm() const { return ownerForm_; }
  // The components of a form, in the order they were made.
  const std::vector<Component*>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // The component of that name among this one's components (forms search
  // every component they hold).
  Component* FindComponent(const std::string& name) const;

  // Takes a component made with new: it is destroyed with this one.
  template <class T>
  T* Own(T* c) {
    owned_.emplace_back(c);
    return c;
  }

 protected:
  Component(Form* ownerForm, std::string name);
  void Register(Component* c);
  void Unregister(Component* c);
  Form* ownerForm_ = nullptr;

 private:
  std::string name_;
  int tag_ = 0;
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Component>> owned_;
};

// ---------------------------------------------------------------------------
// Control: something with a place on a parent.
class Control : public Component {
 public:
  ~Control() override;

  WinControl* Parent() const { return parent_; }
  void SetParent(WinControl* p);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  // Client coordinates of this control to screen coordinates and back.
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  // Caption and Text are one text, as in the original.
  virtual std::string Caption() const { return text_; }
  virtual void SetCaption(const std::string& s);
  virtual std::string Text() const { return Caption(); }
  virtual void SetText(const std::string& s) { SetCaption(s); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent up to the form (which must be showing).
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v) { enabled_ = v; }

  Color GetColor() const { return color_; }
  void SetColor(Color c) {
    color_ = c;
    parentColor_ = false;
  }
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v) { parentColor_ = v; }
  // The colour in force: the parent's when ParentColor is set.
  Color EffectiveColor() const;

  // The font may be changed in place: Label1.GetFont().Color = clNavy.
  ::ui::Font& GetFont() {
    parentFont_ = false;
    return font_;
  }
  const ::ui::Font& GetFont() const { return font_; }
  void SetFont(const ::ui::Font& f) {
    font_ = f;
    parentFont_ = false;
  }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v) { parentFont_ = v; }
  const ::ui::Font& EffectiveFont() const;

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v) { showHint_ = v; }
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor c) { cursor_ = c; }
  ::ui::Align GetAlign() const { return align_; }
  void SetAlign(::ui::Align a);
  PopupMenu* GetPopupMenu() const { return popupMenu_; }
  void SetPopupMenu(PopupMenu* m) { popupMenu_ = m; }

  // Asks the backend to repaint the control (OnPaint runs again).
  void Invalidate();
  void Repaint() { Invalidate(); }
  void Refresh() { Invalidate(); }
  void Update() {}
  void BringToFront();
  void SendToBack();

  NotifyEvent OnClick;
  NotifyEvent OnDblClick;
  MouseEvent OnMouseDown;
  MouseEvent OnMouseUp;
  MouseMoveEvent OnMouseMove;
  NotifyEvent OnResize;

  // The user clicked the control (or a program calls Click): the control's
  // own action, then OnClick.
  virtual void Click();
  // What the backends call for mouse actions, in client coordinates.
  virtual void MouseDown(MouseButton b, ShiftState s, int x, int y);
  virtual void MouseUp(MouseButton b, ShiftState s, int x, int y);
  virtual void MouseMove(ShiftState s, int x, int y);
  virtual void DblClick();

  // The kind of control as the original names its class ("TButton").
  virtual const char* ClassName() const = 0;
  // True for windowed controls (that take focus and keys).
  virtual bool IsWinControl() const { return false; }

  // Set by a backend that shows the control; cleared when it goes.
  void* peer = nullptr;

 protected:
  Control(WinControl* parent, std::string name);
  std::string text_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

 protected:
  friend class WinControl;
  friend class Form;
  friend class PageControl;
  friend class TabSheet;
  WinControl* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  Color color_ = clBtnFace;
  bool parentColor_ = false;
  ::ui::Font font_;
  bool parentFont_ = true;
  std::string hint_;
  bool showHint_ = false;
  Cursor cursor_ = crDefault;
  ::ui::Align align_ = alNone;
  PopupMenu* popupMenu_ = nullptr;
};

// ---------------------------------------------------------------------------
// A control that holds other controls, takes the focus and gets keys.
class WinControl : public Control {
 public:
  ~WinControl() override;
  const std::vector<Control*>& Controls() const { return controls_; }
  int ControlCount() const { return static_cast<int>(controls_.size()); }
  bool IsWinControl() const override { return true; }

  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int v) { tabOrder_ = v; }
  // Whether the control takes the focus at all (labels' kin do not).
  virtual bool CanFocus() const;
  void SetFocus();
  bool Focused() const;

  void SetBounds(int left, int top, int width, int height) override;
  // Lays the aligned children out again.
  void Realign();

  KeyEvent OnKeyDown;
  KeyEvent OnKeyUp;
  KeyPressEvent OnKeyPress;
  NotifyEvent OnEnter;
  NotifyEvent OnExit;
  MouseWheelEvent OnMouseWheel;

  // The default action of a typed character once the handlers let it
  // through (edits insert it). True when the control used it.
  virtual bool DefaultKeyPress(KeyChar /*c*/) { return false; }
  // Default action of a key down (arrows in lists); true when used.
  virtual bool DefaultKeyDown(Word /*key*/, ShiftState /*s*/) { return false; }
  // Whether Enter stays in the control instead of clicking the default
  // button (a memo with WantReturns).
  virtual bool WantsReturn() const { return false; }

 protected:
  WinControl(WinControl* parent, std::string name);

 private:
  friend class Control;
  std::vector<Control*> controls_;
  bool tabStop_ = true;
  int tabOrder_ = 0;
};

// ---------------------------------------------------------------------------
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

class Label : public Control {
 public:
  Label(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TLabel"; }
  void SetCaption(const std::string& s) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  ::ui::Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(::ui::Alignment a) { alignment_ = a; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  TextLayout Layout = tlTop;
  // With AutoSize the size follows the caption's text extent in the font.
  void AdjustSize();

 private:
  bool autoSize_ = true;
  ::ui::Alignment alignment_ = taLeftJustify;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

class StaticText : public WinControl {
 public:
  StaticText(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TStaticText"; }
  bool CanFocus() const override { return false; }
  ::ui::Alignment Alignment = taLeftJustify;
  ::ui::BorderStyle BorderStyle = bsNone;
};

class Edit : public WinControl {
 public:
  Edit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TEdit"; }
  // Fires OnChange when the text differs (also for a program's change).
  void SetText(const std::string& s) override;
  void SetCaption(const std::string& s) override { SetText(s); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  // Selection in characters (not bytes).
  int SelStart() const { return selStart_; }
  void SetSelStart(int s);
  int SelLength() const { return selLength_; }
  void SetSelLength(int n);
  std::string SelText() const;
  void SetSelText(const std::string& s);
  void SelectAll();
  void Clear() { SetText(""); }
  KeyChar PasswordChar = 0;
  NotifyEvent OnChange;
  // Typing: inserts the character at the caret (replacing the selection),
  // Back deletes before it; respects ReadOnly and MaxLength.
  bool DefaultKeyPress(KeyChar c) override;
  bool DefaultKeyDown(Word key, ShiftState s) override;

 protected:
  bool readOnly_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

class Memo : public Edit {
 public:
  Memo(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TMemo"; }
  // The lines; Text is the lines joined by CR LF.
  Strings& Lines() { return lines_; }
  const Strings& Lines() const { return lines_; }
  std::string Caption() const override;
  void SetText(const std::string& s) override;
  ScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;
  bool WantReturns = true;
  ::ui::Alignment Alignment = taLeftJustify;
  bool WantsReturn() const override { return WantReturns; }
  bool DefaultKeyPress(KeyChar c) override;

 private:
  Strings lines_;
};

class RichEdit : public Memo {
 public:
  RichEdit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TRichEdit"; }
  bool PlainText = true;
};

class CheckBox : public WinControl {
 public:
  CheckBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TCheckBox"; }
  bool Checked() const { return state_ == cbChecked; }
  // Fires OnClick when the state changes.
  void SetChecked(bool v);
  CheckBoxState State() const { return state_; }
  void SetState(CheckBoxState s);
  bool AllowGrayed = false;
  ::ui::Alignment Alignment = taRightJustify;
  // A user's click toggles the state (firing OnClick once).
  void Click() override;
  bool DefaultKeyPress(KeyChar c) override;

 private:
  CheckBoxState state_ = cbUnchecked;
};

class RadioButton : public WinControl {
 public:
  RadioButton(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TRadioButton"; }
  bool Checked() const { return checked_; }
  // Checking unchecks the other radio buttons of the same parent (silently)
  // and fires OnClick; unchecking fires nothing.
  void SetChecked(bool v);
  ::ui::Alignment Alignment = taRightJustify;
  void Click() override;

 private:
  bool checked_ = false;
};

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

// A control with a drawing surface: the canvas exists from creation and keeps
// what is drawn on it (also outside OnPaint), sized to the control.
class CanvasHolder {
 public:
  virtual ~CanvasHolder() = default;
  virtual ::ui::Canvas& Canvas();
  // For the backends: the canvas as made by the backend for this control, or
  // null before the first use.
  ::ui::Canvas* CanvasIfAny() { return canvas_.get(); }
  void ResetCanvas() { canvas_.reset(); }

 protected:
  virtual Control& Self() = 0;
  std::unique_ptr<::ui::Canvas> canvas_;
};

class PaintBox : public Control, public CanvasHolder {
 public:
  PaintBox(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TPaintBox"; }
  NotifyEvent OnPaint;
  // Runs OnPaint (the backends call it when the control needs painting).
  void Paint();
  using CanvasHolder::Canvas;

 protected:
  Control& Self() override { return *this; }
};

// A picture control: its Picture is a bitmap the program draws on or loads.
class Image : public Control, public CanvasHolder {
 public:
  Image(WinControl* parent, std::string name);
  ~Image() override;
  const char* ClassName() const override { return "TImage"; }
  // The picture, made at the control's size on first use.
  Bitmap& Picture();
  bool HasPicture() const { return picture_ != nullptr; }
  // The picture's canvas.
  ::ui::Canvas& Canvas() override;
  bool Stretch = false;
  bool Center = false;
  bool Transparent = false;
  bool AutoSize = false;

 protected:
  Control& Self() override { return *this; }

 private:
  std::unique_ptr<Bitmap> picture_;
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

// Up-down arrows, usually tied to an edit (Associate) whose text shows the
// position.
class UpDown : public WinControl {
 public:
  UpDown(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TUpDown"; }
  int Min = 0;
  int Max = 100;
  int Increment = 1;
  bool Wrap = false;
  // Positions are written without thousands separators, so that number
  // input reads them back.
  bool Thousands = false;
  UDOrientation Orientation = udVertical;
  int Position() const { return position_; }
  // Fires nothing; the associated edit's text follows (and that edit fires
  // its OnChange when the text differs).
  void SetPosition(int p);
  WinControl* Associate() const { return associate_; }
  void SetAssociate(WinControl* e);
  // A user pressed an arrow: OnChanging (may refuse), the position, the
  // edit's text, then OnClick(btNext or btPrev).
  void UserClick(UDBtnType b);
  // The original's up-down click event carries the arrow pressed; it hides
  // Control::OnClick.
  std::function<void(Component*, UDBtnType Button)> OnClick;
  void Click() override { UserClick(btNext); }
  std::function<void(Component*, bool& AllowChange)> OnChanging;
  bool CanFocus() const override { return false; }

 private:
  int position_ = 0;
  WinControl* associate_ = nullptr;
};

class SpinEdit : public Edit {
 public:
  SpinEdit(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TSpinEdit"; }
  int MinValue = 0;
  int MaxValue = 0;
  int Increment = 1;
  // The text as an integer (0 when it is not one); setting writes the text.
  int Value() const;
  void SetValue(int v);
  // A user pressed an arrow: Value moves by Increment within the range.
  void UserStep(bool up);
};

class ScrollBar : public WinControl {
 public:
  ScrollBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TScrollBar"; }
  ScrollBarKind Kind = sbHorizontal;
  int Min = 0;
  int Max = 100;
  int SmallChange = 1;
  int LargeChange = 1;
  int PageSize = 0;
  int Position() const { return position_; }
  // Clamped to Min..Max; fires OnChange on a change.
  void SetPosition(int p);
  NotifyEvent OnChange;
  std::function<void(Component*, int ScrollCode, int& ScrollPos)> OnScroll;
  // A user moved the thumb to p: OnScroll, then the position (OnChange).
  void UserScroll(int p);

 private:
  int position_ = 0;
};

class Gauge : public Control {
 public:
  Gauge(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TGauge"; }
  int MinValue = 0;
  int MaxValue = 100;
  int Progress = 0;
  GaugeKind Kind = gkHorizontalBar;
  Color ForeColor = clBlack;
  Color BackColor = clWhite;
  bool ShowText = true;
  int PercentDone() const;
  void AddProgress(int v) { Progress += v; }
};

class ProgressBar : public WinControl {
 public:
  ProgressBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TProgressBar"; }
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int Step = 10;
  void StepIt() { Position = Position + Step > Max ? Min : Position + Step; }
  bool CanFocus() const override { return false; }
};

class TrackBar : public WinControl {
 public:
  TrackBar(WinControl* parent, std::string name);
  const char* ClassName() const override { return "TTrackBar"; }
  int Min = 0;
  int Max = 10;
  int Frequency = 1;
  int Position() const { return position_; }
  // Fires OnChange on a change, as the original's track bar did.
  void SetPosition(int p);
  NotifyEvent OnChange;

 private:
  int position_ = 0;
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
