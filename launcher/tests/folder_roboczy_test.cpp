// The working folder of a model family is the launcher's: a task opened in
// another folder by the editor, the solver or the results program (as the
// solver's "Dane" and its run's start of the results program reopen a
// task, or the desktop opens a task file) leaves it where the user set it.
// The real programs run headless on a portal frame outside the working
// folder; the solver's results program is a stand-in, the real one is then
// started on the solved task.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/rejestr.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "platform/tests/uruchom_program.h"
#include "testy_wsparcie/folder_testu.h"

namespace {

namespace fs = std::filesystem;

std::string Roboczy() {
  std::string f;
  static_cast<void>(qd6::CzytajTekstRejestru(std::string(qd6::KluczBazowy) + "\\BEAM", "Roboczy", f));  // missing reads as empty
  return f;
}

TEST(FolderRoboczy, ATaskOpenedElsewhereLeavesTheWorkingFolder) {
  const fs::path folder = qd6::test::NowyFolderTestu("folder_roboczy");
  const fs::path roboczy = folder / "roboczy", inny = folder / "inny", bin = folder / "bin";
  for (const fs::path& f : {roboczy, inny, bin}) fs::create_directories(f);
  ::setenv("QD6_REGISTRY", (folder / "rejestr.ini").c_str(), 1);
  ::setenv("QD6_RUNTIME_DIR", (folder / "run").c_str(), 1);
  const std::string beam = std::string(qd6::KluczBazowy) + "\\BEAM";
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(beam, "Roboczy", roboczy.string()));
  // The start hint of plane frames as once closed with "Nie pokazuj", and
  // the short menu: "Obliczenia" goes straight to the solver.
  ASSERT_TRUE(qd6::ZapiszFlageRejestru(beam, "Rama2D", true));
  ASSERT_TRUE(qd6::ZapiszFlageRejestru(beam, "Sufler", false));
  // The solver of the build; a stand-in results program that notes its start.
  ASSERT_TRUE(qd6::ZapiszTekstRejestru(beam, "Miejsce", bin.string()));
  fs::create_symlink(fs::path(QD6_BIN_DIR) / "Kalder6", bin / "Kalder6");
  std::ofstream(bin / "Varnel6") << "#!/bin/sh\necho \"$@\" > '" << (folder / "Varnel6.start").string() << "'\n";
  fs::permissions(bin / "Varnel6", fs::perms::owner_all);
  ASSERT_TRUE(qd6::edytor::przyklad::ZapiszRamePortalowa(inny.string(), "Test"));

  // The editor on the task, its "Obliczenia", the solver's "Licz": the run
  // starts the results program when it ends.
  const auto edytor = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(inny / "Test").string()},
                                                 inny.string(),
                                                 "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"
                                                 "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  ASSERT_EQ(edytor.Kod, 0) << edytor.Bledy;
  for (int i = 0; i < 600 && !fs::exists(folder / "Varnel6.start"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(inny / "Test.PRS"));
  EXPECT_EQ(Roboczy(), roboczy.string());

  // The results program on the solved task, as the solver starts it.
  const auto wyniki = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Varnel6",
                                                 {(inny / "Test.PRS").string()}, inny.string(), "program Varnel6\n");
  EXPECT_EQ(wyniki.Kod, 0) << wyniki.Bledy;
  EXPECT_EQ(Roboczy(), roboczy.string());
  // The editor opened on the task's file, as the desktop opens it (the
  // solver's "Dane" gives the path without the extension).
  const auto dane = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(inny / "Test.OGL").string()},
                                               folder.string(), "program Tobrin6\n");
  EXPECT_EQ(dane.Kod, 0) << dane.Bledy;
  EXPECT_EQ(Roboczy(), roboczy.string());
  ::unsetenv("QD6_RUNTIME_DIR");
}

}  // namespace
