#include "ui/aplikacja.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "ui/canvas_recording.h"
#include "ui/menu.h"
#include "ui/rejestr_formularzy.h"

namespace ui {

namespace {
std::function<std::unique_ptr<Backend>()>& QtMaker() {
  static std::function<std::unique_ptr<Backend>()> m;
  return m;
}
Application* g_app = nullptr;
std::vector<Timer*>& Timers() {
  static auto* v = new std::vector<Timer*>;  // outlives every static object
  return *v;
}
}  // namespace

Backend* BackendIfAny() { return g_app ? g_app->backend_if_any() : nullptr; }

void RegisterQtBackend(std::function<std::unique_ptr<Backend>()> maker) { QtMaker() = std::move(maker); }

std::string ChosenBackendName() {
  const char* ui = std::getenv("QD6_UI");
  if (ui && *ui) {
    std::string v(ui);
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "qt" ? "qt" : "headless";
  }
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (d && *d) || (w && *w) ? "qt" : "headless";
}

Application& App() {
  // Never destroyed: forms and windows may still exist when the program
  // ends, and nothing is to run after main returns.
  static auto* app = new Application;
  return *app;
}

Application::Application() {
  g_app = this;
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) exeName_.assign(buf, static_cast<std::size_t>(n));
}

Application::~Application() {
  adopted_.clear();
  backend_.reset();
  g_app = nullptr;
}

std::string Application::ProgramName() const {
  if (!programName_.empty()) return programName_;
  std::string n = exeName_;
  auto s = n.find_last_of('/');
  if (s != std::string::npos) n = n.substr(s + 1);
  if (n.size() > 4 && (n.substr(n.size() - 4) == ".exe" || n.substr(n.size() - 4) == ".EXE")) n.resize(n.size() - 4);
  return n;
}

Backend& Application::GetBackend() {
  if (!backend_) {
    if (ChosenBackendName() != "qt") {
      backend_ = MakeHeadlessBackend();
    } else if (QtMaker()) {
      backend_ = QtMaker()();
    } else {
      // A program built without the Qt backend (QD6_WITH_QT=OFF).
      std::cerr << "Okna Qt niedostępne: program działa bez okien\n";
      backend_ = MakeHeadlessBackend();
    }
    // Programs started from this one run on the same backend.
    ::setenv("QD6_UI", backend_->Headless() ? "headless" : "qt", 0);
  }
  return *backend_;
}

void Application::SetBackend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

void Application::Run() {
  terminated_ = false;
  // A program's own loop reads no drawn operations back (its tests look at
  // them in their own process, without this loop): the recording canvases
  // of the headless windows keep none while it lasts, from the main form's
  // first painting on.
  struct BezZapisu {
    bool bylo = RecordingCanvas::KeepsOps();
    BezZapisu() { RecordingCanvas::KeepOps(false); }
    ~BezZapisu() { RecordingCanvas::KeepOps(bylo); }
  } bezZapisu;
  if (!mainForm_ && !Form::AllForms().empty()) mainForm_ = Form::AllForms().front();
  if (mainForm_ && !mainForm_->Visible()) mainForm_->Show();
  GetBackend().Run();
  ReleasePending();
}

void Application::ProcessMessages() {
  GetBackend().ProcessMessages();
  ReleasePending();
}

void Application::Halt(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

void Application::HandleException(const std::string& text) {
  if (inException_) {
    std::cerr << "BŁĄD: " << text << "\n";
    return;
  }
  inException_ = true;
  try {
    if (OnException)
      OnException(text);
    else
      ShowMessageBox("BŁĄD", text);
  } catch (...) {
    std::cerr << "BŁĄD: " << text << "\n";
  }
  inException_ = false;
}

void Application::SetActiveForm(Form* f) {
  if (activeForm_ == f) return;
  Form* old = activeForm_;
  activeForm_ = f;
  if (old) {
    old->active_ = false;
    Fire(old->OnDeactivate, old);
  }
  if (f) {
    f->active_ = true;
    Fire(f->OnActivate, f);
  }
}

void Application::FreeForm(Form* f) {
  if (std::find(pendingFree_.begin(), pendingFree_.end(), f) == pendingFree_.end()) pendingFree_.push_back(f);
}

void Application::ReleasePending() {
  while (!pendingFree_.empty()) {
    Form* f = pendingFree_.back();
    pendingFree_.pop_back();
    auto it = std::find_if(adopted_.begin(), adopted_.end(), [&](auto& p) { return p.get() == f; });
    if (it != adopted_.end()) adopted_.erase(it);
  }
}

// ---------------------------------------------------------------- Screen ---
ScreenObject& Screen() {
  static ScreenObject s;
  return s;
}
int ScreenObject::Width() const { return App().GetBackend().ScreenSize().cx; }
int ScreenObject::Height() const { return App().GetBackend().ScreenSize().cy; }
void ScreenObject::SetCursor(Cursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  App().GetBackend().CursorChanged(c);
}

MouseObject& Mouse() {
  static MouseObject m;
  return m;
}
TPoint MouseObject::CursorPos() const { return App().GetBackend().CursorPos(); }
void MouseObject::SetCursorPos(TPoint p) { App().GetBackend().SetCursorPos(p); }

// ----------------------------------------------------------------- Timer ---
const std::vector<Timer*>& AllTimers() { return Timers(); }

Timer::Timer(Form* owner, std::string name) : Component(owner, std::move(name)) {
  due = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
  Timers().push_back(this);
  if (Backend* b = BackendIfAny()) b->TimerChanged(*this);
}
Timer::~Timer() {
  if (Backend* b = BackendIfAny()) b->TimerGone(*this);
  auto& v = Timers();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void Timer::SetEnabled(bool v) {
  enabled_ = v;
  due = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
  if (Backend* b = BackendIfAny()) b->TimerChanged(*this);
}
void Timer::SetInterval(int ms) {
  interval_ = std::max(0, ms);
  due = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
  if (Backend* b = BackendIfAny()) b->TimerChanged(*this);
}
void Timer::Tick() {
  due = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
  Fire(OnTimer, this);
}

// ------------------------------------------------------------ message box ---
namespace {
class TFormKomunikat : public Form {
 public:
  Label LabelTekst{this, "LabelTekst"};
  Button ButtonOK{this, "ButtonOK"};
  std::string caption;

  TFormKomunikat(const std::string& cap, const std::string& text) : Form("TFormKomunikat"), caption(cap) {
    SetBorderStyle(bsDialog);
    SetCaption(cap);
    LabelTekst.SetBounds(16, 16, 10, 13);
    LabelTekst.SetCaption(text);
    int w = std::max(240, LabelTekst.Width() + 32);
    SetClientSize(w, 88);
    ButtonOK.SetCaption("OK");
    ButtonOK.SetBounds((w - 75) / 2, 52, 75, 25);
    ButtonOK.SetModalResult(mrOk);
    ButtonOK.SetDefault(true);
    ButtonOK.SetCancel(true);
    Position = poScreenCenter;
  }
  bool DescribeMessage(MessageDescription& d) override {
    d.Caption = caption;
    d.Lines = {LabelTekst.Caption()};
    d.Buttons = {&ButtonOK};
    return true;
  }
};

// The report of an error that escaped a handler, as the programs show it
// before their own message dialog is set up.
const FormRegistration kRejestracjaKomunikatu{"wspólne", "TFormKomunikat", [] {
  return MakeSample<int>([](int&) {
    return std::make_unique<TFormKomunikat>("BŁĄD", "Nie można otworzyć pliku Zadanie.OGL: brak uprawnień");
  });
}};
}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text) {
  TFormKomunikat f(caption, text);
  f.ShowModal();
}

}  // namespace ui
