#pragma once
// Whole-file helpers over the record layer for the procedures that read a
// task file into an array or write an array back as the whole file.
#include <vector>

#include "common/plik_zadania.h"

namespace qd6 {

// Reads every whole record; a missing file gives no records. True when the
// file was missing or sound, false when it is damaged (a trailing part record
// or a read error); the whole records read are kept either way.
template <class T>
[[nodiscard]] bool CzytajRekordy(const PlikZadania& plik, std::vector<T>& rekordy) {
  StanPliku s = plik.CzytajWszystkie(rekordy);
  return s == StanPliku::Ok || s == StanPliku::Brak;
}

// Rewrites the whole file with the records; with no records the file is
// erased instead of being left empty.
template <class T>
StanPliku ZapiszLubUsun(const PlikZadania& plik, const std::vector<T>& rekordy) {
  if (rekordy.empty()) return plik.Usun();
  return plik.ZapiszWszystkie(rekordy);
}

}  // namespace qd6
