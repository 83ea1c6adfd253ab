#pragma once
// The application object, the screen, the mouse, timers and the backend that
// shows forms.
//
// Backend choice: QD6_UI=qt or QD6_UI=headless; without it Qt when $DISPLAY
// or $WAYLAND_DISPLAY is set, headless otherwise. The Qt backend is linked in
// by the programs (qd6_ui_qt_start registers it at start); a program without
// it runs headless. The headless backend is described in ui/README.md together with
// the automation script (QD6_SCRIPT).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace ui {

class CommonDialog;
class PopupMenu;
class Timer;

// What a backend does for the models.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  virtual bool Headless() const = 0;

  // Form shown or hidden without waiting.
  virtual void ShowForm(Form& f) = 0;
  virtual void HideForm(Form& f) = 0;
  // Runs until f.GetModalResult() != 0 (or the form goes).
  virtual void RunModal(Form& f) = 0;
  // The main loop; returns when Application().Terminated().
  virtual void Run() = 0;
  virtual void ProcessMessages() = 0;
  // Brings widgets up to date with the models.
  virtual void Sync() {}
  virtual void Invalidate(Control&) {}
  virtual void FocusChanged(WinControl*) {}
  virtual void FormGone(Form&) {}
  virtual void ControlGone(Control&) {}
  virtual void TimerChanged(Timer&) {}
  virtual void TimerGone(Timer&) {}

  // Text size of a font (labels size themselves by it).
  virtual TSize TextExtent(const Font& f, const std::string& text) = 0;
  // The canvas of a PaintBox, Image or form, sized to the control.
  virtual std::unique_ptr<Canvas> MakeCanvas(Control& c) = 0;
  virtual bool ExecuteDialog(CommonDialog& d) = 0;
  // Shows the popup menu at the screen point and lets the user choose.
  virtual void Popup(PopupMenu& m, int x, int y) = 0;
  // A message dialog about to be shown modally; the headless backend answers
  // it from the script (returns true when it did).
  virtual TPoint CursorPos() = 0;
  virtual void SetCursorPos(TPoint) {}
  virtual TSize ScreenSize() = 0;
  // Where the control's client area begins on the screen, as its window
  // really lies (frame and caption included); false while the backend has
  // no window for it, and the models' own layout is taken.
  virtual bool ClientOrigin(const Control&, TPoint&) { return false; }
  virtual void CursorChanged(Cursor) {}
  virtual void Beep() {}
  // The form's window to the front of the desktop, restored when minimised.
  virtual void RaiseForm(Form&) {}
  // Calls `ready` from the main loop each time the descriptor is readable
  // (a request from another program); the headless backend has no loop
  // waiting for outside events and watches nothing.
  virtual void WatchReadable(int /*fd*/, std::function<void()> /*ready*/) {}
};

class Application {
 public:
  Application();
  ~Application();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  // The program's name as scripts name it ("Kalder6"); by default the name
  // of the running program without folder and ".exe".
  const std::string& ExeName() const { return exeName_; }
  std::string ProgramName() const;
  void SetProgramName(const std::string& n) { programName_ = n; }

  Form* MainForm() const { return mainForm_; }
  // Closing the main form ends Run.
  void SetMainForm(Form* f) { mainForm_ = f; }
  // Shows the main form (without one set, the first form made) and runs the
  // main loop until Terminate.
  void Run();
  void ProcessMessages();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  void ResetTerminated() { terminated_ = false; }
  // Ends the program at once with the code.
  [[noreturn]] void Halt(int code = 0);

  bool ShowHint = true;
  Color HintColor = clInfoBk;
  int HintPause = 500;
  std::string HelpFile;

  // An exception that escaped a handler: by default shown as a "BŁĄD"
  // message with its text; the program goes on. OnException replaces the
  // showing (programs put their own message dialog there).
  void HandleException(const std::string& text);
  std::function<void(const std::string& text)> OnException;
  // The program became the active one, its window coming to the front
  // from another program's (which a form's OnActivate does not tell: the
  // active form of the program stays the same). Only the window backend
  // tells it.
  std::function<void()> OnActivate;

  // The backend in use (made on first use by the rule above).
  Backend& GetBackend();
  // Replaces the backend (tests, or a program choosing at start).
  void SetBackend(std::unique_ptr<Backend> b);
  bool Headless() { return GetBackend().Headless(); }

  // The active form and the modal stack, kept by Form.
  Form* ActiveForm() const { return activeForm_; }
  void SetActiveForm(Form* f);
  const std::vector<Form*>& ModalForms() const { return modalForms_; }

  // Forms made with new and handed over: freed when closed with caFree or
  // at the end of the program.
  template <class T>
  T* Adopt(T* f) {
    adopted_.emplace_back(f);
    return f;
  }
  void FreeForm(Form* f);

  // Headless tests: called when a form is shown modally, before the script;
  // the handler acts on the form (clicks, sets values). When it leaves the
  // modal result 0 the form ends as by its close box.
  std::function<void(Form&)> ModalHandler;
  // Headless tests: answers common dialogs (true: accepted).
  std::function<bool(CommonDialog&)> DialogHandler;

  Backend* backend_if_any() const { return backend_.get(); }
  // Frees the forms closed with caFree (the loops call it between events).
  void ReleasePending();

 private:
  friend class Form;
  std::string title_;
  std::string exeName_;
  std::string programName_;
  Form* mainForm_ = nullptr;
  Form* activeForm_ = nullptr;
  bool terminated_ = false;
  std::unique_ptr<Backend> backend_;
  std::vector<Form*> modalForms_;
  std::vector<std::unique_ptr<Form>> adopted_;
  std::vector<Form*> pendingFree_;
  bool inException_ = false;
};

// The one application object of the program.
Application& App();

// Registers the Qt backend maker (the Qt library does it at load time).
void RegisterQtBackend(std::function<std::unique_ptr<Backend>()> maker);
// The backend the environment asks for: "qt" or "headless".
std::string ChosenBackendName();
std::unique_ptr<Backend> MakeHeadlessBackend();

class ScreenObject {
 public:
  int Width() const;
  int Height() const;
  Cursor GetCursor() const { return cursor_; }
  // crHourGlass while a long computation runs; crDefault afterwards.
  void SetCursor(Cursor c);
  int PixelsPerInch() const { return 96; }
  const std::vector<Form*>& Forms() const { return Form::AllForms(); }
  int FormCount() const { return static_cast<int>(Form::AllForms().size()); }
  Form* ActiveForm() const { return App().ActiveForm(); }

 private:
  Cursor cursor_ = crDefault;
};
ScreenObject& Screen();

class MouseObject {
 public:
  TPoint CursorPos() const;
  void SetCursorPos(TPoint p);
};
MouseObject& Mouse();

// A timer of a form: OnTimer every Interval milliseconds while Enabled.
// The Qt backend runs it on the event loop; the headless backend fires due
// timers between script lines and in ProcessMessages.
class Timer : public Component {
 public:
  Timer(Form* owner, std::string name);
  ~Timer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  NotifyEvent OnTimer;
  // Runs OnTimer once (backends call it when due).
  void Tick();
  std::chrono::steady_clock::time_point due;
  void* peer = nullptr;

 private:
  bool enabled_ = true;
  int interval_ = 1000;
};
// Every live timer.
const std::vector<Timer*>& AllTimers();

// A plain message box of the layer itself (used for exceptions that escape a
// handler when the program has set no OnException): caption, text and an
// "OK" button.
void ShowMessageBox(const std::string& caption, const std::string& text);

}  // namespace ui
