// Failed starts of the suite's programs, as the launcher, the desktop or a
// user's terminal starts them: no task where one is needed, a task that is
// not there, a word that is no task ("--help"), a task folder that is not
// there and a damaged general record. Each program says so in its message
// (printed on stderr when no script answers it), ends with exit code 1 and
// leaves its working folder and the task folder exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
        StartNieudany{"EdytorSlowoZamiastZadania", "Tobrin6", {"--help"}, "BŁĄD: Nie ma takiego zadania: --help"},
        StartNieudany{"EdytorBrakFolderu", "Tobrin6", {"{Z}/brak/Rama", "Rama2D"},
                      "BŁĄD: Nie ma takiego zadania: Rama"},
        StartNieudany{"EdytorZadanieZniszczone", "Tobrin6", {"{Z}/Zle"}, "BŁĄD: Zadanie zniszczone"},
        StartNieudany{"SolverBezArgumentu", "Kalder6", {}, "BŁĄD: Nie podano nazwy zadania"},
        StartNieudany{"SolverBrakZadania", "Kalder6", {"{Z}/Brak"}, "BŁĄD: Brak pliku: Brak.OGL"},
        StartNieudany{"SolverSlowoZamiastZadania", "Kalder6", {"--help"}, "BŁĄD: Brak pliku: --help.OGL"},
        StartNieudany{"SolverZadanieZniszczone", "Kalder6", {"{Z}/Zle"}, "BŁĄD: Zadanie zniszczone: Plik: Zle.OGL"},
        StartNieudany{"WynikiBezArgumentu", "Varnel6", {}, "BŁĄD: Nie ma takiego zadania: Bez_nazwy"},
        StartNieudany{"WynikiBrakZadania", "Varnel6", {"{Z}/Brak.PRS"}, "BŁĄD: Nie ma takiego zadania: Brak"},
        StartNieudany{"WynikiSlowoZamiastZadania", "Varnel6", {"--help"}, "BŁĄD: Nie ma takiego zadania: --help"},
        StartNieudany{"WynikiZadanieZniszczone", "Varnel6", {"{Z}/Zle.PRS"}, "Zadanie zniszczone"}),
    [](const ::testing::TestParamInfo<StartNieudany>& i) { return std::string(i.param.nazwa); });

}  // namespace
