#pragma once
// What the fuzz targets share: a private work folder, the environment of a
// headless run, and the unpacking of one input into the files of a task.
//
// A task input is a sequence of files, each three bytes of header and its
// bytes: the index of its extension in the target's list (modulo the list's
// length), then its length (16 bits, little-endian). A seed is made from a
// real task by running the target with QD6_FUZZ_ZADANIE set to the task's
// path without extension and QD6_FUZZ_ZIARNO to the file to write (see
// README.md).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace qd6::fuzz {

namespace fs = std::filesystem;

// A folder of this process (in /dev/shm when there is one: the programs
// flush what they write, and memory makes that cheap), with the settings
// store and the runtime folder of a headless run pointing into it. Made
// once; it is the current folder afterwards.
inline const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path baza = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path f = baza / ("qd6-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(f / "zadanie");
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("QD6_SCRIPT");
    ::setenv("QD6_REGISTRY", (f / "rejestr.ini").c_str(), 1);
    ::setenv("QD6_RUNTIME_DIR", (f / "run").c_str(), 1);
    fs::current_path(f);
    return f;
  }();
  return folder;
}

// The task folder, emptied.
inline fs::path PustyFolderZadania() {
  const fs::path f = Folder() / "zadanie";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(f, ec)) fs::remove_all(e.path(), ec);
  return f;
}

inline void ZapiszPlik(const fs::path& p, std::span<const std::uint8_t> b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                           static_cast<std::streamsize>(b.size()));
}

// Writes the files of one input as task `nazwa` in `folder`; a later file of
// the same extension replaces an earlier one.
inline void RozpakujZadanie(const std::uint8_t* dane, std::size_t rozmiar, const fs::path& folder,
                            const std::string& nazwa, std::span<const char* const> rozszerzenia) {
  std::size_t i = 0;
  while (i + 3 <= rozmiar) {
    const char* roz = rozszerzenia[dane[i] % rozszerzenia.size()];
    std::size_t n = dane[i + 1] | (static_cast<std::size_t>(dane[i + 2]) << 8);
    i += 3;
    if (n > rozmiar - i) n = rozmiar - i;
    ZapiszPlik(folder / (nazwa + "." + roz), {dane + i, n});
    i += n;
  }
}

// With QD6_FUZZ_ZADANIE and QD6_FUZZ_ZIARNO set: packs the files of that
// task (those of the list that exist, at most 65535 bytes each) into a seed
// and ends the program; otherwise does nothing.
inline void ZapiszZiarnoIZakoncz(std::span<const char* const> rozszerzenia) {
  const char* zadanie = std::getenv("QD6_FUZZ_ZADANIE");
  const char* ziarno = std::getenv("QD6_FUZZ_ZIARNO");
  if (!zadanie || !ziarno) return;
  std::vector<char> wyjscie;
  for (std::size_t k = 0; k < rozszerzenia.size(); ++k) {
    std::ifstream f(std::string(zadanie) + "." + rozszerzenia[k], std::ios::binary);
    if (!f) continue;
    std::vector<char> b((std::istreambuf_iterator<char>(f)), {});
    if (b.size() > 65535) b.resize(65535);
    wyjscie.push_back(static_cast<char>(k));
    wyjscie.push_back(static_cast<char>(b.size() & 0xff));
    wyjscie.push_back(static_cast<char>(b.size() >> 8));
    wyjscie.insert(wyjscie.end(), b.begin(), b.end());
  }
  std::ofstream(ziarno, std::ios::binary).write(wyjscie.data(), static_cast<std::streamsize>(wyjscie.size()));
  std::exit(0);
}

}  // namespace qd6::fuzz
