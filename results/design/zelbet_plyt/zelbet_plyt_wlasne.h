#pragma once
// Own (provided) reinforcement of plane elements: the offers of an
// own-bars dialog given to the picked elements of the shown layer, and the
// provided bars of the layer taken off picked elements again; the elements
// whose bars change are designed anew.
#include <cstdint>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// The layer the own bars go to, from the ticked layer item: a plate (or a
// shell in its bending state) 1 "Dolne X", 2 "Dolne Y", 3 "Górne X",
// 4 "Górne Y"; a wall (or a shell in its membrane state) 1 "Kierunek X",
// 2 "Kierunek Y".
int WarstwaWlasnegoZbrojenia(Wyniki& w);
// Whether the own bars go to in-plane layers: a wall, or a shell shown in
// its membrane state.
bool Tarczowy(Wyniki& w);
// The least nominal PN-B cover of own bars of diameter d in the shown
// layer of the current set (a foundation's bottom layers on their ground).
double OtulinaWlasnychPretow(Wyniki& w, double d);

// The end of the pick of own bars (elements 1-based): elements of two
// places are refused ("Obszary o różnych założeniach"); otherwise the
// own-bars dialog (not again while its offers are kept for many fields)
// and on its OK the place's set and load basis, then the assignment. True
// when bars were given.
bool ZadajZbrojenieWybranym(Wyniki& w, const std::vector<std::int32_t>& wybor);

// The offers (OpcjeZbrojeniaZadanego, smallest area first) given to the
// picked elements in the shown layer: a wall takes the first offer that
// covers the required area (or the kept provided area) within 1 mm²/m; a
// plate is designed again with each offer's bars and cover before its area
// is compared. The element records are written back to .ZBP or .ZBT.
void PrzypiszZbrojenieZadane(Wyniki& w, const std::vector<std::int32_t>& wybor);

// The provided bars of the shown layer taken off the picked plate
// elements: the set's diameter and cover again, the picked elements alone
// designed anew (.ZBP written).
void UsunZbrojenieZadanePlyty(Wyniki& w, const std::vector<std::int32_t>& wybor);

}  // namespace qd6::wyniki
