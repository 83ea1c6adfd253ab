#pragma once
// A private working folder for the running test: made empty under the
// tests' working folder and entered; the previous current folder comes back
// when the object goes.
#include <filesystem>
#include <string>
#include <vector>

namespace qd6::test {

// The tests' working folder (QD6_TEST_WORK_DIR of the environment, else the
// build's test-work folder).
std::filesystem::path KatalogTestow();

// <working folder>/<grupa>/<suite>.<test>, made empty. An empty `grupa`
// stands for the name of the test program, so that tests of different
// programs running side by side never share a folder.
std::filesystem::path NowyFolderTestu(const std::string& grupa = "", const std::string& laczenie = ".");

class FolderTestu {
 public:
  explicit FolderTestu(const std::string& grupa = "");
  ~FolderTestu();
  FolderTestu(const FolderTestu&) = delete;
  FolderTestu& operator=(const FolderTestu&) = delete;

  const std::filesystem::path& Sciezka() const { return sciezka_; }
  bool Istnieje(const std::string& nazwa) const { return std::filesystem::exists(sciezka_ / nazwa); }
  // The files of the folder whose names end in ".$$$" (the solver's
  // temporary files).
  std::vector<std::string> PlikiTymczasowe() const;

 private:
  std::filesystem::path poprzedni_, sciezka_;
};

// The files of `folder` whose names end in ".$$$".
std::vector<std::string> PlikiTymczasowe(const std::filesystem::path& folder);

}  // namespace qd6::test
