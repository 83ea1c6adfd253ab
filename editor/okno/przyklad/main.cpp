// Writes the example plane frame task: PrzykladRamy <folder> [name].
#include <cstdio>
#include <string>

#include "editor/okno/przyklad/rama_przykladowa.h"
#include "platform/pliki.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "PrzykladRamy <folder> [nazwa]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string nazwa = argc > 2 ? argv[2] : "Rama";
  if (!qd6::platform::ForceFolders(folder) || !qd6::edytor::przyklad::ZapiszRamePortalowa(folder, nazwa)) {
    std::fprintf(stderr, "Nie można zapisać zadania %s/%s\n", folder.c_str(), nazwa.c_str());
    return 1;
  }
  return 0;
}
