#pragma once
// Cracking elements of walls in the non-linear statics: a plane element
// marked with a strength criterion leaves the stiffness once its stress
// passes its limit, and stays out for the rest of the run.
#include "solver/solver.h"

namespace qd6::kalder {

// After a solution of load case `schemat`: the stresses of every marked
// element of a wall model (the part of its own loads kept in the case's
// .SWP block plus its stress rows times the displacements just solved)
// against its criterion (mark byte mod 100) and limit (the element's value
// in MPa); an element that passes it gets flag byte 0 of its record in
// "Korekta.$$$". False on a file error (reported).
bool KorektyElementowPekajacych(Solver& s, int schemat);

// Whether criterion c (1 .. 99) with limit L (kPa) switches off an element
// of stresses sx, sy, sz, txy (kPa); nu and k of its material serve the
// hypotheses (c - 10).
bool PrzekroczoneKryterium(int c, double L, double sx, double sy, double sz, double txy, double nu, double k);

}  // namespace qd6::kalder
