#pragma once
// Where the suite finds what it was installed with. A build keeps programs,
// libStrakon.so and the data files in one folder (build/bin); an installed
// suite keeps the programs in <prefix>/bin, the library in the library
// folder and the data files in <prefix>/share/qd6. Both are found from the
// running program's own folder, so a prefix that was moved still works; the
// data folder is also looked for in the folders of $XDG_DATA_DIRS (each with
// "qd6" added), as the desktop's other programs find their data.
#include <string>
#include <vector>

namespace qd6::platform {

// The files every installation holds in its data folder.
const std::vector<std::string>& DataFiles();

// Whether SetProgramFolder named the program folder (defined with it, in
// platform/pliki.cpp).
bool ProgramFolderIsSet();

// The folders that may hold the data, in the order they are tried: the
// program folder, <program folder>/../share/qd6 (as installed), then
// $XDG_DATA_HOME/qd6 and each folder of $XDG_DATA_DIRS with /qd6
// ("/usr/local/share:/usr/share" when the variable is unset or empty).
std::vector<std::string> DataFolderCandidates();

// The first candidate holding every file of DataFiles(); empty when none
// does (an incomplete installation). A program folder set by
// SetProgramFolder (tests) is the data folder as it is.
std::string DataFolder();

// The folder of the data files for a program folder of the settings (a
// model family's `Miejsce`): for the running program's own folder (or an
// empty text) the data folder, or the program folder itself when the
// installation has none; another folder named in the settings is taken as
// it is.
std::string DataFolderOf(const std::string& programFolder);
// A data file of that folder.
std::string DataFile(const std::string& programFolder, const std::string& name);

// The folders where the suite's own shared library may be: the program
// folder, then the library folder of the installation relative to it.
std::vector<std::string> LibraryFolders();

}  // namespace qd6::platform
