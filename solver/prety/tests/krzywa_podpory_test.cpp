// The stiffness of a support spring from its force-displacement curve.
#include <gtest/gtest.h>

#include "solver/prety/iteracja_pretow.h"

namespace qd6::kalder {
namespace {

// Points (limit mm, stiffness kN/mm): (2, 100), (5, 0), (8, 20), (12, 0),
// (0, 0). Within a point's limit its stiffness; a point of stiffness 0, or
// a displacement beyond every limit, takes the last positive stiffness of
// points 5 to 2 (20), never point 1's.
TEST(KrzywaPodpory, SztywnoscWedlugPunktow) {
  TZmianaPodporyNieliniowej z{};
  const double punkty[5][2] = {{2, 100}, {5, 0}, {8, 20}, {12, 0}, {0, 0}};
  for (int j = 0; j < 5; ++j) z.Punkty[j].Ugiecie = punkty[j][0], z.Punkty[j].Sztywnosc = punkty[j][1];
  const struct {
    double u, k;
  } przypadki[] = {{0.001, 1e5}, {-0.0015, 1e5}, {0.003, 2e4}, {0.007, 2e4}, {0.010, 2e4}, {0.5, 2e4}};
  for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(SztywnoscPodporyZKrzywej(z, p.u), p.k) << p.u;
  TZmianaPodporyNieliniowej tylkoPierwszy{};
  tylkoPierwszy.Punkty[0].Ugiecie = 2, tylkoPierwszy.Punkty[0].Sztywnosc = 100;
  EXPECT_DOUBLE_EQ(SztywnoscPodporyZKrzywej(tylkoPierwszy, 0.005), 0.0);
}

}  // namespace
}  // namespace qd6::kalder
