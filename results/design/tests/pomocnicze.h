#pragma once
// Shared helpers of the calculator tests: a private work folder per test and
// the loaded formula library.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "results/design/strakon_biblioteka.h"

namespace qd6::zelbet::test {

// A fresh folder under QD6_TEST_WORK_DIR for the running test.
inline std::string FolderTestu() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path p = std::filesystem::path(QD6_TEST_WORK_DIR) / "varnel6_design" /
                            (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

// The real libStrakon.so of the program folder, loaded once.
inline const TFunkcjeStrakon& Biblioteka() {
  if (!Strakon().Kompletne()) {
    std::string komunikat;
    EXPECT_TRUE(ZaladujStrakon(komunikat, QD6_BIN_DIR)) << komunikat;
  }
  return Strakon();
}

}  // namespace qd6::zelbet::test
