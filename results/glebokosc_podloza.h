#pragma once
// Two element-wise views of the subgrade under plane elements: the depth of
// the active subsoil of a layered subsoil ("Głębokość"), and the equivalent
// Winkler coefficient ("Ekwiwalentne"), the pressure over the settlement of
// each element, optionally gathered into classes.
#include <string>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The depth of the active subsoil [m] of every plane element with a
// subgrade record, from .SWG of the shown variant (the first variant for
// the envelope, which has no block of its own): index e for element e
// (index 0 unused), the flags of the elements that have one in `jest`.
// False when .SWG cannot be read.
bool GlebokosciPodloza(const Wyniki& w, std::vector<double>& wartosci, std::vector<std::uint8_t>& jest);

// The equivalent Winkler coefficient [MPa/m] of every element of
// OdporyPlaskich with a positive normal pressure p: min(p, P) [kPa] over the
// mean settlement of its nodes [mm] in .PRS of the shown variant (the first
// for the envelope); an element that does not settle gets none. Then
// gathered into `przedzialy` classes (KlasyWspolczynnikow); with one class
// a pressed element that does not settle takes the mean too. Indexing and
// flags as above.
bool WspolczynnikiEkwiwalentne(const Wyniki& w, int przedzialy, double P, std::vector<double>& wartosci,
                               std::vector<std::uint8_t>& jest);

// The text file of the equivalent Winkler subgrade: the description, then
// a line an element with a modulus, in element order: the running number
// and the model's element number right-aligned in 5 characters, two and
// five blanks after them, the modulus [MPa/m] with two decimals.
std::vector<std::string> LiniePodlozaWinklera(const Wyniki& w, const std::string& opis, const std::vector<double>& k,
                                              const std::vector<std::uint8_t>& jest);

// The classes of the positive coefficients: with n = 1 every one becomes
// their mean; with n > 1 the range from the least to the greatest is cut
// into n intervals, each i times as wide as the first (the last limit
// raised by 0.1 %), and a coefficient takes the first limit in the first
// interval and its interval's middle in the others. Values of 0 stay 0; n
// below 1 leaves the values as they are.
void KlasyWspolczynnikow(std::vector<double>& k, int n);

}  // namespace qd6::wyniki
