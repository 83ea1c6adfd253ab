// The rings and copies of the sphere generator's surfaces.
#include "editor/siatka/powierzchnia_kuli.h"

#include <cmath>
#include <numbers>

namespace qd6::edytor {

// Rings of equal point counts from the base up: L intervals of the quarter
// on each, and L/2 fan quadrilaterals round the pole.
void StalyPodzialKuli(PowierzchniaKuli& k, const std::vector<PunktPoludnika>& pierscienie, double biegun, std::int32_t L) {
  std::vector<std::int32_t> poprzedni;
  for (const PunktPoludnika& r : pierscienie) {
    const std::vector<std::int32_t> p = k.Pierscien(r.r, r.a, L, std::numbers::pi / 2);
    if (!poprzedni.empty()) k.Pas(poprzedni, p);
    poprzedni = p;
  }
  const std::int32_t b = k.Punkt(0, 0, biegun);
  for (std::int32_t m = 1; m <= L / 2; ++m) k.Dodaj(poprzedni[2 * m - 2], poprzedni[2 * m - 1], poprzedni[2 * m], b, -1, true);
}

// Rings from the pole outwards whose point count doubles at rings 2, 4, 8
// .. 128 while the ring is below both the circumferential division and the
// ring count: a doubling ring is joined by five-node elements, the others
// by quadrilaterals.
void ZmiennyPodzialKuli(PowierzchniaKuli& k, const std::vector<PunktPoludnika>& pierscienie, const PunktPoludnika& biegun,
                        std::int32_t Nc) {
  const auto P = static_cast<std::int32_t>(pierscienie.size());
  const std::int32_t b = k.Punkt(0, 0, biegun.a);
  std::int32_t K = 1;
  auto pierscien = [&](std::int32_t i) {
    return k.Pierscien(pierscienie[i - 1].r, pierscienie[i - 1].a, 2 * K, std::numbers::pi / 2);
  };
  std::vector<std::int32_t> poprzedni = pierscien(1);
  k.Dodaj(poprzedni[1], poprzedni[2], b, poprzedni[0], -1, true);
  bool rosnie = true;
  for (std::int32_t i = 2; i <= P; ++i) {
    const bool podwojny = i <= 128 && (i & (i - 1)) == 0;
    if (podwojny && rosnie && !(i < Nc && i < P)) rosnie = false;
    if (podwojny && rosnie) {
      K = i;
      const auto p = pierscien(i);
      for (std::int32_t m = 0; m < K; ++m) k.Dodaj(p[2 * m + 2], poprzedni[m + 1], poprzedni[m], p[2 * m], p[2 * m + 1]);
      poprzedni = p;
    } else {
      const auto p = pierscien(i);
      for (std::int32_t m = 1; m <= 2 * K; ++m) k.Dodaj(p[m], poprzedni[m], poprzedni[m - 1], p[m - 1]);
      poprzedni = p;
    }
  }
}

void KopiujPowierzchnie(PowierzchniaKuli& k, const std::function<TPunkt3(const TPunkt3&)>& przenies, bool odwroc,
                        bool staly) {
  const auto n = static_cast<std::int32_t>(k.punkty.size());
  const std::size_t m = k.elementy.size();
  for (std::int32_t i = 0; i < n; ++i) k.punkty.push_back(przenies(k.punkty[i]));
  for (std::size_t i = 0; i < m; ++i) {
    PowierzchniaKuli::Element el = k.elementy[i];
    for (std::int32_t& c : el.w)
      if (c >= 0) c += n;
    auto& w = el.w;
    if (odwroc) {
      if (staly)
        w = el.wachlarz ? std::array<std::int32_t, 5>{w[2], w[1], w[0], w[3], w[4]}
                        : std::array<std::int32_t, 5>{w[1], w[0], w[3], w[2], w[4]};
      else
        w = el.wachlarz ? std::array<std::int32_t, 5>{w[0], w[3], w[2], w[1], w[4]}
                        : std::array<std::int32_t, 5>{w[3], w[2], w[1], w[0], w[4]};
    }
    k.elementy.push_back(el);
  }
}

void KopiujCwiartke(PowierzchniaKuli& k, double kat, bool staly) {
  if (kat == 180 || kat == 360) KopiujPowierzchnie(k, [](const TPunkt3& q) { return TPunkt3{-q.y, q.x, q.z}; }, false, staly);
  if (kat == 360) KopiujPowierzchnie(k, [](const TPunkt3& q) { return TPunkt3{q.x, -q.y, q.z}; }, true, staly);
}

}  // namespace qd6::edytor
