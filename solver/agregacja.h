#pragma once
// Assembly of the global stiffness matrix of a pass, with its right-hand
// sides, from the element records of the temp files and the load records of
// "SilWez.$$$". A static pass is assembled in sparse form for the sparse
// path (the same entries, summed in the same order, as the band rows would
// hold); otherwise, and when the settings ask for it, in symmetric band
// form, block by block into "A.$$$" when the band does not fit in the memory
// budget. In a dynamics run it also gathers the lumped mass diagonal.
#include "solver/solver.h"

namespace qd6::kalder {

// Assembles the matrix of the current pass. True on success (the sparse
// matrix in memory on the sparse path; the band matrix in memory when NB is
// 1, else in "A.$$$"). False after a fatal stop: the
// message has been shown and the temp files deleted; the run ends.
bool AgregujMacierzSztywnosci(Solver& s);

// The 3 x 3 stiffness block T' (D T) of each node of a subsoil record, D the
// diagonal of the node's springs with a spring left out where its flag
// (3(n-1) + d - 1) is non-zero.
void SztywnoscPodlozaWezlow(const struct TElementPodloza& rekord, const std::uint8_t flagi[16],
                            long double bloki[5][3][3]);

}  // namespace qd6::kalder
