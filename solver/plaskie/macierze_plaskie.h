#pragma once
// The element stage of plane elements: walls and axisymmetric solids
// (model types 7, 8), plates (9) and shells (10). Each appends one record
// per .PLS element to "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$" (walls,
// solids, shells) and "MacPSE.$$$", opening the files the run created (or
// creating them). False after a stopping error: the message shown and the
// temp files deleted.
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "solver/procedury_numeryczne.h"
#include "solver/uklad_elementu_plaskiego.h"
#include "solver/solver.h"

namespace qd6::kalder {

// The ratio of the bending stiffness of a T-section (flange D1 thick, total
// depth D2) to that of the web's rectangle.
long double StosunekSztywnosciTeownika(const TDaneSolveraPLS& e, long double D1, long double D2);
// The exponent of the torsion reduction of an element on a beam of width wb
// [cm] for the depth ratio x.
long double WykladnikSkretuBelki(int wb, long double x);

// The .PLS records of the run (header int32 at 320); false with a message
// when the file is damaged or short.
bool CzytajElementyPlaskie(const Solver& s, std::vector<TDaneSolveraPLS>& pls);

bool MacierzeTarczy(Solver& s);
bool MacierzePlyty(Solver& s);
bool MacierzePowloki(Solver& s);

}  // namespace qd6::kalder
