#pragma once
// Test helpers: a private folder per test, the solver program run headless
// as a child process with an automation script, stand-ins for the sibling
// programs that record how they were started, and a small bar model written
// through the record layer.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "solver/pliki_tymczasowe.h"
#include "testy_wsparcie/folder_testu.h"
#include "testy_wsparcie/model_solvera.h"
#include "testy_wsparcie/programy_zastepcze.h"

extern char** environ;

namespace qd6::kalder::test {

namespace fs = std::filesystem;

// The test's own folder, entered, holding the test's settings store and
// stand-ins of the sibling programs that record how they were started.
class FolderTestu : public qd6::test::FolderTestu {
 public:
  FolderTestu() : qd6::test::FolderTestu("przebieg") {
    setenv("QD6_REGISTRY", (Sciezka() / "rejestr.ini").c_str(), 1);
    qd6::test::PodstawProgramyZastepcze(Sciezka());
  }
  // What a stand-in sibling program recorded: its arguments, then its
  // working folder; empty when it was not started.
  std::vector<std::string> Start(const std::string& program) const {
    return qd6::test::StartZastepczego(Sciezka(), program);
  }
  // The stand-ins run detached: wait for their record.
  bool CzekajNaStart(const std::string& program) const {
    return qd6::test::CzekajNaStartZastepczego(Sciezka(), program).size() >= 2;
  }
};

// The run lock of a task held by this test process, as a live run of
// another solver would hold it, in the runtime folder StartKalder6 gives
// the program.
class InnyZywyPrzebieg {
 public:
  explicit InnyZywyPrzebieg(const std::string& sciezkaZadania) {
    fs::create_directories(fs::current_path() / "run");
    setenv("QD6_RUNTIME_DIR", (fs::current_path() / "run").c_str(), 1);
    EXPECT_TRUE(blokada_.Zajmij(0, sciezkaZadania));
  }
  ~InnyZywyPrzebieg() {
    blokada_.Zwolnij();
    unsetenv("QD6_RUNTIME_DIR");
  }
  bool Zajety() const { return blokada_.Zajeta(); }

 private:
  BlokadaPrzebiegu blokada_;
};

struct WynikProgramu {
  int kod = -1;        // exit code; -1 when killed by the timeout
  std::string bledy;   // what it wrote on stderr
  long maksRssKB = 0;  // its largest resident size
};

// Starts build/bin/Kalder6 in the current folder with the backend `ui`,
// the script (lines joined; none when empty), the test's settings store and
// runtime folder and the further environment `env`; its stderr goes to
// "stderr<przyrostek>.txt" (the script to "skrypt<przyrostek>.txt", so that
// programs run side by side keep theirs apart). Returns its process id.
// `pamiecMB` > 0 limits the program's address space.
inline pid_t StartKalder6(const std::vector<std::string>& argumenty, const std::string& skrypt,
                          const std::string& ui = "headless", const std::string& przyrostek = "",
                          const std::vector<std::string>& dodatkoweEnv = {}, long pamiecMB = 0) {
  const fs::path folder = fs::current_path();
  const std::string plikSkryptu = (folder / ("skrypt" + przyrostek + ".txt")).string();
  {
    std::ofstream f(plikSkryptu);
    f << skrypt;
  }
  fs::create_directories(folder / "run");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    for (const char* pomin : {"QD6_UI=", "QT_QPA_PLATFORM=", "QD6_SCRIPT=", "QD6_SCRIPT_RUN=", "QD6_SCRIPT_TIMEOUT=",
                              "QD6_REGISTRY=", "QD6_RUNTIME_DIR="})
      if (v.rfind(pomin, 0) == 0) v.clear();
    if (!v.empty()) env.push_back(v);
  }
  env.push_back("QD6_UI=" + ui);
  // The extra variables may name the platform (a real X server).
  bool platforma = false;
  for (const std::string& d : dodatkoweEnv) platforma = platforma || d.rfind("QT_QPA_PLATFORM=", 0) == 0;
  if (!platforma) env.push_back("QT_QPA_PLATFORM=offscreen");
  if (!skrypt.empty()) env.push_back("QD6_SCRIPT=" + plikSkryptu);
  env.push_back("QD6_SCRIPT_TIMEOUT=20");
  env.push_back("QD6_REGISTRY=" + (folder / "rejestr.ini").string());
  env.push_back("QD6_RUNTIME_DIR=" + (folder / "run").string());
  env.insert(env.end(), dodatkoweEnv.begin(), dodatkoweEnv.end());
  const std::string program = std::string(QD6_BIN_DIR) + "/Kalder6";
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), argumenty.begin(), argumenty.end());
  const std::string plikBledow = (folder / ("stderr" + przyrostek + ".txt")).string();

  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  for (auto& s : env) e.push_back(s.data());
  e.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(plikBledow.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) dup2(fd, 2);
    if (pamiecMB > 0) {
      const rlimit r{static_cast<rlim_t>(pamiecMB) << 20, static_cast<rlim_t>(pamiecMB) << 20};
      setrlimit(RLIMIT_AS, &r);
    }
    execve(program.c_str(), a.data(), e.data());
    _exit(127);
  }
  return pid;
}

inline std::string CzytajTekst(const fs::path& plik) {
  std::ifstream f(plik);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Waits for a program started by StartKalder6 (killed after a minute).
// `zabity` tells whether it died by a signal.
inline WynikProgramu CzekajNaKalder6(pid_t pid, const std::string& przyrostek = "", bool* zabity = nullptr) {
  WynikProgramu w;
  int stan = 0;
  bool skonczyl = false;
  for (int i = 0; i < 3000 && !skonczyl; ++i) {
    rusage zuzycie{};
    if (wait4(pid, &stan, WNOHANG, &zuzycie) == pid) {
      skonczyl = true;
      w.maksRssKB = zuzycie.ru_maxrss;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!skonczyl) {
    kill(pid, SIGKILL);
    waitpid(pid, &stan, 0);
  } else if (WIFEXITED(stan)) {
    w.kod = WEXITSTATUS(stan);
  }
  if (zabity) *zabity = skonczyl && WIFSIGNALED(stan);
  w.bledy = CzytajTekst(fs::current_path() / ("stderr" + przyrostek + ".txt"));
  return w;
}

// Runs Kalder6 headless to its end (killed after a minute).
inline WynikProgramu UruchomKalder6(const std::vector<std::string>& argumenty, const std::string& skrypt) {
  return CzekajNaKalder6(StartKalder6(argumenty, skrypt));
}

// A bar model with its derived solver files and its load cases.
using Model = qd6::test::ModelSolvera;
using qd6::test::Sila;

template <class T>
std::vector<T> Czytaj(const std::string& plik) {
  std::vector<T> v;
  EXPECT_NE(PlikZadania(plik, sizeof(T)).CzytajWszystkie(v), StanPliku::Zniszczony) << plik;
  return v;
}

inline TNaglowekZadania CzytajNaglowek(const std::string& plik) {
  TNaglowekZadania h{};
  EXPECT_NE(CzytajNaglowekZadania(PlikZadania(plik, 528), h), StanPliku::Zniszczony);
  return h;
}

}  // namespace qd6::kalder::test
