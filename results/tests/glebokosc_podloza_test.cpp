// The classes of the equivalent Winkler coefficient, against the worked
// example of the layer (n = 4 over 10 to 30 MPa/m: limits 10, 12, 16, 22 and
// 30.03; 11 takes 10, 20 takes 19) and the one-class mean.
#include <gtest/gtest.h>

#include <vector>

#include "results/glebokosc_podloza.h"

namespace qd6::wyniki {
namespace {

TEST(KlasyEkwiwalentne, IntervalsGrowByTheirNumber) {
  // 10 and 30 fix the range; the others fall into the intervals
  // [10, 12), [12, 16), [16, 22), [22, 30.03).
  std::vector<double> k{0, 10, 11, 12, 15.99, 20, 22, 30};
  KlasyWspolczynnikow(k, 4);
  const std::vector<double> oczekiwane{0, 10, 10, 14, 14, 19, (22 + 30.03) / 2, (22 + 30.03) / 2};
  ASSERT_EQ(k.size(), oczekiwane.size());
  for (std::size_t i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], oczekiwane[i], 1e-9) << i;
}

TEST(KlasyEkwiwalentne, OneClassIsTheMeanAndNoClassesLeaveTheValues) {
  std::vector<double> k{0, 10, 20, 30};
  KlasyWspolczynnikow(k, 1);
  EXPECT_EQ(k, (std::vector<double>{0, 20, 20, 20}));
  std::vector<double> b{0, 10, 25};
  KlasyWspolczynnikow(b, 0);
  EXPECT_EQ(b, (std::vector<double>{0, 10, 25}));
  std::vector<double> puste{0, 0};
  KlasyWspolczynnikow(puste, 3);
  EXPECT_EQ(puste, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace qd6::wyniki
