// Whole runs of Kalder6 as a program on plane-element tasks: derived files
// written through the record layer, "Licz" clicked by a script, the result
// files read back and compared with plate theory and with the loads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/rejestr.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"

extern char** environ;

namespace qd6::kalder {
namespace {

namespace fs = std::filesystem;
using test::Model;

// Runs build/bin/Kalder6 headless on task T of the current folder with the
// script; the sibling programs are stand-ins of the test's own program
// folder. The exit code (-1 when killed after a minute) and its stderr.
std::pair<int, std::string> UruchomKalder6(const std::string& skrypt) {
  const fs::path folder = fs::current_path();
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "run");
  const std::string rejestr = (folder / "rejestr.ini").string();
  setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  for (const char* rodzina : {"BEAM", "PLANE", "PLATE", "SHELL"})
    ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", (folder / "bin").string());
  for (const char* program : {"Varnel6", "Tobrin6"}) {
    const fs::path p = folder / "bin" / program;
    std::ofstream(p) << "#!/bin/sh\nexit 0\n";
    fs::permissions(p, fs::perms::owner_all);
  }
  std::ofstream(folder / "skrypt.txt") << skrypt;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    for (const char* pomin : {"QD6_UI=", "QT_QPA_PLATFORM=", "QD6_SCRIPT=", "QD6_REGISTRY=", "QD6_RUNTIME_DIR="})
      if (v.rfind(pomin, 0) == 0) v.clear();
    if (!v.empty()) env.push_back(v);
  }
  env.push_back("QD6_UI=headless");
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("QD6_SCRIPT=" + (folder / "skrypt.txt").string());
  env.push_back("QD6_REGISTRY=" + rejestr);
  env.push_back("QD6_RUNTIME_DIR=" + (folder / "run").string());
  std::string program = std::string(QD6_BIN_DIR) + "/Kalder6", zadanie = "T";
  std::vector<char*> a{program.data(), zadanie.data(), nullptr}, e;
  for (auto& s : env) e.push_back(s.data());
  e.push_back(nullptr);
  const std::string bledy = (folder / "stderr.txt").string();
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) dup2(fd, 2);
    execve(program.c_str(), a.data(), e.data());
    _exit(127);
  }
  int stan = 0, kod = -1;
  bool koniec = false;
  for (int i = 0; i < 1200 && !koniec; ++i) {
    if (waitpid(pid, &stan, WNOHANG) == pid) koniec = true;
    else std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!koniec) {
    kill(pid, SIGKILL);
    waitpid(pid, &stan, 0);
  } else if (WIFEXITED(stan)) {
    kod = WEXITSTATUS(stan);
  }
  std::stringstream ss;
  ss << std::ifstream(bledy).rdbuf();
  return {kod, ss.str()};
}

template <class T>
std::vector<T> Czytaj(const std::string& plik) {
  std::vector<T> v;
  PlikZadania(plik, sizeof(T)).CzytajWszystkie(v);
  return v;
}

// A simply supported square plate (N x N elements, a = 6 m, h = 0.2 m,
// E = 30 GPa, nu = 0.3) under a pressure of 10 kPa downwards. The edge
// nodes carry equations for w and the rotation about the edge line, held by
// rigid supports so that the reactions are written: the centre deflection
// and moment against plate theory (3 %), the reactions against the load.
TEST(ProgramPlyty, PlytaSwobodniePodpartaPodCisnieniem) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  Model m;
  m.typ = 9;
  const int N = 12;
  const double a = 6, h = 0.2, E = 3e7, nu = 0.3, q = 10;
  const int mat = m.DodajMaterial(E / 1000, nu);
  const int gr = test::DodajGrubosc(m, h);
  const int sztywna = m.DodajTyp(1);
  auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      const int w = m.DodajWezel(a * i / N, a * j / N, 0, {0, 0, 1, 1, 1, 0});
      const bool bx = i == 0 || i == N, by = j == 0 || j == N;
      if (bx || by) m.DodajPodpore(w, sztywna, {0, 0, 1, bx, by, 0});
    }
  std::vector<TCisnienie> cis;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      m.plaskie.push_back(test::Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
      m.plaskie.back().Element = static_cast<std::int32_t>(m.plaskie.size());
      TCisnienie c{};
      c.Element = static_cast<std::int32_t>(m.plaskie.size()), c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
  TSchematObciazen schemat{};
  schemat.Ciagle = 1;
  TTypObcCiaglego t{};
  t.Rodzaj = 3;
  t.P[0] = static_cast<float>(-q);
  TNaglowekZadania naglowek{};
  naglowek.ModelZmieniony = 1;
  m.ZapiszPliki(naglowek);
  Model::Zapisz("WAR", std::vector<TSchematObciazen>{schemat});
  Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
  Model::Zapisz("CIS", cis);
  const auto [kod, bledy] = UruchomKalder6("program Kalder6\nclick TFormSolver.ButtonLicz\n");
  ASSERT_EQ(kod, 0) << bledy;
  for (const auto& p : fs::directory_iterator(fs::current_path()))
    EXPECT_NE(p.path().extension(), ".$$$") << p.path();
  const auto prs = Czytaj<TWynikSchematu>("T.PRS");
  const auto swp = Czytaj<TWynikPlaskiego>("T.SWP");
  const auto swr = Czytaj<TWynikReakcji>("T.SWR");
  ASSERT_EQ(prs.size(), m.wezly.size());
  ASSERT_EQ(swp.size(), m.plaskie.size());
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  const double wT = -0.00406235 * q * a * a * a * a / D, mT = 0.0478864 * q * a * a;
  EXPECT_NEAR(prs[W(N / 2, N / 2) - 1].Przemieszczenia[2], wT, 0.03 * std::fabs(wT));
  double mx = 0;
  for (int j : {N / 2 - 1, N / 2})
    for (int i : {N / 2 - 1, N / 2}) mx += swp[j * N + i].Momenty[0] / 4;
  EXPECT_NEAR(mx, mT, 0.03 * mT);
  double Rz = 0;
  for (const auto& r : swr) Rz += r.Reakcje[2];
  EXPECT_NEAR(Rz, q * a * a, 1e-6 * q * a * a);
}

}  // namespace
}  // namespace qd6::kalder
