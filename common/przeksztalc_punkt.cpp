#include "common/przeksztalc_punkt.h"

#include <cmath>
#include <numbers>

namespace qd6 {

void PrzeksztalcPunkt(const double P1[3], const double P2[3], double R[3]) {
  constexpr double pi = std::numbers::pi;
  const double t = std::atan2(P2[1] - P1[1], P2[0] - P1[0]);
  R[0] = P1[0], R[1] = P1[1], R[2] = P1[2];
  if (t > -pi / 4 && t < pi / 4)
    R[1] += 1;
  else if (t >= pi / 4 && t <= 3 * pi / 4)
    R[0] -= 1;
  else if (t >= -3 * pi / 4 && t <= -pi / 4)
    R[0] += 1;
  else
    R[1] -= 1;
}

}  // namespace qd6
