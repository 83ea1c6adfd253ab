#pragma once
// Bars along a spiral (a helix) about an axis: the parameters the spiral
// dialog keeps for the whole run, the angle step of an element of given
// length on a growing spiral, and the generator of the new nodes and bars.
#include <cstdint>

#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The spiral's parameters; a start radius above 0 marks them as filled by
// the dialog once.
struct TParametrySpirali {
  double WysokoscZwoju = 0;    // m: the rise of one full turn
  double WysokoscStopnia = 0;  // m: the rise of one element
  double KatElementu = 0;      // degrees: the central angle of one element; 0 when the length is given
  double DlugoscElementu = 0;  // m: the length of one element; 0 when the angle is given
  double PromienStartowy = 0;  // m
  // The radius growth per turn: percent for the logarithmic spiral, metres
  // for the Archimedean one; 0 keeps the radius.
  double ZmianaPromienia = 0;
  std::int32_t LiczbaElementow = 0;
  std::int32_t MaterialSpirali = 0, PrzekrojSpirali = 0;  // 1-based, 0 none
  bool SpiralaLogarytmiczna = false;
  // Separate level steps (a stair) unless "Pochylnia" (a ramp) was chosen.
  bool StalyPrzyrost = true;
};

// The angle step (radians) after which the chord from the point at radius r
// and angle 0 reaches `dlugosc` on the spiral: the angle grows from
// 0,95·dlugosc/r by 1e-5 until the chord is long enough. The spiral's radius
// at that angle is ρ = baza·e^{k(f + fi)} (logarithmic) or
// r + f·przyrost/(2π) (Archimedean); r becomes it.
double KrokSpirali(bool logarytmiczna, double& r, double fi, double k, double przyrost, double baza, double dlugosc);

// The spiral of `p` about the axis from `osA` to `osB`, starting at the
// angle and height of `start`: new nodes (an existing node within the pick
// tolerance is used) and bars, written with an undo step. A ramp or a
// growing spiral is one chain whose bars point their section axis 1 m along
// the axis from their second node; a stair is one bar per level. False with
// "Trzy węzły na prostej" and nothing made when the start lies on the axis.
bool GenerujSpirale(Edytor& e, const TParametrySpirali& p, const TPunkt3& start, const TPunkt3& osA,
                    const TPunkt3& osB);

}  // namespace qd6::edytor
