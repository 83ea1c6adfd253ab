#pragma once
// Code page 1250 (Central European) to and from UTF-8. Task files and text
// files hold code page 1250; the code works in UTF-8 and converts at the file
// boundary.
#include <string>
#include <string_view>

namespace qd6::platform {

// Every byte of code page 1250 becomes its Unicode character in UTF-8; the
// five undefined bytes (0x81, 0x83, 0x88, 0x90, 0x98) become the control
// characters of the same value (U+0081 ...), which turn back into those
// bytes: every byte survives the round trip.
std::string Cp1250NaUtf8(std::string_view cp1250);

// Characters that code page 1250 lacks become '?'. Invalid UTF-8 bytes are
// taken one by one as '?'.
std::string Utf8NaCp1250(std::string_view utf8);

}  // namespace qd6::platform
