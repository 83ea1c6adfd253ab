#pragma once
// The number forms of the steel reports and dialogs, all through the results
// program's FormatujWartosc and FormatujLiczbe.
#include <string>

#include "common/liczby.h"

namespace qd6::wyniki {

// General, 4 significant digits (2 digits).
inline std::string G4(double x) { return FormatujWartosc(0, 4, 2, x); }
// General, 4 significant digits, 4 digits.
inline std::string G4d4(double x) { return FormatujWartosc(0, 4, 4, x); }
// Fixed with 2 decimals, and without decimals.
inline std::string F2(double x) { return FormatujWartosc(2, 4, 2, x); }
inline std::string F0(double x) { return FormatujWartosc(2, 4, 0, x); }
// FormatujLiczbe with 2 decimals, and without decimals.
inline std::string N2(double x) { return FormatujLiczbe(2, x); }
inline std::string N0(double x) { return FormatujLiczbe(0, x); }

}  // namespace qd6::wyniki
