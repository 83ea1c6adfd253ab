#pragma once
// The translation of labels and fixed words into the description language
// of the task's prints (an int32 of the task header: 0 Polish, 1 to 3 the
// languages of OPISY.ANG, OPISY.NIE and OPISY.INN in the program folder).
// A label is found by its line in OPISY.POL and replaced by the same line
// of the language's file; a tail from the blank before its first "(" (not
// in concrete labels) stays untranslated.
#include <string>

namespace qd6::wyniki {

struct Wyniki;

// The label with its suffix, translated when `tlumacz` holds and a
// language other than Polish is chosen; a label missing from OPISY.POL is
// kept and, with `notujBraki`, noted among the missing descriptions that
// the reinforcement list reports.
std::string PrzetlumaczOpis(Wyniki& w, bool tlumacz, const std::string& etykieta, const std::string& przyrostek,
                            bool notujBraki = true);

// A fixed word of a list's output: translated while a list is printed,
// saved or copied, Polish on the screen; a word without a description is
// not reported.
std::string SlowoWyjscia(Wyniki& w, const std::string& slowo, const std::string& przyrostek = "");

}  // namespace qd6::wyniki
