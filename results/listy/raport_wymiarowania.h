#pragma once
// The report of a designed steel or timber member in the list window: its
// lines as they stand, and "Zapisz" keeping them as one more saved design
// in the task's documentation file (.WST for steel, .WDR for timber), or a
// saved design shown again, which "Usuń" deletes from that file.
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The report in BuforListy under the caption; `dokumentacja` is the
// extension of the documentation file. With `analiza` 0 the report is new
// and "Zapisz" appends it to the file; above 0 it is that saved design of
// the file shown again, and the button reads "Usuń": after the question it
// takes the design out of the file, empties BuforListy and closes the
// window with OK. The window's modal result.
int PokazRaportWymiarowania(Wyniki& w, const std::string& tytul, const std::string& dokumentacja, int analiza = 0);

}  // namespace qd6::wyniki
