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

extern char** environ;

namespace qd6::kalder::test {

namespace fs = std::filesystem;

// Makes QD6_TEST_WORK_DIR/przebieg/<suite>.<test> afresh and enters it; the
// settings store of the test lives there too.
class FolderTestu {
 public:
  FolderTestu() {
    poprzedni_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nazwa = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : nazwa)
      if (c == '/') c = '_';
    sciezka_ = fs::path(QD6_TEST_WORK_DIR) / "przebieg" / nazwa;
    fs::remove_all(sciezka_);
    fs::create_directories(sciezka_ / "bin");
    fs::current_path(sciezka_);
    rejestr_ = (sciezka_ / "rejestr.ini").string();
    setenv("QD6_REGISTRY", rejestr_.c_str(), 1);
    // The sibling programs come from the test's own program folder.
    for (const char* rodzina : {"BEAM", "PLANE", "PLATE", "SHELL"})
      ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", (sciezka_ / "bin").string());
    for (const char* program : {"Varnel6", "Tobrin6"}) {
      const fs::path p = sciezka_ / "bin" / program;
      std::ofstream f(p);
      f << "#!/bin/sh\n{ echo \"$@\"; pwd; } > \"" << (sciezka_ / (std::string(program) + ".start")).string()
        << "\"\n";
      f.close();
      fs::permissions(p, fs::perms::owner_all);
    }
  }
  ~FolderTestu() { fs::current_path(poprzedni_); }
  const fs::path& Sciezka() const { return sciezka_; }
  bool Istnieje(const std::string& nazwa) const { return fs::exists(sciezka_ / nazwa); }
  // The files of the folder whose names end in ".$$$".
  std::vector<std::string> PlikiTymczasowe() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(sciezka_)) {
      const std::string n = e.path().filename().string();
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".$$$") == 0) v.push_back(n);
    }
    return v;
  }
  // What a stand-in sibling program recorded: its arguments, then its
  // working folder; empty when it was not started.
  std::vector<std::string> Start(const std::string& program) const {
    std::vector<std::string> linie;
    std::ifstream f(sciezka_ / (program + ".start"));
    for (std::string l; std::getline(f, l);) linie.push_back(l);
    return linie;
  }
  // The stand-ins run detached: wait for their record.
  bool CzekajNaStart(const std::string& program) const {
    for (int i = 0; i < 100; ++i) {
      if (Start(program).size() >= 2) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  fs::path poprzedni_, sciezka_;
  std::string rejestr_;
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
  env.push_back("QT_QPA_PLATFORM=offscreen");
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

// A bar model with its derived solver files, written through the record
// layer as the editor's calculation writes them, and its load cases.
struct Model {
  std::string nazwa = "T";
  int typ = 3;
  int rodzajObliczen = 0;
  int minimalnaLiczbaBlokow = 0;  // general record byte 168
  struct Wezel {
    double x, y, z;
    std::array<std::int32_t, 6> rownania{};
  };
  std::vector<Wezel> wezly;
  std::vector<TDaneSolveraBES> prety;
  std::vector<TMaterial> materialy;
  std::vector<TPrzekroj> przekroje;
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  std::vector<TSchematObciazen> schematy;
  std::vector<TDaneSolveraPLS> plaskie;
  std::vector<TGrubosc> grubosci;
  int rownania = 0;

  int DodajWezel(double x, double y, double z, std::array<int, 6> wolne) {
    Wezel w{x, y, z, {}};
    for (int c = 0; c < 6; ++c)
      if (wolne[c]) w.rownania[c] = ++rownania;
    wezly.push_back(w);
    return static_cast<int>(wezly.size());
  }
  int DodajMaterial(double E_MPa, double ni, double gamma = 0) {
    TMaterial m{};
    m.E = static_cast<float>(E_MPa);
    m.Ni = static_cast<float>(ni);
    m.CiezarObjetosciowy = static_cast<float>(gamma);
    m.Rodzaj = 4;
    materialy.push_back(m);
    return static_cast<int>(materialy.size());
  }
  // Section in cm2 and cm4.
  int DodajPrzekroj(double A, double Jx, double Jy, double Jz) {
    TPrzekroj p{};
    p.A = A, p.Jx = Jx, p.Jy = Jy, p.Jz = Jz;
    przekroje.push_back(p);
    return static_cast<int>(przekroje.size());
  }
  int DodajPret(int w1, int w2, int mat, int prz) {
    TDaneSolveraBES b{};
    b.Pret = static_cast<std::int32_t>(prety.size() + 1);
    b.Mnoznik = 1.0f;
    b.Dane.Wezel1 = w1;
    b.Dane.Wezel2 = w2;
    b.Dane.Material = static_cast<std::uint8_t>(mat);
    b.Dane.Przekroj = static_cast<std::uint8_t>(prz);
    prety.push_back(b);
    return b.Pret;
  }
  // A plane element of the given nodes (0 ends the list), material and
  // thickness group.
  int DodajPlaski(std::array<int, 5> w, int mat, int gr) {
    TDaneSolveraPLS e{};
    e.Element = static_cast<std::int32_t>(plaskie.size() + 1);
    for (int k = 0; k < 5; ++k) e.Dane.Wezly[k] = w[k];
    e.Dane.Material = static_cast<std::uint8_t>(mat);
    e.Dane.Grubosc = static_cast<std::uint8_t>(gr);
    plaskie.push_back(e);
    return e.Element;
  }
  int DodajGrubosc(double h) {
    TGrubosc g{};
    g.h = h;
    grubosci.push_back(g);
    return static_cast<int>(grubosci.size());
  }
  // A rigid support type (kind 1) and a support holding the flagged
  // directions of node w.
  int DodajTypSztywny() {
    TTypPodpory t{};
    t.Rodzaj = 1;
    typy.push_back(t);
    return static_cast<int>(typy.size());
  }
  void DodajPodpore(int w, int t, std::array<int, 6> trzyma) {
    TPodpora p{};
    p.Wezel = w;
    p.Typ = static_cast<std::uint8_t>(t);
    for (int c = 0; c < 6; ++c) p.Stopnie[c] = static_cast<std::uint8_t>(trzyma[c]);
    podpory.push_back(p);
  }
  // A load case; the caller sets its flags.
  TSchematObciazen& DodajSchemat() {
    schematy.push_back(TSchematObciazen{});
    return schematy.back();
  }

  template <class T>
  void Zapisz(const std::string& roz, const std::vector<T>& v) const {
    if (v.empty()) return;
    ASSERT_EQ(PlikZadania(nazwa + "." + roz, sizeof(T)).ZapiszWszystkie(v), StanPliku::Ok) << roz;
  }

  TNaglowekZadania Naglowek() const {
    TNaglowekZadania h{};
    h.TypModelu = static_cast<std::uint8_t>(typ);
    h.RodzajObliczen = static_cast<std::uint8_t>(rodzajObliczen);
    h.ZerowanyPrzyObliczeniach = static_cast<std::uint8_t>(minimalnaLiczbaBlokow);
    h.Temat.Ustaw("Belka testowa");
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wezly.size());
    h.LiczbaPretow = static_cast<std::int32_t>(prety.size());
    h.LiczbaPretowSolvera = static_cast<std::int32_t>(prety.size());
    h.LiczbaPlaskich = static_cast<std::int32_t>(plaskie.size());
    h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(plaskie.size());
    h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    h.LiczbaSchematow = static_cast<std::int32_t>(schematy.size());
    h.LiczbaRownan = rownania;
    h.ModelZmieniony = 1;
    return h;
  }

  void ZapiszPliki() const { ZapiszPliki(Naglowek()); }
  void ZapiszPliki(TNaglowekZadania h) const {
    std::vector<TDaneSolveraWES> wes;
    std::vector<TDaneSolveraNUR> nur;
    for (std::size_t i = 0; i < wezly.size(); ++i) {
      TDaneSolveraWES w{};
      w.Wezel = static_cast<std::int32_t>(i + 1);
      w.x = wezly[i].x, w.y = wezly[i].y, w.z = wezly[i].z;
      wes.push_back(w);
      TDaneSolveraNUR n{};
      for (int c = 0; c < 6; ++c) n.Rownania[c] = wezly[i].rownania[c];
      nur.push_back(n);
    }
    Zapisz("WES", wes);
    Zapisz("NUR", nur);
    Zapisz("BES", prety);
    Zapisz("PLS", plaskie);
    Zapisz("GRU", grubosci);
    Zapisz("MAT", materialy);
    Zapisz("PRZ", przekroje);
    Zapisz("TYP", typy);
    Zapisz("POD", podpory);
    Zapisz("WAR", schematy);
    ASSERT_EQ(ZapiszNaglowekZadania(PlikZadania(nazwa + ".OGL", 528), h), StanPliku::Ok);
  }
};

inline TSilaSkupiona Sila(int wezel, std::array<float, 3> P, std::array<float, 3> M = {}, int schemat = 1) {
  TSilaSkupiona r{};
  r.Wezel = wezel;
  r.Schemat = schemat;
  for (int c = 0; c < 3; ++c) r.P[c] = P[c], r.M[c] = M[c];
  return r;
}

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
