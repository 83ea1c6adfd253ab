#pragma once
// Helpers of the picture tests: a fresh folder per test and a file's bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testy_wsparcie/folder_testu.h"

namespace ui::testy {

// QD6_TEST_WORK_DIR/grafika/<nazwa>, emptied and created.
inline std::string FolderTestu(const std::string& nazwa) {
  const std::filesystem::path p = qd6::test::KatalogTestow() / "grafika" / nazwa;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p.string();
}

// The whole file; empty when it cannot be read.
inline std::vector<std::uint8_t> Bajty(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace ui::testy
