#pragma once
// The base of the control models of the window layer: events, string lists,
// Component, Control and WinControl (ui/kontrolki.h brings every control).
// A model is what a form holds, independent of how (or whether) it is shown.
// A backend (Qt windows or headless) reads the models when it shows them and
// turns user actions into the model's events.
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
  explicit Strings(std::vector<std::string> items) : items_(std::move(items)) {}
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
  // A described control that then needs more room than it has lays its
  // form out again (as a new caption does).
  void SetFont(const ::ui::Font& f);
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
  // Lays the form out again when the control, described, now needs more
  // room than it was given.
  void FitLayout();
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
  // button (a memo or a button with WantReturns).
  virtual bool WantsReturn() const { return false; }
  // Whether Tab stays in the control instead of moving the focus (a button
  // with WantTabs).
  virtual bool WantsTab() const { return false; }

 protected:
  WinControl(WinControl* parent, std::string name);

 private:
  friend class Control;
  std::vector<Control*> controls_;
  bool tabStop_ = true;
  int tabOrder_ = 0;
};

}  // namespace ui
