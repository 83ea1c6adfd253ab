#include "common/geometria_fragmentu.h"

#include <algorithm>
#include <cmath>

namespace qd6 {

namespace {

using P = PunktFragmentu;

P Roznica(const P& a, const P& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Skalarny(const P& a, const P& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
P Wektorowy(const P& a, const P& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dlugosc(const P& a) { return std::sqrt(Skalarny(a, a)); }
P Razy(const P& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
P Suma(const P& a, const P& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// The frame of three points: e1 along B − A, n the unit normal
// e1 × (C − A), e2 = n × e1. Collinear within rounding (the cross product
// negligible against the sides it is made of) gives no frame.
bool Rama(const P& A, const P& B, const P& C, P& e1, P& e2, P& n) {
  const P ab = Roznica(B, A), ac = Roznica(C, A);
  const double lab = Dlugosc(ab);
  if (lab < 1e-12) return false;
  e1 = Razy(ab, 1 / lab);
  n = Wektorowy(e1, ac);
  const double ln = Dlugosc(n);
  if (ln < 1e-12 * std::max(1.0, Dlugosc(ac))) return false;
  n = Razy(n, 1 / ln);
  e2 = Wektorowy(n, e1);
  return true;
}

std::vector<std::uint8_t> Flagi(std::size_t liczba, const WezelFragmentu& wezel,
                                const std::function<bool(const P&, std::size_t)>& test) {
  std::vector<std::uint8_t> w(liczba, 0);
  for (std::size_t i = 0; i < liczba; ++i) w[i] = test(wezel(i), i) ? 1 : 0;
  return w;
}

}  // namespace

double KoloFragmentu::Promien(const PunktFragmentu& p) const {
  const P d = Roznica(p, O);
  return std::hypot(Skalarny(d, b), Skalarny(d, c));
}

double KoloFragmentu::Wysokosc(const PunktFragmentu& p) const { return Skalarny(Roznica(p, O), a); }

bool KoloTrzechPunktow(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, KoloFragmentu& k) {
  P e1, e2, n;
  if (!Rama(A, B, C, e1, e2, n)) return false;
  // In the frame of A: B at (2h, 0), C at (m, w); the centre (h, d) is as
  // far from A as from C.
  const double h = Dlugosc(Roznica(B, A)) / 2;
  const double m = Skalarny(Roznica(C, A), e1), w = Skalarny(Roznica(C, A), e2);
  const double d = std::fabs(m) < 1e-20 ? w / 2 : std::fabs(w) < 1e-20 ? 0 : -(m / w) * (h - m / 2) + w / 2;
  k.R = std::sqrt(d * d + h * h);
  k.O = Suma(A, Suma(Razy(e1, h), Razy(e2, d)));
  // The axis frame: a along the normal, b and c in the circle's plane.
  return Rama(k.O, Suma(k.O, n), A, k.a, k.b, k.c);
}

bool NormalnaPlaszczyzny(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C,
                         PunktFragmentu& n) {
  P e1, e2;
  return Rama(A, B, C, e1, e2, n);
}

bool WezlyNaWalcu(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, std::size_t liczba,
                  const WezelFragmentu& wezel, double t, std::vector<std::uint8_t>& wezly) {
  wezly.assign(liczba, 0);
  KoloFragmentu k;
  if (!KoloTrzechPunktow(A, B, C, k)) return false;
  wezly = Flagi(liczba, wezel, [&](const P& p, std::size_t) {
    const double r = k.Promien(p);
    return k.R - t <= r && r <= k.R + t;
  });
  return true;
}

bool WezlyNaStozku(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, const PunktFragmentu& D,
                   std::size_t liczba, const WezelFragmentu& wezel, double t, std::vector<std::uint8_t>& wezly) {
  wezly.assign(liczba, 0);
  KoloFragmentu k;
  if (!KoloTrzechPunktow(A, B, C, k)) return false;
  const double H = k.Wysokosc(D), rD = k.Promien(D);
  // D in the circle's plane leaves the cone undefined.
  if (std::fabs(H) < 1e-12 * std::max(1.0, k.R)) return false;
  wezly = Flagi(liczba, wezel, [&](const P& p, std::size_t) {
    const double rho = k.R - (k.Wysokosc(p) / H) * (k.R - rD), r = k.Promien(p);
    return rho - t <= r && r <= rho + t;
  });
  return true;
}

bool WezlyNaPlaszczyznie(const PunktFragmentu& P1, const PunktFragmentu& P2, const PunktFragmentu& P3,
                         std::size_t liczba, const WezelFragmentu& wezel, const UdzialWezla& udzial, double t,
                         std::vector<std::uint8_t>& wezly) {
  wezly.assign(liczba, 0);
  P n;
  if (!NormalnaPlaszczyzny(P1, P2, P3, n)) return false;
  wezly = Flagi(liczba, wezel,
                [&](const P& p, std::size_t i) { return udzial(i) && std::fabs(Skalarny(n, Roznica(p, P1))) <= t; });
  return true;
}

bool PoStroniePlaszczyzny(const PunktFragmentu& P1, const PunktFragmentu& n, const PunktFragmentu& p, double t) {
  return Skalarny(n, Roznica(p, P1)) > -t;
}

}  // namespace qd6
