#pragma once
// The two lists of texts drawn on the sketch: the number labels and the
// read-outs that the read-out commands place, and the switch between bars
// and plane elements that the support commands use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekord.h"
#include "editor/stan_szkicu.h"

namespace qd6::edytor {

struct Edytor;

// Appends prefix + the value in the sketch's number format + suffix, cut to
// 40 characters.
void DodajEtykieteLiczby(Edytor& e, const std::string& przedrostek, const std::string& przyrostek, double wartosc);
// Removes every read-out whose kind and key both match.
void UsunOpisyRodzaju(Edytor& e, RodzajOdczytu rodzaj, std::int32_t klucz);
// Removes every read-out of the kind, whatever its key.
void UsunOpisyRodzaju(Edytor& e, RodzajOdczytu rodzaj);
// A read-out label of `rodzaj` for the open load case at each picked item
// that `ma` accepts and that has none yet; true when one was added.
bool DodajOdczyty(Edytor& e, RodzajOdczytu rodzaj, const std::vector<std::int32_t>& wybrane,
                  const std::function<bool(std::int32_t)>& ma);
// Every item of the pick that has no read-out label of kind `rodzaj` yet
// gets one (labels that belong to no load case).
void DodajOdczytyWybranych(Edytor& e, RodzajOdczytu rodzaj);
// Removes the current read-out; false when there is none.
bool UsunOdczyt(Edytor& e);

}  // namespace qd6::edytor
