#pragma once
// Window presence across the programs of the suite. A program announces that
// a window of a class (its main form, such as "TFormDane" or "TFormWyniki",
// or a tool window) is open by registering the class; any program can then
// ask whether some running program has a window of that class.
//
// A registration is a file "<class>.<pid>" in the per-user runtime folder
// ($QD6_RUNTIME_DIR, else $XDG_RUNTIME_DIR/qd6, else /tmp/qd6-<uid>), held
// under an exclusive lock by the registering process for as long as the
// registration lives. The file is removed when the registration ends; should
// the process die first, its lock goes with it, and the file is recognised as
// stale, ignored and removed by the next search. Class names compare without
// regard to letter case.
#include <string>

namespace qd6::platform {

// The runtime folder, created (private to the user) when missing; empty when
// it cannot be made or is not safely the user's own.
std::string RuntimeFolder();

class WindowRegistration {
 public:
  explicit WindowRegistration(const std::string& className);
  ~WindowRegistration();
  WindowRegistration(const WindowRegistration&) = delete;
  WindowRegistration& operator=(const WindowRegistration&) = delete;
  bool Registered() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};

// An exclusive registration: at most one live process holds a class at a
// time. Its file "<class>.lock" lies beside the window registrations, held
// under an exclusive lock for as long as the object lives, so FindWindow
// finds the class while it is held. A holder that dies leaves the file
// unlocked; the next claim takes it over (or a search removes it as stale).
class ExclusiveRegistration {
 public:
  explicit ExclusiveRegistration(const std::string& className);
  ~ExclusiveRegistration();
  ExclusiveRegistration(const ExclusiveRegistration&) = delete;
  ExclusiveRegistration& operator=(const ExclusiveRegistration&) = delete;
  bool Held() const { return fd_ >= 0; }
  // The claim failed because a live process holds the class (not for want
  // of a runtime folder or a valid name).
  bool HeldElsewhere() const { return elsewhere_; }

 private:
  int fd_ = -1;
  bool elsewhere_ = false;
  std::string path_;
};

// Keeps a registration of the class until UnregisterWindowClass or the end of
// the program. A second registration of the same class adds nothing.
bool RegisterWindowClass(const std::string& className);
void UnregisterWindowClass(const std::string& className);

// True when some live process (this one included) has registered the class.
bool FindWindow(const std::string& className);

// Whether the desktop shows a top-level window of exactly this title
// (UTF-8), as any program of the session may have opened it: the window
// manager's list of client windows (_NET_CLIENT_LIST of the root window of
// the X display that DISPLAY names), each window's _NET_WM_NAME (UTF-8) or,
// without it, its WM_NAME (Latin-1). No display, no window manager's list
// or no such window: false.
bool FindWindowByTitle(const std::string& title);

// Requests to come to the front, from a second start of a program that runs
// once (the launcher) to the running one. The running program listens on a
// local socket named by the user, the runtime folder and the class (in the
// abstract namespace, so no file is left behind); a request is a
// connection, taken only from a process of the same user.
class ActivationListener {
 public:
  explicit ActivationListener(const std::string& className);
  ~ActivationListener();
  ActivationListener(const ActivationListener&) = delete;
  ActivationListener& operator=(const ActivationListener&) = delete;
  // Readable while a request waits; -1 when the socket could not be made.
  int Fd() const { return fd_; }
  // Takes every waiting request; true when one came from the same user.
  bool TakeRequests();

 private:
  int fd_ = -1;
};

// Asks the running holder of the class to come to the front; false when no
// program listens.
bool RequestActivation(const std::string& className);

}  // namespace qd6::platform
