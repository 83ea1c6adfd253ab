#include "platform/rejestr_systemowy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/pliki.h"

namespace {

namespace fs = std::filesystem;
using qd6::platform::Registry;
using qd6::platform::RegistryDataType;
using qd6::platform::RegistryError;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "registry" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    store_ = (folder_ / "registry.ini").string();
  }
  std::string Text() const {
    std::ifstream in(store_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void Put(const std::string& content) const { std::ofstream(store_, std::ios::binary) << content; }

  fs::path folder_;
  std::string store_;
};

TEST_F(RegistryTest, ReadsAHandWrittenStoreAndKeepsWhatItDoesNotUnderstand) {
  Put("# ustawienia\r\n"
      "zbędny wiersz przed kluczami\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\VURODA]\r\n"
      "\"ParamPak\"=\"a -r \\\"x\\\\y\\\" \\t|\"\r\n"
      "; komentarz w kluczu\r\n"
      "\"Red\" = int:-12\r\n"
      "\"Zly\"=int:99999999999\r\n"
      "\"\"=\"domyślna\"\r\n"
      "[HKEY_USERS\\Obcy]\r\n"
      "\"A\"=\"b\"\r\n"
      "[HKEY_LOCAL_MACHINE\\software\\qd6\\setup\\voroda_bis]\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\VURODA]\r\n"
      "\"Green\"=int:250\r\n");
  Registry r(store_);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\VURODA"));
  EXPECT_EQ(r.ReadString("ParamPak"), "a -r \"x\\y\" \t|");
  EXPECT_EQ(r.ReadInteger("Red"), -12);
  EXPECT_EQ(r.ReadInteger("Green"), 250);  // a repeated section joins the first
  EXPECT_EQ(r.ReadString(""), "domyślna");
  EXPECT_FALSE(r.ValueExists("Zly"));      // out of range: kept as a line, not a value
  EXPECT_FALSE(r.KeyExists("\\HKEY_USERS\\Obcy"));

  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QD6\\Setup\\VURODA", false));
  r.WriteString("ExtPak", ".7z");
  const std::string t = Text();
  for (const char* kept : {"# ustawienia", "zbędny wiersz przed kluczami", "; komentarz w kluczu",
                           "\"Zly\"=int:99999999999", "[HKEY_USERS\\Obcy]", "\"A\"=\"b\"",
                           "\"ParamPak\"=\"a -r \\\"x\\\\y\\\" \\t|\"", "\"Red\"=int:-12", "\"ExtPak\"=\".7z\""}) {
    EXPECT_NE(t.find(kept), std::string::npos) << kept;
  }
  Registry again(store_);
  ASSERT_TRUE(again.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\VURODA"));
  EXPECT_EQ(again.ReadString("ParamPak"), "a -r \"x\\y\" \t|");
  EXPECT_EQ(again.ReadString("ExtPak"), ".7z");
}

TEST_F(RegistryTest, ValuesOfAnotherKindAndMisuseRaise) {
  Registry r(store_);
  ASSERT_TRUE(r.OpenKey("SOFTWARE\\QD6\\Setup\\CLOSE", true));
  r.WriteString("Kroki", "10");
  r.WriteBool("Zamknij", true);
  EXPECT_EQ(r.GetDataType("Kroki"), RegistryDataType::String);
  EXPECT_EQ(r.GetDataType("Zamknij"), RegistryDataType::Integer);
  EXPECT_EQ(r.GetDataType("Brak"), RegistryDataType::None);
  EXPECT_THROW(r.ReadInteger("Kroki"), RegistryError);
  EXPECT_THROW(r.ReadBool("Kroki"), RegistryError);
  EXPECT_THROW(r.ReadString("Zamknij"), RegistryError);
  EXPECT_THROW(r.ReadInteger("Brak"), RegistryError);
  EXPECT_EQ(r.ReadString("Brak"), "");
  EXPECT_EQ(r.ReadInteger("Zamknij"), 1);

  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QD6\\Setup\\CLOSE"));
  EXPECT_THROW(r.WriteString("Kroki", "5"), RegistryError);
  EXPECT_FALSE(r.DeleteValue("Kroki"));
  r.CloseKey();
  EXPECT_THROW(r.WriteInteger("Kroki", 5), RegistryError);
  EXPECT_FALSE(r.OpenKey("SOFTWARE\\QD6\\Setup\\NIEMA", false));
  EXPECT_FALSE(r.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\NIEMA"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\NIEMA"));
  EXPECT_FALSE(r.OpenKey("SOFTWARE\\Zły]klucz", true));
  // Nothing above changed the stored value.
  Registry check(store_);
  ASSERT_TRUE(check.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\CLOSE"));
  EXPECT_EQ(check.ReadString("Kroki"), "10");
}

TEST_F(RegistryTest, KeyTreeRelativePathsAndRemoval) {
  Registry r(store_);
  ASSERT_TRUE(r.OpenKey("SOFTWARE\\QD6\\Setup\\SEKV\\Okno", true));
  r.WriteInteger("Left", 10);
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QD6\\Setup", false));
  ASSERT_TRUE(r.OpenKey("PRINTER", true));  // relative to the open key
  EXPECT_EQ(r.CurrentPath(), "SOFTWARE\\QD6\\Setup\\PRINTER");
  r.WriteString("Drukarka", "PDF");

  EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\QD6\\Setup\\SEKV"));  // exists through the key below it
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QD6\\Setup"));
  auto keys = r.GetKeyNames();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"BEAM", "PLANE", "PLATE", "PRINTER", "SEKV", "SHELL"}));

  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QD6\\Setup\\PRINTER", false));
  EXPECT_TRUE(r.DeleteValue("drukarka"));
  EXPECT_FALSE(r.DeleteValue("Drukarka"));
  EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\QD6\\Setup\\PRINTER"));  // an empty key stays
  r.CloseKey();
  EXPECT_TRUE(r.DeleteKey("SOFTWARE\\QD6\\Setup\\SEKV"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\SEKV\\Okno"));
  EXPECT_FALSE(r.DeleteKey("SOFTWARE\\QD6\\Setup\\SEKV"));
}

TEST_F(RegistryTest, ModelFamilyKeysExistWithTheProgramFolder) {
  Registry r(store_);
  EXPECT_TRUE(r.KeyExists("SOFTWARE\\QD6\\Setup\\plate"));
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\PLATE"));
  EXPECT_EQ(r.GetValueNames(), std::vector<std::string>{"Miejsce"});
  EXPECT_EQ(r.ReadString("miejsce"), qd6::platform::ProgramFolder());
  EXPECT_FALSE(fs::exists(store_));  // reading wrote nothing
  qd6::platform::SetProgramFolder("/opt/qd6\\bin/");
  EXPECT_EQ(r.ReadString("Miejsce"), "/opt/qd6\\bin");
  qd6::platform::SetProgramFolder("");
  // Another root has no such keys.
  r.SetRootKey(qd6::platform::HKEY_CURRENT_USER);
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\PLATE"));
}

std::string ValueName(char prefix, int i) {
  std::string s(1, prefix);
  s.append(std::to_string(i));
  return s;
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceKeepEachOthersValues) {
  constexpr int kValues = 150;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      ::close(start[1]);
      char go;
      if (::read(start[0], &go, 1) != 1) ::_exit(3);
      int rc = 0;
      try {
        Registry r(store_);
        if (!r.OpenKey("SOFTWARE\\QD6\\Setup\\MAIN", true)) ::_exit(2);
        for (int i = 0; i < kValues; ++i)
          r.WriteInteger(ValueName(c == 0 ? 'A' : 'B', i), i * 10 + c);
      } catch (...) {
        rc = 1;
      }
      ::_exit(rc);
    }
  }
  ::close(start[0]);
  // Both children start writing at the same moment.
  ASSERT_EQ(::write(start[1], "go", 2), 2);
  ::close(start[1]);
  for (pid_t p : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(p, &status, 0), p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  Registry r(store_);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\MAIN"));
  EXPECT_EQ(r.GetValueNames().size(), 2u * kValues);
  for (int i = 0; i < kValues; ++i) {
    EXPECT_EQ(r.ReadInteger(ValueName('A', i)), i * 10);
    EXPECT_EQ(r.ReadInteger(ValueName('B', i)), i * 10 + 1);
  }
}

TEST_F(RegistryTest, StoreLocationFollowsTheEnvironment) {
  // Saves and restores the variables this test changes.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
  for (const char* n : {"QD6_REGISTRY", "XDG_CONFIG_HOME", "HOME"}) {
    const char* v = std::getenv(n);
    saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
  }
  setenv("QD6_REGISTRY", store_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(qd6::platform::DefaultRegistryPath(), store_);
  EXPECT_EQ(Registry().StorePath(), store_);
  unsetenv("QD6_REGISTRY");
  EXPECT_EQ(qd6::platform::DefaultRegistryPath(), "/cfg/qd6/registry.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(qd6::platform::DefaultRegistryPath(), "/home/u/.config/qd6/registry.ini");
  for (const auto& [n, v] : saved) {
    if (v) setenv(n, v->c_str(), 1);
    else unsetenv(n);
  }
}

}  // namespace

namespace {

// A store of n sections as a user's store grows: a key per section with a
// value each, names in changing letter case, every tenth section repeated
// at the end with a second value (it joins the first), and one key of each
// hundred holding a key below it.
std::string DuzyMagazyn(int n) {
  std::ostringstream s;
  for (int i = 0; i < n; ++i) {
    s << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QD6\\Setup\\Sekcja" << i << (i % 100 == 0 ? "\\Pod" : "") << "]\r\n";
    s << "\"Wartosc\"=\"w" << i << "\"\r\n";
  }
  for (int i = 0; i < n; i += 10) s << "[hkey_local_machine\\software\\qd6\\setup\\SEKCJA" << i << "]\r\n\"Druga\"=int:" << i << "\r\n";
  return s.str();
}

// A store of 20,000 sections reads as a small one does: every key is found
// by its path in any letter case, a repeated section joins the first, a key
// exists through the key below it, and a key removed takes the keys below
// it with it and leaves its neighbours.
TEST_F(RegistryTest, AStoreOf20000SectionsFindsEveryKey) {
  constexpr int n = 20000;
  Put(DuzyMagazyn(n));
  Registry r(store_);
  for (int i : {0, 1, 9, 10, 4999, 10000, 15555, 19990, 19999}) {
    SCOPED_TRACE(i);
    r.CloseKey();  // each path from the root
    const std::string k = "SOFTWARE\\QD6\\Setup\\Sekcja" + std::to_string(i);
    if (i % 100 == 0) {
      ASSERT_TRUE(r.KeyExists(k));  // through its key "Pod"
      ASSERT_TRUE(r.OpenKeyReadOnly(k + "\\POD"));
    } else {
      ASSERT_TRUE(r.OpenKeyReadOnly("software\\QD6\\SETUP\\sekcja" + std::to_string(i)));
    }
    EXPECT_EQ(r.ReadString("wartosc"), "w" + std::to_string(i));
    if (i % 10 == 0 && i % 100 != 0) {
      EXPECT_EQ(r.ReadInteger("Druga"), i);
    } else if (i % 10 != 0) {
      EXPECT_FALSE(r.ValueExists("Druga"));
    }
  }
  r.CloseKey();
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja20000"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja1\\Pod"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja"));  // a prefix of names is no key
  r.CloseKey();
  EXPECT_TRUE(r.DeleteKey("SOFTWARE\\QD6\\Setup\\Sekcja200"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja200\\Pod"));
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja200"));
  EXPECT_TRUE(r.KeyExists("SOFTWARE\\QD6\\Setup\\Sekcja2000\\Pod"));
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\Sekcja201"));
  EXPECT_EQ(r.ReadString("Wartosc"), "w201");
  // Writing a new value to a key at the end and reading it back.
  r.CloseKey();
  ASSERT_TRUE(r.OpenKey("SOFTWARE\\QD6\\Setup\\Sekcja19999", false));
  r.WriteString("Nowa", "n");
  Registry z(store_);
  ASSERT_TRUE(z.OpenKeyReadOnly("SOFTWARE\\QD6\\Setup\\Sekcja19999"));
  EXPECT_EQ(z.ReadString("Nowa"), "n");
  EXPECT_EQ(z.ReadString("Wartosc"), "w19999");
}

// Reads between BeginSnapshot and EndSnapshot take the store as the first
// of them read it; a write of the same key ends that, and after
// EndSnapshot every read reads the file again.
TEST_F(RegistryTest, ASnapshotHoldsTheStoreUntilAWriteOrItsEnd) {
  Put("[HKEY_LOCAL_MACHINE\\A]\r\n\"X\"=\"1\"\r\n");
  Registry r(store_);
  r.BeginSnapshot();
  ASSERT_TRUE(r.OpenKey("A", false));
  EXPECT_EQ(r.ReadString("X"), "1");
  {
    Registry inny(store_);
    ASSERT_TRUE(inny.OpenKey("A", false));
    inny.WriteString("X", "2");
  }
  EXPECT_EQ(r.ReadString("X"), "1");  // the snapshot
  r.WriteString("Y", "3");
  EXPECT_EQ(r.ReadString("X"), "2");  // read again after its own write
  EXPECT_EQ(r.ReadString("Y"), "3");
  {
    Registry inny(store_);
    ASSERT_TRUE(inny.OpenKey("A", false));
    inny.WriteString("X", "4");
  }
  EXPECT_EQ(r.ReadString("X"), "2");
  r.EndSnapshot();
  EXPECT_EQ(r.ReadString("X"), "4");
}

}  // namespace
