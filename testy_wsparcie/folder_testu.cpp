#include "testy_wsparcie/folder_testu.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cmake/katalog_roboczy.h"

namespace qd6::test {

namespace fs = std::filesystem;

fs::path KatalogTestow() { return fs::path(KatalogRoboczy()); }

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
