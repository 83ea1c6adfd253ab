#pragma once
// Runs a program of the build headless in a folder, with an automation
// script, and waits for it (a minute at most): what the end-to-end tests of
// the programs share.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
};

inline WynikProgramu UruchomProgram(const std::string& program, const std::vector<std::string>& argumenty,
                                    const std::string& folder, const std::string& skrypt,
                                    const std::vector<std::string>& dodatkoweEnv = {}) {
  const std::string plikSkryptu = folder + "/skrypt.txt";
  std::ofstream(plikSkryptu) << skrypt;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    for (const char* pomin : {"QD6_UI=", "QT_QPA_PLATFORM=", "QD6_SCRIPT=", "QD6_SCRIPT_RUN=", "QD6_SCRIPT_TIMEOUT="})
      if (v.rfind(pomin, 0) == 0) v.clear();
    if (!v.empty()) env.push_back(v);
  }
  env.push_back("QD6_UI=headless");
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("QD6_SCRIPT=" + plikSkryptu);
  env.push_back("QD6_SCRIPT_TIMEOUT=30");
  env.insert(env.end(), dodatkoweEnv.begin(), dodatkoweEnv.end());
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), argumenty.begin(), argumenty.end());
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  for (auto& s : env) e.push_back(s.data());
  e.push_back(nullptr);
  const std::string bledy = folder + "/stderr.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int fd = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) dup2(fd, 2);
    execve(program.c_str(), a.data(), e.data());
    _exit(127);
  }
  WynikProgramu w;
  int stan = 0;
  bool koniec = false;
  for (int i = 0; i < 1200 && !koniec; ++i) {
    if (waitpid(pid, &stan, WNOHANG) == pid) {
      koniec = true;
      w.Kod = WIFEXITED(stan) ? WEXITSTATUS(stan) : -2;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  if (!koniec) {
    kill(pid, SIGKILL);
    waitpid(pid, &stan, 0);
  }
  std::ifstream f(bledy);
  std::stringstream s;
  s << f.rdbuf();
  w.Bledy = s.str();
  return w;
}

}  // namespace qd6::testy
