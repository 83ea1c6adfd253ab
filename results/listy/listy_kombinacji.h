#pragma once
// The lists of EN combinations: the load cases of one combination and all
// combinations of the task, from .DEN, each case with its load factor, its
// reduction factor, its name, its attribute and the mark of the leading
// action.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/rekordy_kombinacji.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The lines of `rekordy` in file order; with `naglowki` a line "Komb:" k
// "  War:" c " (" name ")" before the first case of every combination c.
void BudujListeKombinacjiEN(const Wyniki& w, const std::vector<TKombinacjaEN>& rekordy, bool naglowki, TLista& l);

// The exclusion groups of variant v (bytes 153 to 156 of its .WAR
// record): from the records in memory, else from the file.
std::array<std::uint8_t, 4> GrupyWariantu(const Wyniki& w, std::int32_t v);

// The attribute text of variant v in these lists (" Sta", " War 2/7" ...).
std::string AtrybutKombinacji(const Wyniki& w, std::int32_t v);

// The variants of one exclusion group: in the PN-B layout (the envelope
// without "Automat wg EN", or a variant under "Wg PN-B") each with its
// three factors of .WAR, otherwise with the variable-load factor and the
// reduction factor of its EN factors.
void BudujListeWariantowGrupy(const Wyniki& w, const std::vector<std::int32_t>& warianty, TLista& l);
// The list window of those variants with the caption; its modal result.
int PokazListeWariantowGrupy(Wyniki& w, const std::vector<std::int32_t>& warianty, const std::string& tytul);

// The list window of the cases of combination variant n (caption
// "Wariant: " n "/" k " (" name ")").
void ListaSkladowychKombinacji(Wyniki& w, std::int32_t n);
// The list window of every combination (caption "Kombinacje wg EN (" n
// ")").
void ListaKombinacjiEN(Wyniki& w, std::int32_t n);

}  // namespace qd6::wyniki
