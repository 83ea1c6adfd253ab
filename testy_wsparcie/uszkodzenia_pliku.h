#pragma once
// Damages of a task file as a broken disk, a cut copy or a foreign writer
// leave them, for the tests that feed damaged files to the programs: the
// file cut short (its last record half gone), every byte flipped, or a real
// of every record set to NaN; and the bytes of a task's files, to tell
// which of them a run changed.
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace qd6::testy {

enum class Uszkodzenie { Obciety, Odwrocony, NaN };

inline const char* NazwaUszkodzenia(Uszkodzenie u) {
  switch (u) {
    case Uszkodzenie::Obciety: return "obcięty";
    case Uszkodzenie::Odwrocony: return "odwrócone bajty";
    case Uszkodzenie::NaN: return "NaN";
  }
  return "";
}

// Damages the file of records of `rozmiarRekordu` bytes; with NaN the
// double at `offsetRzeczywistej` of every record.
inline void Uszkodz(const std::filesystem::path& plik, Uszkodzenie u, std::size_t rozmiarRekordu,
                    std::size_t offsetRzeczywistej = 0) {
  std::vector<char> b;
  {
    std::ifstream in(plik, std::ios::binary);
    b.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  switch (u) {
    case Uszkodzenie::Obciety:
      b.resize(b.size() > rozmiarRekordu / 2 ? b.size() - rozmiarRekordu / 2 : 0);
      break;
    case Uszkodzenie::Odwrocony:
      for (char& c : b) c = static_cast<char>(~c);
      break;
    case Uszkodzenie::NaN: {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      for (std::size_t r = 0; r + rozmiarRekordu <= b.size(); r += rozmiarRekordu)
        std::memcpy(b.data() + r + offsetRzeczywistej, &nan, sizeof nan);
      break;
    }
  }
  std::ofstream(plik, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// The bytes of every file of task `nazwa` in the folder, by file name.
inline std::map<std::string, std::string> BajtyZadania(const std::filesystem::path& folder, const std::string& nazwa) {
  std::map<std::string, std::string> m;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(nazwa + ".", 0) != 0 || !e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    m[n] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  return m;
}

// The names of the files that differ between two snapshots (changed, added
// or gone), less those of `wlasne` (the extensions the run may write).
inline std::vector<std::string> ZmienionePliki(const std::map<std::string, std::string>& a,
                                               const std::map<std::string, std::string>& b,
                                               const std::vector<std::string>& wlasne = {}) {
  auto wlasny = [&](const std::string& n) {
    for (const std::string& e : wlasne)
      if (n.size() > e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0 && n[n.size() - e.size() - 1] == '.')
        return true;
    return false;
  };
  std::vector<std::string> v;
  for (const auto& [n, t] : a)
    if ((!b.count(n) || b.at(n) != t) && !wlasny(n)) v.push_back(n);
  for (const auto& [n, t] : b)
    if (!a.count(n) && !wlasny(n)) v.push_back(n);
  return v;
}

}  // namespace qd6::testy
