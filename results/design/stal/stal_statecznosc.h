#pragma once
// Overall stability of a steel member: flexural buckling about both axes
// (slendernesses, buckling curves and factors φ), the equivalent slenderness
// of built-up members with battens or lacing, the lateral-torsional
// buckling factor φL, the moment-distribution coefficients β from the
// diagrams of the design moments along the member and the correction terms
// Δ of the interaction, and the member utilisation of a variant list.
#include <array>
#include <cstdint>
#include <vector>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// Flexural buckling from the member's DaneWyboczenia and the section in
// hand into Statecznosc and WspolczynnikWyboczeniowy; `obrocony` for a
// section turned by a quarter (position codes 1 and 3).
void PoliczWyboczenie(Wyniki& w, bool obrocony);

// The equivalent slenderness of a built-up member about the axis (1, 2)
// whose plain slenderness is l; 0 when it has none.
double SmuklosPretaWielogalezowego(TStanStali& s, int os, double l);

// φL of the member (model types above 2 and bars of another kind than 3);
// `dlugoscElementu` the distance of the member's end nodes (m), taken for a
// negative stored length.
void PoliczZwichrzenie(Wyniki& w, double dlugoscElementu);

// The member utilisation of the forces of a list (maximum or minimum) with
// the bending resistances MR1 and MR2 of the section check.
double PoliczWytezenieElementu(const Wyniki& w, bool maksimum, double MR1, double MR2);

// The diagrams of the design moments along the member (the bars of
// ZbiorWyboru in chain order from WezelPoczatkowy) for the variants of the
// maximum and the minimum list: the abscissa of every station (m from the
// member's start) and the pair (moment about axis 1, about axis 2) there.
struct TWykresyMomentow {
  std::vector<double> OdcieteStacji;
  std::vector<std::array<double, 2>> Max, Min;
};
bool WykresyMomentow(Wyniki& w, TWykresyMomentow& wykresy);

// β of one diagram and axis: M the moments of the stations, s their
// abscissae, Mext the extreme moment of the member, mi the plane's length
// factor; `poprzednia` when Mext is 0.
double WspolczynnikBeta(const std::vector<double>& s, const std::vector<double>& M, double Mext, double mi,
                        double poprzednia);

// The four β of WspolczynnikiBeta from the diagrams (an axis whose extreme
// moment is 0 keeps its value).
void PoliczBeta(Wyniki& w, const TWykresyMomentow& wykresy);

// The four Δ of WspolczynnikiBeta (each at most 0.1) from the buckling data
// and the resistances.
void PoliczDelta(Wyniki& w);

}  // namespace qd6::wyniki
