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
    f << "#!/bin/sh\n{ echo \"$@\"; pwd; } > \"" << (folder / (std::string(program) + ".start")).string() << "\"\n";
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
  for (int i = 0; i < 100; ++i) {
    start = StartZastepczego(folder, program);
    if (start.size() >= 2) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return start;
}

}  // namespace qd6::test
