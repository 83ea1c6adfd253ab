#pragma once
// The overall stability of a timber member: buckling in compression (the
// factors kc) and lateral-torsional buckling in bending (kcrit), and the
// body of the member report.
#include <cstdint>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The buckling results of the member (Drewno.Wyboczenie) from the buckling
// data of the member (Wymiarowanie.DaneWyboczenia) and the section of bar
// `pret`.
void WyboczenieDr(Wyniki& w, std::int32_t pret);

// kcrit of the relative slenderness in bending.
double WspolczynnikKcrit(double lambdaRelM);

// The lateral-torsional buckling of the member under design
// (Drewno.Zwichrzenie); the governing ratio of rectangles and spaced
// columns, 0 for other shapes (whose ratios stay in Zwichrzenie.Ry, Rz).
double ZwichrzenieDr(Wyniki& w);

// Under PN-EN, a rectangle bent about its strong axis and compressed:
// EN 1995-1-1 (6.35), (σm/(kcrit·fm,d))² + σc/(kc·fc,0,d), with `rm` the
// ratio of lateral-torsional buckling (ZwichrzenieDr), the largest
// compression of the member's sets and the smaller buckling factor; 0
// otherwise (the Polish code has no such check).
double ZwichrzenieZeSciskaniemDr(Wyniki& w, std::int32_t pret, double rm);

// Appends the body of the member report to the report list.
void RaportElementuDr(Wyniki& w);

}  // namespace qd6::wyniki
