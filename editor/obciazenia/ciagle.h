#pragma once
// Constant continuous loads and pressures as the one-value dialog gives
// them: the kind a model type lays, the type made of the value, and the
// plane elements a window pick holds.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// The kinds of a continuous-load type (the kind byte of the record).
using RodzajCiaglego = TRodzajObcCiaglego;
using enum TRodzajObcCiaglego;

// The kind "Ciśnienia.." lays in a model type: a pressure (3) in
// axisymmetric models and shells, a weight (1) in the others.
TRodzajObcCiaglego RodzajCisnienModelu(int typModelu);

// A constant type of `rodzaj` with P1 = p (kPa) and its description:
// "Ciągłe (" for a weight in plates, else "Ciężar (", "Śnieg (" or
// "Ciśnienie (", the value and " kPa)", cut to 28 characters.
TTypObcCiaglego TypStalegoCiaglego(const Edytor& e, int typModelu, TRodzajObcCiaglego rodzaj, double p);

// The live, shown plane elements all of whose nodes are among `wezly`
// (what a window over the sketch holds), in element order.
std::vector<std::int32_t> ElementyNaWezlach(const Edytor& e, const std::vector<std::int32_t>& wezly);

// The horizontal pressure of a silo type (kind 6) on an element whose
// record holds `polozenie`: the type's magnitude (P5) × that factor × the
// coefficient typed into the type, Ch for a wall type named "Na walec",
// the second coefficient for the others (1 when not typed).
double WartoscSilosu(const TTypObcCiaglego& t, double polozenie);

}  // namespace qd6::edytor::obciazenia
