#pragma once
// The help service: a program opens its help file (for example "Pomoc.hlp"
// at its contents) with the desktop's document viewer. The viewer runs
// detached and is started without a shell. Without the file, a desktop or
// a viewer nothing opens; the result is false and the reason says why, for
// the program to show in its message style.
#include <string>

namespace qd6::platform {

// A relative name is looked for in the current folder, then among the
// program's data files (beside the program in a build, in the data folder of
// an installed suite); `\` separators are accepted. Topic numbers of the
// original help system have no counterpart in a document viewer, so the
// whole file opens. The reason of a failure: "Nie ma pliku pomocy: " with the
// path looked for last, or the document service's own ("Brak pulpitu",
// "Brak przeglądarki dokumentów").
[[nodiscard]] bool ShowHelp(const std::string& helpFile, std::string* reason = nullptr);

}  // namespace qd6::platform
