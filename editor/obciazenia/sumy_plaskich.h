#pragma once
// The shares of plane elements in the load sums of the current case: their
// own weight with that of the lumped masses, the line loads on their edges
// and the continuous loads on them (the edges of an axisymmetric model, the
// elements of walls, plates and shells). Each adds its resultant forces
// (kN) and moments (kNm) along the global axes to the sums.
#include "common/zadanie_pliki.h"
#include "editor/obciazenia/obciazenia.h"

#include <vector>

namespace qd6::edytor::obciazenia {

// What the sums count: the bars and plane elements shown on the sketch
// and the nodes of those elements.
struct Liczone {
  std::vector<bool> Prety, Plaskie, Wezly;
  bool Pret(std::int32_t n) const { return n >= 1 && static_cast<std::size_t>(n) <= Prety.size() && Prety[n - 1]; }
  bool Plaski(std::int32_t n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= Plaskie.size() && Plaskie[n - 1];
  }
  bool Wezel(std::int32_t n) const { return n >= 1 && static_cast<std::size_t>(n) <= Wezly.size() && Wezly[n - 1]; }
};
Liczone ElementyLiczone(const Edytor& e);

// The records of a load-type file; false (an error of the load
// description) when the file is missing or cannot be read, and for an
// empty file (nothing to count, no error).
template <class T>
bool CzytajTypy(const PlikZadania& plik, std::vector<T>& typy, SumyObciazen& s) {
  const StanPliku st = plik.CzytajWszystkie(typy);
  if (st != StanPliku::Ok && st != StanPliku::Zniszczony) {
    typy.clear();
    s.BledyOpisu = true;
    return false;
  }
  return !typy.empty();
}

// Self weight along the case's gravity vector of every live plane element:
// area × unit weight × the weight thickness of its group (of an
// axisymmetric ring: × 2π × the radius of its centre), its second material
// and group added when both are given, divided by 9,81 for a seismic
// case; then the lumped masses of .MAS when the case adds their weight.
void DodajCiezarPlaskich(Edytor& e, const Liczone& l, SumyObciazen& s);

// Line loads on plane-element edges of the open case by the trapezoid rule
// on the edge's length (global kinds by length or by projected length,
// the edge's own axes for kinds 4 and 5).
void DodajObciazeniaKrawedzi(Edytor& e, const Liczone& l, SumyObciazen& s);

// Continuous loads of the open case: the edge loads of an axisymmetric
// model integrated round its axis, the pressures of plates, walls and
// shells by their kinds.
void DodajObciazeniaCiagle(Edytor& e, const Liczone& l, SumyObciazen& s);

}  // namespace qd6::edytor::obciazenia
