#pragma once
// The saved attribute sets of the variants: the base set .WA0/.AE0 and up to
// five saved ones .WA1-.WA5/.AE1-.AE5. A .WA file holds one header record
// (its name is the set's description) and one .WAR record per variant; an
// .AE file one .AEN record per variant, without a header.
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The captions of the set menu: "Bazowy", then "n." and the header name of
// each saved set that exists (at most 42 characters).
std::vector<std::string> PodpisyZestawow(const Wyniki& w);

// Makes set n (0 the base set) the attributes in force: .WAR (and with `en`
// .AEN) rewritten from the set's files, the store read again, the header's
// set number written. False (nothing changed) when the set cannot be read.
bool WybierzZestaw(Wyniki& w, int n, bool en);

// Deletes the saved sets and puts the base set back into .WAR (.AEN stays);
// .WA0 goes too.
void UsunZestawy(Wyniki& w);

}  // namespace qd6::wyniki
