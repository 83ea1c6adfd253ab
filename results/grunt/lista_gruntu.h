#pragma once
// The soil list: the stresses or settlements of the soil grid at picked
// grid nodes, in the list window.
#include <cstdint>
#include <vector>

#include "results/listy/lista.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The values of the soil list at the picked grid nodes (pick order): per
// node its number and its value of the last soil computation (kPa or mm);
// with `odleglosc` the running distance in plan from the first node, which
// a node picked twice in a row does not lengthen. False, with "Brak
// wyników", when the soil layer shows no computed values.
bool DaneListyGruntu(Wyniki& w, const std::vector<std::int32_t>& wezly, bool odleglosc, TDaneListy& d);

// The soil list of the picked grid nodes in the list window, captioned
// "Lista naprężeń" or "Lista osiadań" and without its "Numer" box (the
// lines are numbered in their order); the nodes are kept for "Stara lista".
// "OK" switches the soil list mode off and empties the selection; any other
// close leaves the mode on, so that the next pick lists again. An empty
// pick lists nothing and gives the result buttons back.
void StaraListaGruntu(Wyniki& w, const std::vector<std::int32_t>& wezly);

}  // namespace qd6::wyniki
