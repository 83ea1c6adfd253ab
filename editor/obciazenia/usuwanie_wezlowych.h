#pragma once
// Deleting the loads the open case holds at nodes: temperatures and given
// (or mining) displacements of supports.
#include <cstdint>
#include <vector>

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// "Usuń wszędzie" of the temperatures: the open case loses them and its
// flag; .TEM keeps the other cases' records (erased when none is left).
void UsunWszystkieTemperatury(Edytor& e);
// "Usuń wybrane": every temperature whose node (either sign) is picked
// goes; with none left the flag is cleared and .TEM loses the case's
// records. True when one went.
bool UsunWybraneTemperatury(Edytor& e, const std::vector<std::int32_t>& wezly);

// "Usuń wszystkie" of the forced displacements: the open case loses them
// and its kind; .PRW keeps the other cases' records.
void UsunWszystkiePrzemieszczenia(Edytor& e);
// "Usuń wybrane": the first record of each picked node goes (its node set
// to 0, so it is not written). True when one went.
bool UsunWybranePrzemieszczenia(Edytor& e, const std::vector<std::int32_t>& wezly);
// The shown nodes that carry a forced displacement in the open case.
std::vector<std::uint8_t> WezlyZPrzemieszczeniami(const Edytor& e);

}  // namespace qd6::edytor::obciazenia
