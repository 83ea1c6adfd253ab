// Nodes moved onto an ellipse, a cylinder or a plane, and arcs scaled to a
// new radius.
#include "editor/edycja/wezly_na_ksztalcie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edycja/edycja.h"

namespace qd6::edytor {

namespace {

bool Pokazany(const Edytor& e, std::size_t i) { return i < e.WidoczneWezly.size() && e.WidoczneWezly[i] != 0; }

std::size_t LiczbaWezlow(const Edytor& e) {
  return std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), e.WspolrzedneWezlow.size());
}

double Skalarny(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

std::vector<std::int32_t> WezlyNaElipsie(Edytor& e, double xs, double ys, double dokladnosc,
                                         const std::vector<TLukNaElipse>& luki) {
  const std::size_t n = LiczbaWezlow(e);
  std::vector<std::uint8_t> wolny(n);
  for (std::size_t i = 0; i < n; ++i) wolny[i] = Pokazany(e, i);
  std::vector<std::int32_t> przesuniete;
  constexpr double pi = std::numbers::pi;
  for (const TLukNaElipse& l : luki)
    for (std::size_t i = 0; i < n; ++i) {
      if (!wolny[i]) continue;
      TWezel& w = e.WspolrzedneWezlow[i];
      const double dx = w.x - xs, dy = w.y - ys;
      if (std::fabs(std::hypot(dx, dy) - l.R) > dokladnosc) continue;
      wolny[i] = 0;
      przesuniete.push_back(static_cast<std::int32_t>(i + 1));
      // The axis directions are set exactly; elsewhere the point of the
      // ellipse on the ray from the centre through the node.
      const double fi = std::atan2(dy, dx);
      if (std::fabs(fi) < 0.001) {
        w.x = xs + l.A, w.y = ys;
      } else if (std::fabs(fi - pi / 2) < 0.001) {
        w.x = xs, w.y = ys + l.B;
      } else if (std::fabs(fi + pi) < 0.001 || std::fabs(fi - pi) < 0.001) {
        w.x = xs - l.A, w.y = ys;
      } else if (std::fabs(fi + pi / 2) < 0.001) {
        w.x = xs, w.y = ys - l.B;
      } else {
        const double j = dy / dx;
        double L = 1 / std::sqrt(1 / (l.A * l.A) + j * j / (l.B * l.B));
        if (std::fabs(fi) > pi / 2) L = -L;
        w.x = xs + L, w.y = ys + L * j;
      }
    }
  std::sort(przesuniete.begin(), przesuniete.end());
  return przesuniete;
}

WynikWalca WezlyNaWalcu(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, int& zmienione) {
  zmienione = 0;
  TPunkt3 c;
  double R = 0;
  TMacierz3 m{};
  if (!SrodekLuku(p1, p2, p3, c, R, m)) return WynikWalca::BrakOkregu;
  // The axis: the global axis along which the three coordinates agree (a
  // later one overrides an earlier).
  int os = -1;
  auto rowne = [](double a, double b, double d) { return std::fabs(a - b) < 1e-4 && std::fabs(a - d) < 1e-4; };
  if (rowne(p1.x, p2.x, p3.x)) os = 0;
  if (rowne(p1.y, p2.y, p3.y)) os = 1;
  if (rowne(p1.z, p2.z, p3.z)) os = 2;
  if (os < 0) return WynikWalca::BrakOsiGlownej;
  // The circle's frame: e1 from the centre towards the first point, e2 in
  // its plane.
  const TPunkt3 n = Kolumna(m, 2);
  TPunkt3 e1{p1.x - c.x, p1.y - c.y, p1.z - c.z};
  const double l1 = std::sqrt(Skalarny(e1, e1));
  e1 = {e1.x / l1, e1.y / l1, e1.z / l1};
  const TPunkt3 e2{n.y * e1.z - n.z * e1.y, n.z * e1.x - n.x * e1.z, n.x * e1.y - n.y * e1.x};
  const double tol = e.Naglowek().Odchylka;
  for (std::size_t i = 0; i < LiczbaWezlow(e); ++i) {
    if (!Pokazany(e, i)) continue;
    TWezel& w = e.WspolrzedneWezlow[i];
    // The centre at the node's own height along the axis.
    TPunkt3 cw = c;
    (os == 0 ? cw.x : os == 1 ? cw.y : cw.z) = (os == 0 ? w.x : os == 1 ? w.y : w.z);
    const TPunkt3 d{w.x - cw.x, w.y - cw.y, w.z - cw.z};
    const double u = Skalarny(e1, d), v = Skalarny(e2, d);
    const double odchylenie = std::fabs(std::hypot(u, v) - R);
    if (odchylenie >= tol) continue;
    if (odchylenie > tol / 100) ++zmienione;
    const double fi = std::atan2(v, u), a = R * std::cos(fi), b = R * std::sin(fi);
    w.x = cw.x + a * e1.x + b * e2.x;
    w.y = cw.y + a * e1.y + b * e2.y;
    w.z = cw.z + a * e1.z + b * e2.z;
  }
  return WynikWalca::Zmieniono;
}

bool WezlyNaPlaszczyznie(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double odleglosc,
                         std::vector<std::int32_t>& przesuniete) {
  przesuniete.clear();
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, p2, p3, m)) return false;
  const TPunkt3 e1 = Kolumna(m, 0), e2 = Kolumna(m, 1), n = Kolumna(m, 2);
  const double prog = e.Naglowek().LiczbaMinimalna;
  for (std::size_t i = 0; i < LiczbaWezlow(e); ++i) {
    if (!Pokazany(e, i)) continue;
    TWezel& w = e.WspolrzedneWezlow[i];
    const TPunkt3 d{w.x - p1.x, w.y - p1.y, w.z - p1.z};
    const double h = std::fabs(Skalarny(n, d));
    if (h <= prog || h > odleglosc) continue;
    const double u = Skalarny(e1, d), v = Skalarny(e2, d);
    w.x = p1.x + u * e1.x + v * e2.x;
    w.y = p1.y + u * e1.y + v * e2.y;
    w.z = p1.z + u * e1.z + v * e2.z;
    przesuniete.push_back(static_cast<std::int32_t>(i + 1));
  }
  return true;
}

void ZmienPromienWezlow(Edytor& e, const std::vector<std::int32_t>& wezly, const TPunkt3& srodek, double z,
                        double na) {
  if (z <= 0) return;
  for (std::int32_t k : wezly) {
    if (k < 1 || static_cast<std::size_t>(k) > LiczbaWezlow(e)) continue;
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    w.x = srodek.x + na * (w.x - srodek.x) / z;
    w.y = srodek.y + na * (w.y - srodek.y) / z;
  }
}

bool UstawPasmoWzdluzOsi(Edytor& e, const std::vector<std::int32_t>& os, const TPunkt3& trzeci, double szerokosc,
                         std::vector<std::int32_t>& elementy) {
  elementy.clear();
  const std::size_t n = LiczbaWezlow(e);
  auto jest = [n](std::int32_t k) { return k >= 1 && static_cast<std::size_t>(k) <= n; };
  if (os.size() < 2 || !jest(os[0]) || !jest(os[1])) return false;
  auto punkt = [&e](std::int32_t k) {
    const TWezel& w = e.WspolrzedneWezlow[k - 1];
    return TPunkt3{w.x, w.y, w.z};
  };
  const TPunkt3 p0 = punkt(os[0]);
  TMacierz3 m{};
  if (!NormalnaTrojkata(p0, punkt(os[1]), trzeci, m)) return false;
  const TPunkt3 e1 = Kolumna(m, 0), e2 = Kolumna(m, 1);
  const double pol = szerokosc / 2;
  for (std::size_t k = 1; k < os.size(); ++k) {
    const std::int32_t a = os[k - 1], b = os[k];
    for (std::size_t el = 0; el < e.ElementyPlaskie.size(); ++el) {
      const std::int32_t* w = e.ElementyPlaskie[el].Wezly;
      if (w[0] <= 0) continue;  // removed
      const std::int32_t* koniec = w + 4;
      if (std::find(w, koniec, a) == koniec || std::find(w, koniec, b) == koniec) continue;
      for (const std::int32_t* c = w; c != koniec; ++c) {
        if (!jest(*c) || std::find(os.begin(), os.end(), *c) != os.end()) continue;
        TWezel& d = e.WspolrzedneWezlow[*c - 1];
        const TPunkt3 v{d.x - p0.x, d.y - p0.y, d.z - p0.z};
        const double l1 = Skalarny(e1, v), l2 = Skalarny(e2, v) > 0 ? pol : -pol;
        d.x = p0.x + l1 * e1.x + l2 * e2.x;
        d.y = p0.y + l1 * e1.y + l2 * e2.y;
        d.z = p0.z + l1 * e1.z + l2 * e2.z;
      }
      const auto nr = static_cast<std::int32_t>(el + 1);
      if (std::find(elementy.begin(), elementy.end(), nr) == elementy.end()) elementy.push_back(nr);
    }
  }
  return true;
}

}  // namespace qd6::edytor
