#include "editor/obliczenia/wspolne.h"

#include <algorithm>
#include <cmath>

#include "editor/edytor.h"
#include "editor/obliczenia/obliczenia.h"

namespace qd6::edytor {

TWezel WezelModelu(const Edytor& e, std::int32_t w) {
  if (w < 1 || w > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return TWezel{0, 0, 0};
  return e.WspolrzedneWezlow[w - 1];
}

TWezel SrodekPlaskiego(const Edytor& e, std::size_t j) {
  TWezel s{0, 0, 0};
  if (j >= e.ElementyPlaskie.size()) return s;
  // The centre as the model store keeps it: the mean of the first four
  // corners, computed from the present coordinates.
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const std::int32_t w = i == 0 ? std::abs(e.ElementyPlaskie[j].Wezly[0]) : e.ElementyPlaskie[j].Wezly[i];
    if (w <= 0) continue;
    const TWezel p = WezelModelu(e, w);
    s.x += p.x;
    s.y += p.y;
    s.z += p.z;
    ++n;
  }
  if (n > 0) {
    s.x /= n;
    s.y /= n;
    s.z /= n;
  }
  return s;
}

double Odleglosc(const TWezel& a, const TWezel& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::int32_t NajwiekszyMaterial(const Edytor& e) {
  std::int32_t m = 0;
  for (const TPret& p : e.ElementyPretowe) m = std::max<std::int32_t>({m, p.Material, p.Material2});
  for (const TElementPlaski& p : e.ElementyPlaskie) m = std::max<std::int32_t>({m, p.Material, p.Material2});
  return m;
}

std::int32_t NajwiekszyPrzekroj(const Edytor& e) {
  std::int32_t m = 0;
  for (const TPret& p : e.ElementyPretowe) m = std::max<std::int32_t>({m, p.Przekroj, p.Przekroj2});
  return m;
}

std::int32_t NajwiekszaGrubosc(const Edytor& e) {
  std::int32_t m = 0;
  for (const TElementPlaski& p : e.ElementyPlaskie) m = std::max<std::int32_t>({m, p.Grubosc, p.Grubosc2});
  return m;
}

void Klepsydra(Edytor& e, bool wlacz) {
  auto& o = e.Obliczenia.Okno;
  if (o.Klepsydra) o.Klepsydra(wlacz);
}

void Wyroznij(Edytor& e, Wyroznienie rodzaj, std::int32_t numer) {
  auto& o = e.Obliczenia.Okno;
  if (o.Wyroznij) o.Wyroznij(rodzaj, numer);
}

}  // namespace qd6::edytor
