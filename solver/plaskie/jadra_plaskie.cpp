#include "solver/plaskie/jadra_plaskie.h"

#include <cmath>
#include <numbers>

namespace qd6::kalder {

namespace {
constexpr long double kPunktGaussa = 0.5773502691896258L;
}  // namespace

void SrodekCiezkosciWieloboku(const long double* X, const long double* Y, int n, long double& Xc, long double& Yc) {
  long double S = 0, Sx = 0, Sy = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    S -= (X[j] - X[i]) * (Y[j] + Y[i]);
    Sx -= (X[i] * X[i] + X[i] * X[j] + X[j] * X[j]) * (Y[i] - Y[j]);
    Sy -= (Y[i] * Y[i] + Y[i] * Y[j] + Y[j] * Y[j]) * (X[j] - X[i]);
  }
  Xc = Sx / (3 * S);
  Yc = Sy / (3 * S);
}

void MacierzSprezystosci(bool PlaskiStan, TMacierzSprezystosci D, double E, double Nu) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) D[i][j] = 0;
  D[3][3] = E / (2 * (1 + Nu));
  if (PlaskiStan) {
    const double e = E / (1 - Nu * Nu);
    D[0][0] = D[1][1] = e;
    D[0][1] = D[1][0] = Nu * e;
  } else {
    const double e = E * (1 - Nu) / ((1 + Nu) * (1 - 2 * Nu));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) D[i][j] = i == j ? e : Nu * e / (1 - Nu);
  }
}

bool StaleMaterialuElementu(int Rodzaj, const TMaterial& Mat, TMacierzSprezystosci D, bool& Ortotropia,
                            long double Alfa[3], double& Nu, double& E) {
  Ortotropia = Mat.PelnyOpis != 0;
  E = static_cast<double>(Mat.E) * 1000.0;
  Nu = (!Ortotropia && Mat.Rodzaj == TRodzajMaterialu::Drewno) ? 0.06 : static_cast<double>(Mat.Ni);
  if (Ortotropia) {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) D[i][j] = 0;
    const float* c = Mat.D;
    if (Rodzaj == kModelTarcza) {
      D[0][0] = c[0];
      D[0][1] = D[1][0] = c[1];
      D[0][3] = D[3][0] = c[2];
      D[1][1] = c[3];
      D[1][3] = D[3][1] = c[4];
      D[3][3] = c[5];
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) D[i][j] *= 1000.0;
    } else {
      D[0][0] = c[0];
      D[0][1] = D[1][0] = c[1];
      D[0][2] = D[2][0] = c[2];
      D[1][1] = c[3];
      D[1][2] = D[2][1] = c[4];
      D[2][2] = c[5];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) D[i][j] *= 1000.0;
      D[3][3] = Mat.TrzeciaWartosc;
    }
  }
  Alfa[0] = Mat.AlfaX;
  Alfa[1] = Mat.AlfaY;
  Alfa[2] = Mat.Ni;
  return Ortotropia;
}

void FunkcjeKsztaltuCzworokata(int typModelu, const long double X[4], const long double Y[4], long double Ksi,
                               long double Eta, long double N[4], long double B[4][12], long double& DetJ) {
  N[0] = (1 - Ksi) * (1 - Eta) / 4;
  N[1] = (1 + Ksi) * (1 - Eta) / 4;
  N[2] = (1 + Ksi) * (1 + Eta) / 4;
  N[3] = (1 - Ksi) * (1 + Eta) / 4;
  const long double N56[2] = {1 - Ksi * Ksi, 1 - Eta * Eta};
  const long double dKsi[6] = {-(1 - Eta) / 4, (1 - Eta) / 4, (1 + Eta) / 4, -(1 + Eta) / 4, -2 * Ksi, 0};
  const long double dEta[6] = {-(1 - Ksi) / 4, -(1 + Ksi) / 4, (1 + Ksi) / 4, (1 - Ksi) / 4, 0, -2 * Eta};
  long double J11 = 0, J12 = 0, J21 = 0, J22 = 0;
  for (int i = 0; i < 4; ++i) {
    J11 += X[i] * dKsi[i];
    J12 += Y[i] * dKsi[i];
    J21 += X[i] * dEta[i];
    J22 += Y[i] * dEta[i];
  }
  DetJ = J11 * J22 - J21 * J12;
  if (DetJ == 0) return;
  // The Jacobian of the centre for the incompatible modes.
  const long double K11 = (-X[0] + X[1] + X[2] - X[3]) / 4, K12 = (-Y[0] + Y[1] + Y[2] - Y[3]) / 4;
  const long double K21 = (-X[0] - X[1] + X[2] + X[3]) / 4, K22 = (-Y[0] - Y[1] + Y[2] + Y[3]) / 4;
  const long double Det0 = K11 * K22 - K21 * K12;
  long double dx[6], dy[6];
  for (int i = 0; i < 4; ++i) {
    dx[i] = (J22 * dKsi[i] - J12 * dEta[i]) / DetJ;
    dy[i] = (-J21 * dKsi[i] + J11 * dEta[i]) / DetJ;
  }
  for (int i = 4; i < 6; ++i) {
    if (Det0 != 0) {
      dx[i] = (K22 * dKsi[i] - K12 * dEta[i]) / DetJ;
      dy[i] = (-K21 * dKsi[i] + K11 * dEta[i]) / DetJ;
    } else {
      dx[i] = (J22 * dKsi[i] - J12 * dEta[i]) / DetJ;
      dy[i] = (-J21 * dKsi[i] + J11 * dEta[i]) / DetJ;
    }
  }
  long double r = 0;
  for (int i = 0; i < 4; ++i) r += X[i] * N[i];
  for (int a = 0; a < 4; ++a)
    for (int c = 0; c < 12; ++c) B[a][c] = 0;
  for (int i = 0; i < 6; ++i) {
    B[0][2 * i] = dx[i];
    B[1][2 * i + 1] = dy[i];
    B[3][2 * i] = dy[i];
    B[3][2 * i + 1] = dx[i];
    if (typModelu == kModelOsiowy && r > 0) B[2][2 * i] = (i < 4 ? N[i] : N56[i - 4]) / r;
  }
  if (typModelu == kModelOsiowy) DetJ *= 2 * std::numbers::pi_v<long double> * r;
}

void MacierzCzworokata(int typModelu, const long double X[4], const long double Y[4], const long double T[4],
                       const long double Eps0[4], const TMacierzSprezystosci D, double t, long double B[4][12],
                       long double DB[4][12], long double K[12][12], long double F[2][12], long double S0[4],
                       long double& DetJ) {
  for (int r = 0; r < 12; ++r) {
    F[0][r] = F[1][r] = 0;
    for (int c = 0; c < 12; ++c) K[r][c] = 0;
  }
  long double N[4];
  int znak = 0;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      const long double ksi = a == 0 ? -kPunktGaussa : kPunktGaussa;
      const long double eta = b == 0 ? -kPunktGaussa : kPunktGaussa;
      FunkcjeKsztaltuCzworokata(typModelu, X, Y, ksi, eta, N, B, DetJ);
      if (DetJ == 0) return;
      // A determinant that changes its sign vanishes inside the element
      // (a corner out of place): as degenerate as a zero one.
      const int z = DetJ > 0 ? 1 : -1;
      if (znak != 0 && z != znak) {
        DetJ = 0;
        return;
      }
      znak = z;
      long double Tp = 0;
      for (int i = 0; i < 4; ++i) Tp += N[i] * T[i];
      for (int c = 0; c < 12; ++c) {
        long double dbc[4];
        for (int m = 0; m < 4; ++m) {
          dbc[m] = 0;
          for (int q = 0; q < 4; ++q) dbc[m] += D[m][q] * B[q][c];
        }
        F[0][c] += DetJ / 4;
        F[1][c] += (Eps0[0] * dbc[0] + Eps0[1] * dbc[1] + Eps0[2] * dbc[2] + Eps0[3] * dbc[3]) * Tp * DetJ * t;
        for (int r = c; r < 12; ++r) {
          const long double k =
              (B[0][r] * dbc[0] + B[1][r] * dbc[1] + B[2][r] * dbc[2] + B[3][r] * dbc[3]) * DetJ * t;
          K[r][c] += k;
          if (r != c) K[c][r] += k;
        }
      }
    }
  FunkcjeKsztaltuCzworokata(typModelu, X, Y, 0, 0, N, B, DetJ);
  if (DetJ == 0) return;
  long double T0 = 0;
  for (int i = 0; i < 4; ++i) T0 += N[i] * T[i];
  for (int m = 0; m < 4; ++m) {
    for (int c = 0; c < 12; ++c) {
      DB[m][c] = 0;
      for (int q = 0; q < 4; ++q) DB[m][c] += D[m][q] * B[q][c];
    }
    long double s = 0;
    for (int q = 0; q < 4; ++q) s += D[m][q] * Eps0[q];
    S0[m] = -T0 * s;
  }
  for (int c = 11; c >= 8; --c) {
    const long double piwot = K[c][c];
    if (!(piwot > 0)) continue;
    for (int k = 0; k < 4; ++k) S0[k] += DB[k][c] * F[1][c] / piwot;
    for (int j = 0; j < c; ++j) {
      const long double f = K[j][c] / piwot;
      if (f == 0) continue;
      F[1][j] -= F[1][c] * f;
      for (int k = 0; k < 4; ++k) DB[k][j] -= DB[k][c] * f;
      for (int i = 0; i < c; ++i) K[j][i] -= K[c][i] * f;
    }
  }
}

bool MacierzTrojkata(int typModelu, const long double X[3], const long double Y[3], const long double T[3],
                     const long double Eps0[4], const TMacierzSprezystosci D, double t, long double B[4][12],
                     long double DB[4][12], long double K[12][12], long double F[2][12], long double S0[4]) {
  long double b[3], c[3], a[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = Y[j] - Y[k];
    c[i] = X[k] - X[j];
    a[i] = X[j] * Y[k] - X[k] * Y[j];
  }
  const long double A = ((X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0])) / 2;
  for (int m = 0; m < 4; ++m)
    for (int q = 0; q < 12; ++q) B[m][q] = DB[m][q] = 0;
  for (int r = 0; r < 12; ++r) {
    F[0][r] = F[1][r] = 0;
    for (int q = 0; q < 12; ++q) K[r][q] = 0;
  }
  if (A == 0) return false;
  long double g = 1;
  for (int i = 0; i < 3; ++i) {
    B[0][2 * i] = b[i];
    B[1][2 * i + 1] = c[i];
    B[3][2 * i] = c[i];
    B[3][2 * i + 1] = b[i];
  }
  if (typModelu == kModelOsiowy) {
    const long double rs = (X[0] + X[1] + X[2]) / 3, zs = (Y[0] + Y[1] + Y[2]) / 3;
    for (int i = 0; i < 3; ++i) B[2][2 * i] = (a[i] + b[i] * rs + c[i] * zs) / rs;
    g = 2 * std::numbers::pi_v<long double> * rs;
  }
  const long double Ts = (T[0] + T[1] + T[2]) / 3;
  for (int q = 0; q < 6; ++q) {
    long double dbc[4];
    for (int m = 0; m < 4; ++m) {
      dbc[m] = 0;
      for (int p = 0; p < 4; ++p) dbc[m] += D[m][p] * B[p][q];
      DB[m][q] = dbc[m] / (2 * A);
    }
    F[1][q] += g * Ts * (Eps0[0] * dbc[0] + Eps0[1] * dbc[1] + Eps0[2] * dbc[2] + Eps0[3] * dbc[3]) * t / 2;
    for (int r = q; r < 6; ++r) {
      const long double k =
          g * (B[0][r] * dbc[0] + B[1][r] * dbc[1] + B[2][r] * dbc[2] + B[3][r] * dbc[3]) * t / (4 * A);
      K[r][q] += k;
      if (r != q) K[q][r] += k;
    }
  }
  for (int m = 0; m < 4; ++m) {
    long double s = 0;
    for (int p = 0; p < 4; ++p) s += D[m][p] * Eps0[p];
    S0[m] = -Ts * s;
  }
  for (int q = 0; q < 6; ++q) F[0][q] = A * g / 3;
  for (int m = 0; m < 4; ++m)
    for (int q = 0; q < 6; ++q) B[m][q] /= 2 * A;
  return true;
}

namespace {

// A value linear in the nine DOF of the plate triangle.
struct Liniowa {
  long double v[9] = {};
  Liniowa& operator+=(const Liniowa& o) {
    for (int i = 0; i < 9; ++i) v[i] += o.v[i];
    return *this;
  }
};
Liniowa operator*(long double a, const Liniowa& x) {
  Liniowa r;
  for (int i = 0; i < 9; ++i) r.v[i] = a * x.v[i];
  return r;
}
Liniowa operator+(Liniowa a, const Liniowa& b) { return a += b; }

}  // namespace

bool MacierzZginaniaPlyty(const long double X[3], const long double Y[3], const long double D[3][3], double Kx0,
                          double Ky0, long double M[5][9], long double K[9][9], long double P[2][9]) {
  long double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = Y[j] - Y[k];
    c[i] = X[k] - X[j];
  }
  const long double A2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (A2 == 0) return false;
  const long double pole = std::fabs(A2) / 2;
  long double Lx[3], Ly[3];  // derivatives of the area coordinates
  for (int i = 0; i < 3; ++i) {
    Lx[i] = b[i] / A2;
    Ly[i] = c[i] / A2;
  }
  // The rotations bx = w,x = -ty and by = w,y = tx at the corners.
  Liniowa w[3], bx[3], by[3];
  for (int k = 0; k < 3; ++k) {
    w[k].v[3 * k] = 1;
    by[k].v[3 * k + 1] = 1;
    bx[k].v[3 * k + 2] = -1;
  }
  // At the mid-side point of side (i, j): the tangential rotation from the
  // cubic deflection along the side, the normal rotation linear.
  Liniowa mx[3], my[3];  // side s joins corners s and s + 1
  for (int s = 0; s < 3; ++s) {
    const int i = s, j = (s + 1) % 3;
    const long double dx = X[j] - X[i], dy = Y[j] - Y[i];
    const long double l = std::sqrt(dx * dx + dy * dy);
    const long double sx = dx / l, sy = dy / l, nx = sy, ny = -sx;
    const Liniowa bsi = sx * bx[i] + sy * by[i], bsj = sx * bx[j] + sy * by[j];
    const Liniowa bni = nx * bx[i] + ny * by[i], bnj = nx * bx[j] + ny * by[j];
    const Liniowa bs = (3 / (2 * l)) * w[j] + (-3 / (2 * l)) * w[i] + (-0.25L) * bsi + (-0.25L) * bsj;
    const Liniowa bn = 0.5L * bni + 0.5L * bnj;
    mx[s] = sx * bs + nx * bn;
    my[s] = sy * bs + ny * bn;
  }
  // Quadratic rotation fields: corner k: Lk(2Lk - 1); side s: 4 Ls Ls+1.
  auto Krzywizny = [&](const long double L[3], long double Bp[3][9]) {
    Liniowa bxx, bxy, byx, byy;
    for (int k = 0; k < 3; ++k) {
      const long double d = 4 * L[k] - 1;
      bxx += (d * Lx[k]) * bx[k];
      bxy += (d * Ly[k]) * bx[k];
      byx += (d * Lx[k]) * by[k];
      byy += (d * Ly[k]) * by[k];
    }
    for (int s = 0; s < 3; ++s) {
      const int i = s, j = (s + 1) % 3;
      const long double ddx = 4 * (Lx[i] * L[j] + L[i] * Lx[j]);
      const long double ddy = 4 * (Ly[i] * L[j] + L[i] * Ly[j]);
      bxx += ddx * mx[s];
      bxy += ddy * mx[s];
      byx += ddx * my[s];
      byy += ddy * my[s];
    }
    for (int q = 0; q < 9; ++q) {
      Bp[0][q] = -bxx.v[q];
      Bp[1][q] = -byy.v[q];
      Bp[2][q] = -(bxy.v[q] + byx.v[q]);
    }
  };
  for (int r = 0; r < 5; ++r)
    for (int q = 0; q < 9; ++q) M[r][q] = 0;
  for (int r = 0; r < 9; ++r)
    for (int q = 0; q < 9; ++q) K[r][q] = 0;
  static const long double punkty[3][3] = {{0.5L, 0.5L, 0}, {0, 0.5L, 0.5L}, {0.5L, 0, 0.5L}};
  for (const auto& L : punkty) {
    long double Bp[3][9], DBp[3][9];
    Krzywizny(L, Bp);
    for (int r = 0; r < 3; ++r)
      for (int q = 0; q < 9; ++q) {
        DBp[r][q] = D[r][0] * Bp[0][q] + D[r][1] * Bp[1][q] + D[r][2] * Bp[2][q];
        M[r][q] += DBp[r][q];
      }
    for (int r = 0; r < 9; ++r)
      for (int q = 0; q < 9; ++q)
        K[r][q] += pole / 3 * (Bp[0][r] * DBp[0][q] + Bp[1][r] * DBp[1][q] + Bp[2][r] * DBp[2][q]);
  }
  // Unit pressure: the consistent loads of the cubic corner functions,
  // integral of Lk^2 Li + L1 L2 L3 / 2 = area / 24; the rotation terms
  // carry the sign of tx = dw/dy, ty = -dw/dx.
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    P[0][3 * k] = pole / 3;
    P[0][3 * k + 1] = (b[i] - b[j]) * pole / 24;
    P[0][3 * k + 2] = (c[i] - c[j]) * pole / 24;
  }
  for (int q = 0; q < 9; ++q) P[1][q] = pole / 3 * (M[0][q] * Kx0 + M[1][q] * Ky0);
  for (int r = 0; r < 3; ++r)
    for (int q = 0; q < 9; ++q) M[r][q] /= 3;
  return true;
}

}  // namespace qd6::kalder

namespace qd6::kalder {

void SztywnoscGeometrycznaPlyty(const long double X[3], const long double Y[3], const long double N[2][2],
                                long double Kg[9][9]) {
  long double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    b[i] = Y[(i + 1) % 3] - Y[(i + 2) % 3];
    c[i] = X[(i + 2) % 3] - X[(i + 1) % 3];
  }
  const long double A2 = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (A2 == 0) return;
  const long double pole = std::fabs(A2) / 2;
  const long double Lx[3] = {b[0] / A2, b[1] / A2, b[2] / A2}, Ly[3] = {c[0] / A2, c[1] / A2, c[2] / A2};
  static const long double a1 = 0.05971587178976982L, b1 = 0.47014206410511511L;
  static const long double a2 = 0.79742698535308732L, b2 = 0.10128650732345634L;
  static const long double w0 = 0.225L, w1 = 0.13239415278850619L, w2 = 0.12593918054482715L;
  static const long double punkty[7][4] = {{1.0L / 3, 1.0L / 3, 1.0L / 3, w0}, {a1, b1, b1, w1}, {b1, a1, b1, w1},
                                           {b1, b1, a1, w1},                   {a2, b2, b2, w2}, {b2, a2, b2, w2},
                                           {b2, b2, a2, w2}};
  for (const auto& p : punkty) {
    const long double L[3] = {p[0], p[1], p[2]};
    // d/dLm of the corner functions, then slopes by the chain rule.
    long double G[2][9] = {};
    for (int k = 0; k < 3; ++k) {
      const int i = (k + 1) % 3, j = (k + 2) % 3;
      long double dN[3] = {}, dF[3] = {}, dG[3] = {};
      // Nk = Lk + Lk^2 Li + Lk^2 Lj - Lk Li^2 - Lk Lj^2.
      dN[k] = 1 + 2 * L[k] * L[i] + 2 * L[k] * L[j] - L[i] * L[i] - L[j] * L[j];
      dN[i] = L[k] * L[k] - 2 * L[k] * L[i];
      dN[j] = L[k] * L[k] - 2 * L[k] * L[j];
      // fki = Lk^2 Li + L1 L2 L3 / 2, fkj = Lk^2 Lj + L1 L2 L3 / 2.
      long double dfi[3], dfj[3];
      for (int m = 0; m < 3; ++m) {
        const long double dP = L[(m + 1) % 3] * L[(m + 2) % 3] / 2;
        dfi[m] = dP;
        dfj[m] = dP;
      }
      dfi[k] += 2 * L[k] * L[i];
      dfi[i] += L[k] * L[k];
      dfj[k] += 2 * L[k] * L[j];
      dfj[j] += L[k] * L[k];
      for (int m = 0; m < 3; ++m) {
        dF[m] = -(b[j] * dfi[m] - b[i] * dfj[m]);
        dG[m] = -(c[j] * dfi[m] - c[i] * dfj[m]);
      }
      for (int m = 0; m < 3; ++m) {
        G[0][3 * k] += dN[m] * Lx[m];
        G[1][3 * k] += dN[m] * Ly[m];
        G[0][3 * k + 1] += dF[m] * Lx[m];
        G[1][3 * k + 1] += dF[m] * Ly[m];
        G[0][3 * k + 2] += dG[m] * Lx[m];
        G[1][3 * k + 2] += dG[m] * Ly[m];
      }
    }
    for (int r = 0; r < 9; ++r)
      for (int q = 0; q < 9; ++q) {
        const long double s = G[0][r] * (N[0][0] * G[0][q] + N[0][1] * G[1][q]) +
                              G[1][r] * (N[1][0] * G[0][q] + N[1][1] * G[1][q]);
        Kg[r][q] += pole * p[3] * s;
      }
  }
}

}  // namespace qd6::kalder
