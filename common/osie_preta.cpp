#include "common/osie_preta.h"

#include <cmath>

namespace qd6 {

int KodDomyslnyOsi(double x1, double x2) { return std::fabs(x1 - x2) < 0.01 ? 1 : 3; }

int KodDomyslnyOsiRusztu(double dx, double dy) { return dx == 0 && dy == 0 ? 1 : 3; }

bool KierunekOdniesieniaPreta(int kod, double x1, double x2, std::array<double, 3>& r) {
  r = {0, 0, 0};
  if (kod == 0) kod = KodDomyslnyOsi(x1, x2);
  if (kod < 1 || kod > 6) return false;
  r[(kod - 1) % 3] = kod <= 3 ? 1.0 : -1.0;
  return true;
}


OsieBezOdniesienia OsieDomyslneModelu(int typModelu) {
  if (typModelu == 3) return OsieBezOdniesienia::Globalne;
  if (typModelu == 1 || typModelu == 4) return OsieBezOdniesienia::PlaszczyznaXZ;
  if (typModelu == 5) return OsieBezOdniesienia::Rusztu;
  return OsieBezOdniesienia::KodDomyslny;
}

}  // namespace qd6
