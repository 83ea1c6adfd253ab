#pragma once
// The number forms of the results program's dialogs and reports, after the
// task's decimal separator (FormatujWartosc, FormatujLiczbe).
#include <string>

namespace qd6::wyniki {

struct Wyniki;

// The general format with four significant digits (2 digits, or 4).
std::string G4(const Wyniki& w, double x);
std::string G4d4(const Wyniki& w, double x);
// The fixed format with n decimals.
std::string F(const Wyniki& w, int miejsca, double x);
// FormatujLiczbe with 2 decimals, and without decimals.
std::string N2(const Wyniki& w, double x);
std::string N0(const Wyniki& w, double x);

}  // namespace qd6::wyniki
