#pragma once
// Text files of the task (lists, documentation, logs): lines in code page
// 1250 ended by CR LF on disk, UTF-8 in the code. Reading takes any of CR LF,
// LF or CR as a line end; writing always ends every line with CR LF. A whole
// rewrite goes through a temporary file beside the old one.
#include <string>
#include <vector>

namespace qd6 {

// The lines of the file; false (and no lines) when it cannot be read.
bool CzytajLinieTekstu(const std::string& sciezka, std::vector<std::string>& linie);

// Replaces the file with these lines.
bool ZapiszLinieTekstu(const std::string& sciezka, const std::vector<std::string>& linie);

// Appends the lines at the end of the file (created when missing).
bool DopiszLinieTekstu(const std::string& sciezka, const std::vector<std::string>& linie);

}  // namespace qd6
