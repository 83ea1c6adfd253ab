#pragma once
// The numbers of the variants that make the envelope under "Wybór ze
// stałych" ("Numery wariantów zmiennych"): per shown component its name,
// the variant of the maximum (and of the minimum) with its three factors.
#include <cstdint>

#include "results/listy/lista.h"
#include "results/stan_rysunku.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The read-out whose envelope the list explains.
enum class OdczytZmiennych { Ugiecia, Reakcje, SilyPretow };

// The lines of the components shown by the read-out options of `odczyt`
// from the variants of the last envelope computed (WariantyMaksimum,
// WariantyMinimum); `wezel` says whether a displacement place is a node
// (else only the translations).
void BudujListeNumerowWariantowZmiennych(const Wyniki& w, bool wezel, TLista& l,
                                        OdczytZmiennych odczyt = OdczytZmiennych::Ugiecia);

// The envelope of the displacements (or the support's reactions) of node
// `wezel` and its list window.
void ListaNumerowWariantowZmiennych(Wyniki& w, std::int32_t wezel, bool reakcje = false);
// The same of the bar forces at the read-out place m (a bar end at a node,
// or a relative place along the bar).
void ListaNumerowWariantowZmiennychPreta(Wyniki& w, const TMiejsceOdczytu& m);

}  // namespace qd6::wyniki
