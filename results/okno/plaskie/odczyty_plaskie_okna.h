#pragma once
// The read-outs of plate moments picked in the results window: the picked
// plane elements become read-out places whose labels the moment painter
// writes on every paint.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// One place of kind 3 for each picked element (store positions) that has
// none yet; the labels are shown from now on.
void DodajOdczytyMomentow(Wyniki& w, const std::vector<std::int32_t>& elementy);
// One reinforcement read-out place (kind 10 on a plate, 100 on a wall) for
// each picked element that has none yet and that the read-out can label:
// any designed element for moments, else one with required or provided
// steel in a layer read. False when no place was added.
bool DodajOdczytyZbrojenia(Wyniki& w, const std::vector<std::int32_t>& elementy);
// The shear read-out of a picked window by the mode of its dialog: the
// element of the largest shear force ("Maksimum w obszarze"), the first
// picked element, or the picked elements as one region (the mean force
// and the region's extent across the direction drawn). False when no
// place was made.
bool DodajOdczytyScinania(Wyniki& w, std::vector<std::int32_t> elementy);
// One place of kind `rodzaj` (membrane forces, transverse forces, surface
// stresses, strains) for each picked element that has none yet, or with
// `wezly` (the transverse node forces) for each picked node position; the
// kind's labels are shown from now on.
void DodajOdczytyPowierzchni(Wyniki& w, RodzajMiejsca rodzaj, const std::vector<std::int32_t>& elementy,
                             bool wezly = false);

}  // namespace qd6::wyniki
