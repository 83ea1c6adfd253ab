#pragma once
// Stand-ins for the sibling programs a program starts (the results program,
// the editor): shell scripts in <folder>/bin that record their arguments and
// their working folder in <folder>/<program>.start, with the program folder
// of every model family pointed at <folder>/bin in the settings store.
#include <filesystem>
#include <string>
#include <vector>

namespace qd6::test {

// Writes the stand-ins of Varnel6 and Tobrin6 and points every family's
// program folder at them (in the settings store in force).
void PodstawProgramyZastepcze(const std::filesystem::path& folder);

// What the stand-in of `program` recorded: its arguments, then its working
// folder; empty when it was not started.
std::vector<std::string> StartZastepczego(const std::filesystem::path& folder, const std::string& program);

// The stand-ins run detached: waits for the record of `program` (the
// stand-in writes it whole under another name and renames it) and returns
// it; empty when it never came within two minutes, a bound only for a run
// that went wrong: a started stand-in on a loaded machine may take
// seconds to be scheduled.
std::vector<std::string> CzekajNaStartZastepczego(const std::filesystem::path& folder, const std::string& program);

}  // namespace qd6::test
