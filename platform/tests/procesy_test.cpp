#include "platform/procesy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/pliki.h"
#include "platform/pomoc.h"
#include "platform/tests/zmienna_srodowiska.h"

namespace {

namespace fs = std::filesystem;
using qd6::platform::ProcessStart;
using qd6::platform::Shell;

using Env = qd6::testy::ZmiennaSrodowiska;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "procesy" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "bin");
    fs::create_directories(folder_ / "zadania");
    qd6::platform::SetProgramFolder((folder_ / "bin").string());
  }
  void TearDown() override {
    Shell::setHook({});
    qd6::platform::SetProgramFolder("");
  }
  // A sibling program that writes its folder, QD6_SCRIPT and arguments to
  // the file named by its first argument.
  void MakeHelper(const std::string& name) {
    fs::path p = folder_ / "bin" / name;
    std::ofstream(p) << "#!/bin/sh\n"
                        "out=\"$1\"; shift\n"
                        "{ pwd; printf '%s\\n' \"$QD6_SCRIPT\"; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; }"
                        " > \"$out.tmp\"\n"
                        "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }
  static std::string WaitFor(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path folder_;
};

TEST_F(ShellTest, StartsASiblingWithArgumentsAsTheyStandInItsFolder) {
  MakeHelper("Pomocnik");
  Env script("QD6_SCRIPT", "/tmp/skrypt ąę.txt");
  const fs::path out = folder_ / "wynik.txt";
  std::string reason = "x";
  ASSERT_TRUE(Shell::execute("Pomocnik.exe", {out.string(), "zad nr 1", "$(touch X);*|`id`", ""},
                             (folder_ / "zadania").string(), &reason))
      << reason;
  EXPECT_EQ(reason, "");
  EXPECT_EQ(WaitFor(out), fs::canonical(folder_ / "zadania").string() +
                              "\n/tmp/skrypt ąę.txt\n<zad nr 1>\n<$(touch X);*|`id`>\n<>\n");
  EXPECT_FALSE(fs::exists(folder_ / "zadania" / "X"));

  // A full path, with the suite's ".exe".
  const fs::path out2 = folder_ / "wynik2.txt";
  std::string full = (folder_ / "bin").string() + "/Pomocnik.EXE";
  ASSERT_TRUE(Shell::execute(full, {out2.string()}, (folder_ / "bin").string()));
  EXPECT_EQ(WaitFor(out2), fs::canonical(folder_ / "bin").string() + "\n/tmp/skrypt ąę.txt\n");
}

TEST_F(ShellTest, MissingProgramOrFolderIsReported) {
  std::string reason;
  EXPECT_EQ(Shell::resolveProgram("Kalder6.exe"), "");
  EXPECT_FALSE(Shell::execute("Kalder6.exe", {"RAMA"}, folder_.string(), &reason));
  EXPECT_NE(reason.find("Kalder6.exe"), std::string::npos);

  // A file that may not be run is no program.
  std::ofstream(folder_ / "bin" / "Varnel6") << "dane";
  EXPECT_EQ(Shell::resolveProgram("Varnel6.exe"), "");
  EXPECT_FALSE(Shell::execute("Varnel6.exe", {}, folder_.string(), &reason));

  MakeHelper("Pomocnik");
  reason.clear();
  EXPECT_FALSE(Shell::execute("Pomocnik", {"x"}, (folder_ / "brak").string(), &reason));
  EXPECT_NE(reason.find("brak"), std::string::npos);
}

TEST_F(ShellTest, HookRecordsStartsInsteadOfRunningThem) {
  MakeHelper("Kalder6");
  std::vector<ProcessStart> starts;
  Shell::setHook([&](const ProcessStart& s, std::string&) {
    starts.push_back(s);
    return true;
  });
  ASSERT_TRUE(Shell::execute("Kalder6.exe", {(folder_ / "nic").string()}, "/dane/q\\w"));
  ASSERT_TRUE(Shell::execute("Tobrin6.exe", {"RAMA", "Rama2D"}, ""));
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].program, "Kalder6.exe");
  EXPECT_EQ(starts[0].resolvedPath, (folder_ / "bin" / "Kalder6").string());
  EXPECT_EQ(starts[0].arguments, std::vector<std::string>{(folder_ / "nic").string()});
  EXPECT_EQ(starts[0].workingFolder, "/dane/q\\w");
  EXPECT_EQ(starts[1].resolvedPath, "");  // the hook sees missing programs too
  EXPECT_EQ(starts[1].arguments, (std::vector<std::string>{"RAMA", "Rama2D"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(folder_ / "nic"));  // nothing ran

  Shell::setHook([](const ProcessStart&, std::string& why) {
    why = "odmowa";
    return false;
  });
  std::string reason;
  EXPECT_FALSE(Shell::execute("Kalder6", {}, "", &reason));
  EXPECT_EQ(reason, "odmowa");
}

TEST_F(ShellTest, HelpAndDocumentsOpenOnlyWithADesktop) {
  std::vector<ProcessStart> starts;
  Shell::setHook([&](const ProcessStart& s, std::string&) {
    starts.push_back(s);
    return true;
  });
  std::ofstream(folder_ / "bin" / "Pomoc.hlp") << "pomoc";
  std::string powod;
  {
    Env ui("QD6_UI", "headless");
    Env display("DISPLAY", ":0");
    EXPECT_FALSE(qd6::platform::ShowHelp("Pomoc.hlp", &powod));
    EXPECT_EQ(powod, "Brak pulpitu");
    EXPECT_FALSE(Shell::open("mailto:biuro@example.com"));
  }
  {
    Env ui("QD6_UI", "qt");
    Env display("DISPLAY", ":0");
    // A missing file is said by its path, the last place looked in.
    EXPECT_FALSE(qd6::platform::ShowHelp("Brak.hlp", &powod));
    EXPECT_EQ(powod, "Nie ma pliku pomocy: " + (folder_ / "bin" / "Brak.hlp").string());
    // A bare name is found beside the program.
    EXPECT_TRUE(qd6::platform::ShowHelp("Pomoc.hlp"));
  }
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, "xdg-open");
  EXPECT_EQ(starts[0].arguments, std::vector<std::string>{(folder_ / "bin" / "Pomoc.hlp").string()});
}

TEST(Parametry, BlanksSeparateAndQuotesGroup) {
  struct Przypadek {
    const char* tekst;
    std::vector<std::string> wynik;
  } przypadki[] = {
      {"a -r", {"a", "-r"}},
      {"  a\t -r  ", {"a", "-r"}},
      {"x \"C:\\Moje zadania\\RAMA.7z\" RAMA.*", {"x", "C:\\Moje zadania\\RAMA.7z", "RAMA.*"}},
      {"a \"\" b", {"a", "", "b"}},
      {"-p\"hasło z spacją\"", {"-phasło z spacją"}},
      {"$(rm -rf x);|&", {"$(rm", "-rf", "x);|&"}},
      {"", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(qd6::platform::SplitParameters(p.tekst), p.wynik);
  }
}

}  // namespace
