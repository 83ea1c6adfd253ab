#include "common/osie_preta.h"

#include <cmath>

namespace qd6 {

int KodDomyslnyOsi(double x1, double x2) { return std::fabs(x1 - x2) < 0.01 ? 1 : 3; }

bool KierunekOdniesieniaPreta(int kod, double x1, double x2, std::array<double, 3>& r) {
  r = {0, 0, 0};
  if (kod == 0) kod = KodDomyslnyOsi(x1, x2);
  if (kod < 1 || kod > 6) return false;
  r[(kod - 1) % 3] = kod <= 3 ? 1.0 : -1.0;
  return true;
}

}  // namespace qd6
