// Where the programs find their data and their library: beside themselves
// in a build, relative to themselves in an installed (and moved) prefix,
// else in the data folders of the desktop ($XDG_DATA_DIRS).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "platform/tests/zmienna_srodowiska.h"

namespace {

namespace fs = std::filesystem;

using ZmiennaInstalacji = qd6::testy::ZmiennaSrodowiska;

class Instalacja : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "instalacja" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    qd6::platform::SetProgramFolder("");
  }
  // A data folder `folder`/qd6 holding the installed files, `bez` left out.
  fs::path Dane(const fs::path& folder, const std::string& bez = "") {
    fs::create_directories(folder / "qd6");
    for (const std::string& p : qd6::platform::DataFiles())
      if (p != bez) std::ofstream(folder / "qd6" / p) << "x";
    return folder / "qd6";
  }
  fs::path folder_;
};

TEST_F(Instalacja, CandidatesFollowTheProgramThenTheDesktopsDataFolders) {
  const std::string programy = qd6::platform::ProgramFolder();
  const std::string nad = fs::path(programy).parent_path().string();
  {
    ZmiennaInstalacji dom("XDG_DATA_HOME", "/dom/dane/");
    ZmiennaInstalacji foldery("XDG_DATA_DIRS", "/opt/a:wzgledny:/usr/share/");
    EXPECT_EQ(qd6::platform::DataFolderCandidates(),
              (std::vector<std::string>{programy, nad + "/share/qd6", "/dom/dane/qd6", "/opt/a/qd6", "/usr/share/qd6"}));
  }
  {
    ZmiennaInstalacji dom("XDG_DATA_HOME", nullptr);
    ZmiennaInstalacji home("HOME", "/home/inz");
    ZmiennaInstalacji foldery("XDG_DATA_DIRS", "");
    EXPECT_EQ(qd6::platform::DataFolderCandidates(),
              (std::vector<std::string>{programy, nad + "/share/qd6", "/home/inz/.local/share/qd6",
                                        "/usr/local/share/qd6", "/usr/share/qd6"}));
  }
  EXPECT_EQ(qd6::platform::LibraryFolders().front(), programy);
  EXPECT_EQ(qd6::platform::LibraryFolders().size(), 2u);
}

// The first folder that holds every data file is the data folder; one that
// lacks a file is passed over, and with none the installation is incomplete
// (an empty folder). A program folder of the settings that is not the
// program's own is taken as it is.
TEST_F(Instalacja, DataFolderIsTheFirstThatHoldsEveryFile) {
  const fs::path niepelny = Dane(folder_ / "a", "PROFILE.DAT");
  const fs::path pelny = Dane(folder_ / "b");
  ZmiennaInstalacji dom("XDG_DATA_HOME", (folder_ / "pusty").c_str());
  const std::string oba = (folder_ / "a").string() + ":" + (folder_ / "b").string();
  {
    ZmiennaInstalacji foldery("XDG_DATA_DIRS", oba.c_str());
    EXPECT_EQ(qd6::platform::DataFolder(), pelny.string());
    EXPECT_EQ(qd6::platform::DataFile(qd6::platform::ProgramFolder(), "OPISY.POL"), (pelny / "OPISY.POL").string());
    EXPECT_EQ(qd6::platform::DataFolderOf(""), pelny.string());
    EXPECT_EQ(qd6::platform::DataFolderOf((folder_ / "inne/").string()), (folder_ / "inne").string());
  }
  {
    ZmiennaInstalacji foldery("XDG_DATA_DIRS", (folder_ / "a").c_str());
    EXPECT_EQ(qd6::platform::DataFolder(), "");
    // Nothing installed: the program's own folder stays where files are
    // looked for, and their absence is reported there.
    EXPECT_EQ(qd6::platform::DataFolderOf(qd6::platform::ProgramFolder()), qd6::platform::ProgramFolder());
  }
  // A program folder set for the process (tests) is the data folder as it is.
  qd6::platform::SetProgramFolder(niepelny.string());
  EXPECT_EQ(qd6::platform::DataFolder(), niepelny.string());
  qd6::platform::SetProgramFolder("");
}

}  // namespace
