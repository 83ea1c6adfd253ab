#include "platform/okna.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/pliki.h"

namespace qd6::platform {
namespace {

// Class names are identifiers; anything else could reach outside the folder.
bool FoldClassName(const std::string& name, std::string& folded) {
  if (name.empty() || name.size() > 200) return false;
  folded.clear();
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return true;
}

// A folder that only this user can reach: a real folder (not a link), owned
// by the user, closed to everyone else.
bool PrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::atomic<unsigned> g_counter{0};

std::mutex& KeptMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, std::unique_ptr<WindowRegistration>>& Kept() {
  static std::map<std::string, std::unique_ptr<WindowRegistration>> m;
  return m;
}

}  // namespace

std::string RuntimeFolder() {
  if (const char* d = std::getenv("QD6_RUNTIME_DIR"); d && *d) {
    std::string f = d;
    return ForceFolders(f) ? f : std::string();
  }
  if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x && FolderExists(x)) {
    std::string f = std::string(x) + "/qd6";
    if (PrivateFolder(f)) return f;
  }
  std::string f = "/tmp/qd6-" + std::to_string(::getuid());
  return PrivateFolder(f) ? f : std::string();
}

WindowRegistration::WindowRegistration(const std::string& className) {
  std::string folded;
  if (!FoldClassName(className, folded)) return;
  std::string folder = RuntimeFolder();
  if (folder.empty()) return;
  std::string id = std::to_string(::getpid()) + "." + std::to_string(g_counter++);
  // The file is locked under a hidden name and only then given its visible
  // name, so a search never meets an unlocked file of a live registration.
  std::string hidden = folder + "/." + folded + "." + id;
  std::string visible = folder + "/" + folded + "." + id;
  int fd = ::open(hidden.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(hidden.c_str(), visible.c_str()) != 0) {
    ::unlink(hidden.c_str());
    ::close(fd);
    return;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  (void)!::write(fd, pid.data(), pid.size());  // the lock is the registration; the pid is a hint
  fd_ = fd;
  path_ = visible;
}

WindowRegistration::~WindowRegistration() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // before the lock goes, so no search sees it stale
  ::close(fd_);
}

ExclusiveRegistration::ExclusiveRegistration(const std::string& className) {
  std::string folded;
  if (!FoldClassName(className, folded)) return;
  std::string folder = RuntimeFolder();
  if (folder.empty()) return;
  const std::string path = folder + "/" + folded + ".lock";
  int busy = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err != EWOULDBLOCK) return;
      // A live holder, or a search probing a stale file for an instant:
      // only a lock that stays is taken for a holder.
      if (++busy >= 5) {
        elsewhere_ = true;
        return;
      }
      ::usleep(20000);
      continue;
    }
    // Between opening and locking, the file may have been removed (its
    // holder ended, or a search took it for stale): a lock on a file that
    // no longer has the name guards nothing, so the claim starts again.
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev) {
      std::string pid = std::to_string(::getpid()) + "\n";
      (void)!::ftruncate(fd, 0);  // the lock is the registration; the pid is a hint
      (void)!::pwrite(fd, pid.data(), pid.size(), 0);  // the lock is the registration; the pid is a hint
      fd_ = fd;
      path_ = path;
      return;
    }
    ::close(fd);
  }
}

ExclusiveRegistration::~ExclusiveRegistration() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // before the lock goes, so no claim takes a file about to vanish
  ::close(fd_);
}

bool RegisterWindowClass(const std::string& className) {
  std::string folded;
  if (!FoldClassName(className, folded)) return false;
  std::lock_guard<std::mutex> g(KeptMutex());
  auto& kept = Kept()[folded];
  if (kept && kept->Registered()) return true;
  kept = std::make_unique<WindowRegistration>(className);
  return kept->Registered();
}

void UnregisterWindowClass(const std::string& className) {
  std::string folded;
  if (!FoldClassName(className, folded)) return;
  std::lock_guard<std::mutex> g(KeptMutex());
  Kept().erase(folded);
}

bool FindWindow(const std::string& className) {
  std::string folded;
  if (!FoldClassName(className, folded)) return false;
  std::string folder = RuntimeFolder();
  if (folder.empty()) return false;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return false;
  const std::string prefix = folded + ".";
  bool found = false;
  while (!found) {
    dirent* e = ::readdir(d);
    if (!e) break;
    std::string name = e->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string path = folder + "/" + name;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    // A live owner holds an exclusive lock; a shared probe fails only then.
    // Probes of several searches share the lock and never mistake each
    // other for an owner.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
      found = errno == EWOULDBLOCK;
    } else {
      ::unlink(path.c_str());  // left by a program that has ended
    }
    ::close(fd);
  }
  ::closedir(d);
  return found;
}

namespace {

// The socket's address: the user, a digest of the runtime folder (two
// settings stores of one user, as side-by-side tests have, never meet) and
// the class, in the abstract namespace (a first byte 0).
bool ActivationAddress(const std::string& className, sockaddr_un& a, socklen_t& n) {
  std::string folded;
  if (!FoldClassName(className, folded)) return false;
  std::string folder = RuntimeFolder();
  if (folder.empty()) return false;
  if (char* r = ::realpath(folder.c_str(), nullptr)) {
    folder = r;
    std::free(r);
  }
  const std::string name = "qd6-" + std::to_string(::getuid()) + "-" +
                           std::to_string(std::hash<std::string>{}(folder)) + "-" + folded;
  if (name.size() + 1 > sizeof a.sun_path) return false;
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path + 1, name.data(), name.size());
  n = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return true;
}

}  // namespace

ActivationListener::ActivationListener(const std::string& className) {
  sockaddr_un a;
  socklen_t n = 0;
  if (!ActivationAddress(className, a, n)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), n) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

ActivationListener::~ActivationListener() {
  if (fd_ >= 0) ::close(fd_);
}

bool ActivationListener::TakeRequests() {
  if (fd_ < 0) return false;
  bool request = false;
  for (;;) {
    const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Only a program of the same user may call the window to the front.
    ucred who{};
    socklen_t len = sizeof who;
    if (::getsockopt(c, SOL_SOCKET, SO_PEERCRED, &who, &len) == 0 && who.uid == ::getuid()) request = true;
    ::close(c);
  }
  return request;
}

bool RequestActivation(const std::string& className) {
  sockaddr_un a;
  socklen_t n = 0;
  if (!ActivationAddress(className, a, n)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), n) == 0;
  ::close(fd);
  return ok;
}

}  // namespace qd6::platform
