#pragma once
// A task file read back byte by byte, and the numbers at its offsets, for
// tests that check a stored record field by field or damage one field.
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace qd6::testy {

inline std::vector<unsigned char> BajtyPliku(const std::filesystem::path& plik) {
  std::ifstream in(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Every file of a folder (not below it) by its name, with its bytes: what a
// step left of a task's files, to compare with what was there before.
inline std::map<std::string, std::vector<unsigned char>> PlikiFolderu(const std::filesystem::path& folder) {
  std::map<std::string, std::vector<unsigned char>> r;
  for (const auto& p : std::filesystem::directory_iterator(folder))
    if (p.is_regular_file()) r[p.path().filename().string()] = BajtyPliku(p.path());
  return r;
}
// An 8-byte real, a 4-byte single, a short string (length byte and text) at offset o.
inline double Rzeczywista(const std::vector<unsigned char>& b, std::size_t o) {
  double v = 0;
  std::memcpy(&v, b.data() + o, 8);
  return v;
}
inline float Pojedyncza(const std::vector<unsigned char>& b, std::size_t o) {
  float v = 0;
  std::memcpy(&v, b.data() + o, 4);
  return v;
}
inline std::string Krotki(const std::vector<unsigned char>& b, std::size_t o) {
  return std::string(b.begin() + static_cast<long>(o) + 1, b.begin() + static_cast<long>(o) + 1 + b[o]);
}

// The file with the real v put at offset o, as an 8-byte real (`podwojna`)
// or a 4-byte single, the rest as it was: one damaged field of a stored
// record. False when the file is shorter.
inline bool ZapiszLiczbeWPliku(const std::filesystem::path& plik, std::size_t o, double v, bool podwojna) {
  std::vector<unsigned char> b = BajtyPliku(plik);
  const std::size_t n = podwojna ? 8 : 4;
  if (b.size() < o + n) return false;
  const float f = static_cast<float>(v);
  std::memcpy(b.data() + o, podwojna ? static_cast<const void*>(&v) : static_cast<const void*>(&f), n);
  std::ofstream out(plik, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(out);
}

}  // namespace qd6::testy
