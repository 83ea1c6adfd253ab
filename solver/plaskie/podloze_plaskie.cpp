#include "solver/plaskie/podloze_plaskie.h"

#include <cmath>

namespace qd6::kalder {

bool SprezynyPodlozaPlaskiego(int n, const long double* X, const long double* Y, double k, double kt, bool styczne,
                              long double Sprezyny[5][3], long double Pola[5]) {
  if (n < 3 || n > 5) return false;
  long double A = 0;
  for (int i = 1; i + 1 < n; ++i)
    A += ((X[i] - X[0]) * (Y[i + 1] - Y[0]) - (X[i + 1] - X[0]) * (Y[i] - Y[0])) / 2;
  A = std::fabs(A);
  long double e[5], P = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    e[i] = std::hypot(X[j] - X[i], Y[j] - Y[i]);
    P += e[i];
  }
  if (A == 0 || P == 0) return false;
  for (int i = 0; i < n; ++i) {
    const long double s = (e[i] + e[(i + n - 1) % n]) / 2 / P;
    Pola[i] = s * A;
    Sprezyny[i][2] = s * A * k * 1000;
    Sprezyny[i][0] = Sprezyny[i][1] = styczne ? s * A * kt * 1000 : 0;
  }
  return true;
}

}  // namespace qd6::kalder
