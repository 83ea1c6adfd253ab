#pragma once
// The punching check of a slab by EN 1992-1-1:2004, 6.4, with the values the
// Polish National Annex sets (γc 1,4 in the persistent situation unless the
// design set is without the annex; CRd,c, k1, vmin and ν as the code
// recommends them):
// - the basic control perimeter u1 at 2d from the loaded area, its corners
//   rounded, round an inner, an edge or a corner column (6.4.2, Figure 6.15:
//   near a free edge the perimeter runs to the edge, the shorter perimeter
//   governs), less the part an opening cuts off between the tangents from
//   the column's centre (6.4.2(3));
// - β by 6.4.3: (6.39) with W1 of (6.41) for an inner rectangle under one
//   moment, (6.43) under two, (6.42) for an inner round column; the values of
//   Figure 6.21N at edge and corner columns;
// - vEd = β·VEd,red/(u1·d) (6.38), VEd reduced by the weight of the concrete
//   over the plan area inside u1 (or the subgrade pressure under it);
// - vRd,c of (6.47) with vmin (6.3N) and σcp; vRd,max = 0,5·ν·fcd at the
//   column's face u0 (6.53) with ν of (6.6N);
// - where reinforcement is needed, vRd,cs of (6.52) with fywd,ef and the
//   outer perimeter uout,ef of (6.54).
// The control contour of the place is built along u1 (36 points, the exact
// length and the area of the arcs kept with each point), so that the
// dialog's contour editing acts on u1 as it acts on the Polish-code contour.
// Units as in przebicie.h: m, kN, kNm, MPa; reinforcement areas in mm².
#include <array>
#include <vector>

#include "results/design/zelbet/przebicie.h"

namespace qd6::zelbet {

// The free edges seen from the place: the distance from the column's face
// to the first edge segment through which each side's ray from the
// column's centre leaves the slab. Segments (x1, y1, x2, y2) are in plan
// relative to the place (global axes), the slab on their left; alfa is the
// column's turn [°].
[[nodiscard]] KrawedzieSlupa KrawedzieWokolSlupa(const DanePrzebicia& d,
                                                 const std::vector<std::array<double, 4>>& odcinki);
// The free edges of the plane elements given (the sides no other element
// shares), each with its element on the left, relative to (x0, y0).
[[nodiscard]] std::vector<std::array<double, 4>> KrawedzieSwobodnePlyty(const std::vector<ElementPrzebicia>& elementy,
                                                                        double x0, double y0);

// The contour along u1 for the column's position chosen by the free edges;
// a contour built for the first time (or for another position) has its
// points along the perimeter active and those along a free edge inactive,
// a rebuilt one of the same position keeps its flags.
void BudujKonturEN(Przebicie& p);

// The check of the place; the result is kept in p.WynikEN and its class is
// returned. Bad input (d, the column's size, ρl, the load or a strength
// not above 0 or not finite) leaves the class StrefaOk, Policzone false and
// the field named in BledneDane.
KlasaPrzebicia SprawdzPrzebicieEN(Przebicie& p);

// The effective length of the contour: the segments whose two ends take
// part, less what the openings cut off [m].
[[nodiscard]] double DlugoscKonturu(const Przebicie& p);

}  // namespace qd6::zelbet
