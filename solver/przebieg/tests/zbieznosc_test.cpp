// The ".ITE" line of an iterated load case.
#include "solver/przebieg/zbieznosc.h"

#include <gtest/gtest.h>

namespace qd6::kalder {
namespace {

TEST(LiniaPrzebieguIteracji, Pola) {
  struct Przypadek {
    const char* opis;
    int przebieg, iteracje, kod;
    std::vector<double> historia;
    const char* linia;
  } przypadki[] = {
      // Pass 1 after 7 iterations, last 0.85 %, best 0.41 % at position 3.
      {"najlepsza wczesniej", 1, 7, 0, {5.0, 2.0, 1.0, 0.41, 0.6, 0.7, 0.85}, "    1    7     0.85     0.41/3"},
      // The smallest is the last one: no best value.
      {"najlepsza ostatnia", 2, 3, 0, {4.0, 2.0, 0.5}, "    2    3     0.50"},
      // The first entry is never the best one.
      {"pierwsza najmniejsza", 1, 3, 0, {0.1, 2.0, 3.0}, "    1    3     3.00     2.00/1"},
      {"jeden wpis", 3, 1, 0, {12.5}, "    3    1    12.50"},
      {"rozklad nieudany", 4, 2, -1, {1.0, 2.0}, "    4    2  Za duże"},
      {"bez porownania", 1, 0, 0, {}, "    1    0  Za duże"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(LiniaPrzebieguIteracji(p.przebieg, p.iteracje, p.historia, p.kod), p.linia);
  }
}

}  // namespace
}  // namespace qd6::kalder
