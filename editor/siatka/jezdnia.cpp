// The carriageway slab's plan grid and its mesh.
#include "editor/siatka/jezdnia.h"

#include <array>
#include <cmath>
#include <numbers>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

constexpr double kStopien = std::numbers::pi / 180;

// The frame's point (a, b) in the plane of the axes, from the origin o.
TPunkt3 WRamie(const TMacierz3& m, const TPunkt3& o, double a, double b) {
  return {o.x + m[0][0] * a + m[0][1] * b, o.y + m[1][0] * a + m[1][1] * b, o.z + m[2][0] * a + m[2][1] * b};
}

// d + 1 points dividing the segment from a to b equally.
std::vector<TPunkt3> Rzad(const TPunkt3& a, const TPunkt3& b, std::int32_t d) {
  std::vector<TPunkt3> r;
  for (std::int32_t j = 0; j <= d; ++j) {
    const double t = static_cast<double>(j) / d;
    r.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
  }
  return r;
}

}  // namespace

std::int32_t RzedyJezdni(double dlugosc, double krok) {
  if (!(krok > 0) || !(dlugosc > 0) || !std::isfinite(dlugosc / krok)) return 0;
  auto n = static_cast<std::int32_t>(std::trunc(dlugosc / krok));
  if (n * krok < dlugosc) ++n;
  return n;
}

bool SiatkaJezdniNaPunktach(TParametryJezdni& p, const std::vector<TPunkt3>& P, SiatkaJezdni& s) {
  s = {};
  const bool prosty = p.OdcinekProsty;
  if (P.size() < (prosty ? 2u : 3u) || p.Podzial < 1) return false;
  const std::int32_t n = RzedyJezdni(p.Dlugosc, p.PodzialOsi), d = p.Podzial;
  if (n < 1) return false;
  const double L = p.Dlugosc, W = p.Szerokosc, R = p.Promien, b = p.KatPromienia;
  auto alfa = [&](std::int32_t k) { return p.KatWejscia + (p.KatZejscia - p.KatWejscia) * k / n; };
  TMacierz3 m{};
  if (prosty) {
    const TPunkt3 q = std::fabs(P[1].x - P[0].x) < 0.01 ? TPunkt3{P[0].x + 1, P[0].y, P[0].z}
                                                        : TPunkt3{P[0].x, P[0].y + 1, P[0].z};
    if (!NormalnaTrojkata(P[0], P[1], q, m)) return false;
    const double psi = std::atan2(P[1].y - P[0].y, P[1].x - P[0].x);
    for (std::int32_t k = 0; k <= n; ++k) {
      const double v = (90 - alfa(k)) * kStopien + psi, x = k * L / n, t = W / 2 * std::tan(v);
      s.rzedy.push_back(Rzad(WRamie(m, P[0], x - t, -W / 2), WRamie(m, P[0], x + t, W / 2), d));
    }
    return true;
  }
  if (p.OdcinekLukowy) {
    if (!(R > 0)) return false;
    const double znak = P[0].y > P[1].y ? -1 : 1;
    const TPunkt3 C{P[0].x + znak * R * std::cos(b * kStopien), P[0].y + znak * R * std::sin(b * kStopien), 0};
    if (!NormalnaTrojkata(C, P[0], P[2], m)) return false;
    const double pz = m[2][2] >= 0 ? 1 : -1, Fi = L / R;
    for (std::int32_t k = 0; k <= n; ++k) {
      const double th = k * Fi / n;
      const double v = (90 - alfa(k)) * kStopien + pz * th - (90 - b) * kStopien;
      const double r = -pz * (W / 2) * std::tan(v), c = std::cos(th), sn = std::sin(th);
      s.rzedy.push_back(Rzad(WRamie(m, C, c * (R - W / 2) + sn * r, sn * (R - W / 2) - c * r),
                             WRamie(m, C, c * (R + W / 2) - sn * r, sn * (R + W / 2) + c * r), d));
    }
    s.odwrocone = pz > 0;
    p.KatPromienia = b + pz * Fi / kStopien;
    return true;
  }
  // The transitions: the grid in global axes from the first point.
  if (!(R > 0) || !NormalnaTrojkata(P[0], P[1], P[2], m)) return false;
  const double pz = m[2][2] >= 0 ? 1 : -1, A = std::sqrt(L * R);
  const bool wejscie = p.OdcinekProstyLuk;
  std::vector<std::array<double, 4>> konce;  // x, y of the start, x, y of the end
  double xL = 0, yL = 0;
  for (std::int32_t k = 0; k <= n; ++k) {
    const double l = k * L / n, tau = l / A, t2 = tau * tau, t4 = t2 * t2, t8 = t4 * t4;
    double x = l * (1 - t4 / 40 + t8 / 3456), y = l * (t2 / 6 - t4 * t2 / 336 + t8 * t2 / 42240);
    if (P[2].x < P[0].x) x = -x;
    if (P[1].y < P[0].y) y = -y;
    // The row turns with the axis: the clothoid's direction at l is
    // l²/(2RL) (its curvature grows linearly to 1/R at L), and v keeps the
    // row at its angle to global X in that turned frame.
    const double q = -pz * l * l / (2 * R * L);
    const double v = wejscie ? (90 - alfa(k)) * kStopien + q : (alfa(k) - b) * kStopien + q + pz * L / (2 * R);
    const double G = -(W / 2) * std::tan(v), r = W / 2;
    const double dx = G * std::cos(q) + r * std::sin(q), dy = G * std::sin(q) - r * std::cos(q);
    konce.push_back({x + dx, y + dy, x - dx, y - dy});
    xL = x, yL = y;
  }
  const double qL = -pz * L / (2 * R);
  if (!wejscie) {
    // The curve's sharp end comes to the first point.
    const double u = (90 - b) * kStopien - qL, cu = std::cos(u), su = std::sin(u);
    for (auto& k : konce)
      for (int i = 0; i < 4; i += 2) {
        const double x = k[i], y = k[i + 1];
        k[i] = cu * (xL - x) + su * (y - yL);
        k[i + 1] = -su * (xL - x) + cu * (y - yL);
      }
  }
  for (const auto& k : konce)
    s.rzedy.push_back(Rzad({P[0].x + k[0], P[0].y + k[1], P[0].z}, {P[0].x + k[2], P[0].y + k[3], P[0].z}, d));
  s.odwrocone = wejscie ? P[2].x < P[0].x : P[2].x > P[0].x;
  p.KatPromienia = 90 + qL / kStopien;
  return true;
}

bool GenerujJezdnie(Edytor& e, TParametryJezdni& p, const std::vector<TPunkt3>& punkty) {
  SiatkaJezdni s;
  if (!SiatkaJezdniNaPunktach(p, punkty, s)) return false;
  const std::int32_t d = p.Podzial;
  if (static_cast<double>(s.rzedy.size() - 1) * d > static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  std::vector<std::vector<std::int32_t>> wezly;
  for (const auto& rzad : s.rzedy) {
    std::vector<std::int32_t> w;
    for (const TPunkt3& q : rzad) w.push_back(DodajWezel(e, q));
    wezly.push_back(std::move(w));
  }
  TElementPlaski wzor{};
  wzor.Material = static_cast<decltype(wzor.Material)>(p.Material);
  for (std::size_t k = 1; k < wezly.size(); ++k)
    for (std::int32_t j = 0; j < d; ++j) {
      wzor.Grubosc = static_cast<decltype(wzor.Grubosc)>(
          p.OstatniaGrubosc == p.PierwszaGrubosc ? p.PierwszaGrubosc : p.PierwszaGrubosc + j);
      const std::int32_t a = wezly[k - 1][j], b = wezly[k][j], c = wezly[k][j + 1], f = wezly[k - 1][j + 1];
      if (s.odwrocone)
        DopiszElement(e, wzor, f, c, b, a);
      else
        DopiszElement(e, wzor, a, b, c, f);
    }
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
