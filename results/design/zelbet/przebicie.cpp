// The punching check of a slab at one place: contour, section properties,
// stresses and verdict (see przebicie.h for units).
#include "results/design/zelbet/przebicie.h"

#include "results/design/zelbet/przebicie_en.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace qd6::zelbet {

namespace {

std::array<double, 2> Obroc(double x, double y, double alfa) {
  const double c = std::cos(alfa), s = std::sin(alfa);
  return {x * c - y * s, x * s + y * c};
}

// From the global axes into the column axes (the inverse turn).
std::array<double, 2> DoUkladuSlupa(double x, double y, double alfa) {
  const double c = std::cos(alfa), s = std::sin(alfa);
  return {x * c + y * s, -x * s + y * c};
}

double Radiany(double stopnie) { return stopnie * std::numbers::pi / 180.0; }

bool Punktowa(RodzajPrzebicia r) { return r == RodzajPrzebicia::SilySPlyta || r == RodzajPrzebicia::SilySFund; }

// The polar angle of a point in degrees, 0 to 360.
double KatPelny(double x, double y) {
  double a = std::atan2(y, x) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  return a;
}

}  // namespace

double WspolczynnikKsztaltu(double Bx, double By) {
  const double mn = std::min(Bx, By), mx = std::max(Bx, By);
  if (mx <= 0) return 1.0;
  return std::min(1.0, mn / mx + 0.5);
}

double WysokoscUzyteczna(double h, double cX, double cY, double FiX, double FiY) {
  return h - (cX + cY + FiX / 2 + FiY / 2) / 2000.0;
}

void BudujObrysSlupa(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  const double alfa = Radiany(dp.Alfa);
  p.ObrysSlupa.clear();
  if (dp.Okragly) {
    for (int k = 1; k <= 18; ++k) {
      const double a = (k - 1) * std::numbers::pi / 9;
      p.ObrysSlupa.push_back({dp.Bx / 2 * std::cos(a), dp.Bx / 2 * std::sin(a)});
    }
  } else {
    p.ObrysSlupa = {{dp.Bx / 2, dp.By / 2}, {-dp.Bx / 2, dp.By / 2}, {-dp.Bx / 2, -dp.By / 2}, {dp.Bx / 2, -dp.By / 2}};
  }
  if (dp.Alfa != 0)
    for (auto& q : p.ObrysSlupa) q = Obroc(q[0], q[1], alfa);
}

bool BudujKontur(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  dp.d = WysokoscUzyteczna(dp.h, dp.cX, dp.cY, dp.FiX, dp.FiY);
  const double d = dp.d;
  const double alfa = Radiany(dp.Alfa);
  BudujObrysSlupa(p);

  std::vector<std::array<double, 2>> pkt;
  pkt.reserve(PunktowKonturu + 1);
  if (dp.Okragly) {
    const double R = dp.Bx / 2 + d / 2;
    for (int k = 1; k <= PunktowKonturu; ++k) {
      const double a = (k - 1) * std::numbers::pi / 18;
      pkt.push_back({R * std::cos(a), R * std::sin(a)});
    }
  } else {
    const double X = dp.Bx / 2 + d / 2, Y = dp.By / 2 + d / 2;
    const double sx = (dp.Bx + d) / 9, sy = (dp.By + d) / 9;
    for (int k = 0; k <= 9; ++k) pkt.push_back({X - k * sx, Y});    // 1..10 along the top
    for (int k = 1; k <= 9; ++k) pkt.push_back({-X, Y - k * sy});   // 11..19 down the left
    for (int k = 1; k <= 9; ++k) pkt.push_back({-X + k * sx, -Y});  // 20..28 along the bottom
    for (int k = 1; k <= 8; ++k) pkt.push_back({X, -Y + k * sy});   // 29..36 up the right
  }
  if (dp.Alfa != 0)
    for (auto& q : pkt) q = Obroc(q[0], q[1], alfa);
  pkt.push_back(pkt.front());

  // A contour of the other code's shape starts anew.
  const bool nowy = p.KonturKontrolny.size() != static_cast<std::size_t>(PunktowKonturu + 1) || p.UkladKonturuEN >= 0;
  if (nowy) p.KonturKontrolny.assign(PunktowKonturu + 1, PunktKonturu{});
  p.UkladKonturuEN = -1;
  for (int i = 0; i <= PunktowKonturu; ++i) {
    PunktKonturu& q = p.KonturKontrolny[i];
    q.x = q.x0 = pkt[i][0];
    q.y = q.y0 = pkt[i][1];
    q.Luk = i < PunktowKonturu ? std::hypot(pkt[i + 1][0] - pkt[i][0], pkt[i + 1][1] - pkt[i][1]) : 0;
    q.Wypuklosc = 0;
  }

  // The middle of the long sides of an elongated rectangle takes no part.
  bool wylaczone = false;
  if (!dp.Okragly && dp.By > 0 && dp.Bx > 0) {
    const double s = dp.Bx / dp.By;
    auto wylacz = [&](int od, int doo) {
      for (int i = od; i <= doo; ++i) p.KonturKontrolny[i - 1].Aktywny = false;
      wylaczone = true;
    };
    if (s > 4) {
      wylacz(4, 7);
      wylacz(22, 25);
    } else if (s < 0.25) {
      wylacz(13, 16);
      wylacz(31, 34);
    }
  }
  p.KonturKontrolny[PunktowKonturu].Aktywny = p.KonturKontrolny[0].Aktywny;
  p.KonturKontrolny[PunktowKonturu].Zaznaczony = p.KonturKontrolny[0].Zaznaczony;
  return wylaczone;
}

WynikCech CechyKonturu(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  if (p.KonturKontrolny.size() != static_cast<std::size_t>(PunktowKonturu + 1)) return WynikCech::ZerowePole;
  // A plate no thicker than its covers and bars leaves no effective depth:
  // the strip of the control section has no height, whatever the contour.
  if (!(dp.d > 0)) return WynikCech::ZerowePole;
  const double d = dp.d, alfa = Radiany(dp.Alfa);
  double A = 0, Sx = 0, Sy = 0, Jx = 0, Jy = 0, Jxy = 0;
  for (int i = 0; i < PunktowKonturu; ++i) {
    const PunktKonturu& a = p.KonturKontrolny[i];
    const PunktKonturu& b = p.KonturKontrolny[(i + 1) % PunktowKonturu];
    if (!a.Aktywny || !b.Aktywny) continue;
    const auto pa = DoUkladuSlupa(a.x, a.y, alfa);
    const auto pb = DoUkladuSlupa(b.x, b.y, alfa);
    const double v = d / 2 * std::hypot(pb[0] - pa[0], pb[1] - pa[1]);
    const double xm = (pa[0] + pb[0]) / 2, ym = (pa[1] + pb[1]) / 2;
    for (double z : {-d / 4, d / 4}) {
      A += v;
      Sx += v * ym;
      Sy += v * xm;
      Jx += v * (ym * ym + z * z);
      Jy += v * (xm * xm + z * z);
      Jxy += v * xm * ym;
    }
  }
  if (std::abs(A) < 1e-10) return WynikCech::ZerowePole;
  dp.A = A;
  // A symmetric contour sums its first moments to rounding noise; below a
  // nanometre the centroid is taken as the place itself, so that the
  // carried moments stay exactly 0.
  auto bezSzumu = [](double v) { return std::abs(v) < 1e-9 ? 0.0 : v; };
  dp.xS = bezSzumu(Sy / A);
  dp.yS = bezSzumu(Sx / A);
  const double Ix = Jx - Sx * Sx / A, Iy = Jy - Sy * Sy / A, Ixy = Jxy - Sx * Sy / A;
  if (std::abs(Ix - Iy) < 1e-10)
    dp.Theta = std::abs(Ixy) < 1e-10 ? 0.0 : (Ixy > 0 ? -std::numbers::pi / 4 : std::numbers::pi / 4);
  else
    dp.Theta = std::atan2(-2 * Ixy, Ix - Iy) / 2;
  const double r = std::sqrt((Ix - Iy) * (Ix - Iy) + 4 * Ixy * Ixy) / 2;
  dp.I1 = (Ix + Iy) / 2 + r;
  dp.I2 = (Ix + Iy) / 2 - r;
  return WynikCech::Policzone;
}

KlasaPrzebicia KlasaNaprezen(double TauMax, double K2, double fctd) {
  const double g = K2 * fctd;
  if (TauMax >= 1.7 * g) return KlasaPrzebicia::ZmianaParametrow;
  if (TauMax >= 1.4 * g) return KlasaPrzebicia::WkladySztywne;
  if (TauMax < g) return KlasaPrzebicia::StrefaOk;
  return KlasaPrzebicia::Strzemiona;
}

KlasaPrzebicia SprawdzNaprezenia(Przebicie& p) {
  DanePrzebicia& dp = p.Dane;
  const double K2 = dp.Okragly ? 1.0 : dp.K2;
  if (dp.A == 0) return KlasaNaprezen(p.TauMax, K2, dp.fctd);
  const double d = dp.d, h = dp.h;
  const double Ad = dp.Okragly ? std::numbers::pi * (dp.Bx + 2 * d) * (dp.Bx + 2 * d) / 4 : (dp.Bx + 2 * d) * (dp.By + 2 * d);
  const bool jedenWiersz = !p.Obwiednia || p.Rodzaj == RodzajPrzebicia::SilaTest;

  // Reductions: the weight of the concrete inside the contour, or the
  // subgrade reaction under it.
  // The weight is that of the concrete over the plan area inside the
  // contour: the column and the ring round it (not the area of the
  // vertical control section, which is no part of the load).
  if (p.Rodzaj == RodzajPrzebicia::SilySPlyta)
    dp.r1 = dp.r2 = CiezarBetonuWKonturze * h * Ad;
  else
    dp.r1 = dp.r2 = CiezarBetonuWKonturze * h * PoleWKonturze(p);
  if (dp.NaPodlozu || p.Rodzaj == RodzajPrzebicia::SilySFund) {
    if (jedenWiersz) {
      dp.r1 = -dp.q1 * Ad;
    } else if (p.Rodzaj == RodzajPrzebicia::SilySFund) {
      dp.r1 = -dp.q1 * Ad;
      dp.r2 = -dp.q2 * Ad;
    } else {
      dp.r1 = -dp.q2 * Ad;
      dp.r2 = -dp.q1 * Ad;
    }
  }
  // The moments are carried to the centroid with the unreduced force.
  for (int k = 0; k < 6; ++k) {
    const SilaPrzebicia& s = p.Sily[k];
    dp.Sily[k].Rz = s.Rz - (k < 3 ? dp.r1 : dp.r2);
    dp.Sily[k].Mx = s.Mx - s.Rz * dp.yS;
    dp.Sily[k].My = s.My + s.Rz * dp.xS;
  }

  if (dp.Okragly) {
    dp.KappaX = dp.KappaY = 0.4;
  } else {
    dp.KappaX = 1 / (1 + 1.5 * std::sqrt(dp.By / dp.Bx));
    dp.KappaY = 1 / (1 + 1.5 * std::sqrt(dp.Bx / dp.By));
  }

  for (auto& q : p.KonturKontrolny) {
    q.Tau = 0;
    q.Wiersz = 0;
  }
  const double alfa = Radiany(dp.Alfa), ct = std::cos(dp.Theta), st = std::sin(dp.Theta);
  const int wierszy = jedenWiersz ? 1 : 6;
  p.TauMax = 0;
  for (int k = 0; k < wierszy; ++k) {
    const SilaPrzebicia& s = dp.Sily[k];
    const double M1 = ct * dp.KappaY * s.Mx + st * dp.KappaX * s.My;
    const double M2 = -st * dp.KappaY * s.Mx + ct * dp.KappaX * s.My;
    for (int i = 0; i < PunktowKonturu; ++i) {
      PunktKonturu& q = p.KonturKontrolny[i];
      if (!q.Aktywny) continue;
      const auto c = DoUkladuSlupa(q.x, q.y, alfa);
      const double xp = (c[0] - dp.xS) * ct + (c[1] - dp.yS) * st;
      const double yp = -(c[0] - dp.xS) * st + (c[1] - dp.yS) * ct;
      const double tau = (s.Rz / dp.A + M1 * yp / dp.I1 - M2 * xp / dp.I2) / 1000;
      if (std::abs(tau) > std::abs(q.Tau)) {
        q.Tau = tau;
        q.Wiersz = static_cast<std::uint8_t>(k + 1);
      }
      p.TauMax = std::max(p.TauMax, std::abs(tau));
    }
  }
  p.KonturKontrolny[PunktowKonturu].Tau = p.KonturKontrolny[0].Tau;
  p.KonturKontrolny[PunktowKonturu].Wiersz = p.KonturKontrolny[0].Wiersz;

  const KlasaPrzebicia klasa = KlasaNaprezen(p.TauMax, K2, dp.fctd);
  switch (klasa) {
    case KlasaPrzebicia::ZmianaParametrow: dp.StanWyniku = StanWynikuPrzebicia::ZmianaParametrow; break;
    case KlasaPrzebicia::WkladySztywne: dp.StanWyniku = StanWynikuPrzebicia::WkladySztywne; break;
    // The stirrup class keeps state 0 until the stirrups are computed.
    case KlasaPrzebicia::StrefaOk:
    case KlasaPrzebicia::Strzemiona: dp.StanWyniku = StanWynikuPrzebicia::StrefaOk; break;
  }
  return klasa;
}

bool PrzeliczMiejsce(Przebicie& p, WynikCech* cechy) {
  if (p.Dane.h == 0) return false;
  if (!p.Dane.Okragly && p.Dane.K2 == 0) p.Dane.K2 = WspolczynnikKsztaltu(p.Dane.Bx, p.Dane.By);
  if (p.EN)
    BudujKonturEN(p);
  else
    BudujKontur(p);
  return PrzeliczKontur(p, cechy);
}

bool PrzeliczKontur(Przebicie& p, WynikCech* cechy) {
  if (cechy) *cechy = WynikCech::Policzone;
  if (p.EN) {
    SprawdzPrzebicieEN(p);
    return p.WynikEN.Policzone;
  }
  const WynikCech w = CechyKonturu(p);
  if (cechy) *cechy = w;
  if (w == WynikCech::ZerowePole) return false;
  SprawdzNaprezenia(p);
  return true;
}

double PoleWKonturze(const Przebicie& p) {
  const auto& k = p.KonturKontrolny;
  if (k.size() < static_cast<std::size_t>(PunktowKonturu + 1)) return 0;
  double pole = 0;
  for (int i = 0; i < PunktowKonturu; ++i) {
    const PunktKonturu& a = k[static_cast<std::size_t>(i)];
    const PunktKonturu& b = k[static_cast<std::size_t>(i + 1)];
    pole += (a.x * b.y - b.x * a.y) / 2;
    // The arc beyond the chord while both ends are where they were built.
    if (a.x == a.x0 && a.y == a.y0 && b.x == b.x0 && b.y == b.y0) pole += a.Wypuklosc;
  }
  return std::abs(pole);
}

void ZapamietajMiejsce(Przebicie& p, double tol, const std::string& klasaBetonu, const std::string& klasaZestawu,
                       const std::array<std::string, 2>& opisStrzemion) {
  const DanePrzebicia& dp = p.Dane;
  p.ZapamietaneBx = dp.Bx;
  p.ZapamietaneBy = dp.By;
  for (const auto& m : p.SprawdzoneMiejsca)
    if (std::abs(m.X - dp.X) <= tol && std::abs(m.Y - dp.Y) <= tol && std::abs(m.Z - dp.Z) <= tol) return;
  SprawdzoneMiejsce m;
  m.SilaSkupiona = Punktowa(p.Rodzaj);
  m.StanWyniku = dp.StanWyniku;
  m.Wariant = dp.Wariant;
  m.X = dp.X;
  m.Y = dp.Y;
  m.Z = dp.Z;
  m.Bx = dp.Bx;
  m.By = dp.By;
  m.Okragly = dp.Okragly;
  m.h = dp.h;
  if (klasaBetonu != klasaZestawu) m.KlasaBetonu = klasaBetonu.substr(0, 7);
  if (dp.StanWyniku == StanWynikuPrzebicia::Strzemiona)
    for (int i = 0; i < 2; ++i) m.OpisStrzemion[i] = opisStrzemion[i].substr(0, 10);
  p.SprawdzoneMiejsca.push_back(std::move(m));
}

bool WPoluSlupa(const DanePrzebicia& d, double x, double y) {
  const double dx = x - d.X, dy = y - d.Y;
  if (d.Okragly) return std::hypot(dx, dy) < d.Bx;
  return std::abs(dx) < d.Bx && std::abs(dy) < d.By;
}

namespace {

// Barycentric test of a point in a triangle, each coordinate snapped to 0
// or 1 within 1e-5.
bool WTrojkacie(double x, double y, const std::array<double, 2>& a, const std::array<double, 2>& b,
                const std::array<double, 2>& c) {
  const double det = (b[1] - c[1]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[1] - c[1]);
  if (det == 0) return false;
  double l[3];
  l[0] = ((b[1] - c[1]) * (x - c[0]) + (c[0] - b[0]) * (y - c[1])) / det;
  l[1] = ((c[1] - a[1]) * (x - c[0]) + (a[0] - c[0]) * (y - c[1])) / det;
  l[2] = 1 - l[0] - l[1];
  for (double& v : l) {
    if (std::abs(v) < 1e-5) v = 0;
    if (std::abs(v - 1) < 1e-5) v = 1;
    if (v < 0 || v > 1) return false;
  }
  return true;
}

}  // namespace

bool WElemencie(double x, double y, const ElementPrzebicia& e) {
  const auto& w = e.Wezly;
  // Triangles (1, 2, 3), (1, 3, 4) and (1, 4, 5) as far as the nodes go.
  for (std::size_t k = 2; k < w.size() && k <= 4; ++k)
    if (WTrojkacie(x, y, w[0], w[k - 1], w[k])) return true;
  return false;
}

bool SprawdzGrub(const Przebicie& p, const std::vector<ElementPrzebicia>& elementy) {
  std::set<int> grupy;
  const int n = std::min<int>(PunktowKonturu, static_cast<int>(p.KonturKontrolny.size()));
  for (int i = 0; i < n; ++i) {
    const double x = p.Dane.X + p.KonturKontrolny[i].x, y = p.Dane.Y + p.KonturKontrolny[i].y;
    for (const auto& e : elementy)
      if (WElemencie(x, y, e)) {
        grupy.insert(e.Grupa);
        break;
      }
  }
  return grupy.size() > 1;
}

bool BliskoKrawedzi(const Przebicie& p, const std::vector<std::array<double, 2>>& wezlyKrawedzi) {
  const double granica = 4 * p.Dane.h;
  const int n = std::min<int>(PunktowKonturu, static_cast<int>(p.KonturKontrolny.size()));
  for (const auto& w : wezlyKrawedzi)
    for (int i = 0; i < n; ++i)
      if (std::hypot(p.Dane.X + p.KonturKontrolny[i].x - w[0], p.Dane.Y + p.KonturKontrolny[i].y - w[1]) < granica)
        return true;
  return false;
}

void UsunSektorOtworu(Przebicie& p, double x1, double y1, double x2, double y2) {
  const double a1 = std::atan2(y1, x1) * 180.0 / std::numbers::pi, a2 = std::atan2(y2, x2) * 180.0 / std::numbers::pi;
  // The sector as one or two ranges of the full angle 0..360.
  std::vector<std::array<double, 2>> zakresy;
  if ((a1 < 0) == (a2 < 0)) {
    double b1 = a1 < 0 ? a1 + 360 : a1, b2 = a2 < 0 ? a2 + 360 : a2;
    zakresy.push_back({std::min(b1, b2), std::max(b1, b2)});
  } else {
    const double dod = std::max(a1, a2), uj = std::min(a1, a2);
    if (std::abs(a1) > 90 && std::abs(a2) > 90) {
      zakresy.push_back({dod, uj + 360});  // across 180°
    } else {
      zakresy.push_back({uj + 360, 360});  // across 0°
      zakresy.push_back({0, dod});
    }
  }
  const int n = std::min<int>(PunktowKonturu, static_cast<int>(p.KonturKontrolny.size()));
  for (int i = 0; i < n; ++i) {
    PunktKonturu& q = p.KonturKontrolny[i];
    const double a = KatPelny(q.x, q.y);
    for (const auto& z : zakresy)
      if (a >= z[0] && a <= z[1]) {
        if (q.Aktywny) q.Otwor = true;
        q.Aktywny = false;
      }
  }
  for (const auto& z : zakresy) p.SektoryOtworow.push_back(z);
  if (static_cast<int>(p.KonturKontrolny.size()) > PunktowKonturu) {
    p.KonturKontrolny[PunktowKonturu].Aktywny = p.KonturKontrolny[0].Aktywny;
    p.KonturKontrolny[PunktowKonturu].Otwor = p.KonturKontrolny[0].Otwor;
  }
}

void WlaczPunktyKonturu(Przebicie& p, const std::vector<int>& punkty, bool wlacz) {
  auto& k = p.KonturKontrolny;
  for (int i : punkty) {
    if (i < 0 || i >= PunktowKonturu || static_cast<std::size_t>(i) >= k.size()) continue;
    PunktKonturu& q = k[static_cast<std::size_t>(i)];
    if (wlacz && q.Otwor) {
      const double a = KatPelny(q.x, q.y);
      std::erase_if(p.SektoryOtworow, [a](const std::array<double, 2>& z) { return a >= z[0] && a <= z[1]; });
    }
    q.Aktywny = wlacz;
    q.Otwor = false;
    q.Zaznaczony = false;
  }
  if (k.size() == static_cast<std::size_t>(PunktowKonturu + 1)) {
    k[PunktowKonturu].Aktywny = k[0].Aktywny;
    k[PunktowKonturu].Otwor = k[0].Otwor;
    k[PunktowKonturu].Zaznaczony = k[0].Zaznaczony;
  }
}

ZbrojenieMiejscaPrzebicia CzytajZbrojenieMiejsca(Przebicie& p, const std::vector<ZbrojenieElementuPrzebicia>& elementy,
                                                 int warstwa, bool osieOdwrocone) {
  ZbrojenieMiejscaPrzebicia z;
  z.Warstwa = warstwa == 1 ? 1 : 3;
  const int L = warstwa == 1 ? 0 : 2;
  std::array<double, 2> suma{};
  for (const auto& e : elementy) {
    if (!e.Jest) continue;
    for (int k = 0; k < 2; ++k) {
      const int n = L + k;
      const double pole = e.Zapewnione[n] > 0 ? e.Zapewnione[n] : e.Wymagane[n];
      suma[k] += pole;
      if (pole <= 0) continue;
      const double wysokosc = 1000 * e.t - e.Otulina[n] - e.Srednica[n] / 2;
      if (wysokosc > 0) {
        const double rho = 0.1 * pole / wysokosc;
        if (z.RhoMin[k] < 0 || rho < z.RhoMin[k]) z.RhoMin[k] = rho;
      }
      auto dodaj = [](std::vector<int>& v, int x) {
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
      };
      dodaj(z.Srednice[k], e.NumerSrednicy[n]);
      dodaj(z.Otuliny[k], static_cast<int>(std::nearbyint(e.Otulina[n])));
    }
  }
  // Elements without reinforcement count in the mean.
  for (int k = 0; k < 2; ++k) z.Srednie[k] = elementy.empty() ? 0 : suma[k] / static_cast<double>(elementy.size());

  const bool jest = z.RhoMin[0] >= 0 || z.RhoMin[1] >= 0;
  if (!jest)
    z.Etykieta = "Brak zbrojenia";
  else
    z.Etykieta = (warstwa != 1) != osieOdwrocone ? "Zbrojenie górne" : "Zbrojenie dolne";
  DanePrzebicia& d = p.Dane;
  d.AsX = z.Srednie[0];
  d.AsY = z.Srednie[1];
  for (int k = 0; k < 2; ++k) {
    z.EtykietaKierunku[k] = z.RhoMin[k] < 0 ? "Brak" : (z.RhoMin[k] > 0.5 ? ">0,5%" : "Za mało");
    int& numer = k == 0 ? d.iX : d.iY;
    std::int32_t& otulina = k == 0 ? d.cX : d.cY;
    double& fi = k == 0 ? d.FiX : d.FiY;
    if (z.Srednice[k].size() == 1) {
      numer = z.Srednice[k][0];
      for (const auto& e : elementy)
        if (e.Jest && e.NumerSrednicy[L + k] == numer) {
          fi = e.Srednica[L + k];
          break;
        }
    }
    if (z.Otuliny[k].size() == 1) otulina = z.Otuliny[k][0];
  }
  return z;
}

StrzemionaPrzebicia PoliczStrzemiona(const Przebicie& p) {
  StrzemionaPrzebicia s;
  const DanePrzebicia& dp = p.Dane;
  if (dp.fyd <= 0 || dp.FiStrzemion <= 0) return s;
  const double tau = std::abs(p.TauMax);
  const double pole = std::numbers::pi * dp.FiStrzemion * dp.FiStrzemion / 4;
  s.Asw = tau * dp.A * 1e6 / dp.fyd;
  s.N = static_cast<std::int32_t>(std::trunc(s.Asw / pole)) + 1;
  s.n = static_cast<std::int32_t>(std::trunc(tau * dp.d * 1e6 / dp.fyd / pole)) + 1;
  s.L = dp.d > 0 ? dp.A / dp.d : 0;
  s.Sila = tau * dp.A * 1000;
  return s;
}

double FydStrzemionEN(double fyk, bool trwala) { return trwala ? std::nearbyint(fyk / 1.15) : fyk; }

}  // namespace qd6::zelbet
