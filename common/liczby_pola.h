#pragma once
// The editor's text of a dialog's number field.
#include <string>

#include "common/liczby.h"

namespace qd6::edytor {

// The text a dialog's field is filled with: FormatujWartosc, unless the fixed
// decimals of the sketch would show another value (0,5 as "1" with no
// decimals); then the caller's own format, so that OK on a field the user
// did not touch reads the value back as it was.
std::string FormatujPole(const UstawieniaLiczb& u, int format, int precyzja, int cyfry, double wartosc);

}  // namespace qd6::edytor
