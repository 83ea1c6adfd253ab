#pragma once
// The full list of the plate moment read-out ("Pełna lista"): at every read
// plane element the moments each load variant gives alone, one block per
// element and one line per variant, with the variant's attribute.
#include "results/wyniki.h"

namespace qd6::wyniki {

// The design factor of plate moments of variant v in the full list: with
// "Obliczeniowe" of the shown envelope or variant, the (+) factor under
// "Sumowanie" or "Wybór ze stałych" of the envelope (under "Wg PN-B" of a
// variant), otherwise |γG| of a permanent variant (codes 1 and 10), 1 of a
// switched-off one and γQ of the others, times the dynamic factor while
// "Wsp.dynamiczny" is ticked; 1 without "Obliczeniowe".
double CzynnikMomentowPelnejListy(const Wyniki& w, int v);

// "Pełna lista" of the moment read-out at every read place of its kind,
// shown in the list window: mX, mY, mS (turned by the read-out's angle),
// the principal moments and their angle, as chosen in its dialog. OK
// removes the listed places. False when nothing was listed (no place, or
// results that cannot be read).
bool PokazPelnaListeMomentow(Wyniki& w);

}  // namespace qd6::wyniki
