#pragma once
// Element axes and the node-system transformations that turn element
// matrices from the element's axes into the axes of the equations: the
// global axes, or a node's own system (.KIW, .KIG, or a support turned by
// an angle).
#include "common/rekordy_solvera.h"
#include "solver/procedury_numeryczne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

struct Solver;

// The axis matrix of a bar (row i = local axis i in global components) from
// the bar vector D and the vector V to the reference point. Domyslny: no
// reference point: the unit matrix for a straight beam (model type 3), the
// bar taken in the x-z plane for the plane truss and frame (types 1 and 4),
// and in spatial models the axes of a bar without an axis code (reference
// +X for a bar parallel to the YZ plane, else +Z). False when the bar has no
// length (R untouched) or V is parallel to D (after writing row x').
bool MacierzTransformacjiPreta(bool Domyslny, Macierz3 R, long double Dx, long double Dy, long double Dz,
                               long double Vx, long double Vy, long double Vz, int typModelu);

// T = R S' for the current element matrix R and the system S of solver node
// `wezel` (T = R when the node has none); the second form for an element
// matrix R of its own (the stages that build elements on several threads).
void TransformacjaKoncaElementu(const Solver& s, int wezel, Macierz3 T);
void TransformacjaKoncaElementu(const Solver& s, const Macierz3 R, int wezel, Macierz3 T);

// The turnings T1 and T2 of the current bar's two ends (T = R S' of each
// end's node, R alone when the model has no node systems): all that the
// turning below reads of the model. The forms with R take the bar's axes
// of their own, for the stages that build bars on several threads.
void ObrotyKoncowPreta(const Solver& s, const TDaneSolveraBES& pret, Macierz3 T1, Macierz3 T2);
void ObrotyKoncowPreta(const Solver& s, const Macierz3 R, const TDaneSolveraBES& pret, Macierz3 T1, Macierz3 T2);

// Turns the current bar's work records in place: K := T' K T, A := A T and
// B := B T when B is used.
void TransformujMacierzePreta(const Solver& s, const TDaneSolveraBES& pret, TMacierzPreta& sztywnosc,
                              TWynikowaPreta& wyniki);
void TransformujMacierzePreta(const Solver& s, const Macierz3 R, const TDaneSolveraBES& pret,
                              TMacierzPreta& sztywnosc, TWynikowaPreta& wyniki);

// Turns the current plane element's work records in place: K := T' K T over
// 6 x (node count) rows and columns, and the 7 x 30 result matrix := S T.
void TransformujMacierzeElementuPlaskiego(const Solver& s, const TDaneSolveraPLS& element, TMacierzPlaska& sztywnosc,
                                          TWynikowaPlaska& wyniki);
void TransformujMacierzeElementuPlaskiego(const Solver& s, const Macierz3 R, const TDaneSolveraPLS& element,
                                          TMacierzPlaska& sztywnosc, TWynikowaPlaska& wyniki);

}  // namespace qd6::kalder
