#include "ui/skrypt.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "ui/aplikacja.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace ui {

// ------------------------------------------------------------- parsing ----
namespace {

std::string Trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Splits into words; "quoted texts" (with \" and \\) are one word.
bool Words(const std::string& s, std::vector<std::string>& out, std::vector<std::size_t>& starts,
           std::string& reason) {
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    starts.push_back(i);
    std::string w;
    if (s[i] == '"') {
      ++i;
      bool closed = false;
      while (i < s.size()) {
        if (s[i] == '\\' && i + 1 < s.size()) {
          w += s[i + 1];
          i += 2;
          continue;
        }
        if (s[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        w += s[i++];
      }
      if (!closed) {
        reason = "niezamknięty cudzysłów";
        return false;
      }
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t') w += s[i++];
    }
    out.push_back(w);
  }
  return true;
}

std::string Unquote(const std::string& s) {
  std::string t = Trim(s);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
    std::vector<std::string> w;
    std::vector<std::size_t> st;
    std::string r;
    if (Words(t, w, st, r) && w.size() == 1) return w[0];
  }
  return t;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ProgramKey(std::string n) {
  n = Lower(Trim(n));
  if (n.size() > 4 && n.substr(n.size() - 4) == ".exe") n.resize(n.size() - 4);
  return n;
}

}  // namespace

bool ParseScriptLine(const std::string& raw, ScriptLine& out, std::string& reason) {
  reason.clear();
  std::string t = Trim(raw);
  if (t.empty() || t[0] == '#') return false;
  std::vector<std::string> w;
  std::vector<std::size_t> starts;
  if (!Words(t, w, starts, reason)) return false;
  out.text = t;
  out.command = Lower(w[0]);
  out.args.assign(w.begin() + 1, w.end());
  out.rest.clear();
  if (starts.size() >= 3) out.rest = Unquote(t.substr(starts[2]));
  static const std::set<std::string> known = {"program", "click", "dblclick", "set", "choose", "tick", "key",
                                              "type", "answer", "close", "file", "dialog", "mouse", "wheel",
                                              "popup", "expect", "wait", "print"};
  if (!known.count(out.command)) {
    reason = "nieznane polecenie \"" + w[0] + "\"";
    return false;
  }
  return true;
}

// -------------------------------------------------------------- Script ----
namespace {
std::unique_ptr<Script>& CurrentScript() {
  static std::unique_ptr<Script> s;
  return s;
}
bool& CurrentRead() {
  static bool r = false;
  return r;
}

// The progress file, locked for each access.
class StateFile {
 public:
  explicit StateFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~StateFile() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  bool Ok() const { return fd_ >= 0; }
  std::string Read() {
    std::string s;
    ::lseek(fd_, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd_, buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
    return s;
  }
  void Write(const std::string& s) {
    if (::ftruncate(fd_, 0) != 0) return;
    ::lseek(fd_, 0, SEEK_SET);
    std::size_t done = 0;
    while (done < s.size()) {
      ssize_t n = ::write(fd_, s.data() + done, s.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  void Append(const std::string& s) {
    ::lseek(fd_, 0, SEEK_END);
    if (::write(fd_, s.data(), s.size()) < 0) return;
  }

 private:
  int fd_ = -1;
};
}  // namespace

Script* Script::Current() {
  if (!CurrentRead()) {
    CurrentRead() = true;
    const char* p = std::getenv("QD6_SCRIPT");
    if (p && *p) {
      CurrentScript() = std::make_unique<Script>(p);
      if (!CurrentScript()->Loaded()) Fail(p, "nie można odczytać skryptu");
    }
  }
  return CurrentScript().get();
}

void Script::Reset() {
  CurrentScript().reset();
  CurrentRead() = false;
}

Script::Script(std::string path) : path_(std::move(path)), statePath_(path_ + ".pos") {
  std::ifstream in(path_);
  if (!in) return;
  loaded_ = true;
  std::string raw, program;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    ScriptLine l;
    std::string reason;
    if (!ParseScriptLine(raw, l, reason)) {
      if (!reason.empty()) Fail(path_ + ":" + std::to_string(n), reason + ": " + Trim(raw));
      continue;
    }
    l.number = n;
    if (l.command == "program") {
      if (l.args.size() != 1) Fail(path_ + ":" + std::to_string(n), "\"program\" wymaga jednej nazwy programu");
      program = ProgramKey(l.args[0]);
      continue;
    }
    l.program = program;
    lines_.push_back(l);
  }
  // One run of programs shares the progress: the first program of a run
  // starts it afresh and passes its id to the programs it starts.
  const char* run = std::getenv("QD6_SCRIPT_RUN");
  StateFile st(statePath_);
  if (run && *run) {
    runId_ = run;
    std::string s = st.Read();
    if (s.rfind("run " + runId_ + "\n", 0) != 0) st.Write("run " + runId_ + "\n");
  } else {
    runId_ = std::to_string(::getpid()) + "-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    ::setenv("QD6_SCRIPT_RUN", runId_.c_str(), 1);
    st.Write("run " + runId_ + "\n");
  }
}

Script::Turn Script::Find(const std::string& program, ScriptLine& line, bool consume) {
  StateFile st(statePath_);
  std::set<int> done;
  std::istringstream in(st.Read());
  std::string w;
  while (in >> w) {
    if (w == "run") {
      in >> w;
      continue;
    }
    try {
      done.insert(std::stoi(w));
    } catch (...) {
    }
  }
  done_ = done.size();
  std::string me = ProgramKey(program);
  bool first = true;
  for (const ScriptLine& l : lines_) {
    if (done.count(l.number)) continue;
    bool mine = l.program.empty() || l.program == me;
    if (mine && first) {
      line = l;
      if (consume) st.Append(std::to_string(l.number) + "\n");
      return Turn::Mine;
    }
    if (mine) return Turn::Wait;
    first = false;
  }
  return Turn::End;
}

Script::Turn Script::Next(const std::string& program, ScriptLine& line) { return Find(program, line, true); }
Script::Turn Script::Peek(const std::string& program, ScriptLine& line) { return Find(program, line, false); }
void Script::Consume(const ScriptLine& line) {
  StateFile st(statePath_);
  st.Append(std::to_string(line.number) + "\n");
}

namespace {
Script::FailHook g_failHook = nullptr;
}  // namespace

void Script::SetFailHook(FailHook hook) { g_failHook = hook; }

void Script::Fail(const std::string& where, const std::string& why) {
  if (g_failHook) g_failHook(where, why);
  std::fflush(stdout);
  std::cerr << "QD6_SCRIPT " << where << ": " << why << std::endl;
  std::fflush(stderr);
  std::_Exit(3);
}

// ------------------------------------------------------------ execution ---
namespace {

std::string Where(const ScriptLine& l) {
  Script* s = Script::Current();
  return (s ? s->Path() : std::string("skrypt")) + ":" + std::to_string(l.number) + " (" + l.text + ")";
}
[[noreturn]] void Fail(const ScriptLine& l, const std::string& why) { Script::Fail(Where(l), why); }

// "TFormX.ControlY" into the live form and its component.
struct Target {
  Form* form = nullptr;
  Component* comp = nullptr;
};

Target Resolve(const ScriptLine& l, std::size_t arg, bool controlRequired) {
  if (l.args.size() <= arg) Fail(l, "brak nazwy okna lub kontrolki");
  const std::string& n = l.args[arg];
  auto dot = n.find('.');
  std::string formName = n.substr(0, dot);
  Target t;
  t.form = Form::FindForm(formName);
  if (!t.form) Fail(l, "nie ma okna " + formName);
  if (!t.form->Showing()) Fail(l, "okno " + formName + " nie jest pokazane");
  if (dot == std::string::npos) {
    if (controlRequired) Fail(l, "brak nazwy kontrolki po nazwie okna");
    t.comp = t.form;
    return t;
  }
  std::string name = n.substr(dot + 1);
  t.comp = t.form->FindNamed(name);
  if (!t.comp) Fail(l, "okno " + formName + " nie ma kontrolki " + name);
  return t;
}

// A control a user can reach: shown and enabled.
Control& Usable(const ScriptLine& l, Component* c) {
  auto* ctl = dynamic_cast<Control*>(c);
  if (!ctl) Fail(l, c->Name() + " nie jest kontrolką");
  if (!ctl->Showing()) Fail(l, "kontrolka " + c->Name() + " nie jest widoczna");
  for (Control* p = ctl; p; p = p->Parent())
    if (!p->Enabled()) Fail(l, "kontrolka " + c->Name() + " jest wyłączona");
  return *ctl;
}

bool Truthy(const ScriptLine& l, const std::string& v) {
  std::string s = Lower(v);
  if (s == "1" || s == "true" || s == "tak" || s == "on") return true;
  if (s == "0" || s == "false" || s == "nie" || s == "off") return false;
  Fail(l, "wartość logiczna \"" + v + "\" (1/0, true/false, tak/nie)");
}

bool IsNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number of a script line: digits, a minus sign before them where
// `negative` allows it, within the range of int. Anything else is an error
// of the line, reported as every other one.
int IntArg(const ScriptLine& l, const std::string& v, const char* what, bool negative = false) {
  int n = 0;
  const char* b = v.data();
  const char* e = v.data() + v.size();
  const bool sign = negative && !v.empty() && v[0] == '-';
  const auto [p, ec] = std::from_chars(b, e, n);
  if (v.empty() || ec != std::errc() || p != e || (v[0] == '-' && !sign) || (sign && v.size() == 1))
    Fail(l, std::string(what) + ": \"" + v + "\" nie jest liczbą całkowitą w zakresie");
  return n;
}

int ItemOf(const ScriptLine& l, const Strings& items, const std::string& v) {
  int i = items.IndexOf(v);
  if (i >= 0) return i;
  if (IsNumber(v)) {
    i = IntArg(l, v, "pozycja");
    if (i < items.Count()) return i;
  }
  Fail(l, "nie ma pozycji \"" + v + "\"");
}

void ClickMenuItem(MenuItem& m) {
  // As a user opening the menus down to the item: the popup's OnPopup, the
  // parents' OnClick, then the item.
  if (auto* p = dynamic_cast<PopupMenu*>(m.GetMenu())) Fire(p->OnPopup, p);
  std::vector<MenuItem*> chain;
  for (MenuItem* p = m.Parent(); p; p = p->Parent()) chain.insert(chain.begin(), p);
  for (MenuItem* p : chain) Fire(p->OnClick, p);
  m.Click();
}

Word KeyWithShift(const ScriptLine& l, const std::string& opis, ShiftState& s, KeyChar& ch) {
  std::string rest = opis;
  s = 0;
  for (;;) {
    auto plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    std::string m = Lower(rest.substr(0, plus));
    if (m == "ctrl") s |= ssCtrl;
    else if (m == "shift") s |= ssShift;
    else if (m == "alt") s |= ssAlt;
    else break;
    rest = rest.substr(plus + 1);
  }
  Word k = KeyCodeOfName(rest);
  if (!k) {
    std::u32string u = DecodeUtf8(rest);
    if (u.size() == 1) {
      ch = u[0];
      return 0;
    }
    Fail(l, "nieznany klawisz " + opis);
  }
  ch = CharOfKey(k);
  if (rest.size() == 1) ch = static_cast<unsigned char>(rest[0]);
  if (s & ssShift && ch >= U'a' && ch <= U'z') ch = ch - U'a' + U'A';
  if (s & ssCtrl) ch = (k >= 'A' && k <= 'Z') ? static_cast<KeyChar>(k - 'A' + 1) : 0;
  if (s & ssAlt) ch = 0;
  return k;
}

void PressOn(Form& f, Component* c, Word k, ShiftState s, KeyChar ch) {
  auto* w = dynamic_cast<WinControl*>(c);
  if (c != &f && w) f.SetActiveControl(w);
  f.PressKey(c == &f ? nullptr : w, k, s, ch);
}

void Answer(const ScriptLine& l, Form* modal) {
  if (!modal) Fail(l, "żaden komunikat nie czeka na odpowiedź");
  MessageDescription d;
  if (!modal->DescribeMessage(d)) Fail(l, "okno " + std::string(modal->ClassName()) + " nie jest komunikatem");
  if (l.args.size() < 2) Fail(l, "\"answer\" wymaga tekstu komunikatu i przycisku");
  const std::string& text = l.args[0];
  bool match = d.Caption.find(text) != std::string::npos;
  for (const auto& s : d.Lines) match = match || s.find(text) != std::string::npos;
  if (!match) {
    std::string shown = d.Caption;
    for (const auto& s : d.Lines) shown += " / " + s;
    Fail(l, "komunikat \"" + shown + "\" czeka na odpowiedź, a skrypt odpowiada na \"" + text + "\"");
  }
  std::string b = l.args[1];
  if (Lower(b) == "enter") {
    modal->PressKey(modal->ActiveControl(), VK_RETURN, 0, U'\r');
    return;
  }
  if (Lower(b) == "close") {
    modal->CloseByUser();
    return;
  }
  for (Control* c : d.Buttons)
    if (c->Caption() == b) {
      c->Click();
      return;
    }
  if (IsNumber(b)) {
    std::size_t i = static_cast<std::size_t>(IntArg(l, b, "przycisk"));
    if (i >= 1 && i <= d.Buttons.size()) {
      d.Buttons[i - 1]->Click();
      return;
    }
  }
  Fail(l, "komunikat nie ma przycisku \"" + b + "\"");
}


// "wait [ms]": the program goes on handling its events for that long.
void WaitLine(const ScriptLine& l) {
  int ms = l.args.empty() || !IsNumber(l.args[0]) ? 0 : IntArg(l, l.args[0], "czas");
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    App().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < end);
}

// While a modal form waits, a line may act on it and on the windows shown
// over it without waiting (a report window it opened), as a user can.
bool ReachableWhileModal(const Form* f, const Form* modal) {
  return !modal || f == modal || (f->IsShown() && f->OpenedOverModal() == modal);
}

// "close": the form closes as when the user closes it; while a modal form
// waits, only that one or a window opened over it.
void CloseLine(const ScriptLine& l, Form* modal) {
  Target t = Resolve(l, 0, false);
  if (!ReachableWhileModal(t.form, modal)) Fail(l, "czeka okno " + std::string(modal->ClassName()));
  t.form->CloseByUser();
}

// The form and component a line acts on; while a modal form waits, only it
// and the windows opened over it.
Target TargetOf(const ScriptLine& l, Form* modal) {
  const std::string& cmd = l.command;
  Target t = Resolve(l, 0, cmd != "key" && cmd != "mouse" && cmd != "type" && cmd != "wheel");
  if (!ReachableWhileModal(t.form, modal))
    Fail(l, "okno " + std::string(modal->ClassName()) + " czeka na odpowiedź, a skrypt działa na " +
                t.form->ClassName());
  return t;
}

// "click" and "dblclick": a menu item, an up-down arrow or any usable control.
void ClickLine(const ScriptLine& l, Component* c) {
  if (auto* m = dynamic_cast<MenuItem*>(c)) {
    if (!m->Enabled() || !m->Visible()) Fail(l, "pozycja menu " + m->Name() + " jest niedostępna");
    ClickMenuItem(*m);
    return;
  }
  Control& ctl = Usable(l, c);
  if (l.command == "click") {
    if (auto* p = dynamic_cast<PageControl*>(&ctl); p) Fail(l, "dla zakładek służy \"choose\"");
    if (auto* ud = dynamic_cast<UpDown*>(&ctl); ud && l.args.size() > 1) {
      std::string kierunek = Lower(l.args[1]);
      if (kierunek != "up" && kierunek != "down") Fail(l, "strzałka \"up\" lub \"down\"");
      ud->UserClick(kierunek == "up" ? btNext : btPrev);
      return;
    }
    ctl.Click();
  } else {
    ctl.Click();
    ctl.DblClick();
  }
}

// "set": the value a user gives a control of its kind.
void SetLine(const ScriptLine& l, Component* c) {
  Control& ctl = Usable(l, c);
  const std::string& v = l.rest;
  if (auto* cb = dynamic_cast<ComboBox*>(&ctl)) {
    if (cb->Style == csDropDownList)
      cb->UserSelect(ItemOf(l, cb->Items(), v));
    else
      cb->UserSetText(v);
  } else if (auto* ch = dynamic_cast<CheckBox*>(&ctl)) {
    if (ch->Checked() != Truthy(l, v)) ch->Click();
  } else if (auto* r = dynamic_cast<RadioButton*>(&ctl)) {
    if (!Truthy(l, v)) Fail(l, "przycisku opcji nie można odznaczyć");
    r->Click();
  } else if (auto* sb = dynamic_cast<SpeedButton*>(&ctl)) {
    if (sb->Down() != Truthy(l, v)) sb->Click();
  } else if (auto* tb = dynamic_cast<ToolButton*>(&ctl)) {
    if (tb->Down() != Truthy(l, v)) tb->Click();
  } else if (auto* ud = dynamic_cast<UpDown*>(&ctl)) {
    ud->SetPosition(IntArg(l, v, "pozycja", true));
  } else if (auto* sc = dynamic_cast<ScrollBar*>(&ctl)) {
    sc->UserScroll(IntArg(l, v, "pozycja", true));
  } else if (auto* tr = dynamic_cast<TrackBar*>(&ctl)) {
    tr->SetPosition(IntArg(l, v, "pozycja", true));
  } else if (auto* e = dynamic_cast<Edit*>(&ctl)) {
    if (e->ReadOnly()) Fail(l, "pole " + e->Name() + " jest tylko do odczytu");
    e->SetText(v);
  } else {
    Fail(l, std::string("nie można ustawić kontrolki ") + ctl.ClassName());
  }
}

// "choose": a page, a tree node, a header section or a list item.
void ChooseLine(const ScriptLine& l, Component* c) {
  Control& ctl = Usable(l, c);
  const std::string& v = l.rest;
  if (auto* p = dynamic_cast<PageControl*>(&ctl)) {
    for (int i = 0; i < p->PageCount(); ++i)
      if (p->Pages(i)->Caption() == v) return p->UserSelectPage(i);
    if (IsNumber(v) && IntArg(l, v, "zakładka") < p->PageCount()) return p->UserSelectPage(IntArg(l, v, "zakładka"));
    Fail(l, "nie ma zakładki \"" + v + "\"");
  }
  if (auto* tv = dynamic_cast<TreeView*>(&ctl)) {
    for (int i = 0; i < tv->Items.Count(); ++i)
      if (tv->Items.Item(i)->Text == v) return tv->UserSelect(tv->Items.Item(i));
    if (IsNumber(v) && tv->Items.Item(IntArg(l, v, "węzeł"))) return tv->UserSelect(tv->Items.Item(IntArg(l, v, "węzeł")));
    Fail(l, "nie ma węzła \"" + v + "\"");
  }
  if (auto* h = dynamic_cast<HeaderControl*>(&ctl)) {
    for (std::size_t i = 0; i < h->Sections.size(); ++i)
      if (h->Sections[i].Text == v) return h->UserClickSection(static_cast<int>(i));
    if (IsNumber(v)) return h->UserClickSection(IntArg(l, v, "sekcja"));
    Fail(l, "nie ma sekcji \"" + v + "\"");
  }
  if (auto* ic = dynamic_cast<ItemsControl*>(&ctl)) {
    if (auto* cb = dynamic_cast<ComboBox*>(ic)) cb->DropDown();
    ic->UserSelect(ItemOf(l, ic->Items(), v));
    return;
  }
  Fail(l, std::string("nie można wybierać w kontrolce ") + ctl.ClassName());
}

// "tick": toggles an item of a check list.
void TickLine(const ScriptLine& l, Component* c) {
  auto* cl = dynamic_cast<CheckListBox*>(&Usable(l, c));
  if (!cl) Fail(l, "\"tick\" dotyczy listy z polami wyboru");
  cl->UserToggle(ItemOf(l, cl->Items(), l.rest));
}

// "key": one key with its shift state, to the control or the form.
void KeyLine(const ScriptLine& l, const Target& t) {
  if (t.comp != t.form) Usable(l, t.comp);
  if (l.args.size() < 2) Fail(l, "brak klawisza");
  ShiftState s = 0;
  KeyChar ch = 0;
  Word k = KeyWithShift(l, l.args[1], s, ch);
  if (t.comp != t.form && !dynamic_cast<WinControl*>(t.comp)) Fail(l, t.comp->Name() + " nie przyjmuje klawiszy");
  PressOn(*t.form, t.comp, k, s, ch);
}

// "type": the text as key presses, one character after another.
void TypeLine(const ScriptLine& l, const Target& t) {
  if (t.comp != t.form) Usable(l, t.comp);
  if (t.comp != t.form && !dynamic_cast<WinControl*>(t.comp)) Fail(l, t.comp->Name() + " nie przyjmuje klawiszy");
  for (KeyChar ch : DecodeUtf8(l.rest)) {
    Word k = 0;
    if (ch >= U'a' && ch <= U'z') k = static_cast<Word>(ch - U'a' + 'A');
    else if ((ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) k = static_cast<Word>(ch);
    else if (ch == U' ') k = VK_SPACE;
    PressOn(*t.form, t.comp, k, 0, ch);
  }
}

// "mouse" and "popup": a button pressed, released, moved or clicked at a
// point of the control, with the popup menu a right click opens.
void MouseLine(const ScriptLine& l, const Target& t) {
Component* c = t.comp;
const std::string& cmd = l.command;
  Control& ctl = c == t.form ? *t.form : Usable(l, c);
  std::size_t a = 1;
  std::string what = cmd == "popup" ? "click" : (l.args.size() > a ? Lower(l.args[a++]) : "");
  if (l.args.size() < a + 2 || !IsNumber(l.args[a]) || !IsNumber(l.args[a + 1]))
    Fail(l, "wymagane: kontrolka, czynność, X, Y");
  int x = IntArg(l, l.args[a], "X"), y = IntArg(l, l.args[a + 1], "Y");
  MouseButton b = cmd == "popup" ? mbRight : mbLeft;
  ShiftState s = 0;
  for (std::size_t i = a + 2; i < l.args.size(); ++i) {
    std::string m = Lower(l.args[i]);
    if (m == "left") b = mbLeft;
    else if (m == "right") b = mbRight;
    else if (m == "middle") b = mbMiddle;
    else if (m == "shift") s |= ssShift;
    else if (m == "ctrl") s |= ssCtrl;
    else if (m == "alt") s |= ssAlt;
    else Fail(l, "nieznane \"" + l.args[i] + "\"");
  }
  ShiftState bs = s | (b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle);
  Mouse().SetCursorPos(ctl.ClientToScreen({x, y}));
  if (what == "down") ctl.MouseDown(b, bs, x, y);
  else if (what == "up") ctl.MouseUp(b, s, x, y);
  else if (what == "move") ctl.MouseMove(s, x, y);
  else if (what == "click" || what == "dblclick") {
    ctl.MouseDown(b, bs, x, y);
    if (b == mbLeft) ctl.Click();
    ctl.MouseUp(b, s, x, y);
    if (what == "dblclick") {
      ctl.MouseDown(b, bs | ssDouble, x, y);
      ctl.DblClick();
      ctl.MouseUp(b, s, x, y);
    }
    if (b == mbRight) {
      // The control's popup menu (or its parents') opens at the mouse.
      for (Control* p = &ctl; p; p = p->Parent())
        if (PopupMenu* pm = p->GetPopupMenu(); pm && pm->AutoPopup) {
          pm->PopupComponent = &ctl;
          TPoint sp = ctl.ClientToScreen({x, y});
          pm->Popup(sp.X, sp.Y);
          break;
        }
    }
  } else {
    Fail(l, "nieznana czynność myszy \"" + what + "\" (down, up, move, click, dblclick)");
  }
}

// "wheel": the mouse wheel turned over the control.
void WheelLine(const ScriptLine& l, const Target& t) {
Component* c = t.comp;
  if (l.args.size() < 2) Fail(l, "brak obrotu kółka");
  int delta = IntArg(l, l.args[1], "obrót kółka", true);
  int x = l.args.size() > 3 ? IntArg(l, l.args[2], "X", true) : 0;
  int y = l.args.size() > 3 ? IntArg(l, l.args[3], "Y", true) : 0;
  auto* w = dynamic_cast<WinControl*>(c);
  if (w && w != t.form) t.form->SetActiveControl(w);
  t.form->MouseWheel(0, delta, c == t.form ? TPoint{x, y} : dynamic_cast<Control*>(c)->ClientToScreen({x, y}));
}

// "expect": the control shows the given state or text, or the script fails.
void ExpectLine(const ScriptLine& l, Component* c) {
  auto* ctl = dynamic_cast<Control*>(c);
  std::string have;
  if (auto* m = dynamic_cast<MenuItem*>(c)) have = m->Checked() ? "1" : "0";
  else if (auto* ch = dynamic_cast<CheckBox*>(c)) have = ch->Checked() ? "1" : "0";
  else if (auto* r = dynamic_cast<RadioButton*>(c)) have = r->Checked() ? "1" : "0";
  else if (auto* sb = dynamic_cast<SpeedButton*>(c)) have = sb->Down() ? "1" : "0";
  else if (auto* ud = dynamic_cast<UpDown*>(c)) have = std::to_string(ud->Position());
  else if (auto* lb = dynamic_cast<ListBox*>(c)) have = lb->ItemIndex() >= 0 ? lb->Items()[lb->ItemIndex()] : "";
  else if (auto* h = dynamic_cast<HeaderControl*>(c)) {
    // The section headings, joined by "|".
    for (std::size_t i = 0; i < h->Sections.size(); ++i) have += (i ? "|" : "") + h->Sections[i].Text;
  }
  else if (ctl) have = ctl->Text();
  if (have != l.rest) Fail(l, "oczekiwano \"" + l.rest + "\", jest \"" + have + "\"");
}

}  // namespace

// One script line: the commands that need no control first, then the
// target and the command that acts on it.
void ExecuteScriptLine(const ScriptLine& l, Form* modal) {
  const std::string& cmd = l.command;
  if (cmd == "answer") return Answer(l, modal);
  if (cmd == "print") Fail(l, "żadne okno drukowania nie jest otwarte");
  if (cmd == "wait") return WaitLine(l);
  if (cmd == "close") return CloseLine(l, modal);
  const Target t = TargetOf(l, modal);
  if (cmd == "click" || cmd == "dblclick") return ClickLine(l, t.comp);
  if (cmd == "set") return SetLine(l, t.comp);
  if (cmd == "choose") return ChooseLine(l, t.comp);
  if (cmd == "tick") return TickLine(l, t.comp);
  if (cmd == "key") return KeyLine(l, t);
  if (cmd == "type") return TypeLine(l, t);
  if (cmd == "mouse" || cmd == "popup") return MouseLine(l, t);
  if (cmd == "wheel") return WheelLine(l, t);
  if (cmd == "expect") return ExpectLine(l, t.comp);
  if (cmd == "file" || cmd == "dialog") Fail(l, "żadne okno dialogowe " + t.comp->Name() + " nie jest otwarte");
  Fail(l, "nieznane polecenie");
}

bool NextScriptLine(Script& s, ScriptLine& line, bool dialogWaiting, const std::string& what) {
  const char* to = std::getenv("QD6_SCRIPT_TIMEOUT");
  int timeout = to && *to ? std::atoi(to) : 60;
  auto last = std::chrono::steady_clock::now();
  std::size_t seen = s.Done();
  for (;;) {
    switch (s.Next(App().ProgramName(), line)) {
      case Script::Turn::Mine:
        return true;
      case Script::Turn::End:
        if (dialogWaiting) Script::Fail(s.Path(), what + " czeka na odpowiedź, której skrypt nie daje");
        return false;
      case Script::Turn::Wait:
        if (s.Done() != seen) {
          seen = s.Done();
          last = std::chrono::steady_clock::now();
        }
        App().ProcessMessages();
        break;
    }
    if (std::chrono::steady_clock::now() - last > std::chrono::seconds(timeout))
      Script::Fail(s.Path(), "przez " + std::to_string(timeout) + " s żaden program nie wykonał swojej linii (" +
                                 App().ProgramName() + " czeka na swoją kolej)");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace ui
