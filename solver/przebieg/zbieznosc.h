#pragma once
// The convergence test of an iterating run and its ".ITE" lines.
#include "solver/przebieg/przebieg.h"

namespace qd6::kalder {

// After a solution of the case in work: the change of the largest node
// translation since the previous solution, in per cent, appended to the
// history (from the second solution on); true when the iteration has
// converged (never before two further solutions).
bool SprawdzZbieznosc(Solver& s, StanPrzebiegu& p);

// The ".ITE" line of pass `przebieg` (the file is made anew by pass 1):
// pass, iterations and the last accuracy, and the best earlier one with its
// position; "  Za duże" when the last decomposition failed or nothing was
// compared. False on a write error.
bool ZapiszPrzebiegIteracji(const Solver& s, const StanPrzebiegu& p, int kod, int przebieg);

// The text of one ".ITE" line, without its end.
std::string LiniaPrzebieguIteracji(int przebieg, int iteracje, const std::vector<double>& historia, int kod);

}  // namespace qd6::kalder
