// The punching check by EN 1992-1-1 6.4 (see przebicie_en.h).
#include "results/design/zelbet/przebicie_en.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <numbers>

namespace qd6::zelbet {

namespace {

constexpr double kPiEN = std::numbers::pi;

using PunktEN = std::array<double, 2>;

// A piece of the perimeter: a line from A to B, or an arc round S of radius
// R from angle Od to Do (counter-clockwise, radians); Punkty points on it,
// its start included, its end (the next piece's start) not.
struct CzescObwodu {
  bool Luk = false;
  PunktEN A{}, B{}, S{};
  double R = 0, Od = 0, Do = 0;
  int Punkty = 0;
  PunktEN W(double t) const {
    if (!Luk) return {A[0] + t * (B[0] - A[0]), A[1] + t * (B[1] - A[1])};
    const double a = Od + t * (Do - Od);
    return {S[0] + R * std::cos(a), S[1] + R * std::sin(a)};
  }
  double Dlugosc() const { return Luk ? R * (Do - Od) : std::hypot(B[0] - A[0], B[1] - A[1]); }
};

CzescObwodu LiniaEN(PunktEN a, PunktEN b) { return {false, a, b, {}, 0, 0, 0, 4}; }
// Five points a quarter of a turn.
CzescObwodu LukEN(PunktEN s, double r, double odStopni, double doStopni) {
  const int punkty = static_cast<int>(std::lround((doStopni - odStopni) / 18.0));
  return {true, {}, {}, s, r, odStopni * kPiEN / 180, doStopni * kPiEN / 180, punkty};
}

// The column as the perimeter sees it in the local frame of its position
// (an edge at −x, a corner at −x and −y): the loaded area's half-sizes, the
// distance of the perimeter from its outline, and the distances of the
// edges from the faces. A round column is a point with the perimeter at
// D/2 + 2d and its edges measured from the centre.
struct UkladEN {
  PolozenieSlupaEN Polozenie = PolozenieSlupaEN::Wewnetrzny;
  int Strona = 0;          // the first side of the edge or corner (0..3)
  double c1 = 0, c2 = 0;   // along the local x and y [m]
  double r = 0;            // the perimeter's distance from the outline [m]
  double ex = 0, ey = 0;   // the edges' distances from the faces [m]
  double u = 0;            // the basic perimeter [m]
  int Kod() const { return static_cast<int>(Polozenie) * 4 + Strona; }
};

// The dimension of the column along the local x of side s's frame.
double WymiarWzdluz(const DanePrzebicia& d, int s, bool x) {
  const bool wzdluzX = (s % 2 == 0) == x;
  return wzdluzX ? d.Bx : d.By;
}

// The shortest of the perimeters the free edges allow (6.4.2(4)).
UkladEN WybierzUklad(const Przebicie& p) {
  const DanePrzebicia& d = p.Dane;
  const bool okragly = d.Okragly;
  const double r = okragly ? d.Bx / 2 + 2 * d.d : 2 * d.d;
  auto odleglosc = [&](int s) {
    const double e = p.Krawedzie.Odleglosc[static_cast<std::size_t>(s)];
    return okragly ? std::max(0.0, e + d.Bx / 2) : e;
  };
  UkladEN najlepszy;
  najlepszy.r = r;
  najlepszy.c1 = okragly ? 0 : d.Bx;
  najlepszy.c2 = okragly ? 0 : d.By;
  najlepszy.u = 2 * (najlepszy.c1 + najlepszy.c2) + 2 * kPiEN * r;
  // An edge at side s (a corner at s and the side after it), in the frame
  // turned to s; an edge beyond the column's far face leaves no loaded
  // area.
  auto sprobuj = [&](PolozenieSlupaEN polozenie, int s) {
    const int t = (s + 1) % 4;
    const bool naroze = polozenie == PolozenieSlupaEN::Narozny;
    if (!p.Krawedzie.Jest[static_cast<std::size_t>(s)] || (naroze && !p.Krawedzie.Jest[static_cast<std::size_t>(t)]))
      return;
    UkladEN k;
    k.Polozenie = polozenie;
    k.Strona = s;
    k.r = r;
    k.c1 = okragly ? 0 : WymiarWzdluz(d, s, true);
    k.c2 = okragly ? 0 : WymiarWzdluz(d, s, false);
    k.ex = odleglosc(s);
    k.ey = naroze ? odleglosc(t) : 0;
    if (!okragly && (k.c1 + k.ex <= 0 || (naroze && k.c2 + k.ey <= 0))) return;
    k.u = naroze ? (k.c1 + k.ex) + (k.c2 + k.ey) + kPiEN * r / 2 : 2 * (k.c1 + k.ex) + k.c2 + kPiEN * r;
    if (k.u < najlepszy.u) najlepszy = k;
  };
  for (int s = 0; s < 4; ++s) sprobuj(PolozenieSlupaEN::Krawedziowy, s);
  for (int s = 0; s < 4; ++s) sprobuj(PolozenieSlupaEN::Narozny, s);
  return najlepszy;
}

// The pieces of the perimeter in the local frame, counter-clockwise; the
// free edges' path back to the start follows in `zamkniecie` (empty for
// an inner column).
void CzesciObwodu(const UkladEN& k, std::vector<CzescObwodu>& czesci, std::vector<PunktEN>& zamkniecie) {
  const double a = k.c1 / 2, b = k.c2 / 2, r = k.r;
  czesci.clear();
  zamkniecie.clear();
  if (k.Polozenie == PolozenieSlupaEN::Wewnetrzny) {
    if (a == 0 && b == 0) {
      CzescObwodu o = LukEN({0, 0}, r, 0, 360);
      o.Punkty = PunktowKonturu;
      czesci.push_back(o);
      return;
    }
    czesci = {LiniaEN({a, b + r}, {-a, b + r}),  LukEN({-a, b}, r, 90, 180),
              LiniaEN({-a - r, b}, {-a - r, -b}), LukEN({-a, -b}, r, 180, 270),
              LiniaEN({-a, -b - r}, {a, -b - r}), LukEN({a, -b}, r, 270, 360),
              LiniaEN({a + r, -b}, {a + r, b}),   LukEN({a, b}, r, 0, 90)};
    return;
  }
  const double xe = -a - k.ex;
  if (k.Polozenie == PolozenieSlupaEN::Krawedziowy) {
    if (a == 0 && b == 0) {
      czesci = {LiniaEN({xe, -r}, {0, -r}), LukEN({0, 0}, r, 270, 450), LiniaEN({0, r}, {xe, r})};
    } else {
      czesci = {LiniaEN({xe, -b - r}, {a, -b - r}), LukEN({a, -b}, r, 270, 360), LiniaEN({a + r, -b}, {a + r, b}),
                LukEN({a, b}, r, 0, 90), LiniaEN({a, b + r}, {xe, b + r})};
    }
    zamkniecie = {{xe, b + r}, {xe, -b - r}};
    return;
  }
  const double ye = -b - k.ey;
  czesci = {LiniaEN({a + r, ye}, {a + r, b}), LukEN({a, b}, r, 0, 90), LiniaEN({a, b + r}, {xe, b + r})};
  zamkniecie = {{xe, b + r}, {xe, ye}, {a + r, ye}};
}

PunktEN Obrot(PunktEN q, double kat) {
  const double c = std::cos(kat), s = std::sin(kat);
  return {q[0] * c - q[1] * s, q[0] * s + q[1] * c};
}

double KatPunktuEN(double x, double y) {
  double a = std::atan2(y, x) * 180.0 / kPiEN;
  if (a < 0) a += 360.0;
  return a;
}

bool WSektorach(const Przebicie& p, double x, double y) {
  const double a = KatPunktuEN(x, y);
  for (const auto& s : p.SektoryOtworow)
    if (a >= s[0] && a <= s[1]) return true;
  return false;
}

// Table 6.1: k of the column's sides c1/c2, between the listed ratios
// linearly.
double WspolczynnikK61(double c1, double c2) {
  const double q = c2 > 0 ? c1 / c2 : 1;
  const double x[4] = {0.5, 1.0, 2.0, 3.0}, y[4] = {0.45, 0.60, 0.70, 0.80};
  if (q <= x[0]) return y[0];
  for (int i = 0; i < 3; ++i)
    if (q <= x[i + 1]) return y[i] + (y[i + 1] - y[i]) * (q - x[i]) / (x[i + 1] - x[i]);
  return y[3];
}

// W1 of (6.40) of the perimeter u1 of an edge or a corner column for a
// moment turning about an axis across the local `os` (0 = x, 1 = y):
// ∫|e|·dl with e measured from the centroid of the perimeter's line, as
// 6.4.3(4) has it for the perimeter at a free edge.
double W1Obwodu(const UkladEN& k, int os) {
  std::vector<CzescObwodu> czesci;
  std::vector<PunktEN> zamkniecie;
  CzesciObwodu(k, czesci, zamkniecie);
  constexpr int kKrokow = 2000;
  std::vector<std::pair<double, double>> kawalki;  // (coordinate, length)
  double razem = 0, moment = 0;
  for (const CzescObwodu& c : czesci) {
    const double dl = c.Dlugosc() / kKrokow;
    for (int j = 0; j < kKrokow; ++j) {
      const double x = c.W((j + 0.5) / kKrokow)[static_cast<std::size_t>(os)];
      kawalki.push_back({x, dl});
      razem += dl;
      moment += x * dl;
    }
  }
  if (!(razem > 0)) return 0;
  const double srodek = moment / razem;
  double W1 = 0;
  for (const auto& [x, dl] : kawalki) W1 += std::abs(x - srodek) * dl;
  return W1;
}

// β of an edge or a corner column under a moment, 6.4.3(4)-(5). The
// eccentricities are in the position's frame (the free edge at −x, a
// corner's second edge at −y), e > 0 pointing into the slab. Pointing
// inwards (or none across an edge): the basic perimeter over the reduced
// one u1* of Figure 6.20, whose legs from the free edge reach min(1,5d,
// 0,5c) past the face; at an edge with an eccentricity along the edge
// too, (6.45) adds k·u1/W1·e_par with k of Table 6.1 at c1/2c2 and W1 of
// the perimeter u1 about the axis across the edge. Pointing outwards
// (towards a free edge): (6.39) with the full u1 and W1 of that
// perimeter about its centroid, k of Table 6.1 with c1 along the
// eccentricity, the term along the edge of (6.45) added; a corner adds a
// term of (6.39) for each direction.
double BetaKrawedzi(const DanePrzebicia& d, const UkladEN& k, double eX, double eY, std::string& wzor) {
  const double dd = d.d;
  // An edge through the column leaves the loaded area inside the slab.
  const double c1 = k.c1 + std::min(k.ex, 0.0), c2 = k.c2 + std::min(k.ey, 0.0);
  const double a1 = std::max(k.ex, 0.0) + std::min(1.5 * dd, 0.5 * c1);
  if (k.Polozenie == PolozenieSlupaEN::Narozny) {
    if (eX >= 0 && eY >= 0) {
      wzor = "(6.46)";
      return k.u / (a1 + std::max(k.ey, 0.0) + std::min(1.5 * dd, 0.5 * c2) + kPiEN * k.r / 2);
    }
    wzor = "(6.39)";
    double beta = 1;
    if (eX != 0) beta += WspolczynnikK61(c1, c2) * std::abs(eX) * k.u / W1Obwodu(k, 0);
    if (eY != 0) beta += WspolczynnikK61(c2, c1) * std::abs(eY) * k.u / W1Obwodu(k, 1);
    return beta;
  }
  const double eWzdluz = std::abs(eY);
  // (6.45)'s term of the eccentricity along the edge.
  const double n = k.c1 + k.ex, p = k.c2;  // the legs and the back of u1
  const double W1Wzdluz = p * p / 4 + n * p + 4 * n * dd + 8 * dd * dd + kPiEN * dd * p;
  const double wzdluz = eWzdluz > 0 ? WspolczynnikK61(c1, 2 * p) * k.u / W1Wzdluz * eWzdluz : 0;
  if (eX < 0) {
    wzor = "(6.39)";
    return 1 + WspolczynnikK61(c1, c2) * -eX * k.u / W1Obwodu(k, 0) + wzdluz;
  }
  const double u1gw = 2 * a1 + k.c2 + kPiEN * k.r;
  wzor = eWzdluz > 0 ? "(6.45)" : "(6.44)";
  return k.u / u1gw + wzdluz;
}

// β of one load row (6.4.3). The row's moments are the reaction's about
// the column's axes, a force Rz at (x, y) giving Mx = Rz·y and My = −Rz·x,
// so that the load's resultant stands at (−My/Rz, Mx/Rz) off the centre.
double BetaWiersza(const DanePrzebicia& d, const UkladEN& k, const SilaPrzebicia& s, double V, std::string& wzor) {
  const double ex = std::abs(s.My) / V, ey = std::abs(s.Mx) / V;  // eccentricities along x and y
  if (k.Polozenie != PolozenieSlupaEN::Wewnetrzny) {
    // Into the position's frame, turned by a quarter per side; below a
    // micrometre (a solver's round-off at a symmetric place) none.
    const double znak = s.Rz < 0 ? -1.0 : 1.0;
    PunktEN e = Obrot({-znak * s.My / V, znak * s.Mx / V}, -k.Strona * kPiEN / 2);
    for (double& v : e)
      if (std::abs(v) < 1e-6) v = 0;
    // A row without a moment, or a round column, takes the values of
    // Figure 6.21N.
    if (!d.Okragly && (e[0] != 0 || e[1] != 0)) return BetaKrawedzi(d, k, e[0], e[1], wzor);
    wzor = "rys. 6.21N";
    return k.Polozenie == PolozenieSlupaEN::Krawedziowy ? 1.4 : 1.5;
  }
  const double dd = d.d;
  if (d.Okragly) {
    wzor = "(6.42)";
    return 1 + 0.6 * kPiEN * std::hypot(ex, ey) / (d.Bx + 4 * dd);
  }
  if (ex > 0 && ey > 0) {
    // Both moments: (6.43), the perimeter's extents along x and y.
    wzor = "(6.43)";
    const double bx = d.Bx + 4 * dd, by = d.By + 4 * dd;
    return 1 + 1.8 * std::sqrt((ex / by) * (ex / by) + (ey / bx) * (ey / bx));
  }
  wzor = "(6.39), (6.41)";
  // c1 lies along the eccentricity.
  const bool wzdluzX = ex > 0;
  const double c1 = wzdluzX ? d.Bx : d.By, c2 = wzdluzX ? d.By : d.Bx, e = wzdluzX ? ex : ey;
  const double W1 = c1 * c1 / 2 + c1 * c2 + 4 * c2 * dd + 16 * dd * dd + 2 * kPiEN * dd * c1;
  return 1 + WspolczynnikK61(c1, c2) * e * k.u / W1;
}

// The perimeter u0 of the column's face for vRd,max (6.4.5(3)).
double ObwodSlupa(const DanePrzebicia& d, const UkladEN& k) {
  const double D = d.d;
  const double c1 = d.Okragly ? d.Bx : std::min(k.c1, k.c1 + k.ex);
  const double c2 = d.Okragly ? d.Bx : (k.Polozenie == PolozenieSlupaEN::Narozny ? std::min(k.c2, k.c2 + k.ey) : k.c2);
  switch (k.Polozenie) {
    case PolozenieSlupaEN::Krawedziowy: return std::min(c2 + 3 * D, c2 + 2 * c1);
    case PolozenieSlupaEN::Narozny: return std::min(3 * D, c1 + c2);
    case PolozenieSlupaEN::Wewnetrzny: break;
  }
  return d.Okragly ? kPiEN * d.Bx : 2 * (d.Bx + d.By);
}

// The distance from the column's face of the perimeter of length u of the
// same shape as u1.
double OdlegloscObwodu(const DanePrzebicia& d, const UkladEN& k, double u) {
  double r = 0;
  switch (k.Polozenie) {
    case PolozenieSlupaEN::Wewnetrzny: r = (u - 2 * (k.c1 + k.c2)) / (2 * kPiEN); break;
    case PolozenieSlupaEN::Krawedziowy: r = (u - 2 * (k.c1 + k.ex) - k.c2) / kPiEN; break;
    case PolozenieSlupaEN::Narozny: r = (u - (k.c1 + k.ex) - (k.c2 + k.ey)) * 2 / kPiEN; break;
  }
  return d.Okragly ? r - d.Bx / 2 : r;
}

bool Dodatnia(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

KrawedzieSlupa KrawedzieWokolSlupa(const DanePrzebicia& d, const std::vector<std::array<double, 4>>& odcinki) {
  KrawedzieSlupa k;
  const double alfa = d.Alfa * kPiEN / 180;
  for (int s = 0; s < 4; ++s) {
    // The side's direction in the global axes and the half-size of the
    // column that way.
    const PunktEN kierunek = Obrot({s == 0 ? -1.0 : s == 2 ? 1.0 : 0.0, s == 1 ? -1.0 : s == 3 ? 1.0 : 0.0}, alfa);
    const double pol = d.Okragly ? d.Bx / 2 : (s % 2 == 0 ? d.Bx : d.By) / 2;
    double najblizej = std::numeric_limits<double>::infinity();
    for (const auto& o : odcinki) {
      // The ray t·kierunek (t >= 0) leaves the slab through the segment
      // a + u·(b − a), 0 <= u <= 1, whose left side is the slab's: a
      // segment through the column's centre counts for the side it faces.
      const double ax = o[0], ay = o[1], bx = o[2] - o[0], by = o[3] - o[1];
      if (kierunek[0] * -by + kierunek[1] * bx >= 0) continue;
      const double det = kierunek[0] * (-by) - kierunek[1] * (-bx);
      if (std::abs(det) < 1e-12) continue;
      const double t = (ax * (-by) - ay * (-bx)) / det;
      const double u = (kierunek[0] * ay - kierunek[1] * ax) / det;
      if (t >= -1e-9 && u >= -1e-9 && u <= 1 + 1e-9) najblizej = std::min(najblizej, std::max(t, 0.0));
    }
    if (std::isfinite(najblizej)) {
      k.Jest[static_cast<std::size_t>(s)] = true;
      k.Odleglosc[static_cast<std::size_t>(s)] = najblizej - pol;
    }
  }
  return k;
}

std::vector<std::array<double, 4>> KrawedzieSwobodnePlyty(const std::vector<ElementPrzebicia>& elementy, double x0,
                                                          double y0) {
  // Each side of each element with the element on its left; a side that
  // no other element has (its ends within a micrometre) is a free edge.
  using Klucz = std::array<long long, 4>;
  auto punkt = [](PunktEN q) { return std::array<long long, 2>{std::llround(q[0] * 1e6), std::llround(q[1] * 1e6)}; };
  std::map<Klucz, int> ile;
  std::vector<std::pair<PunktEN, PunktEN>> boki;
  for (const ElementPrzebicia& e : elementy) {
    const std::size_t n = e.Wezly.size();
    if (n < 3) continue;
    double pole = 0;
    for (std::size_t i = 0; i < n; ++i) pole += e.Wezly[i][0] * e.Wezly[(i + 1) % n][1] - e.Wezly[(i + 1) % n][0] * e.Wezly[i][1];
    for (std::size_t i = 0; i < n; ++i) {
      PunktEN a = e.Wezly[i], b = e.Wezly[(i + 1) % n];
      if (pole < 0) std::swap(a, b);
      const auto pa = punkt(a), pb = punkt(b);
      if (pa == pb) continue;
      const Klucz k = pa < pb ? Klucz{pa[0], pa[1], pb[0], pb[1]} : Klucz{pb[0], pb[1], pa[0], pa[1]};
      ++ile[k];
      boki.push_back({a, b});
    }
  }
  std::vector<std::array<double, 4>> wolne;
  for (const auto& [a, b] : boki) {
    const auto pa = punkt(a), pb = punkt(b);
    const Klucz k = pa < pb ? Klucz{pa[0], pa[1], pb[0], pb[1]} : Klucz{pb[0], pb[1], pa[0], pa[1]};
    if (ile[k] == 1) wolne.push_back({a[0] - x0, a[1] - y0, b[0] - x0, b[1] - y0});
  }
  return wolne;
}

void BudujKonturEN(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  dp.d = WysokoscUzyteczna(dp.h, dp.cX, dp.cY, dp.FiX, dp.FiY);
  BudujObrysSlupa(p);
  p.Krawedzie = KrawedzieWokolSlupa(dp, p.OdcinkiKrawedzi);
  const UkladEN k = WybierzUklad(p);
  std::vector<CzescObwodu> czesci;
  std::vector<PunktEN> zamkniecie;
  CzesciObwodu(k, czesci, zamkniecie);

  struct Nowy {
    PunktEN q;
    double Luk, Wypuklosc;
    bool Aktywny;
  };
  std::vector<Nowy> pkt;
  for (const CzescObwodu& c : czesci) {
    const double dl = c.Dlugosc() / c.Punkty;
    const double kat = (c.Do - c.Od) / c.Punkty;
    const double wyp = c.Luk ? c.R * c.R / 2 * (kat - std::sin(kat)) : 0;
    for (int j = 0; j < c.Punkty; ++j) pkt.push_back({c.W(static_cast<double>(j) / c.Punkty), dl, wyp, true});
  }
  // The free edges back to the start, their points out of the perimeter
  // but the first, where the perimeter meets the edge; each leg gets its
  // share of the points by its length, at least one.
  if (!zamkniecie.empty()) {
    const int reszta = PunktowKonturu - static_cast<int>(pkt.size());
    std::vector<double> nogi;
    double razem = 0;
    for (std::size_t i = 0; i + 1 < zamkniecie.size(); ++i) {
      nogi.push_back(std::hypot(zamkniecie[i + 1][0] - zamkniecie[i][0], zamkniecie[i + 1][1] - zamkniecie[i][1]));
      razem += nogi.back();
    }
    std::vector<int> ile(nogi.size(), 1);
    int rozdane = static_cast<int>(nogi.size());
    for (std::size_t i = 0; i < nogi.size() && razem > 0; ++i) {
      const int dodatkowe = static_cast<int>(std::floor((reszta - static_cast<int>(nogi.size())) * nogi[i] / razem));
      ile[i] += dodatkowe;
      rozdane += dodatkowe;
    }
    ile.back() += reszta - rozdane;
    for (std::size_t i = 0; i < nogi.size(); ++i)
      for (int j = 0; j < ile[i]; ++j) {
        const double t = static_cast<double>(j) / ile[i];
        const PunktEN q{zamkniecie[i][0] + t * (zamkniecie[i + 1][0] - zamkniecie[i][0]),
                        zamkniecie[i][1] + t * (zamkniecie[i + 1][1] - zamkniecie[i][1])};
        pkt.push_back({q, nogi[i] / ile[i], 0, i == 0 && j == 0});
      }
  }
  // Into the column's axes (the frame turned to the side of the edge),
  // then into the global ones.
  const double kat = k.Strona * kPiEN / 2 + dp.Alfa * kPiEN / 180;
  const bool nowy = p.KonturKontrolny.size() != static_cast<std::size_t>(PunktowKonturu + 1) ||
                    p.UkladKonturuEN != k.Kod();
  if (nowy) p.KonturKontrolny.assign(PunktowKonturu + 1, PunktKonturu{});
  p.UkladKonturuEN = k.Kod();
  for (int i = 0; i < PunktowKonturu; ++i) {
    PunktKonturu& q = p.KonturKontrolny[static_cast<std::size_t>(i)];
    const PunktEN g = Obrot(pkt[static_cast<std::size_t>(i)].q, kat);
    q.x = q.x0 = g[0];
    q.y = q.y0 = g[1];
    q.Luk = pkt[static_cast<std::size_t>(i)].Luk;
    q.Wypuklosc = pkt[static_cast<std::size_t>(i)].Wypuklosc;
    if (nowy) q.Aktywny = pkt[static_cast<std::size_t>(i)].Aktywny;
  }
  PunktKonturu& ostatni = p.KonturKontrolny[PunktowKonturu];
  ostatni = p.KonturKontrolny[0];
  p.WynikEN.Polozenie = k.Polozenie;
  p.WynikEN.u1Podstawowy = k.u;
}

double DlugoscKonturu(const Przebicie& p) {
  const auto& k = p.KonturKontrolny;
  if (k.size() < static_cast<std::size_t>(PunktowKonturu + 1)) return 0;
  auto bierze = [](const PunktKonturu& q) { return q.Aktywny || q.Otwor; };
  constexpr int kCzesci = 256;
  double u = 0;
  for (int i = 0; i < PunktowKonturu; ++i) {
    const PunktKonturu& a = k[static_cast<std::size_t>(i)];
    const PunktKonturu& b = k[static_cast<std::size_t>(i + 1)];
    if (!bierze(a) || !bierze(b)) continue;
    const bool naMiejscu = a.x == a.x0 && a.y == a.y0 && b.x == b.x0 && b.y == b.y0;
    const double L = naMiejscu ? a.Luk : std::hypot(b.x - a.x, b.y - a.y);
    if (p.SektoryOtworow.empty()) {
      u += L;
      continue;
    }
    // The part of the segment seen from the place outside the openings'
    // sectors (the perimeter is seen from its inside, so its direction
    // turns one way along it).
    int poza = 0;
    for (int j = 0; j < kCzesci; ++j) {
      const double t = (j + 0.5) / kCzesci;
      if (!WSektorach(p, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y))) ++poza;
    }
    u += L * poza / kCzesci;
  }
  return u;
}

namespace {

// The perimeter at r from the loaded area's outline and the plan area
// inside it, for the column's position (openings left aside).
std::pair<double, double> ObwodIPoleWOdleglosci(const UkladEN& k, double r) {
  const double c1 = k.c1 + k.ex, c2 = k.c2 + k.ey;
  switch (k.Polozenie) {
    case PolozenieSlupaEN::Krawedziowy:
      return {2 * c1 + k.c2 + kPiEN * r, c1 * k.c2 + 2 * r * c1 + r * k.c2 + kPiEN * r * r / 2};
    case PolozenieSlupaEN::Narozny:
      return {c1 + c2 + kPiEN * r / 2, c1 * c2 + r * (c1 + c2) + kPiEN * r * r / 4};
    case PolozenieSlupaEN::Wewnetrzny: break;
  }
  return {2 * (k.c1 + k.c2) + 2 * kPiEN * r, k.c1 * k.c2 + 2 * (k.c1 + k.c2) * r + kPiEN * r * r};
}

// A foundation (6.4.4(2)): perimeters at a from d to 2d, each with the
// subgrade's pressure inside it deducted, vEd = β·VEd,red/(u·d) (6.51: for
// an inner rectangle under one moment 1 + k·M·u/(VEd,red·W), W of the
// perimeter at a; otherwise the row's β) against vRd of (6.50), vRd,c of
// (6.47) without σcp, with its floor vmin, times 2d/a; the largest ratio
// governs. Twenty steps of a
// and a = 2d itself, which is the check at u1.
void SprawdzFundament(Przebicie& p, const UkladEN& k, int wierszy) {
  const DanePrzebicia& dp = p.Dane;
  WynikPrzebiciaEN& r = p.WynikEN;
  r.Fundament = true;
  // u1 less the openings, in proportion at every a.
  const double skrot = k.u > 0 ? r.u1 / k.u : 1;
  const double pole2d = r.PoleWewnatrz > 0 ? r.PoleWewnatrz : ObwodIPoleWOdleglosci(k, k.r).second;
  const double promien0 = k.r - 2 * dp.d;  // a round column measures from its centre
  bool jest = false;
  for (int i = 0; i < wierszy; ++i) {
    const SilaPrzebicia& s = p.Sily[static_cast<std::size_t>(i)];
    const double V = std::abs(s.Rz);
    if (!(V > 0)) continue;
    // The row's reduction per m² [kN/m²]: the subgrade's pressure, as the
    // check at u1 deducts it over its area.
    const double q = (i < 3 ? dp.r1 : dp.r2) / pole2d;
    std::string wzor;
    const double betaWiersza = BetaWiersza(dp, k, s, V, wzor);
    const double ex = std::abs(s.My) / V, ey = std::abs(s.Mx) / V;
    const bool jedenMoment = k.Polozenie == PolozenieSlupaEN::Wewnetrzny && !dp.Okragly && (ex > 0) != (ey > 0);
    for (int j = 0; j <= 20; ++j) {
      const double a = dp.d * (1 + j / 20.0);
      const auto [u0a, A] = ObwodIPoleWOdleglosci(k, promien0 + a);
      const double u = u0a * skrot;
      const double Vred = V - q * A;
      if (!(u > 0) || !(Vred > 0)) continue;
      double beta = betaWiersza;
      if (jedenMoment) {
        const bool wzdluzX = ex > 0;
        const double c1 = wzdluzX ? dp.Bx : dp.By, c2 = wzdluzX ? dp.By : dp.Bx;
        const double W = c1 * c1 / 2 + c1 * c2 + 2 * c2 * a + 4 * a * a + kPiEN * a * c1;
        beta = 1 + WspolczynnikK61(c1, c2) * (wzdluzX ? std::abs(s.My) : std::abs(s.Mx)) * u0a / (Vred * W);
      }
      const double vEd = beta * Vred / (u * dp.d) / 1000;
      // (6.50) has no term of σcp.
      const double vRd = (r.vRdc - r.k1 * r.SigmaCp) * 2 * dp.d / a;
      if (!jest || vEd / vRd > r.vEdFund / r.vRdFund) {
        jest = true;
        r.aFund = a, r.uFund = u, r.PoleFund = A, r.VEdRedFund = Vred, r.BetaFund = beta;
        r.vEdFund = vEd, r.vRdFund = vRd, r.WierszFund = i + 1;
      }
    }
  }
  if (jest) r.Wykorzystanie = r.vEdFund / r.vRdFund;
}

}  // namespace

KlasaPrzebicia SprawdzPrzebicieEN(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  WynikPrzebiciaEN& r = p.WynikEN;
  const PolozenieSlupaEN polozenie = r.Polozenie;
  const double u1Podstawowy = r.u1Podstawowy;
  r = WynikPrzebiciaEN{};
  r.Polozenie = polozenie;
  r.u1Podstawowy = u1Podstawowy;
  auto zle = [&](const char* pole) {
    r.BledneDane = pole;
    return r.Klasa;
  };
  if (!Dodatnia(dp.Bx) || (!dp.Okragly && !Dodatnia(dp.By))) return zle("Wymiar słupa");
  if (!Dodatnia(dp.h)) return zle("Grubość płyty h");
  if (!Dodatnia(dp.d)) return zle("Wysokość użyteczna d");
  if (!Dodatnia(dp.Fck)) return zle("Wytrzymałość betonu fck");
  r.d = dp.d;
  r.dx = dp.h - (dp.cX + dp.FiX / 2) / 1000;
  r.dy = dp.h - (dp.cY + dp.FiY / 2) / 1000;
  if (!Dodatnia(r.dx) || !Dodatnia(r.dy)) return zle("Wysokość użyteczna d");
  r.RhoX = dp.AsX / (1e6 * r.dx);
  r.RhoY = dp.AsY / (1e6 * r.dy);
  if (!Dodatnia(r.RhoX) || !Dodatnia(r.RhoY)) return zle("Stopień zbrojenia rhol");
  r.RhoL = std::min(std::sqrt(r.RhoX * r.RhoY), 0.02);

  // The load rows: row 1 of a variant or the test force, all six of the
  // envelope.
  const bool jedenWiersz = !p.Obwiednia || p.Rodzaj == RodzajPrzebicia::SilaTest;
  const int wierszy = jedenWiersz ? 1 : 6;
  double najwiekszy = 0;
  for (int i = 0; i < wierszy; ++i) {
    const SilaPrzebicia& s = p.Sily[static_cast<std::size_t>(i)];
    if (!std::isfinite(s.Rz) || !std::isfinite(s.Mx) || !std::isfinite(s.My)) return zle("Obciążenie VEd");
    najwiekszy = std::max(najwiekszy, std::abs(s.Rz));
  }
  if (!(najwiekszy > 0)) return zle("Obciążenie VEd");
  r.u1 = DlugoscKonturu(p);
  if (!Dodatnia(r.u1)) return zle("Obwód kontrolny u1");

  // The concrete: γc of the situation, fcd and the resistances.
  r.GammaC = dp.Sytuacja == 1 ? dp.GammaC : 1.2;
  r.CRdc = 0.18 / r.GammaC;
  const double dmm = dp.d * 1000;
  r.k = std::min(1 + std::sqrt(200 / dmm), 2.0);
  r.SigmaCp = std::isfinite(dp.SigmaCp) ? dp.SigmaCp : 0;
  r.vmin = 0.035 * std::pow(r.k, 1.5) * std::sqrt(dp.Fck);
  r.vRdc = std::max(r.CRdc * r.k * std::cbrt(100 * r.RhoL * dp.Fck) + r.k1 * r.SigmaCp, r.vmin + r.k1 * r.SigmaCp);
  r.Nu = 0.6 * (1 - dp.Fck / 250);
  r.Fcd = dp.AlfaCC * dp.Fck / r.GammaC;
  r.vRdmax = 0.5 * r.Nu * r.Fcd;

  // The load inside the perimeter: the concrete over the plan area, or the
  // subgrade's pressure under it.
  const UkladEN k = WybierzUklad(p);
  r.PoleWewnatrz = PoleWKonturze(p);
  double r1 = CiezarBetonuWKonturze * dp.h * r.PoleWewnatrz, r2 = r1;
  if (dp.NaPodlozu || p.Rodzaj == RodzajPrzebicia::SilySFund) {
    if (jedenWiersz || p.Rodzaj == RodzajPrzebicia::SilySFund) {
      r1 = -dp.q1 * r.PoleWewnatrz;
      r2 = -dp.q2 * r.PoleWewnatrz;
    } else {
      r1 = -dp.q2 * r.PoleWewnatrz;
      r2 = -dp.q1 * r.PoleWewnatrz;
    }
  }
  dp.r1 = r1;
  dp.r2 = jedenWiersz ? r1 : r2;
  r.u0 = ObwodSlupa(dp, k);
  // The governing row: the largest vEd at u1; vEd,0 the largest at u0.
  bool jest = false;
  for (int i = 0; i < wierszy; ++i) {
    const SilaPrzebicia& s = p.Sily[static_cast<std::size_t>(i)];
    const double red = s.Rz - (i < 3 ? dp.r1 : dp.r2);
    dp.Sily[static_cast<std::size_t>(i)] = {red, s.Mx, s.My};
    const double V = std::abs(red);
    if (!(std::abs(s.Rz) > 0)) continue;
    std::string wzor;
    const double beta = BetaWiersza(dp, k, s, std::abs(s.Rz), wzor);
    const double v = beta * V / (r.u1 * dp.d) / 1000;
    if (!jest || v > r.vEd) {
      jest = true;
      r.vEd = v;
      r.Wiersz = i + 1;
      r.Beta = beta;
      r.WzorBeta = wzor;
      r.VEd = std::abs(s.Rz);
      r.VEdRed = V;
      r.DeltaVEd = std::abs(s.Rz) - V;
    }
    r.vEd0 = std::max(r.vEd0, beta * std::abs(s.Rz) / (r.u0 * dp.d) / 1000);
  }
  r.Wykorzystanie = r.vEd / r.vRdc;
  r.Policzone = true;
  const bool fundament = dp.NaPodlozu || p.Rodzaj == RodzajPrzebicia::SilySFund;
  if (fundament) SprawdzFundament(p, k, wierszy);
  // A slab pulled apart in its plane (σcp below 0) may be left with no
  // concrete resistance: the parameters must change.
  if (r.vEd0 > r.vRdmax || !(r.vRdc > 0))
    r.Klasa = KlasaPrzebicia::ZmianaParametrow;
  else if (fundament ? r.vEdFund > r.vRdFund : r.vEd > r.vRdc)
    r.Klasa = KlasaPrzebicia::Strzemiona;

  // The reinforcement (6.52) with the stirrups of the dialog, at right
  // angles and sr = 0,75·d apart, the outer perimeter (6.54) and the
  // perimeters of legs from 0,5·d off the face up to within 1,5·d of it.
  if (r.Klasa == KlasaPrzebicia::Strzemiona) {
    r.sr = 0.75 * dp.d;
    r.uoutef = r.Beta * r.VEdRed / (r.vRdc * 1000 * dp.d);
    r.rOut = OdlegloscObwodu(dp, k, r.uoutef);
    r.Obwody = std::max(2, static_cast<int>(std::ceil((r.rOut - 1.5 * dp.d - 0.5 * dp.d) / r.sr - 1e-9)) + 1);
    r.fywd = dp.fyd;
    if (Dodatnia(r.fywd)) {
      r.fywdef = std::min(250 + 0.25 * dmm, r.fywd);
      // A foundation's need follows its governing ratio of 6.4.4(2).
      const double vEdZbr = r.Fundament ? std::max(r.vEd, r.Wykorzystanie * r.vRdc) : r.vEd;
      r.AswWymagane = (vEdZbr - 0.75 * r.vRdc) * r.u1 * r.sr / (1.5 * r.fywdef) * 1e6;
      const double noga = kPiEN * dp.FiStrzemion * dp.FiStrzemion / 4;
      if (Dodatnia(noga)) {
        r.Ramiona = static_cast<int>(std::ceil(r.AswWymagane / noga - 1e-9));
        r.AswZapewnione = r.Ramiona * noga;
        r.vRdcs = 0.75 * r.vRdc + 1.5 * (dp.d / r.sr) * r.AswZapewnione * 1e-6 * r.fywdef / (r.u1 * dp.d);
      }
    }
  }
  // The points show vEd (the picture's labels and read-outs).
  p.TauMax = r.vEd;
  for (PunktKonturu& q : p.KonturKontrolny) {
    q.Tau = q.Aktywny ? r.vEd : 0;
    q.Wiersz = static_cast<std::uint8_t>(r.Wiersz);
  }
  // As by the Polish code: the stirrup class keeps state 0 until the
  // stirrups are computed.
  dp.StanWyniku = r.Klasa == KlasaPrzebicia::ZmianaParametrow ? StanWynikuPrzebicia::ZmianaParametrow
                                                               : StanWynikuPrzebicia::StrefaOk;
  return r.Klasa;
}

}  // namespace qd6::zelbet
