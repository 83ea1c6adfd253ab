#include "common/parcie_sypkie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6 {

void NaciskMaterialuSypkiego(const TTypObcCiaglego& typ, long double poziom, const long double n[3], long double& pn,
                             long double& pt, long double* stok) {
  constexpr long double kPi = std::numbers::pi_v<long double>;
  const long double q0 = typ.P[0], gamma = typ.P[1], phi = typ.P[2], znak = typ.P[3];
  const long double pv = gamma * (znak >= 0 ? -1 : 1) * (q0 - poziom);
  const long double ph = phi > 0 ? std::pow(std::tan((45 - phi / 2) * kPi / 180), 2) * pv : -phi * pv;
  const long double g[3] = {typ.P[4] != 0 ? -1.0L : 0.0L, typ.P[5] != 0 ? -1.0L : 0.0L, typ.P[6] != 0 ? -1.0L : 0.0L};
  const long double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const long double lg = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
  long double alfa = 0;
  if (ln > 0 && lg > 0)
    alfa = std::acos(std::clamp((n[0] * g[0] + n[1] * g[1] + n[2] * g[2]) / (ln * lg), -1.0L, 1.0L));
  pn = pv * std::cos(alfa) * std::cos(alfa) + ph * std::sin(alfa) * std::sin(alfa);
  pt = (pv - ph) * std::sin(alfa) * std::cos(alfa);
  const long double stopnie = std::fabs(alfa) * 180 / kPi;
  const long double Q = znak >= 0 ? stopnie : std::fabs(stopnie - 180);
  if (Q <= phi) {
    pn = pt = 0;
  } else if (Q < 90) {
    const long double f = 1 - (90 - Q) / (90 - phi);
    pn *= f;
    pt *= f;
  }
  if (stok) {
    // g less its part along the unit normal, made unit.
    const long double gn = ln > 0 ? (g[0] * n[0] + g[1] * n[1] + g[2] * n[2]) / (ln * ln) : 0;
    long double s[3] = {g[0] - gn * n[0], g[1] - gn * n[1], g[2] - gn * n[2]};
    const long double ls = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    for (int k = 0; k < 3; ++k) stok[k] = ls > 1e-12L ? s[k] / ls : 0;
  }
}

}  // namespace qd6
