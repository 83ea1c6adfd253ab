#pragma once
// The crack list ("Lista" of the crack menu): the code, the variant, the
// kind and duration of the action, the structural data of the check, the
// torsion treatment, the cement, the ages, the humidity, the temperature
// history, the creep coefficients of a long-term action and the largest
// crack width of each face, side or state, written into the report list.

#include <cstdint>
#include <string>

namespace qd6 {
struct TRysaPlyty;
}

namespace qd6::wyniki {

struct Wyniki;

// Lines shared with the list of cracked-plate deflections: the duration
// word of the action ("krótkotwałe", "średniotrwałe", "długotrwałe"), the
// torsion treatment of the set of the place, the cement, and the history
// table (with a closing row at day T when the last listed day is below it).
std::string SlowoTrwaniaRys(const TRysaPlyty& r);
void WierszSkretuRys(Wyniki& w);
void WierszCementuRys(Wyniki& w, const TRysaPlyty& r);
void TabelaTemperaturRys(Wyniki& w, const TRysaPlyty& r, std::int32_t T);

// The crack list of the task into the report list (cleared first). A
// plate lists the maxima of the crack map last computed; a PN-B wall
// computes its map again; a shell computes the map of each state and
// leaves the map of the state shown.
void ListaRys(Wyniki& w);
// The same list built again with its labels in the description language of
// prints.
void PrzetlumaczListeRys(Wyniki& w);

}  // namespace qd6::wyniki
