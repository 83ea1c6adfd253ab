#include "results/linie_przebiegu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"

namespace qd6::wyniki {

namespace {

// The cross product of (b - a) and (c - a) in screen pixels.
long long Obrot(ui::TPoint a, ui::TPoint b, ui::TPoint c) {
  return static_cast<long long>(b.X - a.X) * (c.Y - a.Y) - static_cast<long long>(b.Y - a.Y) * (c.X - a.X);
}

bool NaOdcinku(ui::TPoint a, ui::TPoint b, ui::TPoint p) {
  return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
         p.Y <= std::max(a.Y, b.Y);
}

// Whether the segments a-b and c-d meet (touching counts).
bool OdcinkiSieSpotykaja(ui::TPoint a, ui::TPoint b, ui::TPoint c, ui::TPoint d) {
  const long long d1 = Obrot(c, d, a), d2 = Obrot(c, d, b), d3 = Obrot(a, b, c), d4 = Obrot(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && NaOdcinku(c, d, a)) || (d2 == 0 && NaOdcinku(c, d, b)) || (d3 == 0 && NaOdcinku(a, b, c)) ||
         (d4 == 0 && NaOdcinku(a, b, d));
}

bool WWielokacie(const std::array<ui::TPoint, 5>& w, int ile, ui::TPoint p) {
  bool wewnatrz = false;
  for (int i = 0, j = ile - 1; i < ile; j = i++) {
    const double xi = w[i].X, yi = w[i].Y, xj = w[j].X, yj = w[j].Y;
    if ((yi > p.Y) != (yj > p.Y) && p.X < (xj - xi) * (p.Y - yi) / (yj - yi) + xi) wewnatrz = !wewnatrz;
  }
  return wewnatrz;
}

// The place of p along a-b as a fraction of its length, and p's distance
// from the segment in pixels.
double Rzut(ui::TPoint p, ui::TPoint a, ui::TPoint b, double& odleglosc) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, d2 = dx * dx + dy * dy;
  double t = d2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / d2 : 0;
  const double tc = std::clamp(t, 0.0, 1.0);
  odleglosc = std::hypot(a.X + tc * dx - p.X, a.Y + tc * dy - p.Y);
  return t;
}

bool Flaga(const std::vector<std::uint8_t>& f, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) < f.size() && f[static_cast<std::size_t>(n)] != 0;
}

}  // namespace

std::vector<std::int32_t> ElementyNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b,
                                            const std::vector<std::uint8_t>& wybieralne) {
  const TStanRysunku& r = w.Rysunek;
  std::vector<std::pair<double, std::int32_t>> z;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size() && i < r.SrodkiPlaskichEkranu.size(); ++i) {
    const std::int32_t e = static_cast<std::int32_t>(i) + 1;
    if (!Flaga(wybieralne, e)) continue;
    // The outline on the undeformed model: a course is read where the
    // elements stand.
    std::array<ui::TPoint, 5> p{};
    int ile = 0;
    for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
      if (n > 0 && static_cast<std::size_t>(n) <= r.PunktyEkranu.size() && ile < 5)
        p[static_cast<std::size_t>(ile++)] = r.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    if (ile < 3) continue;
    bool trafiony = WWielokacie(p, ile, a) || WWielokacie(p, ile, b);
    for (int k = 0; k < ile && !trafiony; ++k)
      trafiony = OdcinkiSieSpotykaja(a, b, p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>((k + 1) % ile)]);
    if (!trafiony) continue;
    double d = 0;
    z.push_back({Rzut(r.SrodkiPlaskichEkranu[i], a, b, d), e});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::int32_t> v;
  for (const auto& [t, e] : z) v.push_back(e);
  return v;
}

std::vector<std::int32_t> WezlyWybieralneNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja,
                                                   const std::vector<std::uint8_t>& wybieralne) {
  const auto& P = w.Rysunek.PunktyEkranu;
  std::vector<std::pair<double, std::int32_t>> z;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i) + 1;
    if (!Flaga(wybieralne, n)) continue;
    double d = 0;
    const double t = Rzut(P[i], a, b, d);
    if (d <= tolerancja) z.push_back({t, n});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::int32_t> v;
  for (const auto& [t, n] : z) v.push_back(n);
  return v;
}

bool DodajLiniePrzebiegu(Wyniki& w, const std::vector<std::int32_t>& punkty) {
  if (punkty.empty()) return false;
  TStanPlaskich& p = w.Plaskie;
  p.PunktyPrzebiegu.insert(p.PunktyPrzebiegu.end(), punkty.begin(), punkty.end());
  p.PunktyLiniiPrzebiegu.push_back(static_cast<std::int32_t>(punkty.size()));
  return true;
}

// The places a course line may take, flagged from index 1: the shown nodes
// on a layered subsoil; otherwise the shown plane elements, in the
// subgrade layer only those with subgrade results.
std::vector<std::uint8_t> WybieralneLinii(const Wyniki& w) {
  if (PunktyPrzebieguWWezlach(w)) {
    std::vector<std::uint8_t> m(w.WspolrzedneWezlow.size() + 1, 0);
    for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i)
      m[i + 1] = i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0;
    return m;
  }
  const std::size_t E = w.ElementyPlaskie.size();
  std::vector<std::uint8_t> m(E + 1, 0);
  for (std::size_t e = 1; e <= E; ++e) m[e] = ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e));
  if (w.Warstwa.Podloze) {
    std::vector<std::uint8_t> zPodlozem(E + 1, 0);
    for (const TOdporPlaskiego& o : w.Plaskie.OdporyPlaskich)
      if (o.Element >= 1 && static_cast<std::size_t>(o.Element) <= E) zPodlozem[static_cast<std::size_t>(o.Element)] = 1;
    for (std::size_t e = 1; e <= E; ++e) m[e] = m[e] && zPodlozem[e];
  }
  return m;
}

bool PunktyPrzebieguWWezlach(const Wyniki& w) {
  const TWarstwaWynikow& l = w.Warstwa;
  if (l.Ugiecia || l.Reakcje || l.NaprezeniaGruntu) return true;
  return l.Podloze && w.Plik("WGR", sizeof(TWarstwaPodloza)).Istnieje();
}

}  // namespace qd6::wyniki
