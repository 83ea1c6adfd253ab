#include "editor/edycja/wektor_promienia.h"

#include <cmath>
#include <numbers>

namespace qd6::edytor {

double NormalizujKat(double stopnie) {
  if (stopnie > 360) stopnie -= 360;
  if (stopnie < -360) stopnie += 360;
  return stopnie;
}

namespace {

constexpr double kStopien = std::numbers::pi / 180;

// An angle whose tangent has no bound: ±90° or ±270° within 0,001°.
bool BezTangensa(double stopnie) {
  for (double k : {90.0, 270.0, -90.0, -270.0})
    if (std::fabs(stopnie - k) <= 0.001) return true;
  return false;
}

}  // namespace

int WektorPromienia(const TUstawieniaPromienia& u, double prog, TPunkt3& v) {
  const double R = u.Promien;
  double a[3];
  for (int k = 0; k < 3; ++k) a[k] = NormalizujKat(u.Katy[k]);
  const int os = u.Os >= 1 && u.Os <= 3 ? u.Os : 3;
  if (!u.RzutNaOs) {
    TPunkt3 w{os == 1 ? R : 0, os == 2 ? R : 0, os == 3 ? R : 0};
    if (std::fabs(a[0]) > prog) {
      const double c = std::cos(a[0] * kStopien), s = std::sin(a[0] * kStopien);
      w = {w.x, c * w.y - s * w.z, s * w.y + c * w.z};
    }
    if (std::fabs(a[1]) > prog) {
      const double c = std::cos(a[1] * kStopien), s = std::sin(a[1] * kStopien);
      w = {c * w.x + s * w.z, w.y, -s * w.x + c * w.z};
    }
    if (std::fabs(a[2]) > prog) {
      const double c = std::cos(a[2] * kStopien), s = std::sin(a[2] * kStopien);
      w = {c * w.x - s * w.y, s * w.x + c * w.y, w.z};
    }
    v = w;
    return 0;
  }
  // The two angles that tilt the projection, in the order they are read.
  const int inne[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  for (int k : inne[os - 1])
    if (BezTangensa(a[k])) return k + 1;
  auto t = [&](int k) { return std::tan(a[k] * kStopien); };
  if (os == 1) v = {R, R * t(2), -R * t(1)};
  else if (os == 2) v = {-R * t(2), R, R * t(0)};
  else v = {R * t(1), -R * t(0), R};
  return 0;
}

}  // namespace qd6::edytor
