#pragma once
// The last bars of the new-bar chain taken back and the minimum element
// length of the task.
#include "editor/edytor.h"

namespace qd6::edytor {

// "Usuń ost. pręt" (tryb 1) and "Usuń ost. odcinek" (tryb 2): the last bar,
// or the LiczbaCzesci bars of the last divided segment, go, never more than
// najwyzej (the bars the running chain drew); an end node no
// remaining lower-numbered bar uses stays in the node array but is no longer
// used (new bars do not merge into it). The picked points are emptied. The
// bars are written with an undo step. Returns the number of bars removed.
int UsunOstatniePrety(Edytor& e, int tryb, int najwyzej);

// The minimum element length typed in its dialog; a tolerance above it
// comes down to it. The task header is written.
void UstawDlugoscMinimalna(Edytor& e, double dlugosc);

}  // namespace qd6::edytor
