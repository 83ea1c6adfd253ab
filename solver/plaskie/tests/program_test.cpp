// Whole runs of Kalder6 as a program on plane-element tasks: derived files
// written through the record layer, "Licz" clicked by a script, the result
// files read back and compared with plate theory and with the loads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "common/rejestr.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"
#include "solver/tests/zgodnosc_wynikow.h"
#include "solver/watki.h"

extern char** environ;

namespace qd6::kalder {
namespace {

namespace fs = std::filesystem;
using test::Model;

// Runs build/bin/Kalder6 headless on task T of the current folder with the
// script; the sibling programs are stand-ins of the test's own program
// folder. The exit code (-1 when killed after a minute) and its stderr.
// `pamiecMB` > 0 limits the program's address space; `varnel6` is the body
// of the stand-in results program (a shell script).
std::pair<int, std::string> UruchomKalder6(const std::string& skrypt, long pamiecMB = 0,
                                           const std::string& varnel6 = "exit 0") {
  const fs::path folder = fs::current_path();
  fs::create_directories(folder / "bin");
  fs::create_directories(folder / "run");
  const std::string rejestr = (folder / "rejestr.ini").string();
  setenv("QD6_REGISTRY", rejestr.c_str(), 1);
  for (const char* rodzina : {"BEAM", "PLANE", "PLATE", "SHELL"})
    EXPECT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", (folder / "bin").string()));
  for (const char* program : {"Varnel6", "Tobrin6"}) {
    const fs::path p = folder / "bin" / program;
    std::ofstream(p) << "#!/bin/sh\n" << (std::string(program) == "Varnel6" ? varnel6 : "exit 0") << "\n";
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
    if (pamiecMB > 0) {
      const rlimit r{static_cast<rlim_t>(pamiecMB) << 20, static_cast<rlim_t>(pamiecMB) << 20};
      setrlimit(RLIMIT_AS, &r);
    }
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
  EXPECT_NE(PlikZadania(plik, sizeof(T)).CzytajWszystkie(v), StanPliku::Zniszczony);
  return v;
}

// A square plate of N x N elements (a = 6 m, h = 0.2 m, E = 30 GPa,
// nu = 0.3) under a pressure of 10 kPa downwards; every node has equations
// for w and the two rotations. With `podparta` the edge nodes stand on rigid
// supports of w and of the rotation about the edge line, so that the
// reactions are written.
struct Plyta {
  int N;
  double a = 6, h = 0.2, E = 3e7, nu = 0.3, q = 10;
  Model m;
  int W(int i, int j) const { return j * (N + 1) + i + 1; }

  // With `podloze` every element also rests on Winkler subsoil of
  // 20 MN/m3; with `ciezar` a second load case holds the plate's own weight.
  Plyta(int n, bool podparta, bool podloze = false, bool ciezar = false) : N(n) {
    m.typ = 9;
    m.liczbaSchematow = ciezar ? 2 : 1;
    const int mat = m.DodajMaterial(E / 1000, nu, 25);
    const int gr = test::DodajGrubosc(m, h);
    const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) {
        const int w = m.DodajWezel(a * i / N, a * j / N, 0, {0, 0, 1, 1, 1, 0});
        const bool bx = i == 0 || i == N, by = j == 0 || j == N;
        if (podparta && (bx || by)) m.DodajPodpore(w, sztywna, {0, 0, 1, bx, by, 0});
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
    std::vector<TSchematObciazen> schematy(m.liczbaSchematow);
    schematy[0].Ciagle = 1;
    if (ciezar) schematy[1].Grawitacja[2] = -1;
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    t.P[0] = static_cast<float>(-q);
    TNaglowekZadania naglowek{};
    naglowek.ModelZmieniony = 1;
    if (podloze) {
      std::vector<TPodlozeElementu> egr;
      for (const auto& e : m.plaskie) {
        TPodlozeElementu g{};
        g.Element = e.Element;
        g.Opis = 1;
        egr.push_back(g);
      }
      TPodloze typ{};
      typ.C = 20;
      Model::Zapisz("EGR", egr);
      Model::Zapisz("TGR", std::vector<TPodloze>{typ});
      naglowek.RodzajPodloza = 3;
      naglowek.LiczbaPodlozySolvera = static_cast<std::int32_t>(egr.size());
    }
    m.ZapiszPliki(naglowek);
    // The editor's plane elements, by which a message names an element.
    std::vector<TElementPlaski> ply(m.plaskie.size());
    for (std::size_t e = 0; e < ply.size(); ++e)
      for (int k = 0; k < 5; ++k) ply[e].Wezly[k] = m.plaskie[e].Dane.Wezly[k];
    Model::Zapisz("PLY", ply);
    Model::Zapisz("WAR", schematy);
    Model::Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
    Model::Zapisz("CIS", cis);
  }
};

// A shell (model type 10) square of N x N elements, 5 m a side, in a plane
// tilted 30 degrees about X, clamped along its four edges, under its own
// weight (h = 0.15 m, E = 30 GPa, nu = 0.2): every node with all six
// equations, the turn about the normal included.
struct Powloka {
  Model m;
  explicit Powloka(int N) {
    m.typ = 10;
    const double a = 5, c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const int mat = m.DodajMaterial(30000, 0.2, 25);
    const int gr = test::DodajGrubosc(m, 0.15);
    const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
    auto W = [&](int i, int j) { return j * (N + 1) + i + 1; };
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) {
        const int w = m.DodajWezel(a * i / N, a * j / N * c, a * j / N * s, {1, 1, 1, 1, 1, 1});
        if (i == 0 || j == 0 || i == N || j == N) m.DodajPodpore(w, sztywna, {1, 1, 1, 1, 1, 1});
      }
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i) {
        m.plaskie.push_back(test::Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
        m.plaskie.back().Element = static_cast<std::int32_t>(m.plaskie.size());
      }
    TSchematObciazen schemat{};
    schemat.Grawitacja[2] = -1;
    TNaglowekZadania naglowek{};
    naglowek.ModelZmieniony = 1;
    m.ZapiszPliki(naglowek);
    Model::Zapisz("WAR", std::vector<TSchematObciazen>{schemat});
  }
};

// A wall column (model type 8) 1 m wide, 4 m high and 0.25 m thick, fixed
// at its foot, under its own weight and a horizontal force at its top in a
// second load case.
struct SlupTarczowy {
  Model m;
  // nx x ny elements (3 x 10 unless a test asks for a finer mesh).
  explicit SlupTarczowy(int nx = 3, int ny = 10) {
    m.typ = 8;
    m.liczbaSchematow = 2;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) m.DodajWezel(i * 1.0 / nx, j * 4.0 / ny, 0, {j > 0, j > 0, 0, 0, 0, 0});
    const int mat = m.DodajMaterial(30000, 0.2, 24);
    const int gr = test::DodajGrubosc(m, 0.25);
    auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        m.plaskie.push_back(test::Element({W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)}, mat, gr));
        m.plaskie.back().Element = static_cast<std::int32_t>(m.plaskie.size());
      }
    std::vector<TSchematObciazen> schematy(2);
    schematy[0].Grawitacja[1] = -1;
    schematy[1].SilySkupione = 1;
    TNaglowekZadania naglowek{};
    naglowek.ModelZmieniony = 1;
    m.ZapiszPliki(naglowek);
    Model::Zapisz("WAR", schematy);
    TSilaSkupiona f{};
    f.Wezel = W(nx, ny);
    f.Schemat = 2;
    f.P[0] = 15;
    Model::Zapisz("SKU", std::vector<TSilaSkupiona>{f});
  }
};

std::vector<std::string> PlikiTymczasowe() {
  std::vector<std::string> v;
  for (const auto& p : fs::directory_iterator(fs::current_path()))
    if (p.path().extension() == ".$$$") v.push_back(p.path().filename().string());
  return v;
}

// The simply supported plate: the centre deflection and moment against
// plate theory (3 %), the reactions against the load.
TEST(ProgramPlyty, PlytaSwobodniePodpartaPodCisnieniem) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const Plyta p(12, true);
  const int N = p.N;
  const double a = p.a, h = p.h, E = p.E, nu = p.nu, q = p.q;
  const auto [kod, bledy] = UruchomKalder6("program Kalder6\nclick TFormSolver.ButtonLicz\n");
  ASSERT_EQ(kod, 0) << bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  const auto prs = Czytaj<TWynikSchematu>("T.PRS");
  const auto swp = Czytaj<TWynikPlaskiego>("T.SWP");
  const auto swr = Czytaj<TWynikReakcji>("T.SWR");
  ASSERT_EQ(prs.size(), p.m.wezly.size());
  ASSERT_EQ(swp.size(), p.m.plaskie.size());
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  const double wT = -0.00406235 * q * a * a * a * a / D, mT = 0.0478864 * q * a * a;
  EXPECT_NEAR(prs[p.W(N / 2, N / 2) - 1].Przemieszczenia[2], wT, 0.03 * std::fabs(wT));
  double mx = 0;
  for (int j : {N / 2 - 1, N / 2})
    for (int i : {N / 2 - 1, N / 2}) mx += swp[j * N + i].Momenty[0] / 4;
  EXPECT_NEAR(mx, mT, 0.03 * mT);
  double Rz = 0;
  for (const auto& r : swr) Rz += r.Reakcje[2];
  EXPECT_NEAR(Rz, q * a * a, 1e-6 * q * a * a);
}

// A plate without supports is a mechanism (rigid translation w and two
// rigid rotations). Whatever the rounding leaves of the last pivots, the run
// must not pass it as solved, on either path: the singular-matrix message
// names the last node (whose equations come last) and an element on it, no
// result file is written and the temp files are gone.
TEST(ProgramPlyty, PlytaBezPodporToMacierzOsobliwaNaObuDrogach) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  for (const char* droga : {"rzadko", "pasmo"}) {
    SCOPED_TRACE(droga);
    test::FolderPlaskich folder;
    const Plyta p(8, false);
    setenv("QD6_ROWNANIA", droga, 1);
    const std::string ostatni = std::to_string(p.m.wezly.size()) + "/" + std::to_string(p.m.plaskie.size());
    const auto [kod, bledy] = UruchomKalder6(
        "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"(wezeł/element: " + ostatni + ")\" OK\n");
    unsetenv("QD6_ROWNANIA");
    EXPECT_EQ(kod, 0) << bledy;
    for (const char* e : {"T.PRS", "T.SWP", "T.SWR", "T.SUM"}) EXPECT_FALSE(fs::exists(e)) << e;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  }
}


// A plate whose matrix does not fit the memory the program may use (its
// address space limited to 300 MB; the band of the 130 x 130 plate, 51,483
// equations a band of 396, takes 51,483 x 398 x 16 B = 328 MB, and the
// sparse factor with the work buffer of its library does not fit beside
// the program either). On either path the run stops with the memory
// message instead of hanging or writing a result, and its work files are
// gone.
TEST(ProgramPlyty, MacierzWiekszaNizPamiecNaObuDrogach) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  for (const char* droga : {"rzadko", "pasmo"}) {
    SCOPED_TRACE(droga);
    test::FolderPlaskich folder;
    const Plyta p(130, true);
    setenv("QD6_ROWNANIA", droga, 1);
    const auto [kod, bledy] = UruchomKalder6(
        "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Za mało pamięci lub\" OK\n", 300);
    unsetenv("QD6_ROWNANIA");
    EXPECT_EQ(kod, 0) << bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    for (const char* e : {"T.PRS", "T.SWP", "T.SWR", "T.SUM"}) EXPECT_FALSE(fs::exists(e)) << e;
    TNaglowekZadania h{};
    EXPECT_NE(CzytajNaglowekZadania(PlikZadania("T.OGL", sizeof h), h), StanPliku::Zniszczony);
    EXPECT_NE(h.StanWynikow, KompletZapisany);
  }
}

// The same task run by Kalder6 on the sparse path and on the band path: the
// result files agree far beyond the digits the results program prints.
void PorownajDrogi() {
  const char* drogi[2] = {"rzadko", "pasmo"};
  fs::path foldery[2];
  for (int k = 0; k < 2; ++k) {
    setenv("QD6_ROWNANIA", drogi[k], 1);
    const auto [kod, bledy] = UruchomKalder6("program Kalder6\nclick TFormSolver.ButtonLicz\n");
    unsetenv("QD6_ROWNANIA");
    ASSERT_EQ(kod, 0) << bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    foldery[k] = fs::current_path() / drogi[k];
    test::PrzeniesWyniki("T", foldery[k]);
    ASSERT_TRUE(fs::exists(foldery[k] / "T.PRS")) << bledy;
  }
  const double roznica = test::PorownajWyniki(foldery[0], foldery[1], "T");
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.3g", roznica);
  ::testing::Test::RecordProperty("najwieksza_roznica", tekst);
}

TEST(ZgodnoscDrog, PlytaNaPodlozuZCiezaremWlasnym) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const Plyta p(12, true, true, true);
  PorownajDrogi();
}

TEST(ZgodnoscDrog, PowlokaNachylona) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const Powloka p(8);
  PorownajDrogi();
}

TEST(ZgodnoscDrog, SlupTarczowyDwaSchematy) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const SlupTarczowy p;
  PorownajDrogi();
}

// The BLAS's thread limit is the solver's own: the results program it starts
// gets the environment the solver was given -- OPENBLAS_NUM_THREADS unset
// or as it was, every other entry as it was (the solver lends one of them
// to the limit while its libraries start) -- and a run under an
// address-space limit still starts (tested above: the memory messages).
TEST(ProgramPlyty, SrodowiskoProgramowJakPodane) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  for (const char* watki : {"", "7"}) {
    SCOPED_TRACE(watki);
    test::FolderPlaskich folder;
    const Plyta p(4, true);
    if (*watki) setenv("OPENBLAS_NUM_THREADS", watki, 1);
    else unsetenv("OPENBLAS_NUM_THREADS");
    // With no "_" the solver lends OLDPWD (when it has no
    // OPENBLAS_NUM_THREADS of its own to lend).
    unsetenv("_");
    setenv("OLDPWD", "/tmp/poprzedni", 1);
    const fs::path plik = fs::current_path() / "srodowisko_wynikow.txt";
    const auto [kod, bledy] =
        UruchomKalder6("program Kalder6\nclick TFormSolver.ButtonLicz\n", 0,
                       "env > \"" + plik.string() + ".tmp\" && mv \"" + plik.string() + ".tmp\" \"" + plik.string() + "\"");
    unsetenv("OPENBLAS_NUM_THREADS");
    ASSERT_EQ(kod, 0) << bledy;
    // The results program runs detached: wait for its file, written whole
    // under another name and then renamed.
    for (int i = 0; i < 200 && !fs::exists(plik); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream f(plik);
    ASSERT_TRUE(f.good());
    std::map<std::string, std::string> env;
    for (std::string l; std::getline(f, l);)
      if (const auto k = l.find('='); k != std::string::npos) env[l.substr(0, k)] = l.substr(k + 1);
    EXPECT_EQ(env.count("OPENBLAS_NUM_THREADS"), *watki ? 1u : 0u);
    if (*watki) {
      EXPECT_EQ(env["OPENBLAS_NUM_THREADS"], watki);
    }
    EXPECT_EQ(env["OLDPWD"], "/tmp/poprzedni");
    for (const auto& [nazwa, wartosc] : env) EXPECT_EQ(nazwa.find("QD6_POPRZEDNIE"), std::string::npos) << nazwa;
  }
}

// A space frame (model type 6) or space truss (type 2) of nx x nx bays of
// 3 m and `kondygnacje` storeys of 3.2 m on rigid supports at its foot:
// columns, beams both ways and a brace in every bay of the outer frames (of
// every wall and floor of the truss, which has no other stiffness), of two
// materials and three sections, some nodes a little off the grid so that
// not every bar repeats another. Case 1 its own weight, case 2 a
// horizontal force at each top corner.
struct RamaPrzestrzenna {
  Model m;
  RamaPrzestrzenna(int typ, int nx, int kondygnacje) {
    m.typ = typ;
    m.liczbaSchematow = 2;
    const bool krata = typ == 2;
    const std::array<int, 6> wolne = krata ? std::array<int, 6>{1, 1, 1, 0, 0, 0} : std::array<int, 6>{1, 1, 1, 1, 1, 1};
    const int stal = m.DodajMaterial(210000, 0.3, 78.5), beton = m.DodajMaterial(30000, 0.2, 25);
    const int slup = m.DodajPrzekroj(120, 8000, 5000, 5000, 100, 100),
              belka = m.DodajPrzekroj(80, 3000, 6000, 1500, 60, 60), stezenie = m.DodajPrzekroj(20, 50, 100, 100);
    const int sztywna = m.DodajTyp(TRodzajPodpory::Sztywna);
    auto W = [&](int i, int j, int k) { return (k * (nx + 1) + j) * (nx + 1) + i + 1; };
    for (int k = 0; k <= kondygnacje; ++k)
      for (int j = 0; j <= nx; ++j)
        for (int i = 0; i <= nx; ++i) {
          // Every seventh node 5 cm off the grid.
          const double d = (i + 2 * j + 3 * k) % 7 == 0 && k > 0 ? 0.05 : 0.0;
          const int w = m.DodajWezel(3.0 * i + d, 3.0 * j, 3.2 * k, wolne);
          if (k == 0) m.DodajPodpore(w, sztywna, wolne);
        }
    for (int k = 0; k < kondygnacje; ++k)
      for (int j = 0; j <= nx; ++j)
        for (int i = 0; i <= nx; ++i) {
          m.DodajPret(W(i, j, k), W(i, j, k + 1), (i + j) % 2 ? beton : stal, slup);
          if (i < nx) m.DodajPret(W(i, j, k + 1), W(i + 1, j, k + 1), stal, belka);
          if (j < nx) m.DodajPret(W(i, j, k + 1), W(i, j + 1, k + 1), stal, belka);
          if ((krata || j == 0 || j == nx) && i < nx) m.DodajPret(W(i, j, k), W(i + 1, j, k + 1), stal, stezenie);
          if ((krata || i == 0 || i == nx) && j < nx) m.DodajPret(W(i, j, k), W(i, j + 1, k + 1), stal, stezenie);
          if (krata && i < nx && j < nx) m.DodajPret(W(i, j, k + 1), W(i + 1, j + 1, k + 1), stal, stezenie);
        }
    std::vector<TSchematObciazen> schematy(2);
    schematy[0].Grawitacja[2] = -1;
    schematy[1].SilySkupione = 1;
    TNaglowekZadania naglowek{};
    naglowek.ModelZmieniony = 1;
    m.ZapiszPliki(naglowek);
    Model::Zapisz("WAR", schematy);
    std::vector<TSilaSkupiona> sily;
    for (const int w : {W(0, 0, kondygnacje), W(nx, 0, kondygnacje), W(0, nx, kondygnacje), W(nx, nx, kondygnacje)}) {
      TSilaSkupiona f{};
      f.Wezel = w;
      f.Schemat = 2;
      f.P[0] = 20;
      f.P[1] = 10;
      sily.push_back(f);
    }
    Model::Zapisz("SKU", sily);
  }
};

// The same task solved by Kalder6 on one thread and on several (as many as
// the process may use, up to four): every result file the same to the byte.
// The 100 x 100 plate is large enough for each stage to split its work:
// elements and results in parts of their own, the assembly in column ranges,
// the factorisation's largest products in tiles.
void PorownajWatki() {
  if (RdzenieProcesu() < 2) GTEST_SKIP() << "one core: no second thread to compare with";
  const char* watki[2] = {"1", "4"};
  fs::path foldery[2];
  for (int k = 0; k < 2; ++k) {
    setenv("QD6_WATKI", watki[k], 1);
    const auto [kod, bledy] = UruchomKalder6("program Kalder6\nclick TFormSolver.ButtonLicz\n");
    unsetenv("QD6_WATKI");
    ASSERT_EQ(kod, 0) << bledy;
    foldery[k] = fs::current_path() / (std::string("watki") + watki[k]);
    test::PrzeniesWyniki("T", foldery[k]);
  }
  auto Bajty = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  int pliki = 0;
  for (const test::PlikWynikow& plik : test::PlikiWynikow()) {
    const std::string nazwa = std::string("T.") + plik.rozszerzenie;
    ASSERT_EQ(fs::exists(foldery[0] / nazwa), fs::exists(foldery[1] / nazwa)) << nazwa;
    if (!fs::exists(foldery[0] / nazwa)) continue;
    ++pliki;
    const auto jeden = Bajty(foldery[0] / nazwa), kilka = Bajty(foldery[1] / nazwa);
    EXPECT_FALSE(jeden.empty()) << nazwa;
    EXPECT_TRUE(jeden == kilka) << nazwa;
  }
  EXPECT_GE(pliki, 3);
}

TEST(WynikiWatkow, PlytaNaPodlozuDwaSchematy) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const Plyta p(100, true, true, true);
  PorownajWatki();
}

TEST(WynikiWatkow, PowlokaNachylona) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const Powloka p(40);
  PorownajWatki();
}

// 20 x 60 elements: more than one batch of the element stage.
TEST(WynikiWatkow, SlupTarczowyDwaSchematy) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const SlupTarczowy p(20, 60);
  PorownajWatki();
}

// 3,084 bars in the frame, 5,628 in the truss: several batches of the
// element stage, bars that repeat others and bars that do not.
TEST(WynikiWatkow, RamaPrzestrzennaDwaSchematy) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const RamaPrzestrzenna p(6, 8, 12);
  PorownajWatki();
}

TEST(WynikiWatkow, KrataPrzestrzennaDwaSchematy) {
  if (!fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6")) GTEST_SKIP() << "no Kalder6";
  test::FolderPlaskich folder;
  const RamaPrzestrzenna p(2, 8, 12);
  PorownajWatki();
}

}  // namespace
}  // namespace qd6::kalder
