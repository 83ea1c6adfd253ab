#include "platform/okna.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/pliki.h"

namespace {

namespace fs = std::filesystem;
using namespace qd6::platform;

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "okna" / info->name();
    fs::remove_all(folder_);
    if (const char* p = std::getenv("QD6_RUNTIME_DIR")) saved_ = p, had_ = true;
    setenv("QD6_RUNTIME_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (had_) setenv("QD6_RUNTIME_DIR", saved_.c_str(), 1);
    else unsetenv("QD6_RUNTIME_DIR");
  }
  std::size_t Entries() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++n;
    return n;
  }

  // A child that registers the class, reports through the pipe and waits to
  // be killed.
  pid_t StartHolder(const char* className) {
    int p[2];
    EXPECT_EQ(::pipe(p), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(p[0]);
      WindowRegistration reg(className);
      char ok = reg.Registered() ? '1' : '0';
      (void)!::write(p[1], &ok, 1);
      for (;;) ::pause();
    }
    ::close(p[1]);
    char ok = 0;
    EXPECT_EQ(::read(p[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    ::close(p[0]);
    return pid;
  }
  static void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status;
    ::waitpid(pid, &status, 0);
  }

  fs::path folder_;
  std::string saved_;
  bool had_ = false;
};

TEST_F(WindowsTest, LiveProcessIsFoundAndAKilledOneIsNot) {
  EXPECT_FALSE(FindWindow("TFormWyniki"));
  pid_t holder = StartHolder("TFormWyniki");
  EXPECT_TRUE(FindWindow("TFormWyniki"));
  EXPECT_TRUE(FindWindow("tformwyniki"));  // class names ignore letter case
  EXPECT_FALSE(FindWindow("TFormWynik"));
  EXPECT_FALSE(FindWindow("TFormDane"));
  Kill(holder);  // dies without removing its entry
  EXPECT_EQ(Entries(), 1u);
  EXPECT_FALSE(FindWindow("TFormWyniki"));
  EXPECT_EQ(Entries(), 0u);  // the stale entry was cleaned
}

TEST_F(WindowsTest, OwnRegistrationsAndTheirEnd) {
  {
    WindowRegistration a("TFormKalkulator");
    ASSERT_TRUE(a.Registered());
    EXPECT_TRUE(FindWindow("TFormKalkulator"));
    {
      WindowRegistration b("TFormKalkulator");  // a second window of the class
      EXPECT_TRUE(b.Registered());
    }
    EXPECT_TRUE(FindWindow("TFormKalkulator"));
  }
  EXPECT_FALSE(FindWindow("TFormKalkulator"));
  EXPECT_EQ(Entries(), 0u);

  EXPECT_TRUE(RegisterWindowClass("TFormDane"));
  EXPECT_TRUE(RegisterWindowClass("TFormDane"));
  EXPECT_EQ(Entries(), 1u);
  EXPECT_TRUE(FindWindow("TFormDane"));
  UnregisterWindowClass("TFormDane");
  EXPECT_FALSE(FindWindow("TFormDane"));
}

TEST_F(WindowsTest, ClassNamesThatAreNoIdentifiersAreRefused) {
  for (const char* bad : {"", "../TFormDane", "T Form", "TForm/Dane", ".ukryta"}) {
    SCOPED_TRACE(bad);
    WindowRegistration r(bad);
    EXPECT_FALSE(r.Registered());
    EXPECT_FALSE(FindWindow(bad));
  }
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "TFormDane"));
}

TEST_F(WindowsTest, RuntimeFolderIsPrivateWithoutAnOverride) {
  unsetenv("QD6_RUNTIME_DIR");
  fs::create_directories(folder_);
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  std::string keep = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  EXPECT_EQ(RuntimeFolder(), (folder_ / "qd6").string());
  EXPECT_EQ(fs::status(folder_ / "qd6").permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
  if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
