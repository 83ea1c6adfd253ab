// The eleven formulas of libStrakon.so. Everything here except the exported
// functions has hidden visibility.
#include "rclib/strakon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Es = 2.0e8;  // kPa
// More bars than any section holds; callers already take above 300 as a
// failed arrangement. Keeps the count an int32 and the layout loops short.
constexpr double kNajwiecejPretow = 1.0e6;

// The clamp of the formulas: above hi gives hi, then below 0 gives 0, in
// this order, as the formulas state it (defined for any hi, also a negative
// one, unlike the standard clamp).
double Obetnij(double x, double hi) {
  if (x > hi) x = hi;
  if (x < 0.0) x = 0.0;
  return x;
}

// Round to the nearest integer, a half to the even neighbour.
double Zaokraglij(double v) { return std::nearbyint(v); }

// Power as exp(k·ln x).
double Potega(double x, double k) { return std::exp(k * std::log(x)); }

// Bars of diameter fi with clear spacing s that fit in width W with cover c
// on both sides: the largest k with 2c + k·fi + (k-1)·s <= W.
std::int32_t Pojemnosc(double W, double c, double fi, double s) {
  std::int32_t k = 0;
  while (2.0 * c + (k + 1) * fi + k * s <= W) {
    ++k;
    if (k > 1000000) break;  // a zero diameter and spacing would never end
  }
  return k;
}

}  // namespace

STRAKON_API void RozmiescPrety(double bw, double bf, double hf, double fi, double c, double As, bool Multi,
                               std::int32_t* n, std::int32_t* r1, std::int32_t* r2, std::int32_t* r3, double* y) {
  double yy = 0.0;
  const double iloraz = As / (Pi * fi * fi / 4.0);
  // Out of the formula's domain (a count that is not a number, or beyond
  // any bar layout either way): the failed arrangement, y = -1 and no bars,
  // whatever Multi says.
  if (!std::isfinite(iloraz) || !(std::fabs(iloraz) <= kNajwiecejPretow)) {
    *n = 0;
    *r1 = *r2 = *r3 = 0;
    *y = -1.0;
    return;
  }
  double nn = Zaokraglij(iloraz);
  if (nn < iloraz) nn += 1.0;
  const std::int32_t liczba = static_cast<std::int32_t>(nn);
  const double s = std::max(fi, 0.02);
  const std::int32_t u = Pojemnosc(bf, c, fi, s);
  const std::int32_t w = Pojemnosc(bw, c, fi, s);
  const std::int32_t kf = Pojemnosc(hf, c, fi, s);
  std::int32_t w1, w2, w3;
  if (kf >= 3) {
    w1 = u; w2 = u; w3 = u;
  } else if (kf == 2) {
    w1 = u; w2 = u; w3 = w;
  } else if (kf == 1) {
    w1 = u; w2 = w; w3 = w;
  } else {
    w1 = w; w2 = w; w3 = w;
  }
  if (w1 >= liczba) {
    w1 = liczba; w2 = 0; w3 = 0;
  } else if (w1 + w2 >= liczba) {
    w2 = liczba - w1; w3 = 0;
  } else if (w1 + w2 + w3 < liczba) {
    yy = -1.0;
  } else {
    w3 = liczba - w1 - w2;
  }
  if (yy > -1.0) {
    yy = (w1 * (c + fi / 2.0) + w2 * (c + fi / 2.0 + fi + s) + w3 * (c + fi / 2.0 + 2.0 * fi + 2.0 * s)) / liczba;
  }
  if (!Multi) {
    yy = c + fi / 2.0;
    w1 = liczba; w2 = 0; w3 = 0;
  }
  *n = liczba;
  *r1 = w1;
  *r2 = w2;
  *r3 = w3;
  *y = yy;
}

STRAKON_API void MomentBezwladnosciI(double bw, double b2, double b1, double h, double h2, double h1, double a1,
                                     double a2, double fi1, double fi2, double nb1, double nb2, double alfaE,
                                     double* y, double* I) {
  const double A1 = nb1 * Pi * fi1 * fi1 / 4.0;
  const double A2 = nb2 * Pi * fi2 * fi2 / 4.0;
  // z measured from face 1
  const double A = bw * h + (b1 - bw) * h1 + (b2 - bw) * h2 + (alfaE - 1.0) * (A1 + A2);
  const double S = bw * h * h / 2.0 + (b1 - bw) * h1 * h1 / 2.0 + (b2 - bw) * h2 * (h - h2 / 2.0) +
                   (alfaE - 1.0) * (A1 * a1 + A2 * (h - a2));
  const double z0 = S / A;
  const double d1 = h / 2.0 - z0, d2 = h1 / 2.0 - z0, d3 = h - h2 / 2.0 - z0;
  const double s1 = a1 - z0, s2 = h - a2 - z0;
  *I = bw * h * h * h / 12.0 + (b1 - bw) * h1 * h1 * h1 / 12.0 + (b2 - bw) * h2 * h2 * h2 / 12.0 +
       bw * h * d1 * d1 + (b1 - bw) * h1 * d2 * d2 + (b2 - bw) * h2 * d3 * d3 +
       (alfaE - 1.0) * (A1 * s1 * s1 + A2 * s2 * s2);
  *y = h - z0;
}

STRAKON_API void MomentBezwladnosciII(double bw, double b2, double /*b1*/, double h, double h2, double /*h1*/,
                                      double a1, double a2, double fi1, double fi2, double nb1, double nb2,
                                      double alfaE, double* x, double* I) {
  const double A1 = nb1 * Pi * fi1 * fi1 / 4.0;
  const double A2 = nb2 * Pi * fi2 * fi2 / 4.0;
  const double B = alfaE * A1 + (alfaE - 1.0) * A2;
  const double C = alfaE * A1 * (h - a1) + (alfaE - 1.0) * A2 * a2;
  double xx = (std::sqrt(B * B + 2.0 * b2 * C) - B) / b2;
  if (xx > h2) {
    const double B1 = B + (b2 - bw) * h2;
    const double C1 = C + (b2 - bw) * h2 * h2 / 2.0;
    xx = (std::sqrt(B1 * B1 + 2.0 * bw * C1) - B1) / bw;
  }
  const double rs = h - xx - a1, rc = xx - a2;
  if (xx <= h2) {
    *I = b2 * xx * xx * xx / 12.0 + b2 * xx * xx * xx / 4.0 + alfaE * A1 * rs * rs + (alfaE - 1.0) * A2 * rc * rc;
  } else {
    const double w = xx - h2;
    *I = b2 * h2 * (xx - h2 / 2.0) * (xx - h2 / 2.0) + b2 * h2 * h2 * h2 / 12.0 + bw * w * w * w / 12.0 +
         bw * w * w * w / 4.0 + alfaE * A1 * rs * rs + (alfaE - 1.0) * A2 * rc * rc;
  }
  *x = xx;
}

STRAKON_API double Ksi(double fyd) { return 0.8 * 0.0035 / (0.0035 + fyd / 200000.0); }

STRAKON_API double XeffPrzySciskaniu(double b, double h, double a1, double /*a2*/, double A1, double A2,
                                     double ksiLim, double fyd, double fcd, double alfa, double N) {
  // A value that is no finite number has no depth in [0, h]: the answer is
  // not a number either (a clamp would pass a depth off as computed, and a
  // height that is not a number clamps nothing).
  for (double v : {b, h, a1, A1, A2, ksiLim, fyd, fcd, alfa, N})
    if (!std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
  const double d = h - a1;
  double x = (N - fyd * A2 + fyd * A1) / (alfa * fcd * b);
  x = Obetnij(x, h);
  if (x / d > ksiLim) {
    // the stress of the tension bars falls linearly from fyd at ksiLim
    x = d * (fyd * A1 * (ksiLim + 1.0) + (fyd * A2 - N) * (ksiLim - 1.0)) /
        (2.0 * fyd * A1 - (ksiLim - 1.0) * alfa * fcd * b * d);
    x = Obetnij(x, h);
  }
  return x;
}

STRAKON_API double MaksymalnyMimosrodPrzySciskaniu(double b, double h, double a1, double a2, double A1, double A2,
                                                   double x, double fyd, double fcd, double alfa, double N) {
  const double d = h - a1;
  double M;
  if (2.0 * a2 > x)
    M = fyd * A1 * (d - a2);
  else
    M = alfa * fcd * b * x * (d - x / 2.0) + fyd * A2 * (d - a2);
  return M / N;
}

STRAKON_API double SilaKrytyczna(double b, double h, double l0, double A2, double A1, double a2, double a1, double klt,
                                 double e0, double fcd, double Ecm) {
  const double Ic = b * h * h * h / 12.0;
  const double Is = A2 * (h / 2.0 - a2) * (h / 2.0 - a2) + A1 * (h / 2.0 - a1) * (h / 2.0 - a1);
  const double t = std::max({e0 / h, 0.05, 0.5 - 0.01 * l0 / h - 0.01 * fcd / 1000.0});
  return 9.0 / (l0 * l0) * (Ecm * Ic / (2.0 * klt) * (0.11 / (0.1 + t) + 0.1) + Es * Is);
}

STRAKON_API double WspolczynnikPelzania(double bw, double h, double b2, double h2, double b1, double h1, double t0,
                                        double tdur, double RH, double alfaCem, double fck) {
  const double Ac = b2 * h2 + b1 * h1 + (h - h2 - h1) * bw;
  const double u = 2.0 * (h + b2 + b1 - 2.0 * bw) + b2 + b1;
  const double h0 = 2000.0 * Ac / u;  // mm
  const double fcm = fck / 1000.0 + 8.0;  // MPa
  const double wilg = (1.0 - RH / 100.0) / (0.1 * Potega(h0, 1.0 / 3.0));
  double fiRH;
  if (fcm <= 35.0)
    fiRH = 1.0 + wilg;
  else
    fiRH = (1.0 + wilg * Potega(35.0 / fcm, 0.7)) * Potega(35.0 / fcm, 0.2);
  const double betaFcm = 16.8 / std::sqrt(fcm);
  double t0p = t0 * Potega(9.0 / (2.0 + Potega(t0, 1.2)) + 1.0, alfaCem);
  if (t0p < 0.5) t0p = 0.5;
  const double betaT0 = 1.0 / (0.1 + Potega(t0p, 0.2));
  double betaH = 1.5 * (1.0 + Potega(0.012 * RH, 18.0)) * h0 + 250.0;
  if (betaH > 1500.0) betaH = 1500.0;
  return fiRH * betaFcm * betaT0 * Potega(tdur / (betaH + tdur), 0.3);
}

STRAKON_API void NosnoscMrd(double bw, double b2, double /*b1*/, double h, double h2, double /*h1*/, double A1,
                            double a1, double A2, double a2, double fcd, double alfa, double fyd, double* Mrd,
                            double* x, bool* Ponad) {
  bool ponad = false;
  const double ksiLim = Ksi(fyd / 1000.0);
  const double d = h - a1;
  const double Ff = b2 * h2;
  double F = (A1 - A2) * fyd / (alfa * fcd);  // concrete area needed
  double xx, Mc;
  if (F <= Ff) {
    xx = F / b2;
    if (xx > ksiLim * d) {
      xx = ksiLim * d;
      F = xx * b2;
      ponad = true;
    }
    Mc = F * (d - xx / 2.0);
  } else {
    const double xw = (F - Ff) / bw;
    Mc = Ff * (d - h2 / 2.0) + (F - Ff) * (d - h2 - xw / 2.0);
    xx = h2 + xw;
    if (xx > ksiLim * d) {
      xx = ksiLim * d;
      ponad = true;
      if (xx >= h2) {
        F = Ff + (xx - h2) * bw;
        Mc = Ff * (d - h2 / 2.0) + (F - Ff) * (d - h2 - (xx - h2) / 2.0);
      } else {
        F = xx * b2;
        Mc = F * (d - xx / 2.0);
      }
    }
  }
  double M;
  if (A2 > 0.0) {
    if (2.0 * a2 > xx)
      M = fyd * A1 * (d - a2);
    else
      M = alfa * fcd * Mc + fyd * A2 * (d - a2);
  } else {
    M = alfa * fcd * Mc;
  }
  *Mrd = M;
  *x = xx;
  *Ponad = ponad;
}

STRAKON_API void ReakcjaQ(double L, double q, double a, double b, double ML, double MR, double* RA, double* RB) {
  const double Q = q * (b - a);
  const double ra = (Q * (L - a - (b - a) / 2.0) + ML - MR) / L;
  *RA = ra;
  *RB = Q - ra;
}

STRAKON_API double MomentQ(double /*L*/, double q, double a, double b, double ML, double RA, double x) {
  const double M0 = RA * x - ML;
  if (x <= a) return M0;
  if (x <= b) return M0 - q * (x - a) * (x - a) / 2.0;
  return M0 - q * (b - a) * (x - a - (b - a) / 2.0);
}
