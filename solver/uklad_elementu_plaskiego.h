#pragma once
// Geometry of one plane element as the solver's stages see it: its node
// count, the signed area of a triangle of its corners, and its own axes.
// Kept below the bar and plane-element stages, since both use it (the bar
// stage for the masses of shell elements).
#include "common/rekordy_solvera.h"
#include "solver/procedury_numeryczne.h"
#include "solver/solver.h"

namespace qd6::kalder {

// The node count of a .PLS record: the leading node slots above 0, at most 5.
int LiczbaWezlowElementu(const TDaneSolveraPLS& e);

// The signed area of a triangle.
long double PoleTrojkataElementu(long double x1, long double y1, long double x2, long double y2, long double x3,
                                 long double y3);

// The element's axes (rows in global components) and its node coordinates
// in them, measured from node 1; psi the angle of the reference line in a
// plate model, else 0. False (outputs untouched) when the reference points
// coincide or lie on one line.
bool UkladLokalnyElementuPlaskiego(const Solver& s, const TDaneSolveraPLS& e, long double X[5], long double Y[5],
                                   long double& psi, Macierz3 R);

}  // namespace qd6::kalder
