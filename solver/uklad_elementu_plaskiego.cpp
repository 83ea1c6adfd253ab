#include "solver/uklad_elementu_plaskiego.h"
#include "common/typ_modelu.h"

#include <cmath>

#include "solver/transformacje.h"

namespace qd6::kalder {

int LiczbaWezlowElementu(const TDaneSolveraPLS& e) {
  int n = 0;
  while (n < 5 && e.Dane.Wezly[n] > 0) ++n;
  return n;
}

long double PoleTrojkataElementu(long double x1, long double y1, long double x2, long double y2, long double x3,
                                 long double y3) {
  return ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
}

bool UkladLokalnyElementuPlaskiego(const Solver& s, const TDaneSolveraPLS& e, long double X[5], long double Y[5],
                                   long double& psi, Macierz3 R) {
  const int n = LiczbaWezlowElementu(e);
  if (n < 3) return false;
  for (int k = 0; k < n; ++k)
    if (e.Dane.Wezly[k] > static_cast<std::int32_t>(s.wezly.Wspolrzedne.size())) return false;
  long double P[5][3];
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) P[k][c] = s.wezly.Wspolrzedne[e.Dane.Wezly[k] - 1][c];
  long double A[3], B[3], C[3];
  for (int c = 0; c < 3; ++c) {
    if (n == 3) {
      A[c] = P[0][c], B[c] = P[1][c], C[c] = P[2][c];
    } else if (n == 5) {
      A[c] = (P[0][c] + P[1][c]) / 2, B[c] = (P[2][c] + P[3][c]) / 2, C[c] = P[4][c];
    } else if (e.Dane.OpcjaOsi != 0) {
      A[c] = P[0][c], B[c] = P[2][c], C[c] = P[3][c];
    } else {
      A[c] = (P[0][c] + P[3][c]) / 2, B[c] = (P[2][c] + P[1][c]) / 2, C[c] = (P[2][c] + P[3][c]) / 2;
    }
  }
  long double T[3][3];
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) T[a][c] = a == c ? 1 : 0;
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  if (!MacierzTransformacjiPreta(false, T, B[0] - A[0], B[1] - A[1], B[2] - A[2], C[0] - A[0], C[1] - A[1],
                                 C[2] - A[2], typ))
    return false;
  psi = typ == TypModeluZadania::Plyta ? std::atan2(A[1] - B[1], A[0] - B[0]) : 0.0L;
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) R[a][c] = T[a][c];
  for (int k = 0; k < 5; ++k) X[k] = Y[k] = 0;
  for (int k = 0; k < n; ++k) {
    const long double d[3] = {P[k][0] - P[0][0], P[k][1] - P[0][1], P[k][2] - P[0][2]};
    X[k] = d[0] * R[0][0] + d[1] * R[0][1] + d[2] * R[0][2];
    Y[k] = d[0] * R[1][0] + d[1] * R[1][1] + d[2] * R[1][2];
  }
  return true;
}

}  // namespace qd6::kalder
