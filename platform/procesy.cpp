#include "platform/procesy.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/pliki.h"

namespace qd6::platform {
namespace {

std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}

Shell::Hook& CurrentHook() {
  static Shell::Hook h;
  return h;
}

bool EndsWithExe(const std::string& s) {
  if (s.size() < 4) return false;
  std::string e = s.substr(s.size() - 4);
  for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return e == ".exe";
}

bool Runnable(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file for a name in a folder: as named, else without ".exe".
std::string InFolder(const std::string& folder, const std::string& name) {
  std::string base = folder.empty() ? name : (folder == "/" ? "/" : folder + "/") + name;
  if (Runnable(base)) return base;
  if (EndsWithExe(base)) {
    std::string bare = base.substr(0, base.size() - 4);
    if (Runnable(bare)) return bare;
  }
  return {};
}

void Fail(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
}

}  // namespace

void Shell::setHook(Hook hook) {
  std::lock_guard<std::mutex> g(HookMutex());
  CurrentHook() = std::move(hook);
}

bool Shell::hasHook() {
  std::lock_guard<std::mutex> g(HookMutex());
  return static_cast<bool>(CurrentHook());
}

std::string Shell::resolveProgram(const std::string& program) {
  const std::string& p = program;
  if (p.empty()) return {};
  if (p.find('/') != std::string::npos) return InFolder("", p);
  if (std::string f = InFolder(ProgramFolder(), p); !f.empty()) return f;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty())
      if (std::string f = InFolder(dir, p); !f.empty()) return f;
    start = end + 1;
  }
  return {};
}

ProcessEnd::~ProcessEnd() {
  if (fd_ >= 0) ::close(fd_);
}

void ProcessEnd::watch(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

bool ProcessEnd::ended() const {
  if (fd_ < 0) return false;
  // Nothing is ever written into the pipe: it becomes readable (at its end)
  // when the last holder of its writing end has gone.
  pollfd p{fd_, POLLIN, 0};
  int n;
  while ((n = ::poll(&p, 1, 0)) < 0 && errno == EINTR) {
  }
  return n > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool Shell::execute(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& workingFolder, std::string* reason, ProcessEnd* end) {
  ProcessStart start{program, resolveProgram(program), arguments, workingFolder};
  Hook hook;
  {
    std::lock_guard<std::mutex> g(HookMutex());
    hook = CurrentHook();
  }
  if (hook) {
    std::string why;
    bool ok = hook(start, why);
    Fail(reason, why);
    return ok;
  }
  if (start.resolvedPath.empty()) {
    Fail(reason, "Nie ma programu: " + program);
    return false;
  }
  if (!start.workingFolder.empty() && !FolderExists(start.workingFolder)) {
    Fail(reason, "Nie ma folderu: " + start.workingFolder);
    return false;
  }

  // Everything the child needs is prepared before fork: after it only calls
  // that are safe in a child of a threaded process are made.
  std::vector<std::string> texts;
  texts.push_back(start.resolvedPath);
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  const char* folder = start.workingFolder.empty() ? nullptr : start.workingFolder.c_str();

  // The grandchild reports a failed exec through this pipe; a successful
  // exec closes it (close-on-exec), so the parent reads nothing.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    Fail(reason, std::string("Nie można uruchomić programu: ") + std::strerror(errno));
    return false;
  }
  // The watch of the program's end: its writing end stays open across the
  // exec in the program alone (close-on-exec everywhere else).
  int endPipe[2] = {-1, -1};
  if (end && ::pipe2(endPipe, O_CLOEXEC) != 0) {
    int e = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    Fail(reason, std::string("Nie można uruchomić programu: ") + std::strerror(e));
    return false;
  }
  pid_t child = ::fork();
  if (child < 0) {
    int e = errno;
    for (int fd : {fds[0], fds[1], endPipe[0], endPipe[1]})
      if (fd >= 0) ::close(fd);
    Fail(reason, std::string("Nie można uruchomić programu: ") + std::strerror(e));
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    if (endPipe[0] >= 0) ::close(endPipe[0]);
    // A second fork detaches the program: its parent ends at once, so it is
    // never left as a zombie of the caller.
    pid_t grandchild = ::fork();
    if (grandchild != 0) {
      if (grandchild < 0) {
        int e = errno;
        (void)!::write(fds[1], &e, sizeof e);  // the parent sees a closed pipe anyway
      }
      ::_exit(0);
    }
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (folder && ::chdir(folder) != 0) {
      int e = errno;
      (void)!::write(fds[1], &e, sizeof e);  // the parent sees a closed pipe anyway
      ::_exit(127);
    }
    if (endPipe[1] >= 0) ::fcntl(endPipe[1], F_SETFD, 0);
    ::execv(argv[0], argv.data());
    int e = errno;
    (void)!::write(fds[1], &e, sizeof e);  // the parent sees a closed pipe anyway
    ::_exit(127);
  }
  ::close(fds[1]);
  if (endPipe[1] >= 0) ::close(endPipe[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  if (n > 0) {
    if (endPipe[0] >= 0) ::close(endPipe[0]);
    Fail(reason, "Nie można uruchomić programu " + start.resolvedPath + ": " + std::strerror(err));
    return false;
  }
  if (end) end->watch(endPipe[0]);
  Fail(reason, {});
  return true;
}

bool DesktopAvailable() {
  const char* ui = std::getenv("QD6_UI");
  if (ui && std::strcmp(ui, "headless") == 0) return false;
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

bool Shell::open(const std::string& documentOrLink, std::string* reason) {
  if (!DesktopAvailable()) {
    Fail(reason, "Brak pulpitu");
    return false;
  }
  if (!hasHook() && resolveProgram("xdg-open").empty()) {
    Fail(reason, "Brak przeglądarki dokumentów");
    return false;
  }
  return execute("xdg-open", {documentOrLink}, {}, reason);
}

std::vector<std::string> SplitParameters(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  bool inArg = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inArg = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArg) out.push_back(cur);
      cur.clear();
      inArg = false;
    } else {
      cur += c;
      inArg = true;
    }
  }
  if (inArg) out.push_back(cur);
  return out;
}

}  // namespace qd6::platform
