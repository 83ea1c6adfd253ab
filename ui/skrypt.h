#pragma once
// The automation script of headless runs (QD6_SCRIPT): reading it, sharing
// its progress between the programs of one run, and carrying out its lines
// on the forms of this program. The format is described in ui/README.md.
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;
class CommonDialog;
class PopupMenu;

struct ScriptLine {
  int number = 0;            // 1-based line number in the file
  std::string program;       // the section's program, empty outside sections
  std::string command;       // click, set, choose, ...
  std::vector<std::string> args;  // words and quoted texts, unquoted
  std::string rest;          // everything after the target, unquoted when quoted whole
  std::string text;          // the line as written
};

// Parses one line; false (and a reason) for a malformed line. Blank lines and
// comments give false with an empty reason.
bool ParseScriptLine(const std::string& text, ScriptLine& out, std::string& reason);

class Script {
 public:
  // The script of the environment (QD6_SCRIPT), or none.
  static Script* Current();
  // For tests: forget the loaded script so the environment is read again.
  static void Reset();

  explicit Script(std::string path);
  bool Loaded() const { return loaded_; }
  const std::string& Path() const { return path_; }

  enum class Turn { Mine, Wait, End };
  // The next line for this program: Mine (consumed now), Wait (a line of
  // another program comes first) or End (no line for this program is left).
  // The progress is kept in "<script>.pos" beside the script, shared by the
  // programs of one run (QD6_SCRIPT_RUN).
  Turn Next(const std::string& program, ScriptLine& line);
  // Looks at the next line for this program without consuming it.
  Turn Peek(const std::string& program, ScriptLine& line);
  // Marks a peeked line consumed.
  void Consume(const ScriptLine& line);

  // How many lines of the run were done when the progress was last read.
  std::size_t Done() const { return done_; }

  // Reports a failed line or an unanswered dialog on stderr and ends the
  // program with exit code 3.
  [[noreturn]] static void Fail(const std::string& where, const std::string& why);
  // For the fuzz targets, which run many scripts in one process: what Fail
  // does instead of ending the program. The hook must not return (it
  // throws); null restores the end with code 3.
  using FailHook = void (*)(const std::string& where, const std::string& why);
  static void SetFailHook(FailHook hook);

 private:
  Turn Find(const std::string& program, ScriptLine& line, bool consume);
  std::string path_;
  std::string statePath_;
  std::string runId_;
  bool loaded_ = false;
  std::size_t done_ = 0;
  std::vector<ScriptLine> lines_;
};

// What a headless backend does with script lines: runs one line against the
// live forms; modal, when given, is the form that waits (lines must name it,
// or answer it when it is a message).
void ExecuteScriptLine(const ScriptLine& line, Form* modal);

// Waits for this program's next line and returns it (failing when a dialog
// waits and the script gives nothing more, or when no program of the run has
// done a line for QD6_SCRIPT_TIMEOUT seconds, 60 by default, while this one
// waits for its turn). False at the end of the script for this program.
bool NextScriptLine(Script& s, ScriptLine& line, bool dialogWaiting, const std::string& what);

}  // namespace ui
