#include "common/srodek_okregu.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

namespace {

using Wektor = std::array<double, 3>;

Wektor Roznica(const Wektor& a, const Wektor& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Wektor Wektorowy(const Wektor& a, const Wektor& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Skalarny(const Wektor& a, const Wektor& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Modul(const Wektor& a) { return std::sqrt(Skalarny(a, a)); }

}  // namespace

bool SrodekOkregu(const Wektor& p1, const Wektor& p2, const Wektor& p3, Wektor& srodek) {
  // The plane's axes: e1 along P1P2, e2 in the plane, square to e1.
  Wektor e1 = Roznica(p2, p1);
  const double l1 = Modul(e1);
  if (l1 < 1e-12) return false;
  const Wektor d = Roznica(p3, p1);
  Wektor n = Wektorowy(e1, d);
  const double ln = Modul(n);
  if (ln < 1e-12 * l1 * std::max(1.0, Modul(d))) return false;
  for (int k = 0; k < 3; ++k) {
    e1[k] /= l1;
    n[k] /= ln;
  }
  const Wektor e2 = Wektorowy(n, e1);
  // In the plane P1 = (0, 0), P2 = (2I, 0), P3 = (G, F): the centre is on
  // the bisector x = I and as far from P3 as from P1:
  // I² + J² = (I − G)² + (J − F)², so J = F/2 − (G/F)(I − G/2).
  const double I = l1 / 2, G = Skalarny(d, e1), F = Skalarny(d, e2);
  const double J = std::fabs(G) < 1e-20 ? F / 2 : std::fabs(F) < 1e-20 ? 0 : F / 2 - (G / F) * (I - G / 2);
  for (int k = 0; k < 3; ++k) srodek[k] = p1[k] + I * e1[k] + J * e2[k];
  return true;
}

}  // namespace qd6
