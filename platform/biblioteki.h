#pragma once
// An outside library loaded at run time by its file name alone, as the
// platform finds libraries: the program folder first, then the system's
// search order. The library is freed when the object goes.
#include <string>

namespace qd6::platform {

class BibliotekaZewnetrzna {
 public:
  // Loads the library; Zaladowana() tells whether it was found.
  explicit BibliotekaZewnetrzna(const std::string& nazwaPliku);
  ~BibliotekaZewnetrzna();
  BibliotekaZewnetrzna(const BibliotekaZewnetrzna&) = delete;
  BibliotekaZewnetrzna& operator=(const BibliotekaZewnetrzna&) = delete;

  bool Zaladowana() const { return uchwyt_ != nullptr; }
  // The address of an exported entry, null when the library lacks it.
  void* Funkcja(const std::string& nazwa) const;

 private:
  void* uchwyt_ = nullptr;
};

}  // namespace qd6::platform
