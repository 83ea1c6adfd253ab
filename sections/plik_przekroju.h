#pragma once
// The section description file that the section program writes for its
// caller (1792-byte records): record 0 is the section as a whole, with the
// number of contour records in its first byte; records 1 and on are the
// contours, one part each (free figures: one figure each, solid as the
// outline, a hole as the record's hole, its number where a contour has it).
#include <string>

#include "common/pola_rzeczywiste.h"
#include "common/plik_zadania.h"
#include "sections/sekvio.h"

namespace qd6::sekvio {

// Writes the current section into the file (the whole file replaced).
StanPliku ZapiszPlikPrzekroju(TStanSekvio& st, const std::string& sciezka);

// Reads a section file back into the store. A missing or damaged file leaves
// the store as it was and gives its state; a file holding a real that is not
// finite is damaged, and `nieskonczona` (when given) tells where it lies.
StanPliku CzytajPlikPrzekroju(TStanSekvio& st, const std::string& sciezka, MiejsceLiczby* nieskonczona = nullptr);

}  // namespace qd6::sekvio
