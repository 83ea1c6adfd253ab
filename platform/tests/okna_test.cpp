#include "platform/okna.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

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

  // A child that registers the class (exclusively when asked), reports
  // through the pipe and waits to be killed.
  pid_t StartHolder(const char* className, bool exclusive = false) {
    int p[2];
    EXPECT_EQ(::pipe(p), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(p[0]);
      char ok = '0';
      if (exclusive) {
        static ExclusiveRegistration reg(className);
        ok = reg.Held() ? '1' : '0';
      } else {
        static WindowRegistration reg(className);
        ok = reg.Registered() ? '1' : '0';
      }
      (void)!::write(p[1], &ok, 1);  // the parent sees a closed pipe anyway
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

// At most one live holder: a second claim fails while the first lives (in
// another process or in this one), succeeds once it has ended, and takes
// over the lock of a holder that was killed.
TEST_F(WindowsTest, ExclusiveRegistrationHasOneLiveHolder) {
  pid_t holder = StartHolder("Kalder6_Z_1", true);
  {
    ExclusiveRegistration second("Kalder6_Z_1");
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_TRUE(FindWindow("Kalder6_Z_1"));
    ExclusiveRegistration other("Kalder6_Z_2");  // another name is free
    EXPECT_TRUE(other.Held());
  }
  Kill(holder);  // its lock file stays, unlocked
  EXPECT_FALSE(FindWindow("Kalder6_Z_1"));
  {
    ExclusiveRegistration first("Kalder6_Z_1");
    ASSERT_TRUE(first.Held());
    ExclusiveRegistration again("Kalder6_Z_1");
    EXPECT_FALSE(again.Held());
    EXPECT_TRUE(again.HeldElsewhere());
  }
  ExclusiveRegistration after("Kalder6_Z_1");
  EXPECT_TRUE(after.Held());
}

// Many processes claiming one name at once: exactly one holds it.
TEST_F(WindowsTest, ExclusiveRegistrationRaceHasOneWinner) {
  constexpr int kProcesses = 8;
  int p[2];
  ASSERT_EQ(::pipe(p), 0);
  std::vector<pid_t> pids;
  for (int i = 0; i < kProcesses; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(p[0]);
      ExclusiveRegistration reg("Kalder6_Wyscig");
      char ok = reg.Held() ? '1' : '0';
      (void)!::write(p[1], &ok, 1);  // the parent sees a closed pipe anyway
      ::sleep(1);  // hold while the others try
      ::_exit(0);
    }
    pids.push_back(pid);
  }
  ::close(p[1]);
  int held = 0;
  for (int i = 0; i < kProcesses; ++i) {
    char ok = 0;
    ASSERT_EQ(::read(p[0], &ok, 1), 1);
    held += ok == '1';
  }
  ::close(p[0]);
  for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(held, 1);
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
