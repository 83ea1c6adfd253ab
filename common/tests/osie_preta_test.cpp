// The local axes of bars by the one rule of the editor, the solver and the
// results program. Expected rows are worked by hand from the definitions:
// with a reference direction r, x' = d/L, z' = x' x r / |x' x r|,
// y' = z' x x'; a plane model's bar without code or point takes
// x' = (dx, 0, dz)/L, y' = (-dz, 0, dx)/L, z' = -Y.
#include "common/osie_preta.h"

#include <gtest/gtest.h>

namespace {

using namespace qd6;

struct PrzypadekOsiePreta {
  const char* opis;
  int typModelu;
  double d[3];
  int kod;
  bool punkt;
  double r[3];
  double x[3], y[3], z[3];
  bool pominiete;
};

const PrzypadekOsiePreta kPrzypadki[] = {
    // Plane frame (type 4), neither code nor point: the plane turns with the bar.
    {"plane frame, beam to the right", 4, {6, 0, 0}, 0, false, {}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, false},
    {"plane frame, beam to the left", 4, {-6, 0, 0}, 0, false, {}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}, false},
    {"plane frame, column upwards", 4, {0, 0, 3}, 0, false, {}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, false},
    {"plane frame, column downwards", 4, {0, 0, -3}, 0, false, {}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, false},
    {"plane truss, diagonal 3-4-5", 1, {3, 0, 4}, 0, false, {}, {0.6, 0, 0.8}, {-0.8, 0, 0.6}, {0, -1, 0}, false},
    // A straight beam keeps the global axes whatever way it runs.
    {"beam model, to the left", 3, {-5, 0, 0}, 0, false, {}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false},
    // Spatial frame (type 6): code 0 is +Z, or +X for a bar within 1 cm of
    // the YZ plane.
    {"space frame, beam along X", 6, {5, 0, 0}, 0, false, {}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, false},
    {"space frame, beam to the left", 6, {-5, 0, 0}, 0, false, {}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, false},
    {"space frame, column upwards", 6, {0, 0, 3}, 0, false, {}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, false},
    {"space frame, bar along Y", 6, {0, 4, 0}, 0, false, {}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, false},
    // Grillage (type 5): code 0 is +Z in every plan direction, so y' is
    // vertical (z' = x' x Z): along Y z' = Y x Z = +X; +X for a bar along Z.
    {"grillage, beam along X", 5, {5, 0, 0}, 0, false, {}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, false},
    {"grillage, beam along Y", 5, {0, 4, 0}, 0, false, {}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, false},
    {"grillage, beam against Y", 5, {0, -4, 0}, 0, false, {}, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}, false},
    {"grillage, bar along Z", 5, {0, 0, 3}, 0, false, {}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, false},
    // A code or a point is used before the default, in every model type.
    {"plane frame, code +Z on a leftward beam", 4, {-6, 0, 0}, 3, false, {}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0},
     false},
    {"space frame, code -Y on a column", 6, {0, 0, 2}, 5, false, {}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, false},
    {"space frame, point beside a column", 6, {0, 0, 2}, 0, true, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0},
     false},
    {"code before point", 6, {0, 0, 2}, 1, true, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, false},
    // A code or point along the bar is passed over: the default follows.
    {"plane frame, code +Z along a column", 4, {0, 0, 3}, 3, false, {}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, true},
    {"space frame, point on the bar's line", 6, {5, 0, 0}, 0, true, {2, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0},
     true},
};

TEST(OsiePreta, HandWorkedAxesOfBarsByModelCodeAndPoint) {
  for (const PrzypadekOsiePreta& p : kPrzypadki) {
    double R[3][3] = {};
    bool pominiete = !p.pominiete;
    ASSERT_TRUE(OsiePretaWModelu(p.typModelu, p.d, p.kod, p.punkt ? p.r : nullptr, R, &pominiete)) << p.opis;
    EXPECT_EQ(pominiete, p.pominiete) << p.opis;
    const double* oczekiwane[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(R[i][j], oczekiwane[i][j], 1e-12) << p.opis << ", axis " << i;
  }
}

TEST(OsiePreta, TheSolversLongDoubleAxesAreTheSame) {
  const long double d[3] = {0, 0, 3};
  long double R[3][3];
  ASSERT_TRUE(OsiePretaWModelu(4, d, 0, static_cast<const long double*>(nullptr), R));
  EXPECT_NEAR(static_cast<double>(R[1][0]), -1, 1e-15);
  EXPECT_NEAR(static_cast<double>(R[2][1]), -1, 1e-15);
}

TEST(OsiePreta, ABarWithoutLengthHasNoAxes) {
  const double d[3] = {0, 0, 0};
  double R[3][3];
  for (int typ : {1, 3, 4, 6}) EXPECT_FALSE(OsiePretaWModelu(typ, d, 0, static_cast<const double*>(nullptr), R));
}

}  // namespace
