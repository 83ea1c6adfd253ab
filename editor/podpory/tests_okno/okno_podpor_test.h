#pragma once
// What the support window tests share: running the real programs on the
// task "Test" of the test's folder with a script, and reading the task's
// files back through the record layer.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {

class OknoPodpor : public TestOkna {
 protected:
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  std::string Bajty(const char* rozszerzenie) const {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) {
      EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
  static std::string Flagi(const TPodpora& p) {
    std::string s;
    for (int k = 0; k < 6; ++k) s += p.Stopnie[k] ? '1' : '0';
    return s;
  }
  testy::WynikProgramu wynik_;
};

}  // namespace qd6::edytor::test
