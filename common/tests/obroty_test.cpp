// Which view matrices the programs take: rotations (and the all-zero matrix
// of a record never shown), not any nine numbers of magnitude at most 1.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/obroty.h"

namespace qd6 {
namespace {

TEST(MacierzWidoku, ObrotyPrzyjeteInneOdrzucone) {
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* nazwa;
    double m[9];
    bool poprawna;
  } przypadki[] = {
      {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, true},
      {"never shown: all zeros", {0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
      {"projection on XZ", {1, 0, 0, 0, 0, 1, 0, -1, 0}, true},
      {"projection on YZ", {0, 1, 0, 0, 0, 1, 1, 0, 0}, true},
      {"30 degrees about Z", {c, -s, 0, s, c, 0, 0, 0, 1}, true},
      {"30 degrees about Z, each element off by 1e-9", {c + 1e-9, -s - 1e-9, 1e-9, s, c, 0, 0, 1e-9, 1}, true},
      {"a 1 turned into -0", {-0.0, 0, 0, 0, 1, 0, 0, 0, 1}, false},
      {"a 1 turned into 0 in the depth row", {1, 0, 0, 0, 1, 0, 0, 0, 0}, false},
      {"a reflection (depth row negated)", {1, 0, 0, 0, 1, 0, 0, 0, -1}, false},
      {"two axes swapped", {0, 1, 0, 1, 0, 0, 0, 0, 1}, false},
      {"scaled by one half", {0.5, 0, 0, 0, 0.5, 0, 0, 0, 0.5}, false},
      {"rows of unit length, not at right angles", {1, 0, 0, 1, 0, 0, 0, 0, 1}, false},
      {"a NaN", {1, 0, 0, 0, nan, 0, 0, 0, 1}, false},
      {"an infinity", {1, 0, 0, 0, 1, 0, 0, 0, std::numeric_limits<double>::infinity()}, false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(MacierzWidokuPoprawna(p.m), p.poprawna) << p.nazwa;
}

// The standard views and a view turned a million times by 0.7 degrees about
// changing axes (the commands of the programs turn it so) stay rotations.
TEST(MacierzWidoku, WidokiProgramowSaObrotami) {
  for (bool aksonometria : {false, true})
    for (int kod = 1; kod <= 3; ++kod) {
      double m[9];
      MacierzWidokuStandardowego(aksonometria, kod, m);
      EXPECT_TRUE(MacierzWidokuPoprawna(m)) << aksonometria << " " << kod;
    }
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 1000000; ++i) MacierzObrotu(1 + i % 3, m, 0.7);
  EXPECT_TRUE(MacierzWidokuPoprawna(m));
}

}  // namespace
}  // namespace qd6
