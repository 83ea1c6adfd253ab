#include "common/tensory_plaskie.h"

#include "common/poslizg_gruntu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6 {

namespace {
}

long double KatWektora(long double X, long double Y) {
  const long double pi = std::numbers::pi_v<long double>;
  if (X == 0) return Y == 0 ? 0.0L : (Y > 0 ? pi / 2 : -pi / 2);
  if (Y == 0) return X > 0 ? 0.0L : pi;
  const long double t = std::atan(std::fabs(Y / X));
  if (X > 0) return Y > 0 ? t : -t;
  return Y > 0 ? pi - t : pi + t;
}

void NaprezeniaGlowneElementu(double& S1, double& S2, double Sy, double Sx, double Txy, double& Kat) {
  if (std::fabs(Sy - Sx) < 1e-6) Sy *= 1.00001;
  const double c = (Sx + Sy) / 2;
  const double r = std::sqrt((Sy - Sx) * (Sy - Sx) + 4 * Txy * Txy) / 2;
  S1 = c + r;
  S2 = c - r;
  Kat = static_cast<double>(KatWektora(Sy - Sx, -2 * Txy) / 2);
}

void TransformujDoKierunku(double& Xd, double& Yd, double P, double Q, double Kat, double& Xg, double& Yg) {
  const double s2 = std::sin(Kat) * std::sin(Kat), c2 = std::cos(Kat) * std::cos(Kat);
  auto Rozdziel = [](double a, double b, double& dol, double& gora) {
    dol = gora = 0;
    for (double x : {a, b}) {
      if (x > 0) dol += x;
      if (x < 0) gora += x;
    }
  };
  Rozdziel(P * s2, Q * c2, Xd, Xg);
  Rozdziel(P * c2, Q * s2, Yd, Yg);
}

void MomentyWymiarowe(int Wykladnik, double& Xd, double Kat, double My, double Mx, double Mxy, double& Yd,
                      double& Xg, double& Yg) {
  Xd = Yd = Xg = Yg = 0;
  const double s = std::sin(Kat), c = std::cos(Kat);
  const double mx = Mx * c * c + My * s * s + 2 * Mxy * s * c;
  const double my = Mx * s * s + My * c * c - 2 * Mxy * s * c;
  double mxy = (My - Mx) * s * c + Mxy * (c * c - s * s);
  if (Wykladnik > 0) {
    double S1, S2, fi;
    NaprezeniaGlowneElementu(S1, S2, my, mx, mxy, fi);
    const double a = std::fabs(fi);
    const double p = std::numbers::pi;
    if (a <= p / 12 || (a >= 5 * p / 12 && a <= 7 * p / 12) || a >= 11 * p / 12) {
      mxy = 0;
    } else if ((a >= p / 6 && a <= p / 3) || (a >= 2 * p / 3 && a <= 5 * p / 6)) {
      // unchanged
    } else {
      double L;
      if (a < p / 6) L = 6 * (a - p / 12);
      else if (a < 5 * p / 12) L = 6 * (5 * p / 12 - a);
      else if (a < 2 * p / 3) L = 6 * (a - 7 * p / 12);
      else L = 6 * (11 * p / 12 - a);
      mxy *= std::pow(std::sin(L), Wykladnik);
    }
  }
  const double t = std::fabs(mxy);
  if (mx >= my) {
    if (my >= -t) Xd = mx + t, Yd = my + t;
    else Xd = mx + t * t / std::fabs(my);
    if (mx <= t) Xg = mx - t, Yg = my - t;
    else Yg = my - t * t / std::fabs(mx);
  } else {
    if (mx >= -t) Xd = mx + t, Yd = my + t;
    else Yd = my + t * t / std::fabs(mx);
    if (my <= t) Xg = mx - t, Yg = my - t;
    else Xg = mx - t * t / std::fabs(my);
  }
}

long double NaprezenieZastepczeObliczen(int Hipoteza, double Sx, double Sy, double Sz, double Txy, double Nu, double K) {
  double s1, s2, kat;
  NaprezeniaGlowneElementu(s1, s2, Sy, Sx, Txy, kat);
  const long double S1 = s1, S2 = s2, S3 = Sz;
  if (K == 0) K = 1;
  const long double J = static_cast<long double>(Sx) * Sx + static_cast<long double>(Sy) * Sy +
                        static_cast<long double>(Sz) * Sz - static_cast<long double>(Sx) * Sy -
                        static_cast<long double>(Sy) * Sz - static_cast<long double>(Sz) * Sx +
                        3.0L * Txy * Txy;
  const long double I = static_cast<long double>(Sx) + Sy + Sz;
  const long double mx = std::max({S1, S2, S3}), mn = std::min({S1, S2, S3});
  switch (Hipoteza) {
    case 1: return std::max({S1 - Nu * (S2 + S3), S2 - Nu * (S3 + S1), S3 - Nu * (S1 + S2)});
    case 2: return mx - mn;
    case 3: return mx - mn / K;
    case 4: return std::max({std::fabs(S1), std::fabs(S2), std::fabs(S3), std::fabs(S1 - S2)});
    case 5: return std::sqrt(S1 * S1 + S2 * S2 + S3 * S3 - 2 * Nu * (S1 * S2 + S2 * S3 + S3 * S1));
    case 6: return std::sqrt(J);
    case 7: return ((K - 1) * I + (K + 1) * std::sqrt(J)) / (2 * K);
    case 8: return (K - 1) * I / (2 * K) + 0.5L * std::sqrt((4 / K) * J + ((K - 1) / K) * ((K - 1) / K) * I * I);
    default: return 0;
  }
}

void WartosciGlowneTensora(double a, double b, double tau, double& s1, double& s2, double& kat) {
  const double m = (a + b) / 2;
  const double r = std::sqrt((a - b) * (a - b) + 4 * tau * tau) / 2;
  s1 = m + r;
  s2 = m - r;
  kat = static_cast<double>(KatWektora(a - b, 2 * tau) / 2);
}

void GlowneOdksztalcenia(double ex, double ey, double gxy, double& e1, double& e2, double& kat) {
  WartosciGlowneTensora(ex, ey, gxy / 2, e1, e2, kat);
}

void WskaznikPoslizgu(double Sx, double Sy, double Txy, double c, double fi, double& Wytrzymalosc,
                      double& Wskaznik) {
  constexpr double pi = 3.14159265358979323846;
  double s1 = 0, s2 = 0, kat = 0;
  WartosciGlowneTensora(Sx, Sy, Txy, s1, s2, kat);
  // A direction is one modulo pi: into [-pi/2, pi/2].
  if (kat > pi / 2) kat -= pi;
  else if (kat < -pi / 2) kat += pi;
  const double sm = (s1 + s2) / 2, f = fi * pi / 180;
  Wytrzymalosc = sm < 0 ? c - sm * std::tan(f) : 0;
  const double a = std::fabs(kat);
  Wskaznik = Wytrzymalosc > 0 && f < a && a < (90 - fi) * pi / 180 ? std::fabs(s1 - s2) / (2 * Wytrzymalosc) : 0;
}

}  // namespace qd6
