#pragma once
// A program of the suite run as a process by a benchmark: its arguments,
// working folder and environment, stdout and stderr to files of the folder,
// timed from fork to exit, with the CPU (user and system apart) and the peak
// resident set of the process from wait4.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace qd6::bench {

struct WynikProcesu {
  int kod = -1;           // exit code, -1 when it did not exit normally
  double czas = 0;        // wall clock [s]
  double uzytkownik = 0;  // user time [s]
  double system = 0;      // system time [s]
  double pamiec = 0;      // peak resident set [MB]
  double Cpu() const { return uzytkownik + system; }
};

inline WynikProcesu UruchomProces(const std::filesystem::path& folder, const std::string& nazwa,
                                  std::vector<std::string> argv, const std::vector<std::string>& env) {
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  std::vector<std::string> kopia = env;
  for (auto& s : kopia) e.push_back(s.data());
  e.push_back(nullptr);
  const std::string wyjscie = (folder / (nazwa + ".stdout.txt")).string();
  const std::string bledy = (folder / (nazwa + ".stderr.txt")).string();
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int fo = open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int fe = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fo >= 0) dup2(fo, 1);
    if (fe >= 0) dup2(fe, 2);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  WynikProcesu w;
  if (pid < 0) return w;
  int stan = 0;
  rusage u{};
  while (wait4(pid, &stan, 0, &u) < 0 && errno == EINTR) {
  }
  w.czas = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (WIFEXITED(stan)) w.kod = WEXITSTATUS(stan);
  w.pamiec = u.ru_maxrss / 1024.0;
  w.uzytkownik = u.ru_utime.tv_sec + u.ru_utime.tv_usec * 1e-6;
  w.system = u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6;
  return w;
}

}  // namespace qd6::bench
