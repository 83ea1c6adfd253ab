#pragma once
// The reference direction of a bar's local axes when the bar has no
// reference point of its own: the direction of its axis code, or, for a bar
// without a code, the default the editor, the solver and the results program
// all build the bar's axes from. Local x' runs along the bar, z' = x' x r
// and y' = z' x x', so y' lies in the plane of the bar and r, on r's side.
//
// A bar of a plane model with neither a code nor a reference point takes
// the plane's own axes instead (OsieDomyslnePreta). The solver writes a
// bar's end forces in its axes, so the editor, the solver and the results
// program all build them by OsiePretaWModelu.
#include <array>
#include <cmath>

namespace qd6 {

// The axis code of a bar without one (code 0): 1 (+X) for a bar whose two
// ends differ by less than 1 cm in x, a bar parallel to the YZ plane (a
// vertical column, a bar along Y), 3 (+Z) for any other bar. With +Z a
// horizontal bar gets y' up; a bar along Y or Z, for which +Z could be
// parallel, turns its y' towards +X instead.
int KodDomyslnyOsi(double x1, double x2);

// The axis code of a grillage bar without one, from its components dx, dy:
// 3 (+Z), which gives y' vertical as the editor gives the bars it draws in a
// grillage, whichever way they run in the plan; 1 (+X) for a bar along Z,
// to which +Z is parallel.
int KodDomyslnyOsiRusztu(double dx, double dy);

// The unit reference direction of axis code `kod` (1 to 6: +X, +Y, +Z,
// -X, -Y, -Z; 0: the default code of the bar from x1 to x2). False for any
// other code, leaving r at zero.
bool KierunekOdniesieniaPreta(int kod, double x1, double x2, std::array<double, 3>& r);

// The rows x', y', z' (global components) of a bar along d whose
// reference direction is r: x' = d/|d|, z' = (x' x r)/|x' x r|, y' = z' x x'.
// False when d has no length (R untouched) or r is parallel to it (only
// the first row written).
template <class T>
bool OsieZKierunku(const T d[3], const T r[3], T R[3][3]) {
  using std::sqrt;
  const T L = sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(L > 0)) return false;
  const T x[3] = {d[0] / L, d[1] / L, d[2] / L};
  for (int k = 0; k < 3; ++k) R[0][k] = x[k];
  const T z[3] = {x[1] * r[2] - x[2] * r[1], x[2] * r[0] - x[0] * r[2], x[0] * r[1] - x[1] * r[0]};
  const T lz = sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
  if (!(lz > 0)) return false;
  for (int k = 0; k < 3; ++k) R[2][k] = z[k] / lz;
  R[1][0] = R[2][1] * R[0][2] - R[2][2] * R[0][1];
  R[1][1] = R[2][2] * R[0][0] - R[2][0] * R[0][2];
  R[1][2] = R[2][0] * R[0][1] - R[2][1] * R[0][0];
  return true;
}

// The axes of a bar along d that has neither an axis code nor a usable
// reference point, by model type: a straight beam (type 3) keeps the global
// axes; the plane truss and the plane frame (types 1 and 4), which lie in
// the XZ plane, turn the plane's axes with the bar: x' = (dx, 0, dz)/L,
// y' = (-dz, 0, dx)/L, z' = -Y, so a column drawn upwards has y' = -X and a
// beam drawn leftwards y' = -Z; a grillage (type 5) the direction of
// KodDomyslnyOsiRusztu; every other model the direction of code 0 (+Z when
// that is parallel). False only for a bar without length.
enum class OsieBezOdniesienia { Globalne, PlaszczyznaXZ, Rusztu, KodDomyslny };
OsieBezOdniesienia OsieDomyslneModelu(int typModelu);

template <class T>
bool OsieDomyslnePreta(int typModelu, const T d[3], T R[3][3]) {
  using std::sqrt;
  const T L = sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(L > 0)) return false;
  switch (OsieDomyslneModelu(typModelu)) {
    case OsieBezOdniesienia::Globalne:
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i][j] = i == j ? T(1) : T(0);
      return true;
    case OsieBezOdniesienia::PlaszczyznaXZ: {
      const T M[3][3] = {{d[0] / L, 0, d[2] / L}, {-d[2] / L, 0, d[0] / L}, {0, -1, 0}};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) R[i][j] = M[i][j];
      return true;
    }
    case OsieBezOdniesienia::Rusztu: {
      std::array<double, 3> k;
      KierunekOdniesieniaPreta(KodDomyslnyOsiRusztu(static_cast<double>(d[0]), static_cast<double>(d[1])), 0.0,
                               0.0, k);
      const T r[3] = {T(k[0]), T(k[1]), T(k[2])};
      return OsieZKierunku(d, r, R);
    }
    case OsieBezOdniesienia::KodDomyslny:
      break;
  }
  std::array<double, 3> k;
  KierunekOdniesieniaPreta(0, 0.0, static_cast<double>(d[0]), k);
  const T r[3] = {T(k[0]), T(k[1]), T(k[2])}, zamiana[3] = {T(k[2]), 0, T(k[0])};
  return OsieZKierunku(d, r, R) || OsieZKierunku(d, zamiana, R);
}

// The one rule by which the solver builds a bar's axes, and in whose axes
// it writes the bar's end forces: the axis code 1..6 when set, else the
// reference point's direction `r` (the point less the first node; null when
// the bar has none), else the default axes. A code or point parallel to the
// bar is passed over (`pominiete` set). False only for a bar without length.
template <class T>
bool OsiePretaWModelu(int typModelu, const T d[3], int kod, const T* r, T R[3][3], bool* pominiete = nullptr) {
  if (pominiete) *pominiete = false;
  std::array<double, 3> k;
  if (kod >= 1 && kod <= 6 && KierunekOdniesieniaPreta(kod, 0, 0, k)) {
    const T rk[3] = {T(k[0]), T(k[1]), T(k[2])};
    if (OsieZKierunku(d, rk, R)) return true;
    if (pominiete) *pominiete = true;
  } else if (r) {
    if (OsieZKierunku(d, r, R)) return true;
    if (pominiete) *pominiete = true;
  }
  return OsieDomyslnePreta(typModelu, d, R);
}

}  // namespace qd6
