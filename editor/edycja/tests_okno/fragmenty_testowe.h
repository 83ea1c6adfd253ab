#pragma once
// The fixture of the fragment tests: the example portal frame as the task
// "Test", the real Tobrin6 run on it by a script, and the task's .FRA read
// back as it stands.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {

class FragmentyTestowe : public TestOkna {
 protected:
  // The portal frame: bars 1 (left column), 2 (beam), 3 (right column).
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::string Fra() {
    std::ifstream f(folder_ / "Test.FRA", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  testy::WynikProgramu wynik_;
};

}  // namespace qd6::edytor::test
