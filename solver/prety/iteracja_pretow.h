#pragma once
// The step between two solutions of a second-order run: the axial force of
// every bar from the displacements just solved, handed to the next element
// stage through "Korekta.$$$" for the geometric stiffness.
#include "solver/solver.h"

namespace qd6::kalder {

// Rewrites "Korekta.$$$" with one record per solver bar, the axial force
// (tension positive) at offset 16, from "Disp.$$$" and the load part of
// the bar results of case `przebieg`. False on a file error (reported).
bool SilyOsioweIteracji(Solver& s, int przebieg);

}  // namespace qd6::kalder
