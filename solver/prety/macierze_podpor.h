#pragma once
// Supports and the node springs of the layered subsoil as one-node spring
// elements of "MacPod.$$$": the .POD supports of the run with their types,
// then the .PTX supports, then the .WGR springs.
#include "solver/solver.h"

namespace qd6::kalder {

// The rigid direction of a support.
inline constexpr long double SztywnyKierunek = 1e10L;

// Creates "MacPod.$$$" with a record for every .POD support on a solver
// node and every .PTX record on a solver node (their count goes to
// s.LiczbaPTX). False after "Źle zadane ściany" (temp files deleted).
bool MacierzePodpor(Solver& s);

// Appends a record for each .WGR spring on a solver node and sets the
// header's spring count (int32 at 244) to the number written.
bool MacierzPodloza(Solver& s);

}  // namespace qd6::kalder
