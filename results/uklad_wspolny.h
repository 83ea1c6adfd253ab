#pragma once
// The common coordinate system of surface results: one system for all
// plane elements in place of each element's own axes, set by an angle
// (plates and walls) or by picked nodes, and the cut of a shown part that
// is not flat to the plane of those nodes.
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// True when the shown nodes lie in a coordinate plane: not all three of
// their extents in x, y and z exceed 0.001 m.
bool CzescWidocznaPlaska(const Wyniki& w);

enum class WynikWspolnegoUkladu { ZaMaloPunktow, NaProstej, Ustawiony };

// Builds UkladWspolny from the picked points: three in shells, two in the
// other models (the third then 1 m beside the second: +y when the two
// differ in x by 0.001 m or more, else -x). Points on one line give
// "Trzy węzły na prostej" and no system. When `plaski` is false only the
// part of the model in the system's plane stays shown (`przyciety` then
// true). The axes node (record 4) is the first shown node at both the
// smallest screen x and the largest screen y, 0 when none is. The points
// are emptied in every case but too few.
[[nodiscard]] WynikWspolnegoUkladu UstawUkladWspolny(Wyniki& w, std::vector<Punkt3>& punkty, bool plaski,
                                                   bool& przyciety);

// The transverse layer entered with a common system while every plane
// element is shown: the system is dropped when the nodes of the plane
// elements span all three directions by more than 1e-6 m.
void SprawdzUkladWspolnyPoprzecznych(Wyniki& w);

}  // namespace qd6::wyniki
