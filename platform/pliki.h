#pragma once
// Files and folders as the suite uses them: the current folder, existence,
// removal, renaming and copying, finding by a wildcard pattern, folder
// creation, file dates, free disk space and free memory, and the program
// folder. Every function takes a path as Linux names it: a `\` in it is a
// character of a name (a folder "q\w", a task "a\b"). A path that the
// system stores in the Windows form (a task file's path, a drive's root) is
// turned by FromWindowsPath where it is read. Nothing throws: failures give
// false, -1 or an empty result.
#include <cstdint>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qd6::platform {

// A path the system writes in the Windows form ("D:\", "C:\Zad\Rama",
// "Zad\Rama") with its `\` turned into `/`. A path that holds `/` and no
// drive was written on Linux and is given back as it stands, its `\` being
// characters of its names.
std::string FromWindowsPath(std::string_view path);

// The folder of the running program (from /proc/self/exe), without a
// trailing separator. SetProgramFolder replaces it for this process (tests
// point it at the build's program folder); an empty text restores it.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// The current folder (absolute, no trailing separator) and changing it.
std::string GetCurrentFolder();
[[nodiscard]] bool SetCurrentFolder(const std::string& folder);

bool FileExists(const std::string& path);    // a regular file (or a link to one)
bool FolderExists(const std::string& path);
// Removes a file; false when it is missing or cannot be removed.
[[nodiscard]] bool RemoveFile(const std::string& path);
// Renames or moves a file or folder; false when the target already exists
// or the move fails.
[[nodiscard]] bool RenameFile(const std::string& from, const std::string& to);
// Copies a file's bytes and modification time. With failIfExists an
// existing target is left alone and the result is false. The target is
// written through a temporary file, so a failed copy leaves no half file.
[[nodiscard]] bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
// Creates one folder (its parent must exist); true also when it exists.
[[nodiscard]] bool CreateFolder(const std::string& path);
// Creates a folder with every missing folder above it.
[[nodiscard]] bool ForceFolders(const std::string& path);
// Removes an empty folder.
[[nodiscard]] bool RemoveFolder(const std::string& path);

// Size in bytes, -1 for a missing file.
std::int64_t FileSize(const std::string& path);
// Modification time in seconds since the epoch, -1 for a missing file.
std::int64_t FileDate(const std::string& path);
[[nodiscard]] bool SetFileDate(const std::string& path, std::int64_t secondsSinceEpoch);

// Bytes available to the user on the file system holding path, -1 on error.
std::int64_t DiskFree(const std::string& path);
// Physical memory available to new programs, in bytes.
std::uint64_t AvailablePhysicalMemory();

// Whether a file name matches a wildcard pattern: `*` any run of characters,
// `?` any one character, letters compared without regard to case; "*.*"
// matches every name, also one without a point.
bool MatchesPattern(std::string_view name, std::string_view pattern);

enum class FindKind { Files, Folders, Both };
// Names (without folder) of the entries matching the pattern's last part in
// the pattern's folder (the current folder when it has none), sorted;
// "." and ".." are never listed. Example: FindFiles("/home/zad/*.OGL").
std::vector<std::string> FindFiles(const std::string& pathPattern, FindKind kind = FindKind::Files);

// Whole-file helpers. WriteFileAtomically writes a temporary file beside the
// target and renames it over the target only when every byte was written.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& content);
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view content);
// The same for a writer that fills the temporary file through a stdio stream;
// the target is replaced only when the writer returns true.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& writer);

// Called after every complete write of a file (a whole file renamed into
// place, records written in place and the file closed). A test hook: when the
// environment variable QD6_STOP_AFTER_FILE holds a number n > 0, the program
// kills itself (SIGKILL) right after its n-th complete write, as a crash or a
// kill at that moment would stop it; otherwise it does nothing.
void FileWritten();

// An advisory lock (flock) on a lock file, held while the object lives. The
// lock file is created when missing and is not removed.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };
  FileLock(const std::string& lockPath, Mode mode);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace qd6::platform
