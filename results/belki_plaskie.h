#pragma once
// Beams in plate, wall, shell and axisymmetric models: a beam there is a
// strip of plane elements along an axis the user picks. The axis is cut
// across at stations (the middles of consecutive nodes along it); at each
// station the elements of the strip are found, their forces turned into
// the beam's direction, multiplied by the element's width across the beam
// (membrane quantities also by the thickness) and added up into the six
// beam forces N, Vy, Vz, T, My, Mz.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// Three unit axes as columns of a 3 x 3 matrix, row by row (row 1 the x
// components): column 1 from p0 to p1, column 3 the unit normal along
// column 1 x (p2 - p0), column 2 = column 3 x column 1. False when the
// points do not span a plane.
using Osie9 = std::array<double, 9>;
bool NormalnaTrojkata(const Punkt3& p0, const Punkt3& p1, const Punkt3& p2, Osie9& osie);

// The centre of plane element e (1-based): the stored one, else the mean of
// its nodes.
Punkt3 SrodekElementuPlaskiego(const Wyniki& w, std::int32_t e);
// The coordinates of node n (1-based); the origin for a number outside the
// model.
Punkt3 WezelWynikow(const Wyniki& w, std::int32_t n);
// b subtracted from a.
inline Punkt3 Roznica(const Punkt3& a, const Punkt3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The beam options of the strip sum.
struct TUstawieniaBelki {
  std::uint8_t Prosta = 1;       // 1 straight axis, 0 an arc
  std::uint8_t LiczbaPasm = 2;   // elements across the beam: 2, 4 .. 12
  std::uint8_t ObwiedniaWg = 0;  // governing force of the envelope, 0 each apart
};

using SilyBelki6 = std::array<double, 6>;  // N, Vy, Vz, T, My, Mz

// The forces of element e (1-based) in variant v for the beam: the
// membrane tensor (xx, yy, xy) and the moment tensor turned by `kat`
// (radians), then the five node values; with "Obliczeniowe" of a shown
// variant every real by that variant's factor.
bool SilyBelki(Wyniki& w, std::int32_t e, int v, std::array<double, 11>& R, double kat);

// The extents of element e along column 1 and column k (2 or 3) of the
// axes: the mean distance of its corners ahead of its centre plus the mean
// distance of those behind; and the corner slots (1..5) ahead and behind
// along each, 0 elsewhere.
void OdcinkiElementu(const Wyniki& w, std::int32_t e, int k, const Osie9& osie, double& dlugosc1, double& dlugoscK,
                     std::array<std::int32_t, 5>& plus1, std::array<std::int32_t, 5>& minus1,
                     std::array<std::int32_t, 5>& plusK, std::array<std::int32_t, 5>& minusK);

// The result of a beam's course: per station its distance from the axis'
// start and the forces (for the envelope shown "Pokaż razem" the minima in
// `Min`); the elements of every strip in `Elementy`.
struct TPrzebiegBelki {
  std::vector<double> Stacje;
  std::vector<SilyBelki6> Max, Min;
  std::vector<std::int32_t> Elementy;
};

// The nodes along a piece of the axis, from its first node: on the segment
// from the first to the second node, or on the arc through its three
// nodes (in plan), within 1 mm.
std::vector<std::int32_t> WezlyOsiBelki(const Wyniki& w, const TOsBelki& os);

// The stations of all pieces (each continuing from the end of the one
// before) and the strip sums at them for the shown variant or the
// envelope. False after "Źle wybrana belka" (too few elements across a
// station) or when the results cannot be read.
bool PoliczPrzebiegBelki(Wyniki& w, std::vector<TOsBelki>& osie, const TUstawieniaBelki& u, TPrzebiegBelki& p);

}  // namespace qd6::wyniki
