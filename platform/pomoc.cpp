#include "platform/pomoc.h"

#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "platform/procesy.h"

namespace qd6::platform {

bool ShowHelp(const std::string& helpFile, std::string* reason) {
  std::string path = helpFile;
  if (path.empty()) {
    if (reason) *reason = "Nie ma pliku pomocy: ";
    return false;
  }
  if (path.front() != '/') {
    // A bare name is looked for in the current folder, then among the data
    // files of the program.
    std::string here = GetCurrentFolder() + "/" + path;
    path = FileExists(here) ? here : DataFile(ProgramFolder(), path);
  }
  if (!FileExists(path)) {
    if (reason) *reason = "Nie ma pliku pomocy: " + path;
    return false;
  }
  return Shell::open(path, reason);
}

}  // namespace qd6::platform
