#include "testy_wsparcie/folder_testu.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cmake/katalog_roboczy.h"

namespace qd6::test {

namespace fs = std::filesystem;

fs::path KatalogTestow() { return fs::path(KatalogRoboczy()); }

namespace {

// The folder taken by the running test: a lock on "<folder>.zajety" beside
// it, held while the test runs. A second process that takes the same folder
// while the first works in it (the same test registered twice, or a test of
// another program of the same names) fails at once, saying so, rather than
// the two overwriting each other's task files and failing somewhere later.
// The locks of the test before are let go when the next test takes one.
void ZajmijFolder(const fs::path& sciezka, const std::string& test) {
  static std::string biezacy;                       // the test holding `trzymane`
  static std::vector<std::pair<std::string, int>> trzymane;
  if (test != biezacy) {
    for (const auto& t : trzymane) ::close(t.second);
    trzymane.clear();
    biezacy = test;
  }
  const std::string blokada = sciezka.string() + ".zajety";
  for (const auto& t : trzymane)
    if (t.first == blokada) return;
  const int fd = ::open(blokada.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    ADD_FAILURE() << "the lock " << blokada << " cannot be made: errno " << errno;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    ADD_FAILURE() << "another test process works in " << sciezka.string()
                  << " (the same test run twice side by side): its files would be overwritten";
  trzymane.emplace_back(blokada, fd);
}

}  // namespace

fs::path NowyFolderTestu(const std::string& grupa, const std::string& laczenie) {
  std::string podfolder = grupa;
  if (podfolder.empty()) {
    std::error_code blad;
    podfolder = fs::read_symlink("/proc/self/exe", blad).filename().string();
    if (podfolder.empty()) podfolder = "testy";
  }
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string nazwa = info ? std::string(info->test_suite_name()) + laczenie + info->name() : "poza_testem";
  // Parameterised tests carry a '/' in their names.
  for (char& c : nazwa)
    if (c == '/') c = '_';
  const fs::path sciezka = KatalogTestow() / podfolder / nazwa;
  fs::create_directories(sciezka.parent_path());
  if (info) ZajmijFolder(sciezka, nazwa);
  fs::remove_all(sciezka);
  fs::create_directories(sciezka);
  return sciezka;
}

FolderTestu::FolderTestu(const std::string& grupa) : poprzedni_(fs::current_path()), sciezka_(NowyFolderTestu(grupa)) {
  fs::current_path(sciezka_);
}

FolderTestu::~FolderTestu() {
  std::error_code blad;  // a test that removed its own folder's parent still ends
  fs::current_path(poprzedni_, blad);
}

std::vector<std::string> FolderTestu::PlikiTymczasowe() const { return test::PlikiTymczasowe(sciezka_); }

std::vector<std::string> PlikiTymczasowe(const fs::path& folder) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".$$$") == 0) v.push_back(n);
  }
  return v;
}

}  // namespace qd6::test
