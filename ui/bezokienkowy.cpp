// The headless backend: no windows, the models alone. Modal forms and
// message dialogs take their actions from the test's ModalHandler, else from
// the automation script, else (no script) messages answer by themselves and
// other dialogs close as by their close box.
#include <chrono>
#include <iostream>
#include <thread>

#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/dialogi.h"
#include "ui/menu.h"
#include "ui/printer.h"
#include "ui/skrypt.h"

namespace ui {

namespace {

void FireDueTimers() {
  auto now = std::chrono::steady_clock::now();
  std::vector<Timer*> due;
  for (Timer* t : AllTimers())
    if (t->Enabled() && t->Interval() > 0 && t->OnTimer && t->due <= now) due.push_back(t);
  for (Timer* t : due) {
    // A handler may free other timers: fire only those still alive.
    const auto& all = AllTimers();
    if (std::find(all.begin(), all.end(), t) != all.end()) t->Tick();
  }
}

std::string DialogPath(const Component& c) {
  Form* f = c.OwnerForm();
  return (f ? std::string(f->ClassName()) + "." : std::string()) + c.Name();
}

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() {
    // Reading the script now starts (or joins) its run, so that programs
    // started from this one share its progress.
    Script::Current();
    // The print dialog: "print ok" or "print cancel" from the script; with
    // no script the current printer is confirmed.
    PrintDialog::SetRunner([](PrintDialog&, Printer&) {
      Script* s = Script::Current();
      if (!s) {
        std::cerr << "Drukowanie: brak skryptu (QD6_SCRIPT), drukarka bez zmian\n";
        return true;
      }
      ScriptLine line;
      NextScriptLine(*s, line, true, "Okno drukowania");
      if (line.command != "print" || line.args.empty() || (line.args[0] != "ok" && line.args[0] != "cancel"))
        Script::Fail(s->Path() + ":" + std::to_string(line.number) + " (" + line.text + ")",
                     "okno drukowania czeka na \"print ok\" lub \"print cancel\"");
      return line.args[0] == "ok";
    });
  }

  const char* Name() const override { return "headless"; }
  bool Headless() const override { return true; }

  void ShowForm(Form& f) override {
    // The place a window would take on a screen of this size, so that the
    // models' places are those of the real windows.
    if (f.PlacedOnScreen()) return;
    const TSize scr = ScreenSize();
    Form* owner = f.OwnerOnScreen();
    const TRect r = owner ? owner->BoundsRect() : TRect{};
    f.PlaceOnScreen(Rect(0, 0, scr.cx, scr.cy), owner ? &r : nullptr);
  }
  void HideForm(Form&) override {}

  void RunModal(Form& f) override {
    Application& app = App();
    if (app.ModalHandler) {
      SafeCall([&] { app.ModalHandler(f); });
      if (f.GetModalResult() == mrNone) f.CloseByUser();
      return;
    }
    MessageDescription d;
    bool message = f.DescribeMessage(d);
    Script* s = Script::Current();
    if (!s) {
      if (message) {
        // No script: caption and lines on stderr; a question (two buttons)
        // is answered with its second button, anything else with its first.
        // A line that ends with its own colon ("Nie ma takiego zadania:")
        // is followed by the next one after a blank only.
        std::string tekst = d.Caption;
        for (const auto& l : d.Lines)
          if (!l.empty()) tekst += (tekst.back() == ':' ? " " : ": ") + l;
        std::cerr << tekst;
        if (d.Buttons.empty()) {
          std::cerr << "\n";
          f.CloseByUser();
          return;
        }
        Control* b = d.Buttons.size() >= 2 ? d.Buttons[1] : d.Buttons[0];
        std::cerr << " [" << b->Caption() << "]\n";
        b->Click();
        if (f.GetModalResult() == mrNone) f.CloseByUser();
      } else {
        std::cerr << "Okno " << f.ClassName() << " \"" << f.Caption()
                  << "\" zamknięte: brak skryptu (QD6_SCRIPT)\n";
        f.CloseByUser();
      }
      return;
    }
    std::string what = message ? "Komunikat \"" + d.Caption + (d.Lines.empty() ? "" : ": " + d.Lines[0]) + "\""
                               : "Okno " + std::string(f.ClassName());
    while (f.GetModalResult() == mrNone && !app.Terminated()) {
      FireDueTimers();
      ScriptLine line;
      NextScriptLine(*s, line, true, what);
      ExecuteScriptLine(line, &f);
      app.ReleasePending();
    }
  }

  void Run() override {
    Application& app = App();
    Script* s = Script::Current();
    if (!s) {
      app.Terminate();
      return;
    }
    while (!app.Terminated()) {
      FireDueTimers();
      ScriptLine line;
      if (!NextScriptLine(*s, line, false, "")) {
        app.Terminate();
        break;
      }
      ExecuteScriptLine(line, nullptr);
      app.ReleasePending();
    }
  }

  void ProcessMessages() override { FireDueTimers(); }

  TSize TextExtent(const Font&, const std::string& text) override {
    // As the recording canvas: 6 pixels a character, 13 high.
    return {6 * static_cast<int>(DecodeUtf8(text).size()), 13};
  }

  std::unique_ptr<Canvas> MakeCanvas(Control& c) override {
    return std::make_unique<RecordingCanvas>(std::max(1, c.ClientWidth()), std::max(1, c.ClientHeight()));
  }

  bool ExecuteDialog(CommonDialog& d) override {
    Application& app = App();
    if (app.DialogHandler) {
      bool ok = false;
      SafeCall([&] { ok = app.DialogHandler(d); });
      return ok;
    }
    Script* s = Script::Current();
    if (!s) {
      std::cerr << "Okno dialogowe " << DialogPath(d) << " anulowane: brak skryptu (QD6_SCRIPT)\n";
      return false;
    }
    ScriptLine line;
    NextScriptLine(*s, line, true, "Okno dialogowe " + DialogPath(d));
    auto fail = [&](const std::string& why) {
      Script::Fail(s->Path() + ":" + std::to_string(line.number) + " (" + line.text + ")", why);
    };
    if ((line.command != "file" && line.command != "dialog") || line.args.empty())
      fail("okno dialogowe " + DialogPath(d) + " czeka na \"file\" lub \"dialog\"");
    if (line.args[0] != DialogPath(d)) fail("otwarte jest okno dialogowe " + DialogPath(d));
    std::string v = line.rest;
    if (v == "cancel") return false;
    if (auto* od = dynamic_cast<OpenDialog*>(&d)) {
      if (line.command != "file") fail("dla okna plików służy \"file\"");
      if (v.empty()) fail("brak nazwy pliku");
      od->Accept(v);
      return true;
    }
    if (v != "ok") fail("odpowiedź \"ok\" lub \"cancel\"");
    return true;
  }

  void Popup(PopupMenu& m, int, int) override {
    // The menu is open: the script's next line may pick one of its items;
    // any other line leaves the menu closed without a choice.
    Script* s = Script::Current();
    if (!s) return;
    ScriptLine line;
    if (s->Peek(App().ProgramName(), line) != Script::Turn::Mine) return;
    if (line.command != "click" || line.args.empty()) return;
    auto dot = line.args[0].find('.');
    if (dot == std::string::npos) return;
    MenuItem* item = m.Find(line.args[0].substr(dot + 1));
    if (!item || line.args[0].substr(0, dot) != (m.OwnerForm() ? m.OwnerForm()->ClassName() : "")) return;
    s->Consume(line);
    if (!item->Enabled() || !item->Visible())
      Script::Fail(s->Path() + ":" + std::to_string(line.number), "pozycja menu " + item->Name() + " jest niedostępna");
    std::vector<MenuItem*> chain;
    for (MenuItem* p = item->Parent(); p; p = p->Parent()) chain.insert(chain.begin(), p);
    for (MenuItem* p : chain) Fire(p->OnClick, p);
    item->Click();
  }

  TPoint CursorPos() override { return cursor_; }
  void SetCursorPos(TPoint p) override { cursor_ = p; }
  TSize ScreenSize() override { return {1280, 1024}; }

 private:
  TPoint cursor_{};
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace ui
