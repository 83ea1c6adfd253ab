#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"

#include "platform/instalacja.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

namespace qd6::platform {
namespace {

std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}

std::string& ProgramFolderOverride() {
  static std::string s;
  return s;
}

std::string WithoutTrailingSeparator(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// The process's file-creation mask, read without changing it.
mode_t CurrentUmask() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return 022;
}

// Flushes a folder's entries (a new name, a rename) to the disk.
bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Fills a temporary file beside the target and renames it over the target
// when `fill` succeeded; otherwise the temporary file goes and the target
// stays as it was. The temporary name is unique, so two writers of one file
// never share it. The new contents and the temporary name reach the disk
// before the rename and the rename itself after it, so a power cut at any
// moment leaves the old file or the new one, never an empty or partial one.
template <class F>
bool WriteThroughTemporary(const std::string& target, F&& fill) {
  std::string tmp = target + ".~XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The writer holds its temporary file locked until it is renamed or gone:
  // one left by a program killed half-way is the one nobody holds
  // (RemoveAbandonedTemporaries).
  ::flock(fd, LOCK_EX);
  std::string tmpName(name.data());
  // An existing target keeps its permissions; a new file gets the usual ones.
  struct stat st;
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
  ::fchmod(fd, mode);
  bool ok = fill(fd);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  const std::string folder = FolderOf(target);
  if (ok) ok = SyncFolder(folder);
  if (ok) ok = ::rename(tmpName.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tmpName.c_str());
    return false;
  }
  // The rename has happened; a failure to flush it is the disk's to report
  // at the next write, the file itself is whole either way.
  SyncFolder(folder);
  FileWritten();
  return true;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Match(std::string_view n, std::string_view p) {
  // Iterative wildcard match with back-tracking to the last `*`.
  std::size_t i = 0, j = 0, star = std::string_view::npos, mark = 0;
  while (i < n.size()) {
    if (j < p.size() && (p[j] == '?' || Lower(p[j]) == Lower(n[i]))) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == '*') {
      star = j++;
      mark = i;
    } else if (star != std::string_view::npos) {
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == '*') ++j;
  return j == p.size();
}

}  // namespace

std::string FromWindowsPath(std::string_view path) {
  std::string s(path);
  // A path written here holds `/` and stays as it is: a `\` in it is part of
  // a name.
  if (s.find('/') != std::string::npos && !(s.size() >= 2 && s[1] == ':')) return s;
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string ProgramFolder() {
  {
    std::lock_guard<std::mutex> g(FolderMutex());
    if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  }
  char buf[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return GetCurrentFolder();
  std::string exe(buf, static_cast<std::size_t>(n));
  auto slash = exe.rfind('/');
  if (slash == std::string::npos) return GetCurrentFolder();
  return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

bool ProgramFolderIsSet() {
  std::lock_guard<std::mutex> g(FolderMutex());
  return !ProgramFolderOverride().empty();
}

void SetProgramFolder(const std::string& folder) {
  std::lock_guard<std::mutex> g(FolderMutex());
  ProgramFolderOverride() = WithoutTrailingSeparator(folder);
}

std::string GetCurrentFolder() {
  char buf[PATH_MAX + 1];
  if (!::getcwd(buf, sizeof buf)) return {};
  return buf;
}

bool SetCurrentFolder(const std::string& folder) {
  std::string f = folder;
  return !f.empty() && ::chdir(f.c_str()) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path) {
  std::string p = path;
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(p.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  std::string a = from, b = to;
  struct stat st;
  if (::lstat(a.c_str(), &st) != 0) return false;
  // A rename never replaces an existing entry, as the original's did not.
  if (::lstat(b.c_str(), &st) == 0) return false;
  return ::rename(a.c_str(), b.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
  std::string a = from, b = to;
  struct stat st;
  if (::stat(a.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (failIfExists && ::lstat(b.c_str(), &st) == 0) return false;
  int in = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  // Copied in blocks: result files of large tasks need not fit in memory.
  bool ok = WriteThroughTemporary(b, [in](int out) {
    char buf[65536];
    for (;;) {
      ssize_t r = ::read(in, buf, sizeof buf);
      if (r < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (r == 0) return true;
      if (!WriteAll(out, buf, static_cast<std::size_t>(r))) return false;
    }
  });
  ::close(in);
  if (ok) static_cast<void>(SetFileDate(b, FileDate(a)));  // the bytes are the copy; a date the file system refuses does not undo it
  return ok;
}

int RemoveAbandonedTemporaries(const std::string& pathPattern) {
  const std::string p = pathPattern;
  const auto slash = p.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
  const std::time_t teraz = std::time(nullptr);
  int usuniete = 0;
  for (const std::string& n : FindFiles(p + ".~??????")) {
    const std::string plik = folder + n;
    const int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat st;
    // A file made in the last seconds may be one whose writer is between
    // making it and locking it; its writer, if dead, leaves it to the next.
    const bool stary = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && teraz - st.st_mtime >= 2;
    if (stary && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(plik.c_str()) == 0) ++usuniete;
    ::close(fd);
  }
  return usuniete;
}

bool CreateFolder(const std::string& path) {
  std::string p = WithoutTrailingSeparator(path);
  if (p.empty()) return false;
  if (::mkdir(p.c_str(), 0777) == 0) return true;
  return errno == EEXIST && FolderExists(p);
}

bool ForceFolders(const std::string& path) {
  std::string p = WithoutTrailingSeparator(path);
  if (p.empty()) return false;
  if (FolderExists(p)) return true;
  auto slash = p.rfind('/');
  if (slash != std::string::npos && slash > 0 && !ForceFolders(p.substr(0, slash))) return false;
  return CreateFolder(p);
}

bool RemoveFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

std::int64_t FileSize(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t FileDate(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<std::int64_t>(st.st_mtime);
}

bool SetFileDate(const std::string& path, std::int64_t secondsSinceEpoch) {
  if (secondsSinceEpoch < 0) return false;
  struct timespec t[2];
  t[0].tv_sec = t[1].tv_sec = static_cast<time_t>(secondsSinceEpoch);
  t[0].tv_nsec = t[1].tv_nsec = 0;
  return ::utimensat(AT_FDCWD, path.c_str(), t, 0) == 0;
}

std::int64_t DiskFree(const std::string& path) {
  struct statvfs s;
  const std::string p = path.empty() ? std::string(".") : path;
  if (::statvfs(p.c_str(), &s) != 0) return -1;
  return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize);
}

std::uint64_t AvailablePhysicalMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::uint64_t kb = 0;
  std::string unit;
  while (in >> key >> kb) {
    std::getline(in, unit);
    if (key == "MemAvailable:") return kb * 1024u;
  }
  long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size);
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  return Match(name, pattern);
}

std::vector<std::string> FindFiles(const std::string& pathPattern, FindKind kind) {
  std::string p = pathPattern;
  std::string folder = ".", pattern = p;
  auto slash = p.rfind('/');
  if (slash != std::string::npos) {
    folder = slash == 0 ? "/" : p.substr(0, slash);
    pattern = p.substr(slash + 1);
  }
  std::vector<std::string> out;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesPattern(name, pattern)) continue;
    struct stat st;
    if (::stat((folder + "/" + name).c_str(), &st) != 0) continue;
    bool isDir = S_ISDIR(st.st_mode), isFile = S_ISREG(st.st_mode);
    if ((kind == FindKind::Files && !isFile) || (kind == FindKind::Folders && !isDir) ||
        (kind == FindKind::Both && !isFile && !isDir))
      continue;
    out.push_back(std::move(name));
  }
  ::closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (r == 0) break;
    content.append(buf, static_cast<std::size_t>(r));
  }
  ::close(fd);
  return ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
  return WriteThroughTemporary(path, [&](int fd) { return WriteAll(fd, content.data(), content.size()); });
}

bool WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& writer) {
  return WriteThroughTemporary(path, [&](int fd) {
    int dup = ::dup(fd);
    if (dup < 0) return false;
    std::FILE* f = ::fdopen(dup, "wb");
    if (!f) {
      ::close(dup);
      return false;
    }
    bool ok = writer(f);
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    return ok;
  });
}

void FileWritten() {
  // Read once: the count belongs to the whole run of the program.
  static const long stopAfter = [] {
    const char* v = std::getenv("QD6_STOP_AFTER_FILE");
    if (!v || !*v) return 0L;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return (end && *end == '\0' && n > 0) ? n : 0L;
  }();
  static std::atomic<long> written{0};
  if (stopAfter > 0 && ++written >= stopAfter) ::kill(::getpid(), SIGKILL);
}

FileLock::FileLock(const std::string& lockPath, Mode mode) {
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) return;
  int op = mode == Mode::Exclusive ? LOCK_EX : LOCK_SH;
  while (::flock(fd_, op) != 0) {
    if (errno == EINTR) continue;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace qd6::platform
