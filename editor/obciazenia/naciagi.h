#pragma once
// Pretension of bars in the current case: a tensioning force (kN) or a
// difference of length (mm) laid on picked bars, one record a bar, and the
// deletion of all pretension of the case.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// The kind and value of the pretension template (`Sila` 1: kN, 0: mm).
struct WzorNaciagu {
  std::uint8_t Sila = 0;
  float Wartosc = 0;
};

// The template laid on the picked bars: a bar's first record of the case
// takes it, a bar without one gets a new record. False with a message for
// a bar that is removed or not in the model (nothing laid), false for no
// bar or a zero value.
bool PrzylozNaciagi(Edytor& e, const std::vector<std::int32_t>& prety, const WzorNaciagu& wzor);

// Deletes every pretension of the current case; .MON keeps the other
// cases' records at once (erased when none is left).
void UsunWszystkieNaciagi(Edytor& e);
// "Usuń wybrane": the first pretension of the case on each picked bar is
// deleted (dropped when the case is saved). True when one was.
bool UsunWybraneNaciagi(Edytor& e, const std::vector<std::int32_t>& prety);

// "Naciągi (5 kN)" or "Naciągi (-2 mm)": the prompt and the default name
// of a case of the template.
std::string OpisNaciagu(const Edytor& e, const WzorNaciagu& wzor);

}  // namespace qd6::edytor::obciazenia
