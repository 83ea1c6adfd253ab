#pragma once
// Form: a top-level window with its controls as members. A form class of the
// suite derives from Form, declares its controls as members under their
// names and places them in its constructor:
//
//   class TFormX : public ui::Form {
//    public:
//     ui::Button ButtonOK{this, "ButtonOK"};
//     TFormX() : Form("TFormX") {
//       SetClientSize(200, 80);
//       ButtonOK.SetBounds(60, 40, 75, 25);
//       ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
//     }
//   };
//
// ShowModal returns the modal result: 1 OK, 3 Abort, 2 (Cancel) for the close
// box. A modal result set while the form is being activated (OnShow,
// OnActivate of the first activation) is discarded. OnActivate runs again
// whenever the form becomes the active form again (after a dialog it opened
// closes, or when the user comes back to it).
//
// Keys go first to the form (when KeyPreview) and then to the focused
// control; a handler may replace the key or set it to 0. Enter clicks the
// focused button, else the visible, enabled Default button, and Escape the
// Cancel button, unless the focused control keeps Enter (a memo, a button
// with WantReturns): then Enter goes on as the character '\r'.
#include <functional>
#include <string>
#include <vector>

#include "ui/kontrolki.h"

namespace ui {

class MainMenu;

enum CloseAction { caNone, caHide, caFree, caMinimize };
enum FormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum Position { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                poMainFormCenter, poOwnerFormCenter };
enum WindowState { wsNormal, wsMinimized, wsMaximized };
enum BorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

// A description of a message dialog, which headless runs and scripts use to
// answer it by its text and button captions.
struct MessageDescription {
  std::string Caption;
  std::vector<std::string> Lines;
  // The visible answer buttons, first button first.
  std::vector<Control*> Buttons;
};

class Form : public WinControl, public CanvasHolder {
 public:
  explicit Form(std::string className);
  ~Form() override;
  const char* ClassName() const override { return className_.c_str(); }

  // The outer size includes a frame (8 pixels each side, 31 for the caption
  // bar); controls lie in the client area.
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  void SetClientSize(int w, int h);
  ::ui::BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(::ui::BorderStyle b);
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  ::ui::FormStyle FormStyle = fsNormal;
  ::ui::Position Position = poDesigned;
  ::ui::WindowState WindowState = wsNormal;
  bool KeyPreview = false;
  bool AutoScroll = false;
  std::string HelpFile;

  MainMenu* Menu = nullptr;

  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int r) { modalResult_ = r; }
  bool Modal() const { return modal_; }

  // Shows the form modally and returns its modal result.
  int ShowModal();
  // Shows the form without waiting (SetVisible(true) does the same).
  void SetVisible(bool v) override;
  // As the user's close: a modal form ends with mrCancel; any other form
  // asks OnCloseQuery, runs OnClose and hides (the main form ends the
  // program).
  void Close();
  // The close box of the window.
  void CloseByUser() { Close(); }
  // Makes the form the active one (OnActivate when it was not).
  void Activate();
  bool Active() const { return active_; }
  // Shown on the screen (modally or not).
  bool IsShown() const { return showing_; }
  void Release();
  void BringToFront();

  // The control with the focus.
  WinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(WinControl* c);
  // Moves the focus to the next (or previous) control in tab order.
  void SelectNext(bool forward = true);

  // A key pressed while the control c (or the form) has the focus: key down,
  // the character, key up, with previews, default and cancel buttons.
  // Returns the character after the handlers (0 when swallowed) so a backend
  // knows what to insert.
  KeyChar PressKey(WinControl* c, Word key, ShiftState s, KeyChar ch);
  // The three steps alone (backends call them for their own events).
  bool KeyDown(WinControl* c, Word& key, ShiftState s);
  KeyChar KeyPress(WinControl* c, KeyChar ch);
  void KeyUp(WinControl* c, Word& key, ShiftState s);
  // The wheel over the form: the focused control's OnMouseWheel, then the
  // form's. True when handled.
  bool MouseWheel(ShiftState s, int delta, TPoint mousePos);

  // Runs OnPaint of the form (backends call it).
  void Paint();

  // Message dialogs describe themselves (see MessageDescription).
  virtual bool DescribeMessage(MessageDescription&) { return false; }

  NotifyEvent OnCreate;
  NotifyEvent OnDestroy;
  NotifyEvent OnShow;
  NotifyEvent OnHide;
  NotifyEvent OnActivate;
  NotifyEvent OnDeactivate;
  NotifyEvent OnPaint;
  std::function<void(Component*, CloseAction& Action)> OnClose;
  std::function<void(Component*, bool& CanClose)> OnCloseQuery;

  // Every live form, in order of creation.
  static const std::vector<Form*>& AllForms();
  // The live form of that class name (the last made), or null.
  static Form* FindForm(const std::string& className);
  // The control, menu item or other component of that name on this form.
  Component* FindNamed(const std::string& name) const { return FindComponent(name); }

  // Backend hooks.
  void* windowPeer = nullptr;
  void Deactivate();
  // A control going away: no longer the active one (no events).
  void ForgetControl(Control* c);

 protected:
  Control& Self() override { return *this; }

 private:
  friend class Application;
  std::string className_;
  ::ui::BorderStyle borderStyle_ = bsSizeable;
  int modalResult_ = mrNone;
  bool modal_ = false;
  bool active_ = false;
  bool showing_ = false;
  WinControl* activeControl_ = nullptr;
  bool Enter(WinControl* focused);
  bool Escape();
};

}  // namespace ui
