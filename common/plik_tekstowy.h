#pragma once
// Text files of a task (lists, documentation, preference sets, exports,
// logs): code page 1250 ended by CR LF on disk, UTF-8 in the program.
// Reading takes any of CR LF, LF or CR as a line end; writing ends every
// line with CR LF. A whole rewrite goes through a temporary file.
#include <string>
#include <vector>

namespace qd6 {

// Replaces the file with these lines.
[[nodiscard]] bool ZapiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie);
// The lines of the file; false (and no lines) when it cannot be read.
[[nodiscard]] bool CzytajPlikTekstowy(const std::string& sciezka, std::vector<std::string>& linie);
// Appends the lines at the end of the file (created when missing).
[[nodiscard]] bool DopiszPlikTekstowy(const std::string& sciezka, const std::vector<std::string>& linie);

}  // namespace qd6
