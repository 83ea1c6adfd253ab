#pragma once
// Runs a program of the build headless in a folder, with an automation
// script, and waits for it (a minute at most): what the end-to-end tests of
// the programs share.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qd6::testy {

struct WynikProgramu {
  int Kod = -1;        // exit code; -1 when it had to be killed, -2 when a signal ended it
  std::string Bledy;   // what it wrote on stderr
  // The script's lines for the started program that it did not use, one a
  // line with its number ("7: answer ..."); empty when every one was used. A
  // program that ends by itself leaves its later lines undone without an
  // error, so the run fails the test when any is left.
  std::string Niewykonane;
  long MaksRssKB = 0;  // the largest resident memory it took, in KB
  double Sekundy = 0;  // how long it ran (until it ended or was killed)
};

// The numbers of the script's lines that its run has taken (the progress
// file, script + ".pos"). A line is taken when its program turns to it, so
// a program's line k + 1 taken means its line k is done.
inline std::vector<int> WykonaneLinie(const std::string& plikSkryptu) {
  std::vector<int> w;
  std::ifstream pos(plikSkryptu + ".pos");
  std::string slowo;
  while (pos >> slowo) {
    if (slowo == "run") {
      pos >> slowo;
      continue;
    }
    w.push_back(std::atoi(slowo.c_str()));
  }
  return w;
}

// The command lines of the script at `plikSkryptu` that its run's progress
// file (the script's name + ".pos": "run <id>" and the numbers of the lines
// done) does not list as done. Blank lines, comments and "program" lines are
// no commands. With `program` given (a name or a path) only the lines for
// that program count: those before any "program" line and those of its own
// sections; the programs it starts may still be working on theirs.
inline std::string NiewykonaneLinie(const std::string& plikSkryptu, std::string program = "") {
  const auto klucz = [](std::string n) {
    n.erase(0, n.find_first_not_of(" \t\r"));
    n.erase(n.find_last_not_of(" \t\r") + 1);
    if (const auto u = n.find_last_of('/'); u != std::string::npos) n.erase(0, u + 1);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".exe") == 0) n.resize(n.size() - 4);
    return n;
  };
  if (!program.empty()) program = klucz(program);
  const std::vector<int> zrobione = WykonaneLinie(plikSkryptu);
  std::ifstream skrypt(plikSkryptu);
  std::string linia, wynik, sekcja;
  for (int numer = 1; std::getline(skrypt, linia); ++numer) {
    const auto poczatek = linia.find_first_not_of(" \t\r");
    if (poczatek == std::string::npos || linia[poczatek] == '#') continue;
    if (linia.compare(poczatek, 8, "program ") == 0) {
      sekcja = klucz(linia.substr(poczatek + 8));
      continue;
    }
    if (!program.empty() && !sekcja.empty() && sekcja != program) continue;
    bool jest = false;
    for (int z : zrobione) jest = jest || z == numer;
    if (!jest) wynik += std::to_string(numer) + ": " + linia.substr(poczatek) + "\n";
  }
  return wynik;
}

// Waits (a minute at most) until the run has taken line `numer`.
inline bool CzekajNaLinie(const std::string& plikSkryptu, int numer) {
  for (int i = 0; i < 3000; ++i) {
    for (int n : WykonaneLinie(plikSkryptu))
      if (n == numer) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Marks line `numer` done, as a program of the run does: a script gives the
// test a line of its own ("program Test" and a line), at which the
// programs wait until the test has done what it must between their lines.
inline bool ZrobLinie(const std::string& plikSkryptu, int numer) {
  const int fd = ::open((plikSkryptu + ".pos").c_str(), O_RDWR | O_APPEND);
  if (fd < 0) return false;
  ::flock(fd, LOCK_EX);
  const std::string t = std::to_string(numer) + "\n";
  const bool ok = ::write(fd, t.data(), t.size()) == static_cast<ssize_t>(t.size());
  ::flock(fd, LOCK_UN);
  ::close(fd);
  return ok;
}

// The environment of the test without the variables that choose the
// interface and the script, then QD6_UI=headless on Qt's offscreen platform.
inline std::vector<std::string> SrodowiskoBezOkien() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    for (const char* pomin : {"QD6_UI=", "QT_QPA_PLATFORM=", "QD6_SCRIPT=", "QD6_SCRIPT_RUN=", "QD6_SCRIPT_TIMEOUT="})
      if (v.rfind(pomin, 0) == 0) v.clear();
    if (!v.empty()) env.push_back(v);
  }
  env.push_back("QD6_UI=headless");
  env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

// A program started by StartProcesu or StartProgramu, to be waited for by
// CzekajNaProces or CzekajNaProgram.
struct UruchomionyProgram {
  pid_t Pid = -1;
  std::string Program, PlikSkryptu, PlikBledow;
};

// Starts `program` in `folder` with exactly the environment `env`, its
// stderr into the file `bledy`, and returns at once. Run as another user
// when `uzytkownik` >= 0: what a folder's permissions forbid is then
// forbidden to the program even when the tests run as root. With `pamiecMB`
// > 0 its address space is limited to that: a flood of memory fails the
// program instead of the machine.
inline UruchomionyProgram StartProcesu(const std::string& program, const std::vector<std::string>& argumenty,
                                       const std::string& folder, std::vector<std::string> env,
                                       const std::string& bledy, int uzytkownik = -1, long pamiecMB = 0) {
  UruchomionyProgram u;
  u.Program = program;
  u.PlikBledow = bledy;
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), argumenty.begin(), argumenty.end());
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  for (auto& s : env) e.push_back(s.data());
  e.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int fd = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) dup2(fd, 2);
    if (uzytkownik >= 0 && (setgid(static_cast<gid_t>(uzytkownik)) != 0 || setuid(static_cast<uid_t>(uzytkownik)) != 0))
      _exit(125);
    if (pamiecMB > 0) {
      const rlimit r{static_cast<rlim_t>(pamiecMB) << 20, static_cast<rlim_t>(pamiecMB) << 20};
      setrlimit(RLIMIT_AS, &r);
    }
    execve(program.c_str(), a.data(), e.data());
    _exit(127);
  }
  u.Pid = pid;
  return u;
}

// Waits for a started program, `sekundy` at most (then it is killed: a
// program that has not ended in three minutes hangs; a long solve on a busy
// machine stays well inside that). Niewykonane stays empty.
inline WynikProgramu CzekajNaProces(const UruchomionyProgram& u, double sekundy = 180) {
  WynikProgramu w;
  int stan = 0;
  bool koniec = false;
  rusage zuzycie{};
  const auto start = std::chrono::steady_clock::now();
  while (!koniec) {
    if (wait4(u.Pid, &stan, WNOHANG, &zuzycie) == u.Pid) {
      koniec = true;
      w.Kod = WIFEXITED(stan) ? WEXITSTATUS(stan) : -2;
      w.MaksRssKB = zuzycie.ru_maxrss;
    } else if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(sekundy)) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  w.Sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!koniec) {
    kill(u.Pid, SIGKILL);
    waitpid(u.Pid, &stan, 0);
  }
  std::ifstream f(u.PlikBledow);
  std::stringstream s;
  s << f.rdbuf();
  w.Bledy = s.str();
  return w;
}

// UruchomProces: StartProcesu and CzekajNaProces in a row.
inline WynikProgramu UruchomProces(const std::string& program, const std::vector<std::string>& argumenty,
                                   const std::string& folder, std::vector<std::string> env,
                                   const std::string& bledy, int uzytkownik = -1) {
  return CzekajNaProces(StartProcesu(program, argumenty, folder, std::move(env), bledy, uzytkownik));
}

// Starts a program of the build headless in `folder` with the script
// (written to `nazwaSkryptu` in the folder: two programs run at once in one
// folder each need their own) and returns at once.
inline UruchomionyProgram StartProgramu(const std::string& program, const std::vector<std::string>& argumenty,
                                        const std::string& folder, const std::string& skrypt,
                                        const std::vector<std::string>& dodatkoweEnv = {}, int uzytkownik = -1,
                                        const std::string& nazwaSkryptu = "skrypt.txt", long pamiecMB = 0) {
  const std::string plikSkryptu = folder + "/" + nazwaSkryptu;
  std::ofstream(plikSkryptu) << skrypt;
  std::remove((plikSkryptu + ".pos").c_str());  // no progress of an earlier run counts
  std::vector<std::string> env = SrodowiskoBezOkien();
  env.push_back("QD6_SCRIPT=" + plikSkryptu);
  env.push_back("QD6_SCRIPT_TIMEOUT=30");
  env.insert(env.end(), dodatkoweEnv.begin(), dodatkoweEnv.end());
  const std::string bledy = nazwaSkryptu == "skrypt.txt" ? folder + "/stderr.txt" : plikSkryptu + ".stderr";
  UruchomionyProgram u = StartProcesu(program, argumenty, folder, std::move(env), bledy, uzytkownik, pamiecMB);
  u.PlikSkryptu = plikSkryptu;
  return u;
}

// Waits for a program started by StartProgramu, as CzekajNaProces, and
// fails the test when the script's lines for it were not all used.
inline WynikProgramu CzekajNaProgram(const UruchomionyProgram& u, double sekundy = 180) {
  WynikProgramu w = CzekajNaProces(u, sekundy);
  w.Niewykonane = NiewykonaneLinie(u.PlikSkryptu, u.Program);
  // A line left over is a dialog that never came or a click that never
  // happened: the run did not go the way the test wrote it.
  // A program killed on purpose (a signal, -2) or by the time limit (-1)
  // never had the chance to use them.
  if (w.Kod >= 0 && !w.Niewykonane.empty()) ADD_FAILURE() << u.Program << ": linie skryptu niewykonane:\n" << w.Niewykonane;
  return w;
}

inline WynikProgramu UruchomProgram(const std::string& program, const std::vector<std::string>& argumenty,
                                    const std::string& folder, const std::string& skrypt,
                                    const std::vector<std::string>& dodatkoweEnv = {}, int uzytkownik = -1) {
  return CzekajNaProgram(StartProgramu(program, argumenty, folder, skrypt, dodatkoweEnv, uzytkownik));
}

}  // namespace qd6::testy
