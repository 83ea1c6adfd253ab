#include "common/osie_konstrukcyjne.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

bool WezlyNaOsiKonstrukcyjnej(const TOsKonstrukcyjna& os, std::size_t liczba,
                              const std::function<std::array<double, 3>(std::size_t)>& wezel, double dokladnosc,
                              std::vector<std::uint8_t>& wezly) {
  wezly.assign(liczba, 0);
  const auto& p = os.Punkty;
  const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
  const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
  const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double la = std::hypot(a[0], a[1], a[2]), lb = std::hypot(b[0], b[1], b[2]);
  const double ln = std::hypot(n[0], n[1], n[2]);
  // Collinear within rounding: the cross product is negligible against the
  // sides it is made of.
  if (la < 1e-12 || ln < 1e-12 * la * std::max(1.0, lb)) return false;
  for (std::size_t i = 0; i < liczba; ++i) {
    const std::array<double, 3> q = wezel(i);
    const double d = (n[0] * (q[0] - p[0][0]) + n[1] * (q[1] - p[0][1]) + n[2] * (q[2] - p[0][2])) / ln;
    wezly[i] = std::fabs(d) <= dokladnosc ? 1 : 0;
  }
  return true;
}

}  // namespace qd6

namespace qd6 {

bool OdcinekOsiWObszarze(double hA, double vA, double hB, double vB, double hmin, double hmax, double vmin,
                         double vmax, std::array<double, 4>& konce) {
  const double a = (vB - vA) / (hB - hA), b = vA - a * hA;
  // Where the line meets the top and the bottom of the area: the entry is
  // the one further left, the exit the one further right.
  double hGora = 0, hDol = 0;
  if (a != 0) hGora = (vmax - b) / a, hDol = (vmin - b) / a;
  const double hWe = std::min(hGora, hDol), hWy = std::max(hGora, hDol);
  if (const double v = a * hmin + b; v > vmin && v < vmax) {
    konce[0] = hmin, konce[1] = v;
  } else if (a != 0) {
    konce[0] = hWe, konce[1] = a * hWe + b;
  } else {
    return false;
  }
  if (const double v = a * hmax + b; v > vmin && v < vmax) {
    konce[2] = hmax, konce[3] = v;
  } else {
    konce[2] = hWy, konce[3] = a * hWy + b;
  }
  return true;
}

}  // namespace qd6
