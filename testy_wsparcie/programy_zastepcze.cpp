#include "testy_wsparcie/programy_zastepcze.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/rejestr.h"

namespace qd6::test {

namespace fs = std::filesystem;

void PodstawProgramyZastepcze(const fs::path& folder) {
  fs::create_directories(folder / "bin");
  for (const char* rodzina : {"BEAM", "PLANE", "PLATE", "SHELL"})
    EXPECT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\" + rodzina, "Miejsce", (folder / "bin").string()));
  for (const char* program : {"Varnel6", "Tobrin6"}) {
    const fs::path p = folder / "bin" / program;
    std::ofstream f(p);
    // Written whole under a name of its own, then renamed: a reader never
    // sees the record half written.
    const std::string zapis = (folder / (std::string(program) + ".start")).string();
    f << "#!/bin/sh\n{ echo \"$@\"; pwd; } > \"" << zapis << ".$$\" && mv -f \"" << zapis << ".$$\" \"" << zapis
      << "\"\n";
    f.close();
    fs::permissions(p, fs::perms::owner_all);
  }
}

std::vector<std::string> StartZastepczego(const fs::path& folder, const std::string& program) {
  std::vector<std::string> linie;
  std::ifstream f(folder / (program + ".start"));
  for (std::string l; std::getline(f, l);) linie.push_back(l);
  return linie;
}

std::vector<std::string> CzekajNaStartZastepczego(const fs::path& folder, const std::string& program) {
  std::vector<std::string> start;
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (std::chrono::steady_clock::now() < koniec) {
    start = StartZastepczego(folder, program);
    if (start.size() >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return start;
}

}  // namespace qd6::test
