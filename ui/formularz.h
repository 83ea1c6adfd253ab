#pragma once
// Form: a top-level window with its controls as members. A form class of the
// suite derives from Form, declares its controls as members under their
// names and describes where they stand (ui/opis_formularza.h lays them out):
//
//   class TFormX : public ui::Form {
//    public:
//     ui::Edit EditA{this, "EditA"};
//     ui::Button ButtonOK{this, "ButtonOK"};
//     TFormX() : Form("TFormX") {
//       ui::Describe(*this, {ui::Row{&EditA}, ui::Buttons{&ButtonOK}});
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
#include <memory>
#include <string>
#include <vector>

#include "ui/kontrolki.h"

namespace ui {

class MainMenu;
class FormLayout;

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
  // The shown form becomes the active one and its window comes to the
  // front of the desktop, restored when it was minimised.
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

  // The form's description (ui/opis_formularza.h; Describe gives it): the
  // client size becomes what it needs and its controls are placed. The
  // layout runs again when a control that collapses shows or hides, and
  // when the form's size changes.
  void SetLayout(std::unique_ptr<FormLayout> l);
  FormLayout* GetLayout() const { return layout_.get(); }
  void Relayout();
  // What the form shows: its client size, or more where its description
  // needs more than a form fitted to a smaller screen has (the window then
  // scrolls).
  TSize ContentSize() const;
  // The program set the form's place (Left or Top) before it was shown: it
  // opens there, else centred on the form below it.
  bool PlacedByProgram() const { return placedByProgram_; }
  void SetBounds(int left, int top, int width, int height) override;
  // Puts the form on the screen before it is first shown (both backends
  // call it): centred on the owner (the form below it) when its Position
  // asks for that or the program left its place unset, on the screen when
  // there is no owner; never beyond the screen: a form larger than the
  // screen is fitted to it (and scrolls). Sizes and places the program
  // gives the form afterwards stay on that screen too.
  void PlaceOnScreen(TRect screen, const TRect* owner);
  bool PlacedOnScreen() const { return placedOnScreen_; }
  // The form a form being shown opens over: the modal form below it, else
  // the active form, else the main form (null when none is shown).
  Form* OwnerOnScreen() const;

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
  std::unique_ptr<FormLayout> layout_;
  bool arranging_ = false;
  bool placing_ = false;
  bool placedByProgram_ = false;
  bool placedOnScreen_ = false;
  TSize screenLimit_{};  // the largest client size the screen leaves (0: none)
  TRect screen_{};       // the screen the form was placed on (empty before)
  bool Enter(WinControl* focused);
  bool Escape();
};

}  // namespace ui
