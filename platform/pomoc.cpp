#include "platform/pomoc.h"

#include "platform/pliki.h"
#include "platform/procesy.h"

namespace qd6::platform {

bool ShowHelp(const std::string& helpFile) {
  std::string path = ToNativePath(helpFile);
  if (path.empty()) return false;
  if (path.front() != '/') {
    // A bare name is looked for in the current folder, then beside the program.
    std::string here = GetCurrentFolder() + "/" + path;
    path = FileExists(here) ? here : ProgramFolder() + "/" + path;
  }
  if (!FileExists(path)) return false;
  return Shell::open(path);
}

}  // namespace qd6::platform
