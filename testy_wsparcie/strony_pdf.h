#pragma once
// The pages of a printed PDF file, counted by their page objects, for
// tests that read a print back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qd6::testy {

inline int StronyPdf(const std::filesystem::path& plik) {
  std::ifstream in(plik, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), {});
  int strony = 0;
  for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
    if (pdf.compare(i, 12, "/Type /Pages") != 0) ++strony;
  return strony;
}

}  // namespace qd6::testy
