#include "results/uklad_wspolny.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "komunikaty/komunikat.h"
#include "results/belki_plaskie.h"
#include "results/wybor_luku.h"

namespace qd6::wyniki {

namespace {

bool Widoczny(const Wyniki& w, std::size_t i) { return i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0; }

// Keeps shown only the nodes within the pick's deviation of the plane
// through p (unit normal n), and the plane elements and bars whose nodes
// all stay.
void ZostawPlaszczyzne(Wyniki& w, const Punkt3& p, const Osie9& osie) {
  const double n[3] = {osie[2], osie[5], osie[8]};
  const double t = OdchylkaWyboru(w);
  const std::size_t N = w.WspolrzedneWezlow.size();
  if (w.WidoczneWezly.size() < N) w.WidoczneWezly.resize(N, 1);
  for (std::size_t i = 0; i < N; ++i) {
    if (!w.WidoczneWezly[i]) continue;
    const Punkt3& q = w.WspolrzedneWezlow[i];
    const double d = n[0] * (q[0] - p[0]) + n[1] * (q[1] - p[1]) + n[2] * (q[2] - p[2]);
    if (std::fabs(d) > t) w.WidoczneWezly[i] = 0;
  }
  auto pokazany = [&](std::int32_t nr) { return nr <= 0 || (static_cast<std::size_t>(nr) <= N && w.WidoczneWezly[nr - 1]); };
  if (w.WidocznePlaskie.size() < w.ElementyPlaskie.size()) w.WidocznePlaskie.resize(w.ElementyPlaskie.size(), 1);
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    bool wszystkie = true;
    for (std::int32_t nr : w.ElementyPlaskie[e].Wezly) wszystkie = wszystkie && pokazany(nr);
    if (!wszystkie) w.WidocznePlaskie[e] = 0;
  }
}

// The first shown node whose screen point has both the smallest x and the
// largest y of the shown nodes' screen points; 0 when none has both.
void WezelOsiUkladu(const Wyniki& w, std::array<double, 3>& rekord) {
  const auto& P = w.Rysunek.PunktyEkranu;
  const std::size_t N = std::min(P.size(), w.WspolrzedneWezlow.size());
  int xmin = 32000, ymax = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (!Widoczny(w, i)) continue;
    xmin = std::min(xmin, P[i].X);
    ymax = std::max(ymax, P[i].Y);
  }
  std::int32_t wezel = 0;
  for (std::size_t i = 0; i < N && wezel == 0; ++i)
    if (Widoczny(w, i) && P[i].X == xmin && P[i].Y == ymax) wezel = static_cast<std::int32_t>(i + 1);
  rekord = {static_cast<double>(wezel), static_cast<double>(xmin), static_cast<double>(ymax)};
}

}  // namespace

bool CzescWidocznaPlaska(const Wyniki& w) {
  double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
  bool jest = false;
  for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i) {
    if (!Widoczny(w, i)) continue;
    jest = true;
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], w.WspolrzedneWezlow[i][k]);
      hi[k] = std::max(hi[k], w.WspolrzedneWezlow[i][k]);
    }
  }
  if (!jest) return true;
  int rozlegle = 0;
  for (int k = 0; k < 3; ++k) rozlegle += hi[k] - lo[k] > 0.001;
  return rozlegle < 3;
}

void SprawdzUkladWspolnyPoprzecznych(Wyniki& w) {
  if (w.Plaskie.WspolnyUklad.empty()) return;
  const auto& P = w.WidocznePlaskie;
  if (std::find(P.begin(), P.end(), 0) != P.end()) return;  // a fragment is shown
  double lo[3] = {1e30, 1e30, 1e30}, hi[3] = {-1e30, -1e30, -1e30};
  for (const TElementPlaski& e : w.ElementyPlaskie)
    for (std::int32_t nr : e.Wezly) {
      if (nr <= 0 || static_cast<std::size_t>(nr) > w.WspolrzedneWezlow.size()) continue;
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], w.WspolrzedneWezlow[nr - 1][k]);
        hi[k] = std::max(hi[k], w.WspolrzedneWezlow[nr - 1][k]);
      }
    }
  for (int k = 0; k < 3; ++k)
    if (!(hi[k] - lo[k] > 1e-6)) return;
  w.Plaskie.WspolnyUklad.clear();
}

WynikWspolnegoUkladu UstawUkladWspolny(Wyniki& w, std::vector<Punkt3>& punkty, bool plaski, bool& przyciety) {
  przyciety = false;
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  if (punkty.size() < (powloka ? 3u : 2u)) return WynikWspolnegoUkladu::ZaMaloPunktow;
  std::vector<std::array<double, 3>>& u = w.Plaskie.WspolnyUklad;
  u.assign(4, {0, 0, 0});
  u[0] = punkty[0];
  u[1] = punkty[1];
  if (powloka) {
    u[2] = punkty[2];
  } else {
    u[2] = u[1];
    if (std::fabs(u[0][0] - u[1][0]) >= 0.001)
      u[2][1] += 1;
    else
      u[2][0] -= 1;
  }
  Osie9 osie{};
  if (!NormalnaTrojkata(u[0], u[1], u[2], osie)) {
    Komunikat(w, KomunikatUwaga, "Trzy węzły na prostej");
    punkty.clear();
    u.clear();
    return WynikWspolnegoUkladu::NaProstej;
  }
  if (!plaski) {
    ZostawPlaszczyzne(w, u[0], osie);
    przyciety = true;
  }
  punkty.clear();
  WezelOsiUkladu(w, u[3]);
  return WynikWspolnegoUkladu::Ustawiony;
}

}  // namespace qd6::wyniki
