// Tobrin6 run as a program, headless, driven by an automation script that
// clicks "Obliczenia": the editor checks the model, writes the derived solver
// files, starts Kalder6 and ends; with Kalder6 built, the script's solver
// section runs the calculation and the result files appear.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::edytor::test {
namespace {

class Droga : public TestOkna {
 protected:
  // Runs build/bin/Tobrin6 (or another program of the folder) with the
  // script in the test folder and the further environment `env`; the exit
  // code, -1 when it had to be killed after a minute, -2 when a signal
  // ended it.
  int Uruchom(const std::vector<std::string>& argumenty, const std::string& skrypt,
              const std::string& nazwaProgramu = "Tobrin6", const std::vector<std::string>& dodatkoweEnv = {}) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + nazwaProgramu, argumenty, folder_.string(), skrypt,
                                   dodatkoweEnv);
    return wynik_.Kod;
  }
  std::string Bledy() const { return wynik_.Bledy; }
  testy::WynikProgramu wynik_;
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

std::vector<std::uint8_t> Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A node file cut short: the reading repairs it, says so once (closing the
// message activates the window again, and that activation does not read the
// model a second time), and the damaged original stays beside it.
TEST_F(Droga, DamagedNodeFileWarnsOnceAndKeepsTheOriginal) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  {
    std::ofstream f(Plik("WEZ"), std::ios::app | std::ios::binary);
    f << "0123456789";  // a part record after the four nodes
  }
  const auto uszkodzony = Bajty(Plik("WEZ"));
  EXPECT_EQ(Uruchom({(folder_ / "Test").string()}, "program Tobrin6\n"
                                                   "answer \"Zmieniono liczbę węzłów\" OK\n"
                                                   "answer \"Poprawiono przy czytaniu plik Test.WEZ\" OK\n"),
            0)
      << Bledy();
  EXPECT_EQ(Bajty(Plik("WEZ.BAK")), uszkodzony);
  EXPECT_EQ(Bajty(Plik("WEZ")), uszkodzony);  // reading alone rewrites nothing
}

// The calculate command killed after each of its file writes in turn, over
// the derived files of an earlier model: the solver started afterwards
// either refuses the task as damaged, or computes what it computes before
// the command (the earlier derived files with the edited model files), or
// the new model whole; never the derived files of the two models mixed.
TEST_F(Droga, KilledCalculationNeverHandsTheSolverAMixedSet) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Kalder6"));
  // Stand-ins for the programs the editor and the solver start.
  ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  const std::string oblicz = "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n";
  const std::string licz = "program Kalder6\nclick TFormSolver.ButtonLicz\n";
  // The edited model: node 2 higher (it reaches the solver through .WES)
  // and the beam of a second, stiffer section (through .BES).
  auto Zmien = [](const fs::path& folder) {
    Zadanie z;
    PrzypiszPlikiZadania(z, folder.string(), "Test");
    TWezel w{};
    ASSERT_EQ(z.Pliki.WEZ.Czytaj(1, w), StanPliku::Ok);
    w.z = 3.5;
    ASSERT_EQ(z.Pliki.WEZ.Zapisz(1, w), StanPliku::Ok);
    TPrzekroj p{};
    ASSERT_EQ(z.Pliki.PRZ.Czytaj(0, p), StanPliku::Ok);
    p.A *= 2, p.Jx *= 2, p.Jy *= 2, p.Jz *= 2;
    ASSERT_EQ(z.Pliki.PRZ.Dopisz(p), StanPliku::Ok);
    TPret b{};
    ASSERT_EQ(z.Pliki.BEL.Czytaj(1, b), StanPliku::Ok);
    b.Przekroj = 2;
    ASSERT_EQ(z.Pliki.BEL.Zapisz(1, b), StanPliku::Ok);
  };
  using Zbior = std::map<std::string, std::vector<std::uint8_t>>;
  auto Wyniki = [](const fs::path& folder) {
    Zbior z;
    for (const char* r : {"PRS", "SWB", "SWR"}) z[r] = Bajty(folder / (std::string("Test.") + r));
    return z;
  };
  // Every file of the task but its picture, as bytes.
  auto PlikiZadania = [](const fs::path& folder) {
    Zbior z;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("Test.", 0) == 0 && n != "Test.BMP") z[n] = Bajty(e.path());
    }
    return z;
  };
  // The derived files of the first model; the results before the command
  // (those derived files, the model edited) and of the edited model whole.
  const fs::path pochodne = folder_ / "pochodne", przed = folder_ / "przed", nowy = folder_ / "nowy";
  fs::create_directories(pochodne);
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(pochodne.string(), "Test"));
  ASSERT_EQ(Uruchom({(pochodne / "Test").string()}, oblicz), 0) << Bledy();
  fs::copy(pochodne, przed, fs::copy_options::recursive);
  Zmien(przed);
  fs::create_directories(nowy);
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(nowy.string(), "Test"));
  Zmien(nowy);
  ASSERT_EQ(Uruchom({(nowy / "Test").string()}, oblicz), 0) << Bledy();
  Zbior wyniki[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path& f = i == 0 ? przed : nowy;
    ASSERT_EQ(Uruchom({(f / "Test").string()}, licz, "Kalder6"), 0) << Bledy();
    wyniki[i] = Wyniki(f);
    ASSERT_FALSE(wyniki[i]["PRS"].empty());
  }
  ASSERT_NE(wyniki[0], wyniki[1]);
  const Zbior przedPoleceniem = PlikiZadania(przed);

  bool calyPrzebieg = false;
  for (int n = 1; n <= 200 && !calyPrzebieg; ++n) {
    SCOPED_TRACE("po zapisie " + std::to_string(n));
    const fs::path f = folder_ / ("n" + std::to_string(n));
    fs::copy(pochodne, f, fs::copy_options::recursive);
    Zmien(f);
    const int kod = Uruchom({(f / "Test").string()}, oblicz, "Tobrin6", {"QD6_STOP_AFTER_FILE=" + std::to_string(n)});
    calyPrzebieg = kod != -2;
    if (calyPrzebieg) { ASSERT_EQ(kod, 0) << Bledy(); }
    // Killed before it changed a byte of the task: the solver would read
    // what it reads before the command (computed above).
    if (!calyPrzebieg && PlikiZadania(f) == przedPoleceniem) {
      fs::remove_all(f);
      continue;
    }
    const int solver = Uruchom({(f / "Test").string()}, licz, "Kalder6");
    if (solver != 0) {
      EXPECT_NE(Bledy().find("Zadanie zniszczone"), std::string::npos) << Bledy();
      EXPECT_FALSE(calyPrzebieg) << "the whole calculation left a task the solver refuses";
    } else {
      const Zbior w = Wyniki(f);
      EXPECT_TRUE(w == wyniki[0] || w == wyniki[1]) << "the solver computed a mix of two models";
      if (calyPrzebieg) { EXPECT_TRUE(w == wyniki[1]); }
    }
    fs::remove_all(f);
  }
  EXPECT_TRUE(calyPrzebieg) << "the calculation never got to its end";
}

// A task folder the user may read but not write: "Obliczenia" cannot save
// the model, says so, and starts no solver on the files of the model as it
// was before; the task's files stay as they were.
TEST_F(Droga, FailedModelSaveStartsNoSolver) {
  const fs::path zadanie = folder_ / "zadanie";
  fs::create_directories(zadanie);
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(zadanie.string(), "Test"));
  // A stand-in solver that leaves a mark when it is started.
  const fs::path znak = folder_ / "solver_uruchomiony";
  fs::create_directories(folder_ / "bin");
  std::ofstream(folder_ / "bin" / "Kalder6") << "#!/bin/sh\ntouch '" << znak.string() << "'\nexit 0\n";
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  // Run as root, the program works as an ordinary user, for whom the folder
  // of the task is read-only; the test's own folder stays writable.
  const bool root = ::geteuid() == 0;
  const auto wszyscy = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  fs::permissions(folder_ / "bin" / "Kalder6", wszyscy);
  for (const auto& e : fs::recursive_directory_iterator(folder_))
    if (e.path().parent_path() != zadanie) fs::permissions(e.path(), wszyscy, fs::perm_options::add);
  fs::permissions(folder_, wszyscy, fs::perm_options::add);
  std::map<std::string, std::vector<std::uint8_t>> przed;
  for (const auto& e : fs::directory_iterator(zadanie)) przed[e.path().filename().string()] = Bajty(e.path());
  const auto tylkoOdczyt = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(zadanie, tylkoOdczyt);
  wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(zadanie / "Test").string()},
                                 folder_.string(),
                                 "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"
                                 // the message of the first model file that could not be written
                                 "answer \"Błąd zapisu pliku\" OK\n",
                                 {}, root ? 65534 : -1);
  fs::permissions(zadanie, wszyscy);
  EXPECT_EQ(wynik_.Kod, 0) << Bledy();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(znak));
  std::map<std::string, std::vector<std::uint8_t>> po;
  for (const auto& e : fs::directory_iterator(zadanie)) po[e.path().filename().string()] = Bajty(e.path());
  EXPECT_EQ(po, przed);
}

// A NaN or an infinity in the material, the section, a load case or a load
// of the example frame: "Obliczenia" names the file, the record and the
// field (offsets from the record layouts: E a single at 128 of .MAT, Jz a
// double at 88 of .PRZ, the gravity factors singles from 52 of .WAR, PZ a
// single at 16 of a .SKU force), starts no solver and leaves the task's
// files as opening and closing the task leaves them.
TEST_F(Droga, NonFiniteModelValuesStopTheCalculationNamingTheField) {
  struct Przypadek {
    const char* plik;
    std::size_t offset;
    bool podwojna;
    double wartosc;
    const char* opis;
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const Przypadek przypadki[] = {
      {"MAT", 128, false, nan, "Plik: Test.MAT, rekord 1, pole E"},
      {"PRZ", 88, true, inf, "Plik: Test.PRZ, rekord 1, pole Jz"},
      {"WAR", 60, false, -inf, "Plik: Test.WAR, rekord 1, pole Grawitacja[3]"},
      {"SKU", 32 + 16, false, nan, "Plik: Test.SKU, rekord 2, pole P[3]"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.path().filename().string().rfind("Test.", 0) == 0) fs::remove(e.path());
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    // Two point forces at the top nodes in the self-weight case.
    const TSilaSkupiona sily[] = {{2, 1, {0, 0, -10}, {}}, {3, 1, {0, 0, -10}, {}}};
    ASSERT_EQ(PlikZadania(Plik("SKU"), sizeof(TSilaSkupiona)).ZapiszWszystkieSurowe(sily, 2), StanPliku::Ok);
    ASSERT_TRUE(testy::ZapiszLiczbeWPliku(Plik(p.plik), p.offset, p.wartosc, p.podwojna));
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    // The task as the editor leaves it when it is opened and closed (it
    // writes its general record on closing): the calculation must leave the
    // same.
    ASSERT_EQ(Uruchom({(folder_ / "Test").string()}, "program Tobrin6\n"), 0) << Bledy();
    std::map<std::string, std::vector<std::uint8_t>> przed, po;
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.path().filename().string().rfind("Test.", 0) == 0) przed[e.path().filename().string()] = Bajty(e.path());
    EXPECT_EQ(Uruchom({(folder_ / "Test").string()}, std::string("program Tobrin6\n"
                                                                  "click TFormDane.SpeedButtonOblicz\n"
                                                                  "answer \"") + p.opis + "\" OK\n"),
              0)
        << Bledy();
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.path().filename().string().rfind("Test.", 0) == 0) po[e.path().filename().string()] = Bajty(e.path());
    for (const auto& [nazwa, bajty] : po) EXPECT_TRUE(przed.count(nazwa) && przed[nazwa] == bajty) << nazwa;
    EXPECT_EQ(po.size(), przed.size());
  }
}

// The undo history belongs to one session of the editor: the model's
// reading stores its first step beside the task, and the editor ending
// otherwise than by "Zamknij" (its window closed, the end of its script)
// takes every step file with it. Other files named alike stay.
TEST_F(Droga, EndingTheEditorRemovesItsUndoSteps) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  std::ofstream(folder_ / "$X$.000") << "x";
  std::ofstream(folder_ / "W$.000") << "x";
  auto Kroki = [&] {
    std::vector<std::string> k;
    for (const auto& e : fs::directory_iterator(folder_))
      if (e.path().filename().string().front() == '$') k.push_back(e.path().filename().string());
    std::sort(k.begin(), k.end());
    return k;
  };
  EXPECT_EQ(Uruchom({(folder_ / "Test").string()}, "program Tobrin6\n"), 0) << Bledy();
  EXPECT_EQ(Kroki(), std::vector<std::string>{"$X$.000"});
  EXPECT_TRUE(fs::exists(folder_ / "W$.000"));
}

TEST_F(Droga, MissingTaskEndsTheProgramWithItsMessage) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Tobrin6"));
  EXPECT_EQ(Uruchom({(folder_ / "Brak").string()}, "program Tobrin6\nanswer \"Nie ma takiego zadania\" OK\n"), 1)
      << Bledy();
  EXPECT_FALSE(Istnieje("OGL"));
}

}  // namespace
}  // namespace qd6::edytor::test
