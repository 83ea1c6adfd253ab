#include "platform/biblioteki.h"

#include <dlfcn.h>

#include "platform/pliki.h"

namespace qd6::platform {

BibliotekaZewnetrzna::BibliotekaZewnetrzna(const std::string& nazwaPliku) {
  // The program folder is searched first, as the platform the system was
  // made for searches the folder of the running program before the others.
  const std::string wFolderze = ProgramFolder() + "/" + nazwaPliku;
  if (FileExists(wFolderze)) uchwyt_ = ::dlopen(wFolderze.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!uchwyt_ && nazwaPliku.find('/') == std::string::npos)
    uchwyt_ = ::dlopen(nazwaPliku.c_str(), RTLD_NOW | RTLD_LOCAL);
}

BibliotekaZewnetrzna::~BibliotekaZewnetrzna() {
  if (uchwyt_) ::dlclose(uchwyt_);
}

void* BibliotekaZewnetrzna::Funkcja(const std::string& nazwa) const {
  return uchwyt_ ? ::dlsym(uchwyt_, nazwa.c_str()) : nullptr;
}

}  // namespace qd6::platform
