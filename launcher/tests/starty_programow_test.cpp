// Failed starts of the suite's programs, as the launcher, the desktop or a
// user's terminal starts them: no task where one is needed, a task that is
// not there, a word that is no task ("--pomoc"), a task folder that is not
// there and a damaged general record. Each program says so in its message
// (printed on stderr when no script answers it), ends with exit code 1 and
// leaves its working folder and the task folder exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/tests/uruchom_program.h"

namespace {

namespace fs = std::filesystem;

struct StartNieudany {
  const char* nazwa;
  const char* program;
  // "{Z}" stands for the task folder.
  std::vector<std::string> argumenty;
  // The line the program's message prints, caption first.
  const char* komunikat;
};

// A case reads as its name in the test's listing.
void PrintTo(const StartNieudany& p, std::ostream* os) { *os << p.nazwa; }

std::map<std::string, std::string> ZawartoscFolderu(const fs::path& folder) {
  std::map<std::string, std::string> z;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    std::string bajty;
    if (e.is_regular_file()) {
      std::ifstream f(e.path(), std::ios::binary);
      bajty.assign(std::istreambuf_iterator<char>(f), {});
    }
    z[fs::relative(e.path(), folder).string()] = bajty;
  }
  return z;
}

class StartyProgramow : public ::testing::TestWithParam<StartNieudany> {};

TEST_P(StartyProgramow, EndWithTheirMessageExitCodeOneAndNothingWritten) {
  const StartNieudany& p = GetParam();
  const fs::path korzen = fs::path(QD6_TEST_WORK_DIR) / "starty_programow" / p.nazwa;
  fs::remove_all(korzen);
  const fs::path praca = korzen / "praca", zadanie = korzen / "zadanie";
  fs::create_directories(praca);
  fs::create_directories(zadanie);
  std::ofstream(praca / "notatka.txt") << "zostaje";
  std::ofstream(zadanie / "notatka.txt") << "zostaje";
  // A general record cut short: 10 bytes of the 528.
  std::ofstream(zadanie / "Zle.OGL", std::ios::binary) << "0123456789";
  std::vector<std::string> argumenty;
  for (std::string a : p.argumenty) {
    if (const auto k = a.find("{Z}"); k != std::string::npos) a.replace(k, 3, zadanie.string());
    argumenty.push_back(a);
  }
  const auto pracaPrzed = ZawartoscFolderu(praca), zadaniePrzed = ZawartoscFolderu(zadanie);

  const qd6::testy::WynikProgramu w =
      qd6::testy::UruchomProces(std::string(QD6_BIN_DIR) + "/" + p.program, argumenty, praca.string(),
                                qd6::testy::SrodowiskoBezOkien(), (korzen / "stderr.txt").string());

  EXPECT_EQ(w.Kod, 1) << w.Bledy;
  EXPECT_NE(w.Bledy.find(p.komunikat), std::string::npos) << w.Bledy;
  EXPECT_EQ(w.Bledy.find("::"), std::string::npos) << w.Bledy;
  EXPECT_EQ(ZawartoscFolderu(praca), pracaPrzed);
  EXPECT_EQ(ZawartoscFolderu(zadanie), zadaniePrzed);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, StartyProgramow,
    ::testing::Values(
        StartNieudany{"EdytorBezArgumentu", "Tobrin6", {}, "BŁĄD: Nie ma takiego zadania: Bez_nazwy"},
        StartNieudany{"EdytorBrakZadania", "Tobrin6", {"{Z}/Brak"}, "BŁĄD: Nie ma takiego zadania: Brak"},
        StartNieudany{"EdytorSlowoZamiastZadania", "Tobrin6", {"--pomoc"}, "BŁĄD: Nie ma takiego zadania: --pomoc"},
        StartNieudany{"EdytorBrakFolderu", "Tobrin6", {"{Z}/brak/Rama", "Rama2D"},
                      "BŁĄD: Nie ma takiego zadania: Rama"},
        StartNieudany{"EdytorZadanieZniszczone", "Tobrin6", {"{Z}/Zle"}, "BŁĄD: Zadanie zniszczone"},
        StartNieudany{"SolverBezArgumentu", "Kalder6", {}, "BŁĄD: Nie podano nazwy zadania"},
        StartNieudany{"SolverBrakZadania", "Kalder6", {"{Z}/Brak"}, "BŁĄD: Brak pliku: Brak.OGL"},
        StartNieudany{"SolverSlowoZamiastZadania", "Kalder6", {"--pomoc"}, "BŁĄD: Brak pliku: --pomoc.OGL"},
        StartNieudany{"SolverZadanieZniszczone", "Kalder6", {"{Z}/Zle"}, "BŁĄD: Zadanie zniszczone: Plik: Zle.OGL"},
        StartNieudany{"WynikiBezArgumentu", "Varnel6", {}, "BŁĄD: Nie ma takiego zadania: Bez_nazwy"},
        StartNieudany{"WynikiBrakZadania", "Varnel6", {"{Z}/Brak.PRS"}, "BŁĄD: Nie ma takiego zadania: Brak"},
        StartNieudany{"WynikiSlowoZamiastZadania", "Varnel6", {"--pomoc"}, "BŁĄD: Nie ma takiego zadania: --pomoc"},
        StartNieudany{"WynikiZadanieZniszczone", "Varnel6", {"{Z}/Zle.PRS"}, "Zadanie zniszczone"}),
    [](const ::testing::TestParamInfo<StartNieudany>& i) { return std::string(i.param.nazwa); });

// "--help" and "--version" are answered by every program in Polish on
// standard output, with exit code 0 and no message, whatever else the
// command line holds; nothing is read or written (no task of that name is
// looked for, no settings are changed).
TEST(OpcjeProgramow, HelpAndVersionAreAnsweredWithoutTouchingAnything) {
  const fs::path korzen = fs::path(QD6_TEST_WORK_DIR) / "opcje_programow";
  fs::remove_all(korzen);
  fs::create_directories(korzen / "praca");
  std::ofstream(korzen / "praca" / "notatka.txt") << "zostaje";
  const std::string rejestr = (korzen / "rejestr.ini").string();
  std::ofstream(rejestr) << "";
  const auto przed = ZawartoscFolderu(korzen);
  struct Program {
    const char* nazwa;
    const char* wywolanie;  // the usage line of "--help"
  };
  const Program programy[] = {{"Tobrin6", "Użycie: Tobrin6 [ZADANIE [MODEL]]"},
                              {"Kalder6", "Użycie: Kalder6 ZADANIE"},
                              {"Varnel6", "Użycie: Varnel6 ZADANIE"},
                              {"Sekvio6", "Użycie: Sekvio6 [PLIK_PRZEKROJU [STRONA]]"},
                              {"Vyr6", "Użycie: Vyr6"}};
  for (const Program& p : programy)
    for (const std::vector<std::string>& argumenty :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"},
          std::vector<std::string>{"--help", "Rama", "Rama2D"}}) {
      SCOPED_TRACE(std::string(p.nazwa) + " " + argumenty[0] + " (" + std::to_string(argumenty.size()) + ")");
      std::string polecenie = "cd '" + (korzen / "praca").string() + "' && env QD6_UI=headless QT_QPA_PLATFORM=offscreen QD6_SCRIPT= QD6_REGISTRY='" +
                              rejestr + "' QD6_RUNTIME_DIR='" + (korzen / "run").string() + "' '" + QD6_BIN_DIR + "/" + p.nazwa + "'";
      for (const std::string& a : argumenty) polecenie += " '" + a + "'";
      polecenie += " > '" + (korzen / "wyjscie.txt").string() + "' 2> '" + (korzen / "bledy.txt").string() + "'";
      const int kod = std::system(polecenie.c_str());
      std::ifstream w(korzen / "wyjscie.txt"), b(korzen / "bledy.txt");
      const std::string wyjscie{std::istreambuf_iterator<char>(w), {}}, bledy{std::istreambuf_iterator<char>(b), {}};
      fs::remove(korzen / "wyjscie.txt");
      fs::remove(korzen / "bledy.txt");
      EXPECT_TRUE(WIFEXITED(kod) && WEXITSTATUS(kod) == 0) << kod << bledy;
      EXPECT_EQ(bledy, "");
      if (argumenty[0] == "--version") {
        EXPECT_EQ(wyjscie, std::string(p.nazwa) + " (QD6) 6.24.0\n");
      } else {
        EXPECT_EQ(wyjscie.rfind(std::string(p.wywolanie) + "\n", 0), 0u) << wyjscie;
        EXPECT_NE(wyjscie.find("  --version  wersja programu\n"), std::string::npos) << wyjscie;
      }
      fs::remove_all(korzen / "run");
      EXPECT_EQ(ZawartoscFolderu(korzen), przed);
    }
}

}  // namespace
