#pragma once
// The serviceability check of a timber member: its final deflection from
// the characteristic node displacements, every load case taken with its
// creep factor 1 + psi·kdef (under EN the accompanying variable cases with
// psi0 + psi·kdef), against the limit of the member dialog.
#include <array>
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The creep factor of every variant (base and added) from the .WAR records:
// 1 + psi·kdef by the load-duration class and the service class. False,
// with the system's message, when a variant has a class outside the table.
bool WspolczynnikiPelzania(Wyniki& w, std::vector<double>& k);

// The largest deviation of a line of points from the chord through its end
// points (positions along the line in s).
double StrzalkaLinii(const std::vector<std::array<double, 3>>& punkty, const std::vector<double>& s);

// The deflection of the member under design into Wymiarowanie.UgiecieElementu
// (a cantilever: the relative displacement of its two picked nodes; else the
// deviation from the chord of its displaced ends). False when it could not
// be computed (its message already given).
bool UgiecieElementuDr(Wyniki& w);

// The deflection block of the member report (computes the deflection).
void RaportUgieciaDr(Wyniki& w);

}  // namespace qd6::wyniki
