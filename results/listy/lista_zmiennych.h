#pragma once
// The numbers of the variants that make the envelope under "Wybór ze
// stałych" ("Numery wariantów zmiennych"): per shown component its name,
// the variant of the maximum (and of the minimum) with its three factors.
#include <cstdint>

#include "results/listy/lista.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The lines of the displacement (or, with `reakcje`, reaction) components
// shown by the read-out options from the variants of the last envelope
// computed (WariantyMaksimum, WariantyMinimum); `wezel` says whether the
// place is a node (else only the translations).
void BudujListeNumerowWariantowZmiennych(const Wyniki& w, bool wezel, TLista& l, bool reakcje = false);

// The envelope of the displacements (or the support's reactions) of node
// `wezel` and its list window.
void ListaNumerowWariantowZmiennych(Wyniki& w, std::int32_t wezel, bool reakcje = false);

}  // namespace qd6::wyniki
