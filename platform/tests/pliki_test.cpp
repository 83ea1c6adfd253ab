#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace qd6::platform;

class PlikiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = (fs::path(QD6_TEST_WORK_DIR) / "pliki" / info->name()).string();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  std::string P(const std::string& name) const { return folder_ + "/" + name; }
  void Put(const std::string& name, const std::string& content) const {
    std::ofstream(P(name), std::ios::binary) << content;
  }
  std::string Get(const std::string& name) const {
    std::string s;
    EXPECT_TRUE(ReadWholeFile(P(name), s));
    return s;
  }
  std::string folder_;
};

TEST(Wzorzec, DosWildcardsIgnoreLetterCase) {
  struct Przypadek {
    const char* nazwa;
    const char* wzorzec;
    bool pasuje;
  } przypadki[] = {
      {"RAMA.OGL", "*.OGL", true},   {"rama.ogl", "*.OGL", true},    {"Rama.Ogl", "*.ogl", true},
      {"RAMA.OGLX", "*.OGL", false}, {"RAMA.WEZ", "*.OGL", false},   {"RAMA", "*.*", true},
      {"RAMA001.PRZ", "RAMA???.PRZ", true}, {"RAMA01.PRZ", "RAMA???.PRZ", false},
      {"a.b.c", "*.c", true},        {"abc", "a*b*c", true},         {"acb", "a*b*c", false},
      {"Bez_nazwy.WA1", "Bez_nazwy.WA?", true}, {"", "*", true},     {"x", "", false},
      {"MacBel.$$$", "*.$$$", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.nazwa) + " ~ " + p.wzorzec);
    EXPECT_EQ(MatchesPattern(p.nazwa, p.wzorzec), p.pasuje);
  }
}

// A path in the Windows form has its backslashes turned; one written on
// Linux (it holds `/` and no drive) keeps them as characters of its names.
TEST(Sciezki, OnlyPathsInTheWindowsFormAreTurned) {
  EXPECT_EQ(FromWindowsPath("C:\\Zadania\\RAMA.OGL"), "C:/Zadania/RAMA.OGL");
  EXPECT_EQ(FromWindowsPath("D:\\"), "D:/");
  EXPECT_EQ(FromWindowsPath("Zadania\\RAMA"), "Zadania/RAMA");
  EXPECT_EQ(FromWindowsPath("\\Kolory.map"), "/Kolory.map");
  EXPECT_EQ(FromWindowsPath("C:\\Zadania/RAMA"), "C:/Zadania/RAMA");
  EXPECT_EQ(FromWindowsPath("/a/b"), "/a/b");
  EXPECT_EQ(FromWindowsPath("/home/q\\w/a\\b"), "/home/q\\w/a\\b");
}

// The file functions take a path as Linux names it: a folder "q\w" and a
// file "a\b" are made, found, copied and removed there, and no folder "q"
// comes into being.
TEST_F(PlikiTest, BackslashesArePartOfNames) {
  const std::string q = folder_ + "/q\\w";
  ASSERT_TRUE(ForceFolders(q));
  EXPECT_TRUE(fs::is_directory(folder_ + "/q\\w"));
  ASSERT_TRUE(WriteFileAtomically(q + "/a\\b.OGL", "dane"));
  EXPECT_TRUE(FileExists(q + "/a\\b.OGL"));
  EXPECT_EQ(FindFiles(q + "/a\\b.*"), std::vector<std::string>{"a\\b.OGL"});
  ASSERT_TRUE(CopyFile(q + "/a\\b.OGL", q + "/c\\d.OGL", true));
  EXPECT_EQ(FileSize(q + "/c\\d.OGL"), 4);
  ASSERT_TRUE(SetCurrentFolder(q));
  EXPECT_EQ(GetCurrentFolder(), fs::canonical(folder_ + "/q\\w").string());
  EXPECT_TRUE(FileExists("a\\b.OGL"));
  ASSERT_TRUE(SetCurrentFolder(folder_));
  EXPECT_TRUE(RemoveFile(q + "/a\\b.OGL"));
  EXPECT_FALSE(fs::exists(folder_ + "/q\\w/a\\b.OGL"));
  EXPECT_FALSE(fs::exists(folder_ + "/q"));
}

TEST_F(PlikiTest, FindByPatternInTheNamedOrCurrentFolder) {
  Put("RAMA.OGL", "");
  Put("belka.ogl", "");
  Put("RAMA.WEZ", "");
  fs::create_directories(P("KATALOG.OGL"));
  const std::string wzorzec = folder_ + "/*.OGL";
  EXPECT_EQ(FindFiles(wzorzec), (std::vector<std::string>{"RAMA.OGL", "belka.ogl"}));
  EXPECT_EQ(FindFiles(wzorzec, FindKind::Folders), std::vector<std::string>{"KATALOG.OGL"});
  EXPECT_EQ(FindFiles(wzorzec, FindKind::Both).size(), 3u);
  EXPECT_TRUE(FindFiles(folder_ + "/brak/*.*").empty());

  const std::string przed = GetCurrentFolder();
  ASSERT_TRUE(SetCurrentFolder(folder_));
  EXPECT_EQ(GetCurrentFolder(), fs::canonical(folder_).string());
  EXPECT_EQ(FindFiles("RAMA.*"), (std::vector<std::string>{"RAMA.OGL", "RAMA.WEZ"}));
  ASSERT_TRUE(SetCurrentFolder(przed));
  EXPECT_FALSE(SetCurrentFolder(P("brak")));
}

TEST_F(PlikiTest, CopyRenameAndRemove) {
  Put("A.OGL", std::string("\x01\x00\xFF", 3));
  ASSERT_TRUE(SetFileDate(P("A.OGL"), 1000000000));
  ASSERT_TRUE(CopyFile(P("A.OGL"), folder_ + "/B.OGL", true));
  EXPECT_EQ(Get("B.OGL"), std::string("\x01\x00\xFF", 3));
  EXPECT_EQ(FileDate(P("B.OGL")), 1000000000);

  Put("C.OGL", "inny");
  EXPECT_FALSE(CopyFile(P("A.OGL"), P("C.OGL"), true));
  EXPECT_EQ(Get("C.OGL"), "inny");
  EXPECT_TRUE(CopyFile(P("A.OGL"), P("C.OGL"), false));
  EXPECT_EQ(Get("C.OGL"), std::string("\x01\x00\xFF", 3));
  // A file of several copy blocks arrives byte for byte.
  std::string duzy(200000, '\0');
  for (std::size_t i = 0; i < duzy.size(); ++i) duzy[i] = static_cast<char>((i * 7919) % 251);
  Put("DUZY.PRS", duzy);
  ASSERT_TRUE(CopyFile(P("DUZY.PRS"), P("KOPIA.PRS"), true));
  EXPECT_EQ(Get("KOPIA.PRS"), duzy);
  EXPECT_FALSE(CopyFile(P("brak"), P("D.OGL"), false));
  EXPECT_FALSE(FileExists(P("D.OGL")));

  // A rename never replaces an existing file.
  EXPECT_FALSE(RenameFile(P("A.OGL"), P("C.OGL")));
  EXPECT_TRUE(RenameFile(P("A.OGL"), P("E.OGL")));
  EXPECT_FALSE(FileExists(P("A.OGL")));
  EXPECT_TRUE(FileExists(P("E.OGL")));

  EXPECT_TRUE(RemoveFile(P("E.OGL")));
  EXPECT_FALSE(RemoveFile(P("E.OGL")));
  EXPECT_EQ(FileDate(P("E.OGL")), -1);
  EXPECT_EQ(FileSize(P("E.OGL")), -1);
  EXPECT_EQ(FileSize(P("C.OGL")), 3);
}

TEST_F(PlikiTest, FoldersAndSpace) {
  EXPECT_FALSE(CreateFolder(P("x/y/z")));  // parent missing
  EXPECT_TRUE(ForceFolders(folder_ + "/x/y/z"));
  EXPECT_TRUE(FolderExists(P("x/y/z")));
  EXPECT_FALSE(FileExists(P("x/y/z")));
  EXPECT_TRUE(CreateFolder(P("x/y/z")));  // already there
  EXPECT_TRUE(RemoveFolder(P("x/y/z")));
  EXPECT_FALSE(RemoveFolder(P("x")));  // not empty
  Put("plik", "");
  EXPECT_FALSE(ForceFolders(P("plik/pod")));

  EXPECT_GT(DiskFree(folder_), 0);
  EXPECT_EQ(DiskFree(P("brak/brak")), -1);
  EXPECT_GT(AvailablePhysicalMemory(), 0u);
}

TEST_F(PlikiTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  Put("T.TXT", "stara treść, dłuższa niż nowa");
  ASSERT_TRUE(WriteFileAtomically(P("T.TXT"), "nowa"));
  EXPECT_EQ(Get("T.TXT"), "nowa");
  EXPECT_EQ(FindFiles(P("*")), std::vector<std::string>{"T.TXT"});
  // A target in a missing folder fails and creates nothing.
  EXPECT_FALSE(WriteFileAtomically(P("brak/T.TXT"), "x"));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgramUnlessSet) {
  EXPECT_EQ(ProgramFolder(), fs::canonical("/proc/self/exe").parent_path().string());
  SetProgramFolder("/opt/qd6/");
  EXPECT_EQ(ProgramFolder(), "/opt/qd6");
  SetProgramFolder("");
  EXPECT_EQ(ProgramFolder(), fs::canonical("/proc/self/exe").parent_path().string());
}

// What a program killed in the middle of a whole-file write leaves beside the
// file (its temporary name + ".~" + six characters) goes, when no writer
// holds it and it is at least two seconds old; a writer's own temporary
// file (held locked), a new one, another task's and other files stay.
TEST_F(PlikiTest, AbandonedTemporariesOfATaskAreRemoved) {
  for (const char* n : {"Rama.SWB.~a1B2c3", "Rama.PRS.~zzzzzz", "Rama.WES.~000000", "Rama.BES.~nowy01",
                        "Inna.SWB.~a1B2c3", "Rama.SWB", "Rama.SWB.~krotk"})
    Put(n, "x");
  const std::int64_t dawno = FileDate(P("Rama.SWB")) - 60;
  for (const char* n : {"Rama.SWB.~a1B2c3", "Rama.PRS.~zzzzzz", "Rama.WES.~000000", "Inna.SWB.~a1B2c3",
                        "Rama.SWB.~krotk"})
    ASSERT_TRUE(SetFileDate(P(n), dawno));
  // A writer at work holds its temporary file locked.
  const int fd = ::open(P("Rama.WES.~000000").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(RemoveAbandonedTemporaries(P("Rama.*")), 2);
  ::close(fd);
  EXPECT_EQ(FindFiles(P("*")), (std::vector<std::string>{"Inna.SWB.~a1B2c3", "Rama.BES.~nowy01", "Rama.SWB",
                                                        "Rama.SWB.~krotk", "Rama.WES.~000000"}));
  // A whole-file write leaves nothing behind either way.
  ASSERT_TRUE(WriteFileAtomically(P("Rama.SWB"), "nowy"));
  EXPECT_EQ(Get("Rama.SWB"), "nowy");
  EXPECT_EQ(RemoveAbandonedTemporaries(P("Rama.*")), 1);  // the writer is gone now
  EXPECT_FALSE(FileExists(P("Rama.WES.~000000")));
}

}  // namespace
