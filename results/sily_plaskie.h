#pragma once
// The results of plane elements from the solver's .SWP file, read record by
// number for a variant and an element. The records of a slice of elements
// are read for every variant at once (one read per variant), since the
// design and the envelopes ask for one element in every variant before they
// go on to the next element.
#include <cstdint>
#include <vector>

#include "common/rekordy_wynikow.h"

namespace qd6::wyniki {

// The slice of .SWP records in memory: elements Pierwszy .. Pierwszy +
// Liczba - 1 (0: none) in every variant, variant v's at (v - 1) * Liczba.
struct TPamiecSilPlaskich {
  std::int32_t Pierwszy = 0;
  std::int32_t Liczba = 0;
  std::int32_t Warianty = 0;
  std::vector<TWynikPlaskiego> Rekordy;
};

// The record of variant v and plane element e (both 1-based). False when
// .SWP cannot give it: a missing file says "Brak pliku: " and the file name
// once per reading, a damaged or short one "Zadanie zniszczone".
bool CzytajWynikPlaskiego(std::int32_t v, std::int32_t e, TWynikPlaskiego& r);
// Forgets the records read (the results changed).
void ZapomnijWynikiPlaskie();

}  // namespace qd6::wyniki
