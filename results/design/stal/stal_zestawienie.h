#pragma once
// The documentation of steel design read back from the task's .WST: one
// saved analysis shown again in the report list, and the summary of the
// designed members, one row per chosen analysis (section, grade, length,
// mass, slenderness, section and member utilisation, deflection).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The columns: "Numer przekroju", "Opis przekroju", "Gatunek stali",
// "Długość elementu", "Masa elementu", "Smukłość", "Nośność przekroju W",
// "Nośność elementu S", "Strzałka ugięcia".
using TKolumnyZestawienia = std::array<bool, 9>;

// The rows of the analyses ticked in `wybrane` (one flag per analysis of
// .WST, in file order).
std::vector<TWierszZestawieniaStali> WierszeZestawieniaStali(const Wyniki& w, const std::vector<bool>& wybrane,
                                                              const TKolumnyZestawienia& kolumny);

// Analysis n (from the caption "n.title" of the documentation menu, an "&"
// removed) into the report list, shown in the summary window.
bool PokazDokumentacjeAnalizy(Wyniki& w, const std::string& pozycjaMenu);

// "Zestawienie": the analyses and columns chosen in "Zestawienie
// wymiarowania", the rows into ZestawienieStaliWiersze, shown by the list
// window while they last.
void ZestawienieStali(Wyniki& w);

}  // namespace qd6::wyniki
