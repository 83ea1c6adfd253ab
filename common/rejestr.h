#pragma once
// The settings procedures every program of the suite calls. A key is given as
// its path below HKEY_LOCAL_MACHINE, with `\` separators, for example
// "SOFTWARE\\QD6\\Setup\\VURODA"; names of keys and values are
// case-insensitive.
//
// Results:
//   reading, key missing                   -> false, value unchanged
//   reading, key cannot be opened          -> true,  value unchanged
//   reading a text, value missing          -> true,  value := ""
//   reading a text, value not a text       -> false, value unchanged
//   reading a flag, value missing          -> false, value unchanged
//   reading a flag, value not an integer   -> false, value unchanged
//   reading a flag, integer value          -> true,  value := (integer != 0)
//   writing                                -> missing key created; false when
//                                             the key or value cannot be written
// Every call opens its own access to the settings store and closes it before
// returning. Nothing is thrown.
#include <string>

namespace qd6 {

// The suite's base key; model-family keys (BEAM, PLANE, PLATE, SHELL) and the
// common keys (CLOSE, VURODA, MAIN, SCREEN, PRINTER, CZYTAJ) lie below it.
inline constexpr const char* KluczBazowy = "SOFTWARE\\QD6\\Setup";

bool CzytajTekstRejestru(const std::string& klucz, const std::string& nazwa, std::string& wartosc);
bool CzytajFlageRejestru(const std::string& klucz, const std::string& nazwa, bool& wartosc);
[[nodiscard]] bool ZapiszTekstRejestru(const std::string& klucz, const std::string& nazwa, const std::string& wartosc);
[[nodiscard]] bool ZapiszFlageRejestru(const std::string& klucz, const std::string& nazwa, bool wartosc);

}  // namespace qd6
