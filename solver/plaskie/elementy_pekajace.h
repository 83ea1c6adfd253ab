#pragma once
// The stresses of plane elements between two solutions of an iteration:
// cracking elements of walls and axisymmetric solids in the non-linear
// statics (a plane element marked with a strength criterion leaves the
// stiffness once its stress passes its limit, and stays out for the rest
// of the run), and the membrane stresses that give shells their geometric
// stiffness in second order.
#include <array>
#include <vector>

#include "solver/solver.h"

namespace qd6::kalder {

// After a solution of load case `schemat`: the four stresses (kPa; the
// part of its own loads kept in the case's .SWP block plus its stress rows
// of "MacPSW.$$$" times the displacements of "Disp.$$$") of every plane
// element, or of those `ktore` marks when it is not empty (the others 0).
// False on a file error (reported).
bool NaprezeniaPlaskichIteracji(Solver& s, int schemat, const std::vector<bool>& ktore,
                                std::vector<std::array<double, 4>>& naprezenia);

// Second order: the membrane stresses sigma x, sigma y and tau xy of every
// plane element after a solution of case `schemat`, into the doubles at 16,
// 24 and 32 of its record of "Korekta.$$$" (after the bars' records, which
// the bar step has written), for the geometric stiffness of the next
// element stage. False on a file error (reported).
bool NaprezeniaBlonoweIteracji(Solver& s, int schemat);

// After a solution of load case `schemat`: the stresses of every marked
// element of a wall or axisymmetric model (the part of its own loads kept
// in the case's .SWP block plus its stress rows times the displacements
// just solved) against its criterion (mark byte mod 100) and limit (the element's value
// in MPa); an element that passes it gets flag byte 0 of its record in
// "Korekta.$$$". False on a file error (reported).
bool KorektyElementowPekajacych(Solver& s, int schemat);

// Whether criterion c (1 .. 99) with limit L (kPa) switches off an element
// of stresses sx, sy, sz, txy (kPa); nu and k of its material serve the
// hypotheses (c - 10).
bool PrzekroczoneKryterium(int c, double L, double sx, double sy, double sz, double txy, double nu, double k);

}  // namespace qd6::kalder
