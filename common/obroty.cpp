#include "common/obroty.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

namespace {

void Mnoz(const double a[9], const double b[9], double wynik[9]) {
  double t[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
  std::copy(t, t + 9, wynik);
}

void Transponuj(const double a[9], double wynik[9]) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) wynik[3 * c + r] = a[3 * r + c];
}

}  // namespace

std::int32_t Zaokraglij(double x) {
  if (!std::isfinite(x)) return 0;
  const double r = std::nearbyint(x);
  if (r > 2e9) return 2000000000;
  if (r < -2e9) return -2000000000;
  return static_cast<std::int32_t>(r);
}

void MacierzObrotu(int k, double m[9], double alfa) {
  if (k < 1 || k > 3) return;
  // The axis (a, b, c) in view coordinates is first brought onto the depth
  // direction (t1 about depth, t2 about the new vertical), turned about it
  // (t3), and brought back.
  const double a = m[k - 1], b = m[3 + k - 1], c = m[6 + k - 1];
  const double u = std::sqrt(a * a + b * b), w = std::sqrt(a * a + b * b + c * c);
  double t1[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (u > 0) {
    const double t[9] = {a / u, b / u, 0, -b / u, a / u, 0, 0, 0, 1};
    std::copy(t, t + 9, t1);
  }
  double t2[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (w > 0) {
    const double t[9] = {c / w, 0, -u / w, 0, 1, 0, u / w, 0, c / w};
    std::copy(t, t + 9, t2);
  }
  const double kat = alfa * 3.141592653589793 / 180.0;
  const double t3[9] = {std::cos(kat), -std::sin(kat), 0, std::sin(kat), std::cos(kat), 0, 0, 0, 1};
  double t1t[9], t2t[9], r[9];
  Transponuj(t1, t1t);
  Transponuj(t2, t2t);
  Mnoz(t1t, t2t, r);
  Mnoz(r, t3, r);
  Mnoz(r, t2, r);
  Mnoz(r, t1, r);
  Mnoz(r, m, m);
}

bool MacierzWidokuPoprawna(const double m[9]) {
  if (std::all_of(m, m + 9, [](double v) { return v == 0; })) return true;
  if (!std::all_of(m, m + 9, [](double v) { return std::isfinite(v); })) return false;
  // M Mᵀ = I: each pair of rows; the products of a matrix turned many times
  // stray from it by units of the last place, far inside the tolerance.
  constexpr double kTolerancja = 1e-6;
  for (int a = 0; a < 3; ++a)
    for (int b = a; b < 3; ++b) {
      const double s = m[3 * a] * m[3 * b] + m[3 * a + 1] * m[3 * b + 1] + m[3 * a + 2] * m[3 * b + 2];
      if (std::fabs(s - (a == b ? 1.0 : 0.0)) > kTolerancja) return false;
    }
  const double wyznacznik = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                            m[2] * (m[3] * m[7] - m[4] * m[6]);
  return wyznacznik > 0;
}

void MacierzWidokuStandardowego(bool aksonometria, int kod, double m[9]) {
  std::fill(m, m + 9, 0.0);
  if (aksonometria) {
    m[0] = m[4] = m[8] = 1;
    if (kod == 1) {
      MacierzObrotu(3, m, 90);
      MacierzObrotu(2, m, 30);
      MacierzObrotu(1, m, 40);
    } else if (kod == 2) {
      MacierzObrotu(1, m, 30);
      MacierzObrotu(2, m, 40);
    } else if (kod == 3) {
      MacierzObrotu(1, m, -60);
      MacierzObrotu(3, m, -40);
    }
    return;
  }
  if (kod == 1) {
    const double t[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    std::copy(t, t + 9, m);
  } else if (kod == 2) {
    const double t[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    std::copy(t, t + 9, m);
  } else if (kod == 3) {
    m[0] = m[4] = m[8] = 1;
  }
}

void UstawWidokStandardowy(TNaglowekZadania& h, bool aksonometria, int kod) {
  MacierzWidokuStandardowego(aksonometria, kod, h.MacierzWidoku);
  h.RzutPlaski = aksonometria ? 0 : static_cast<std::uint8_t>(kod);
  h.RzutAksonometryczny = aksonometria ? static_cast<std::uint8_t>(kod) : 0;
}

std::array<std::uint8_t, 3> KolejnoscOsiRzutu(int kod) {
  if (kod == 1) return {2, 3, 1};
  if (kod == 2) return {1, 3, 2};
  return {1, 2, 3};
}

}  // namespace qd6
