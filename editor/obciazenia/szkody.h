#pragma once
// Mining damage: one ground parameter turned into forced displacements
// (.PRW, mm) of supported nodes of the open case: a horizontal strain
// (kind 2), a radius of ground curvature (kind 3, convex or concave) and a
// slope about an axis (kind 4).
#include <cstdint>
#include <string>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// The values of the mining-damage dialog, kept while the editor runs: the
// strain (mm/m), the signed radius (m; negative for a concave ground) or
// the slope (mm/m); the kind they were given for; the axis 1 X, 2 Y, 3 Z.
enum class RodzajSzkody : std::uint8_t {
  Brak = 0,                  // none given yet
  OdksztalceniePoziome = 2,  // "Odkształcenia poziome"
  PromienKrzywizny = 3,      // "Promień krzywizny"
  Nachylenie = 4,            // "Nachylenie"
};
static_assert(sizeof(RodzajSzkody) == 1);

struct ParametrySzkod {
  std::string Opis;
  double Wartosc = 0;
  RodzajSzkody Rodzaj = RodzajSzkody::Brak;
  std::uint8_t Os = 0;
};

// The nodes of the support list (.POD) among `wezly`, in their order.
std::vector<std::int32_t> WezlyListyPodpor(Edytor& e, const std::vector<std::int32_t>& wezly);

// Lays the mining damage of `p` on the open case: the case takes the kind
// and its name (replacing any other), every node reached gets its record of
// the kind (the first of that node, made when missing) with the one
// component the kind sets.
// - Kind 2: the picked supported nodes, (coordinate - c)·v along the axis,
//   c the middle of their extent along it.
// - Kind 3 by a segment (nodes in order along it): every node between the
//   first and the last gets the rise of the arc of radius R over the chord
//   from the first to the last node, (sqrt(R² - (t - L/2)²) - h)·1000 mm,
//   h = sqrt(R² - (L/2)²), negative for a concave ground; by the plane of
//   the three points `punkty` the run is measured along e1 over every
//   picked node. A rise of 0.01 mm or less writes nothing.
// - Kind 4: in space models (2, 6, 10) every support at the height of the
//   first point (within the pick tolerance) rises by T·d, d its horizontal
//   distance from the line of the two points; in plane models 1, 4 (uz) and
//   8 (uy) every support by (x - x(N))·T, N the first point.
// False with a message when a radius is not larger than half the chord or
// three points lie on one line; false when no node was picked.
bool PrzylozSzkodyGornicze(Edytor& e, const ParametrySzkod& p, const std::vector<std::int32_t>& wezly,
                           const std::vector<TPunkt3>& punkty, bool plaszczyzna);

}  // namespace qd6::edytor::obciazenia
