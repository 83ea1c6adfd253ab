#pragma once
// The node, equation and support tables of a run, built from the files the
// editor derived (.WES, .NUR, .BES, .PLS) and the model's node systems and
// supports; the per-load-case state; and the way back from an equation
// number to a node and an element for the singular-matrix message.
#include <cstdint>

#include "solver/solver.h"

namespace qd6::kalder {

// Builds the node index map, coordinates, equation table, node-system map
// and reference vectors. False when .WES or .NUR is missing or shorter than
// the header's solver node count, or .NUR names an equation beyond the
// header's equation count (the message "Zadanie zniszczone" has then been
// shown; nothing is written).
bool PrzygotujTabliceWezlow(Solver& s);

// Counts the elements for the progress bars, sets header 324 (supported
// solver nodes) and 328 (subsoil elements); clears the subsoil flag of a
// task without subsoil elements and writes the header back.
void ZliczPodpory(Solver& s);

// The state of the current load case (s.BiezacySchemat).
void UstawStanSchematu(Solver& s);

// The node number and element number shown for an equation; 0 when none.
void WezelRownania(Solver& s, int rownanie, std::int32_t& wezel, std::int32_t& element);

// The singular-matrix message of a zero pivot at `rownanie`: "Macierz
// osobliwa, brak rozwiązania" with the node and element of that equation.
void ZglosMacierzOsobliwa(Solver& s, int rownanie);

// Signed area of a triangle, positive counter-clockwise.
double PoleTrojkataElementu(double x1, double y1, double x2, double y2, double x3, double y3);
// 1.0 for x >= 0, else -1.0.
double ZnakLiczby(double x);

}  // namespace qd6::kalder
