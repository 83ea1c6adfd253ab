#pragma once
// Dimension texts of section description files read as numbers: the typed
// texts of parametric and built-up sections, which the solver, the section
// program and the editor convert alike.
#include <string_view>

namespace qd6 {

// What a kept text that is not one well-formed number gives.
enum class NieczytelnyTekst {
  Zero,     // 0 ("1.2.3" gives 0)
  Poczatek  // the value of its longest well-formed beginning ("1.2.3" gives 1.2)
};

// Keeps, from the start of the text up to its first "^" (not kept), every
// digit and every ",", "-" and "." (letters and "+" are skipped, so "1e3"
// gives 13 and " mm" or " cm^2" after a number drop out), turns the first
// comma into a point and converts the rest as a decimal number. An empty
// rest gives 0; a malformed one gives what `nieczytelny` says.
long double TekstNaLiczbeObliczen(std::string_view tekst, NieczytelnyTekst nieczytelny);

// The number of a text that may carry an exponent: with "e" (or else "E")
// from the second character up to the one before the last, the text less
// its trailing non-digits converted with a decimal point (0 when that fails:
// "1,5e3" gives 0); otherwise the leading run of "+", ",", "-", "." and
// digits, its first comma made a point, converted as its longest
// well-formed beginning. An empty text gives 0.
long double TekstWykladniczyNaLiczbe(std::string_view tekst);

// A multiplier typed into a load type (the silo coefficients of a
// continuous-load type): the number of the text as above, 1 for an empty
// text.
inline long double MnoznikZTekstu(std::string_view tekst) {
  return tekst.empty() ? 1.0L : TekstWykladniczyNaLiczbe(tekst);
}

}  // namespace qd6
