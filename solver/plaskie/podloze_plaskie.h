#pragma once
// Winkler subsoil under a plate or shell element: the springs of its nodes
// from the element's area shared out by the lengths of the sides meeting at
// each node.
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

// n corners in the element's plane; k the normal modulus and kt the
// tangential one (MPa/m); `styczne` the tangential springs flag. Fills the
// springs (x, y, z per node, kN/m) and the contact areas; false when the
// element has no area or no perimeter.
bool SprezynyPodlozaPlaskiego(int n, const long double* X, const long double* Y, double k, double kt, bool styczne,
                              long double Sprezyny[5][3], long double Pola[5]);

}  // namespace qd6::kalder
