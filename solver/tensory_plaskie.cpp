#include "solver/tensory_plaskie.h"

#include <cmath>
#include <numbers>

namespace qd6::kalder {

long double KatWektora(long double X, long double Y) {
  const long double pi = std::numbers::pi_v<long double>;
  if (X == 0) return Y == 0 ? 0.0L : (Y > 0 ? pi / 2 : -pi / 2);
  if (Y == 0) return X > 0 ? 0.0L : pi;
  const long double t = std::atan(std::fabs(Y / X));
  if (X > 0) return Y > 0 ? t : -t;
  return Y > 0 ? pi - t : pi + t;
}

}  // namespace qd6::kalder
