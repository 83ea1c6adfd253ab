#pragma once
// Text files of a task (lists, preference sets, exports): code page 1250 on
// disk, UTF-8 in the program, lines ended by CR LF when written; a line
// read loses its CR. Writing goes whole through a temporary file.
#include <string>
#include <vector>

namespace qd6 {

bool ZapiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie);
// False (and no lines) when the file cannot be opened.
bool CzytajPlikTekstowy(const std::string& sciezka, std::vector<std::string>& linie);

}  // namespace qd6
