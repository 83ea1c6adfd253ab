#pragma once
// The help service: a program opens its help file (for example "Pomoc.hlp"
// at its contents) with the desktop's document viewer. Without a desktop, a
// viewer or the file, nothing happens and the result is false; the program
// goes on as before. The viewer runs detached and is started without a shell.
#include <string>

namespace qd6::platform {

// A relative name is looked for in the current folder, then in the program
// folder; `\` separators are accepted. Topic numbers of the original help
// system have no counterpart in a document viewer, so the whole file opens.
bool ShowHelp(const std::string& helpFile);

}  // namespace qd6::platform
