#pragma once
// Checks of a plane mesh that do not use the meshing rules: the element
// areas by the shoelace formula over each element's corner polygon, and the
// edge count (each element edge is a pair of consecutive corners, a
// five-node element's fifth node lying between its fourth and first).
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::test {

struct Krawedz {
  std::int32_t a, b;  // nodes as the element lists them
};

// The corners of element el in their order round its outline.
inline std::vector<std::int32_t> Obwod(const TElementPlaski& el) {
  std::vector<std::int32_t> w;
  for (int i = 0; i < 5; ++i)
    if (el.Wezly[i] > 0) w.push_back(el.Wezly[i]);
  return w;
}

inline TWezel Wezel(const Edytor& e, std::int32_t n) { return e.WspolrzedneWezlow.at(n - 1); }

// Signed area in the XY plane, positive counter-clockwise.
inline double PoleElementu(const Edytor& e, const TElementPlaski& el) {
  const auto w = Obwod(el);
  double s = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const TWezel p = Wezel(e, w[i]), q = Wezel(e, w[(i + 1) % w.size()]);
    s += p.x * q.y - q.x * p.y;
  }
  return s / 2;
}

struct Krawedzie {
  std::map<std::pair<std::int32_t, std::int32_t>, int> licznik;
  std::vector<Krawedz> brzegowe;  // edges used by one element only
  int ponadDwie = 0;              // edges used by more than two elements
};

inline Krawedzie PoliczKrawedzie(const Edytor& e) {
  Krawedzie k;
  std::map<std::pair<std::int32_t, std::int32_t>, Krawedz> pierwsza;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    const auto w = Obwod(el);
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::int32_t a = w[i], b = w[(i + 1) % w.size()];
      const auto klucz = std::minmax(a, b);
      ++k.licznik[klucz];
      pierwsza.emplace(klucz, Krawedz{a, b});
    }
  }
  for (const auto& [klucz, n] : k.licznik) {
    if (n == 1) k.brzegowe.push_back(pierwsza[klucz]);
    if (n > 2) ++k.ponadDwie;
  }
  return k;
}

inline double Dlugosc(const Edytor& e, const Krawedz& k) {
  const TWezel p = Wezel(e, k.a), q = Wezel(e, k.b);
  return std::hypot(q.x - p.x, q.y - p.y, q.z - p.z);
}

}  // namespace qd6::edytor::test
