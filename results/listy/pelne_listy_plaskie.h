#pragma once
// The full lists of the plate moment and membrane-force read-outs ("Pełna
// lista"): at every read plane element the values each load variant gives
// alone, one block per element and one line per variant, with the
// variant's attribute.
#include "results/wyniki.h"

namespace qd6::wyniki {

// The design factor of plate moments of variant v in the full list: with
// "Obliczeniowe" of the shown envelope or variant, the (+) factor under
// "Sumowanie" or "Wybór ze stałych" of the envelope (under "Wg PN-B" of a
// variant), otherwise |γG| of a permanent variant (codes 1 and 10), 1 of a
// switched-off one and γQ of the others, times the dynamic factor while
// "Wsp.dynamiczny" is ticked; 1 without "Obliczeniowe".
double CzynnikMomentowPelnejListy(const Wyniki& w, int v);

// "Pełna lista" of the moment (`rodzaj` kOdczytMomentow) or membrane-force
// (kOdczytSilTarczowych) read-out at every read place of its kind, shown
// in the list window: the three components (turned by the read-out's
// angle), the principal values and their angle, as chosen in its dialog;
// membrane forces are the membrane stresses times the element's thickness,
// with the factors of the full lists. OK removes the listed places. False
// when nothing was listed (no place, or results that cannot be read).
bool PokazPelnaListePlaskich(Wyniki& w, std::int32_t rodzaj);

}  // namespace qd6::wyniki
