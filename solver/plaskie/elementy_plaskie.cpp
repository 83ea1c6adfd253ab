#include "solver/plaskie/elementy_plaskie.h"

#include <cmath>

namespace qd6::kalder {

BladElementu ZbudujElementTarczy(int typModelu, int n, const long double* X, const long double* Y,
                                 const TMacierzSprezystosci D, double t, ElementTarczy& e, const long double* T,
                                 const long double* Eps0) {
  e = ElementTarczy{};
  e.n = n;
  static const long double zera[5] = {0, 0, 0, 0, 0};
  if (!T) T = zera;
  if (!Eps0) Eps0 = zera;
  long double B[4][12], DB[4][12], K[12][12], F[2][12], S0[4];
  if (n == 3) {
    if (!MacierzTrojkata(typModelu, X, Y, T, Eps0, D, t, B, DB, K, F, S0)) return BladElementu::ZerowePole;
  } else if (n == 4) {
    long double det = 1;
    MacierzCzworokata(typModelu, X, Y, T, Eps0, D, t, B, DB, K, F, S0, det);
    if (det == 0) return BladElementu::ZerowyWyznacznik;
  } else if (n == 5) {
    // Three triangles fanned from node 5.
    static const int trojkaty[3][3] = {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}};
    // A fifth node out of place turns one triangle of the fan over.
    int znak = 0;
    for (const auto& tr : trojkaty) {
      const long double a = (X[tr[1]] - X[tr[0]]) * (Y[tr[2]] - Y[tr[0]]) - (X[tr[2]] - X[tr[0]]) * (Y[tr[1]] - Y[tr[0]]);
      const int z = a > 0 ? 1 : a < 0 ? -1 : 0;
      if (z == 0 || (znak != 0 && z != znak)) return BladElementu::ZerowePole;
      znak = z;
    }
    for (const auto& tr : trojkaty) {
      const long double x[3] = {X[tr[0]], X[tr[1]], X[tr[2]]}, y[3] = {Y[tr[0]], Y[tr[1]], Y[tr[2]]};
      const long double tt[3] = {T[tr[0]], T[tr[1]], T[tr[2]]};
      if (!MacierzTrojkata(typModelu, x, y, tt, Eps0, D, t, B, DB, K, F, S0)) return BladElementu::ZerowePole;
      for (int a = 0; a < 3; ++a)
        for (int ca = 0; ca < 2; ++ca) {
          const int r = 2 * tr[a] + ca, ra = 2 * a + ca;
          e.F2[r] += F[1][ra];
          e.Udzialy[r] += F[0][ra];
          for (int m = 0; m < 4; ++m) {
            e.DB[m][r] += DB[m][ra] / 3;
            e.B[m][r] += B[m][ra] / 3;
          }
          for (int b = 0; b < 3; ++b)
            for (int cb = 0; cb < 2; ++cb) e.K[r][2 * tr[b] + cb] += K[ra][2 * b + cb];
        }
      for (int m = 0; m < 4; ++m) e.S0[m] += S0[m] / 3;
    }
    return BladElementu::Brak;
  } else {
    return BladElementu::ZerowePole;
  }
  const int m2 = 2 * n;
  for (int r = 0; r < m2; ++r) {
    e.Udzialy[r] = F[0][r];
    e.F2[r] = F[1][r];
    for (int q = 0; q < m2; ++q) e.K[r][q] = K[r][q];
    for (int m = 0; m < 4; ++m) {
      e.DB[m][r] = DB[m][r];
      e.B[m][r] = B[m][r];
    }
  }
  for (int m = 0; m < 4; ++m) e.S0[m] = S0[m];
  return BladElementu::Brak;
}

bool ZbudujElementPlyty(int n, const long double* X, const long double* Y, const long double P[3][3],
                        const long double (*a)[3], double aT, double bT, ElementPlyty& e, const long double (*N)[2]) {
  e = ElementPlyty{};
  e.n = n;
  const int m = n == 3 ? 1 : n;
  long double G[18][18] = {}, M[3][18] = {}, L1[18] = {}, L2[18] = {};
  long double xc, yc;
  if (m > 1) {
    SrodekCiezkosciWieloboku(X, Y, n, xc, yc);
  } else {
    xc = X[2];
    yc = Y[2];
  }
  // The triangles around the centre turn one way; a corner out of place
  // turns one of them over.
  if (m > 1) {
    int znak = 0;
    for (int r = 0; r < m; ++r) {
      const int q = r == m - 1 ? 0 : r + 1;
      const long double a = (X[q] - X[r]) * (yc - Y[r]) - (xc - X[r]) * (Y[q] - Y[r]);
      const int z = a > 0 ? 1 : a < 0 ? -1 : 0;
      if (z == 0 || (znak != 0 && z != znak)) return false;
      znak = z;
    }
  }
  for (int r = 0; r < m; ++r) {
    const int q = (m > 1 && r == m - 1) ? 0 : r + 1;
    const long double x[3] = {X[r], X[q], xc}, y[3] = {Y[r], Y[q], yc};
    long double S[5][9], K9[9][9], F[2][9];
    if (!MacierzZginaniaPlyty(x, y, P, aT, bT, S, K9, F)) return false;
    if (N) SztywnoscGeometrycznaPlyty(x, y, N, K9);
    if (a) {
      long double K2[9][9], F2[2][9];
      MacierzZginaniaPlyty(x, y, a, aT, bT, S, K2, F2);
    }
    const int dof[3] = {3 * r, 3 * q, m > 1 ? 3 * m : 6};
    for (int i = 0; i < 3; ++i)
      for (int ci = 0; ci < 3; ++ci) {
        const int gi = dof[i] + ci, li = 3 * i + ci;
        L1[gi] += F[0][li];
        L2[gi] += F[1][li];
        for (int k = 0; k < 3; ++k) M[k][gi] += S[k][li] / m;
        for (int j = 0; j < 3; ++j)
          for (int cj = 0; cj < 3; ++cj) G[gi][dof[j] + cj] += K9[li][3 * j + cj];
      }
  }
  e.mT[0] = -(P[0][0] * aT + P[0][1] * bT);
  e.mT[1] = -(P[1][0] * aT + P[1][1] * bT);
  e.mT[2] = 0;
  if (m > 1) {
    for (int p = 3 * m + 2; p >= 3 * m; --p) {
      const long double piwot = G[p][p];
      if (piwot == 0) continue;
      for (int k = 0; k < 3; ++k) e.mT[k] += L2[p] / piwot * M[k][p];
      for (int q = 0; q < p; ++q) {
        const long double f = G[q][p] / piwot;
        if (f == 0) continue;
        L1[q] -= f * L1[p];
        L2[q] -= f * L2[p];
        for (int k = 0; k < 3; ++k) M[k][q] -= f * M[k][p];
        for (int j = 0; j < p; ++j) G[q][j] -= f * G[p][j];
      }
    }
  }
  const int dofy = 3 * n;
  for (int r = 0; r < dofy; ++r) {
    e.L1[r] = L1[r];
    e.L2[r] = L2[r];
    for (int k = 0; k < 3; ++k) e.M[k][r] = M[k][r];
    for (int q = 0; q < dofy; ++q) e.G[r][q] = G[r][q];
  }
  return true;
}

}  // namespace qd6::kalder

namespace qd6::kalder {

BladElementu ZbudujElementPowloki(int n, const long double* X, const long double* Y, const TMacierzSprezystosci Dm,
                                  double hm, const long double Db[3][3], double hp, double aT, double bT,
                                  ElementPowloki& e, const long double (*N)[2]) {
  e = ElementPowloki{};
  e.n = n;
  ElementTarczy m;
  const BladElementu b = ZbudujElementTarczy(kModelTarcza, n, X, Y, Dm, hm, m);
  if (b != BladElementu::Brak) return b;
  ElementPlyty p;
  if (!ZbudujElementPlyty(n, X, Y, Db, nullptr, aT, bT, p, N)) return BladElementu::ZerowePole;
  for (int k = 0; k < n; ++k)
    for (int l = 0; l < n; ++l) {
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 2; ++d) e.K[6 * k + c][6 * l + d] += m.K[2 * k + c][2 * l + d];
      for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 3; ++d) e.K[6 * k + 2 + c][6 * l + 2 + d] += p.G[3 * k + c][3 * l + d];
    }
  for (int k = 0; k < n; ++k) {
    for (int c = 0; c < 2; ++c)
      for (int r = 0; r < 4; ++r) {
        e.Naprezenia[r][6 * k + c] = m.DB[r][2 * k + c];
        e.Odksztalcenia[r][6 * k + c] = m.B[r][2 * k + c];
      }
    for (int c = 0; c < 3; ++c) {
      for (int r = 0; r < 3; ++r) e.Naprezenia[4 + r][6 * k + 2 + c] = p.M[r][3 * k + c];
      e.Udzialy[6 * k + 2 + c] = p.L1[3 * k + c];
      e.L2[6 * k + 2 + c] = p.L2[3 * k + c];
    }
  }
  // Area shares from the triangles (centre, k, k + 1).
  long double xc = 0, yc = 0;
  for (int k = 0; k < n; ++k) xc += X[k] / n, yc += Y[k] / n;
  for (int k = 0; k < n; ++k) {
    const int l = (k + 1) % n;
    const long double a = ((X[k] - xc) * (Y[l] - yc) - (X[l] - xc) * (Y[k] - yc)) / 2;
    for (int c = 0; c < 2; ++c) {
      e.Udzialy[6 * k + c] += a / 2;
      e.Udzialy[6 * l + c] += a / 2;
    }
  }
  for (int k = 1; k + 1 < n; ++k)
    e.Pole += ((X[k] - X[0]) * (Y[k + 1] - Y[0]) - (X[k + 1] - X[0]) * (Y[k] - Y[0])) / 2;
  const long double kd = 4e-5L * Db[0][0] * e.Pole * hp;
  for (int k = 0; k < n; ++k) e.K[6 * k + 5][6 * k + 5] = kd;
  for (int r = 0; r < 3; ++r) e.mT[r] = p.mT[r];
  return BladElementu::Brak;
}

void ObrocElementDoUkladuGlobalnego(int n, const long double R[3][3], long double K[30][30], long double S[7][30]) {
  const int m = 6 * n;
  static thread_local long double KT[30][30];
  // K T: columns grouped by three.
  for (int i = 0; i < m; ++i)
    for (int g = 0; g < m; g += 3)
      for (int j = 0; j < 3; ++j) {
        long double s = 0;
        for (int k = 0; k < 3; ++k) s += K[i][g + k] * R[k][j];
        KT[i][g + j] = s;
      }
  for (int g = 0; g < m; g += 3)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < m; ++j) {
        long double s = 0;
        for (int k = 0; k < 3; ++k) s += R[k][i] * KT[g + k][j];
        K[g + i][j] = s;
      }
  if (!S) return;
  for (int r = 0; r < 7; ++r) {
    long double w[30];
    for (int g = 0; g < m; g += 3)
      for (int j = 0; j < 3; ++j) {
        long double s = 0;
        for (int k = 0; k < 3; ++k) s += S[r][g + k] * R[k][j];
        w[g + j] = s;
      }
    for (int j = 0; j < m; ++j) S[r][j] = w[j];
  }
}

}  // namespace qd6::kalder
