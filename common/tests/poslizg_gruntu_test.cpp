// The sliding of soil under a plane stress state, by hand: the principal
// stresses of [[sx, t], [t, sy]] are m ± sqrt(((sx - sy)/2)² + t²), the
// direction of the first tan 2a = 2t / (sx - sy); the strength is
// c - m tan(fi) under a compressive mean m, the ratio the greatest shear
// (s1 - s2)/2 over it inside the window fi < |a| < 90° - fi.
#include <gtest/gtest.h>

#include "common/poslizg_gruntu.h"

namespace qd6 {
namespace {

TEST(WskaznikPoslizgu, StrengthAndRatioByHand) {
  struct Przypadek {
    const char* opis;
    double sx, sy, t, c, fi;
    double wytrzymalosc, wskaznik;
  };
  // m = -2, radius sqrt(2): s1 - s2 = 2 sqrt(2); strength 0.01 + 2 tan 20°
  // = 0.73794 (0.01 + 2 tan 25° = 0.94262).
  const Przypadek przypadki[] = {
      {"s1 at 22.5°, inside 20°..70°", -1, -3, 1, 0.01, 20, 0.7379405, 1.9164331},
      {"s1 at 22.5°, below 25°", -1, -3, 1, 0.01, 25, 0.9426153, 0},
      {"s1 at -67.5° (112.5° as a vector angle), inside 20°..70°", -3, -1, -1, 0.01, 20, 0.7379405, 1.9164331},
      {"s1 at -67.5°, beyond 65°", -3, -1, -1, 0.01, 25, 0.9426153, 0},
      {"tensile mean: no strength, no ratio", 1, 0.5, 0.3, 0.01, 20, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    double w = -1, r = -1;
    WskaznikPoslizgu(p.sx, p.sy, p.t, p.c, p.fi, w, r);
    EXPECT_NEAR(w, p.wytrzymalosc, 1e-6);
    EXPECT_NEAR(r, p.wskaznik, 1e-6);
  }
}

}  // namespace
}  // namespace qd6
