#pragma once
// Element geometry of the editor: signed areas of plane elements, local axes
// of bars and the modulus of elasticity of concrete classes.
#include <array>
#include <cmath>
#include <cstdint>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct Edytor;

struct TPunkt3 {
  double x = 0, y = 0, z = 0;
};

// Local axes: columns are the unit axes x′, y′, z′ in global coordinates,
// held row by row: M[wiersz][kolumna].
using TMacierz3 = std::array<std::array<double, 3>, 3>;

// Column k of a matrix of axes: axis k in global coordinates.
inline TPunkt3 Kolumna(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }
// The scalar product, the difference and the length of vectors.
inline double Iloczyn(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline TPunkt3 Roznica(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Dlugosc(const TPunkt3& a) { return std::sqrt(Iloczyn(a, a)); }

// Whether (px, py) lies in the triangle, barycentric coordinates within
// the tolerance of 0 or 1 taken as 0 or 1.
bool PunktWTrojkacie(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3,
                     double tolerancja);

// Signed area of a triangle in the plane of the first two coordinates;
// positive counter-clockwise.
double PoleTrojkata(const TPunkt3& p0, const TPunkt3& p1, const TPunkt3& p2);

// Axes of the plane through A, B, C: x′ from A to B, z′ normal to the plane,
// y′ = z′ × x′ on the side of C. False (axes untouched) when the points are
// collinear or coincident.
bool NormalnaTrojkata(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, TMacierz3& osie);

// Axes of a shell element: through its corners (triangle), the mid-points of
// its sides (quadrilateral) or two side mid-points and node 5; x′ in the
// element, z′ its normal. False (axes untouched) for a degenerate element.
bool OsieElementuPowloki(const Edytor& e, const std::int32_t wezly[5], TMacierz3& osie);

// Signed area of a plane element (node numbers 1-based, by absolute value is
// not taken: only positive numbers count); `zdegenerowany` marks a corner
// triangle of almost no area in four- and five-node elements.
double GeometriaElementuPlaskiego(const Edytor& e, const std::int32_t wezly[5], bool& zdegenerowany);

// Local axes of a bar from its reference vector or its axis code.
bool OsieLokalnePreta(Edytor& e, const TPret& pret, TMacierz3& osie);
// Axes of a node system: the identity when they cannot be built (points
// in line with the node), and then false.
bool OsieUkladuWezla(const Edytor& e, const TUkladWezla& u, TMacierz3& osie);

// Modulus of elasticity in MPa of concrete class k (1-based position in the
// class list of the code in use), from the codes' class tables.
double ModulSprezystosciBetonu(const Edytor& e, int klasa);
// The modulus the editor gave that class before it took the tables, which
// the materials and supports of older tasks carry: EN 22·(fcm/10)^0,3 GPa
// with the aggregate, PN-B the rounded hundreds it listed (27 000 for B15,
// 28 500, 29 900, 31 100, 32 700, 34 200, 35 100, 36 000, 36 800 for B60).
// 0 outside the list.
double ModulSprezystosciBetonuDawny(const Edytor& e, int klasa);
// The class (1-based) of the code in use whose modulus lies within
// `tolerancja` MPa of `modul`, the tabled modulus tried for every class
// before the older one; 0 when none does.
int KlasaBetonuZModulu(const Edytor& e, double modul, double tolerancja);
// Concrete settings used by the modulus.
struct UstawieniaBetonu {
  bool BetonWgEN = true;
  std::uint8_t RodzajKruszywa = 1;
};

}  // namespace qd6::edytor
