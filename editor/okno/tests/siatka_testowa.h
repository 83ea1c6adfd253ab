#pragma once
// Helpers of the region mesh tests: a task file's bytes and the area of a
// plane element worked from its nodes.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/rekordy_plikow.h"

namespace qd6::edytor::test {

inline std::vector<std::uint8_t> BajtyPliku(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// The signed area of a triangle or quadrilateral in the XY plane by the
// shoelace formula.
inline double PoleElementu(const std::vector<TWezel>& w, const TElementPlaski& el) {
  double a = 0;
  const int n = el.Wezly[3] > 0 ? 4 : 3;
  for (int i = 0; i < n; ++i) {
    const TWezel& p = w[el.Wezly[i] - 1];
    const TWezel& q = w[el.Wezly[(i + 1) % n] - 1];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

// The area of a plane element in space: half the norm of the sum of the
// corner cross products (any plane), the fifth node between the fourth
// corner and the first; for a warped quadrilateral the area of its
// projection on its mean plane, never more than the surface it spans.
inline double Pole3D(const std::vector<TWezel>& w, const TElementPlaski& el) {
  double sx = 0, sy = 0, sz = 0;
  int n = 0;
  while (n < 5 && el.Wezly[n] > 0) ++n;
  for (int i = 0; i < n; ++i) {
    const TWezel& p = w[el.Wezly[i] - 1];
    const TWezel& q = w[el.Wezly[(i + 1) % n] - 1];
    sx += p.y * q.z - p.z * q.y;
    sy += p.z * q.x - p.x * q.z;
    sz += p.x * q.y - p.y * q.x;
  }
  return std::sqrt(sx * sx + sy * sy + sz * sz) / 2;
}

}  // namespace qd6::edytor::test
