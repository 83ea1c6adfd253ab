#pragma once
// The set-up the window tests of the programs share: the headless interface
// without a script, and a fresh folder of the running test (under the test
// work folder, in a subfolder of the suite) holding the test's own settings
// file and runtime folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/skrypt.h"
#include "testy_wsparcie/folder_testu.h"

namespace ui::testy {

inline std::filesystem::path FolderTestu(const std::string& podfolder) {
  ::setenv("QD6_UI", "headless", 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::unsetenv("QD6_SCRIPT");
  ui::Script::Reset();
  const auto folder = qd6::test::NowyFolderTestu(podfolder, "_");
  ::setenv("QD6_REGISTRY", (folder / "registry.ini").c_str(), 1);
  ::setenv("QD6_RUNTIME_DIR", (folder / "run").c_str(), 1);
  return folder;
}

}  // namespace ui::testy
