// Tobrin6 run as a program, headless, driven by an automation script that
// clicks "Obliczenia": the editor checks the model, writes the derived solver
// files, starts Kalder6 and ends; with Kalder6 built, the script's solver
// section runs the calculation and the result files appear.
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class Droga : public TestOkna {
 protected:
  // Runs build/bin/Tobrin6 with the script in the test folder; the exit code,
  // or -1 when it had to be killed after a minute.
  int Uruchom(const std::vector<std::string>& argumenty, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", argumenty, folder_.string(), skrypt);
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

TEST_F(Droga, MissingTaskEndsTheProgramWithItsMessage) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Tobrin6"));
  EXPECT_EQ(Uruchom({(folder_ / "Brak").string()}, "program Tobrin6\nanswer \"Nie ma takiego zadania\" OK\n"), 1)
      << Bledy();
  EXPECT_FALSE(Istnieje("OGL"));
}

}  // namespace
}  // namespace qd6::edytor::test
