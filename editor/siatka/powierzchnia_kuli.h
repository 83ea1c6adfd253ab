#pragma once
// The rings of the sphere generator's surfaces (the sphere family and the
// flat disc): a quarter laid out in the surface's own frame as points and
// elements on point indices, with its constant or variable division, and
// the copies that turn it into a half or a full circle.
#include <array>
#include <cmath>
#include <functional>
#include <cstdint>
#include <vector>

#include "editor/geometria.h"

namespace qd6::edytor {

// A meridian point: the radius and the axial level.
struct PunktPoludnika {
  double r = 0, a = 0;
};

// The sphere family's surface in the solid's own frame: points (u, v, a)
// and elements on point indices (-1 an unused corner) with their fan mark.
struct PowierzchniaKuli {
  struct Element {
    std::array<std::int32_t, 5> w{-1, -1, -1, -1, -1};
    bool wachlarz = false;
  };
  std::vector<TPunkt3> punkty;
  std::vector<Element> elementy;
  std::int32_t Punkt(double u, double v, double a) {
    punkty.push_back({u, v, a});
    return static_cast<std::int32_t>(punkty.size()) - 1;
  }
  void Dodaj(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t f = -1, bool w = false) {
    elementy.push_back({{a, b, c, d, f}, w});
  }
  // A ring of `n` + 1 points at the radius and level over the angle.
  std::vector<std::int32_t> Pierscien(double r, double a, std::int32_t n, double kat) {
    std::vector<std::int32_t> p;
    for (std::int32_t j = 0; j <= n; ++j) p.push_back(Punkt(r * std::cos(j * kat / n), r * std::sin(j * kat / n), a));
    return p;
  }
  // Quadrilaterals (previous j, previous j+1, ring j+1, ring j).
  void Pas(const std::vector<std::int32_t>& poprzedni, const std::vector<std::int32_t>& p) {
    for (std::size_t j = 0; j + 1 < p.size(); ++j) Dodaj(poprzedni[j], poprzedni[j + 1], p[j + 1], p[j]);
  }
};

// Rings of equal point counts from the base up (radius and level each):
// L intervals of the quarter on each, and L/2 fan quadrilaterals round the
// pole at the level given.
void StalyPodzialKuli(PowierzchniaKuli& k, const std::vector<PunktPoludnika>& pierscienie, double biegun, std::int32_t L);

// Rings from the pole outwards whose point count doubles at rings 2, 4, 8
// .. 128 while the ring is below both the circumferential division Nc and
// the ring count: a doubling ring is joined by five-node elements, the
// others by quadrilaterals.
void ZmiennyPodzialKuli(PowierzchniaKuli& k, const std::vector<PunktPoludnika>& pierscienie, const PunktPoludnika& biegun,
                        std::int32_t Nc);

// Every point copied by `przenies` and every element copied on the copied
// points, reversed by the rule of its division when `odwroc`.
void KopiujPowierzchnie(PowierzchniaKuli& k, const std::function<TPunkt3(const TPunkt3&)>& przenies, bool odwroc,
                        bool staly);

// The quarter turned round by a quarter to the half (180 and 360 degrees)
// and the half mirrored across the first radial axis to the full circle
// (360), each mirrored element reversed by the rule of its division.
void KopiujCwiartke(PowierzchniaKuli& k, double kat, bool staly);

}  // namespace qd6::edytor
