#pragma once
// Starting programs. A program of the suite is named as the suite's code
// names it ("Varnel6.exe", "Kalder6", or a full path); the
// ".exe" is dropped when the file exists without it, and a bare name is
// looked up first in the program folder, then on PATH. The program runs
// detached, in its own session, with the caller's environment (so the
// interface backend and the automation script pass on), in the given working
// folder. Arguments go to the program one by one as they stand: no command
// line is ever built or handed to a shell, so task names with spaces or
// shell characters arrive intact. Paths are taken as Linux names them (a
// `\` is a character of a name).
#include <functional>
#include <string>
#include <vector>

namespace qd6::platform {

struct ProcessStart {
  std::string program;         // as the caller named it
  std::string resolvedPath;    // the file that runs; empty when none was found
  std::vector<std::string> arguments;
  std::string workingFolder;   // empty: the caller's current folder
};

// The end of a program started by Shell::execute, watched through a pipe
// whose writing end the program (and whatever it starts in turn) holds open
// until it ends, so that a program that runs detached can still be seen to
// have ended. Nothing is watched when none was started, or when the start
// went to a hook: ended() is false then, and the caller waits as without it.
class ProcessEnd {
 public:
  ProcessEnd() = default;
  ~ProcessEnd();
  ProcessEnd(const ProcessEnd&) = delete;
  ProcessEnd& operator=(const ProcessEnd&) = delete;
  // True once the program has ended.
  bool ended() const;

 private:
  friend class Shell;
  void watch(int fd);
  int fd_ = -1;
};

class Shell {
 public:
  // Replaces starting a process: every execute() calls the hook instead and
  // returns what it returns (reason may be set by it). Tests record the
  // starts this way. An empty function restores real starts.
  using Hook = std::function<bool(const ProcessStart& start, std::string& reason)>;
  static void setHook(Hook hook);
  static bool hasHook();

  // Starts the program; false with a reason (a Polish text for the caller's
  // message) when the program or the working folder is missing or the start
  // failed. The program's end is not awaited; with `end` given, it can be
  // watched there.
  static bool execute(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder, std::string* reason = nullptr,
                      ProcessEnd* end = nullptr);

  // The file that execute() would run, or an empty text.
  static std::string resolveProgram(const std::string& program);

  // Opens a document or link with the desktop's viewer (xdg-open) when there
  // is a desktop and a viewer; false otherwise. Goes through execute(), so
  // the hook sees it.
  static bool open(const std::string& documentOrLink, std::string* reason = nullptr);
};

// Splits a parameter text of the settings (for example the packer's
// parameters) into arguments the way the original command lines were read:
// blanks separate, double quotes group and are removed. No other character
// is special.
std::vector<std::string> SplitParameters(const std::string& text);

// Whether a desktop is available: QD6_UI is not "headless" and DISPLAY or
// WAYLAND_DISPLAY is set.
bool DesktopAvailable();

}  // namespace qd6::platform
