#pragma once
// EN combinations kept as added variants: a .WAR record of attribute 5,
// one .DEN record per component with its factors and role, and one .DOD
// record per component with the product of the two factors.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "results/rekordy_kombinacji.h"

namespace qd6::wyniki {

struct Wyniki;

// Writes one combination's components to .DEN and .DOD: appended for a new
// combination, else in place of the records of DefiniowanyWariant.
bool ZapiszSkladniki(Wyniki& w, bool nowa, std::vector<TKombinacjaEN>& skladniki);

// Stores a new combination: the next added variant, its .WAR record, its
// components, its results and the rebuilt store. Returns its number.
std::int32_t ZapiszNowaKombinacje(Wyniki& w, const std::string& opis, std::vector<TKombinacjaEN> skladniki);

// Stores the grouped product of the conditional components: one
// combination per choice of one member of each exclusion group (at most
// five groups). Returns the number of combinations stored.
int ZapiszKombinacjeGrupy(Wyniki& w, const std::string& opis, const std::vector<TKombinacjaEN>& skladniki);

// Changes combination D: its name and components; recomputes its results.
bool ZmienKombinacje(Wyniki& w, std::int32_t D, const std::string& opis, std::vector<TKombinacjaEN> skladniki);

// Deletes the combinations of the set and renumbers the rest.
bool UsunKombinacje(Wyniki& w, const std::set<std::int32_t>& S);

}  // namespace qd6::wyniki
