// Tobrin6 run as a program, headless, driven by an automation script that
// clicks "Obliczenia": the editor checks the model, writes the derived solver
// files, starts Kalder6 and ends; with Kalder6 built, the script's solver
// section runs the calculation and the result files appear.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "editor/okno/tests/okno_testowe.h"

extern char** environ;

namespace qd6::edytor::test {
namespace {

class Droga : public TestOkna {
 protected:
  // Runs build/bin/Tobrin6 with the script in the test folder; the exit code,
  // or -1 when it had to be killed after a minute.
  int Uruchom(const std::vector<std::string>& argumenty, const std::string& skrypt) {
    const std::string plikSkryptu = (folder_ / "skrypt.txt").string();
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
    const std::string program = std::string(QD6_BIN_DIR) + "/Tobrin6";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> a, e;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    for (auto& s : env) e.push_back(s.data());
    e.push_back(nullptr);
    const std::string bledy = (folder_ / "stderr.txt").string();
    const std::string katalog = folder_.string();
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(katalog.c_str()) != 0) _exit(126);
      const int fd = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd >= 0) dup2(fd, 2);
      execve(program.c_str(), a.data(), e.data());
      _exit(127);
    }
    int stan = 0;
    for (int i = 0; i < 1200; ++i) {
      if (waitpid(pid, &stan, WNOHANG) == pid) return WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &stan, 0);
    return -1;
  }
  std::string Bledy() const {
    std::ifstream f(folder_ / "stderr.txt");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(Droga, CalculateFromAScriptHandsTheFrameToTheSolver) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Tobrin6"));
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  const bool solver = fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6");
  std::string skrypt = "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n";
  if (solver) skrypt += "program Kalder6\nclick TFormSolver.ButtonLicz\n";
  EXPECT_EQ(Uruchom({(folder_ / "Test").string()}, skrypt), 0) << Bledy();
  for (const char* r : {"WES", "BES", "NUR", "BMP"}) EXPECT_TRUE(Istnieje(r)) << r << "\n" << Bledy();
  // The model files are as the example wrote them.
  EXPECT_EQ(fs::file_size(Plik("WEZ")), 4u * 24);
  EXPECT_EQ(fs::file_size(Plik("BEL")), 3u * 40);
  if (!solver) GTEST_SKIP() << "Kalder6 is not built: the road ends at its start";
  // The solver runs detached: wait for its displacements and bar forces.
  for (int i = 0; i < 600 && !(Istnieje("PRS") && Istnieje("SWB")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(Istnieje("PRS"));
  EXPECT_TRUE(Istnieje("SWB"));
}

TEST_F(Droga, MissingTaskEndsTheProgramWithItsMessage) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Tobrin6"));
  EXPECT_EQ(Uruchom({(folder_ / "Brak").string()}, "program Tobrin6\nanswer \"Nie ma takiego zadania\" OK\n"), 1)
      << Bledy();
  EXPECT_FALSE(Istnieje("OGL"));
}

}  // namespace
}  // namespace qd6::edytor::test
