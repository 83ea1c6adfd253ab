// Where a text template line's support file is looked for: a name holding
// ":\" is taken as it stands; any other name lies in the support base
// folder, joined by one separator whether or not it begins with one.
#include <gtest/gtest.h>

#include "editor/podpory/szablon.h"

namespace qd6::edytor {
namespace {

TEST(PlikOpisuSzablonu, AbsoluteNamesStandAndOthersLieInTheBase) {
  const std::string baza = "prog/Baza_Podpor";
  const struct {
    const char* nazwa;
    std::string plik;
  } przypadki[] = {
      {"C:\\Baza\\slup.slp", "C:/Baza/slup.slp"},
      {"slup.slp", baza + "/slup.slp"},
      {"\\slup.slp", baza + "/slup.slp"},
      {"stare\\slup.slp", baza + "/stare/slup.slp"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PlikOpisuSzablonu(p.nazwa, "prog"), p.plik) << p.nazwa;
}

}  // namespace
}  // namespace qd6::edytor
