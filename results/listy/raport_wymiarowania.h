#pragma once
// The report of a designed steel or timber member in the list window: its
// lines as they stand, and "Zapisz" keeping them as one more saved design
// in the task's documentation file (.WST for steel, .WDR for timber).
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The report in BuforListy under the caption; `dokumentacja` is the
// extension of the documentation file that "Zapisz" appends to. The
// window's modal result.
int PokazRaportWymiarowania(Wyniki& w, const std::string& tytul, const std::string& dokumentacja);

}  // namespace qd6::wyniki
