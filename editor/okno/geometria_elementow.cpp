#include "editor/okno/geometria_elementow.h"

#include <cmath>
#include <cstdlib>

#include "common/przeksztalc_punkt.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

TPunkt3 Wezel(const Edytor& e, std::int32_t n) {
  n = std::abs(n);
  if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

TPunkt3 Srodek(const TPunkt3& a, const TPunkt3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

const TElementPlaski* Element(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return nullptr;
  return &e.ElementyPlaskie[n - 1];
}

}  // namespace

bool SrodekPlaskiegoZKontrola(const Edytor& e, std::int32_t n, TPunkt3& srodek) {
  const TElementPlaski* el = Element(e, n);
  if (el == nullptr) return false;
  const auto liczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t w : el->Wezly)
    if (std::abs(w) > liczbaWezlow) return false;
  std::vector<TPunkt3> p;
  for (int i = 0; i < 4; ++i)
    if (el->Wezly[i] != 0) p.push_back(Wezel(e, el->Wezly[i]));
  if (p.size() < 3) return false;
  const double k = static_cast<double>(p.size());
  TPunkt3 s;
  for (const TPunkt3& q : p) s = {s.x + q.x / k, s.y + q.y / k, s.z + q.z / k};
  if (e.TypModelu() == TypModeluZadania::Powloka) {
    srodek = s;
    return true;
  }
  double a2 = 0, sx = 0, sy = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPunkt3& a = p[i];
    const TPunkt3& b = p[(i + 1) % p.size()];
    a2 += (a.x - b.x) * (a.y + b.y);
    sx += (a.x * a.x + a.x * b.x + b.x * b.x) * (b.y - a.y);
    sy += (a.y * a.y + a.y * b.y + b.y * b.y) * (a.x - b.x);
  }
  const double prog = static_cast<double>(e.zadanie.Naglowek.LiczbaMinimalna);
  if (std::fabs(a2) > prog * prog)
    srodek = {sx / (3 * a2), sy / (3 * a2), 0};
  else
    srodek = {s.x, s.y, 0};
  return true;
}

void ObliczSrodkiPretow(Edytor& e, const std::vector<std::int32_t>& prety) {
  if (e.SrodkiPretow.size() < e.ElementyPretowe.size()) e.SrodkiPretow.resize(e.ElementyPretowe.size());
  for (std::int32_t n : prety) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
    const TPret& p = e.ElementyPretowe[n - 1];
    e.SrodkiPretow[n - 1] = Srodek(Wezel(e, p.Wezel1), Wezel(e, p.Wezel2));
  }
}

void ObliczSrodkiPlaskich(Edytor& e, const std::vector<std::int32_t>& elementy) {
  if (e.SrodkiPlaskich.size() < e.ElementyPlaskie.size()) e.SrodkiPlaskich.resize(e.ElementyPlaskie.size());
  for (std::int32_t n : elementy) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    if (!SrodekPlaskiegoZKontrola(e, n, e.SrodkiPlaskich[n - 1])) {
      std::int32_t& w1 = e.ElementyPlaskie[n - 1].Wezly[0];
      w1 = -std::abs(w1);
    }
  }
}

bool OsieLokalnePlaskiego(const Edytor& e, std::int32_t n, TMacierz3& osie) {
  const TElementPlaski* el = Element(e, n);
  if (el == nullptr) return false;
  const TPunkt3 w1 = Wezel(e, el->Wezly[0]), w2 = Wezel(e, el->Wezly[1]), w3 = Wezel(e, el->Wezly[2]);
  if (el->Wezly[3] == 0) return NormalnaTrojkata(w1, w2, w3, osie);
  const TPunkt3 w4 = Wezel(e, el->Wezly[3]);
  if (el->Wezly[4] < 1) {
    if (el->OpcjaOsi != 0) return NormalnaTrojkata(w1, w3, w4, osie);
    return NormalnaTrojkata(Srodek(w1, w4), Srodek(w2, w3), Srodek(w3, w4), osie);
  }
  return NormalnaTrojkata(Srodek(w1, w2), Srodek(w3, w4), Wezel(e, el->Wezly[4]), osie);
}

void UstawOsiePretow(Edytor& e) {
  for (TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 < 0) continue;
    const TPunkt3 a = Wezel(e, p.Wezel1), b = Wezel(e, p.Wezel2);
    TMacierz3 m;
    if (NormalnaTrojkata(a, b, {a.x, a.y, a.z + 1}, m))
      p.KodOsi = 3;
    else if (NormalnaTrojkata(a, b, {a.x + 1, a.y, a.z}, m))
      p.KodOsi = 1;
    else
      p.KodOsi = 2;
    p.WektorKIE = 0;
  }
}

double WymiarElementu(const Edytor& e, std::int32_t n, int k) {
  const TElementPlaski* el = Element(e, n);
  if (el == nullptr || k < 1 || k > 3) return 0;
  // The two coordinates of the plane perpendicular to axis k.
  auto rzut = [k](const TPunkt3& p) -> std::pair<double, double> {
    if (k == 1) return {p.y, p.z};
    if (k == 2) return {p.x, p.z};
    return {p.x, p.y};
  };
  auto trojkat = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
    const auto [ax, ay] = rzut(Wezel(e, a));
    const auto [bx, by] = rzut(Wezel(e, b));
    const auto [cx, cy] = rzut(Wezel(e, c));
    return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2;
  };
  const std::int32_t* w = el->Wezly;
  double pole = trojkat(w[0], w[1], w[2]);
  if (w[3] > 0) pole += trojkat(w[0], w[2], w[3]);
  if (w[4] > 0) pole += trojkat(w[0], w[3], w[4]);
  return pole;
}

TPunkt3 PrzeksztalcPunkt(const TPunkt3& a, const TPunkt3& b) {
  const double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  double r[3];
  qd6::PrzeksztalcPunkt(p1, p2, r);
  return {r[0], r[1], r[2]};
}

}  // namespace qd6::edytor
