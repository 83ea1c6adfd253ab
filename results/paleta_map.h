#pragma once
// The twenty-colour scale of result maps: the built-in scale, the colour
// files of the task's reinforcement layers while the RC reinforcement layer
// is shown, or a colour-scale file of the program folder ("Kolory.map" for
// maps in ranges, "Kolo20.map" for maps of single values), read through the
// shared colour-map format of the launcher.
#include "results/wyniki.h"

namespace qd6::wyniki {

// Fills Plaskie.KoloryMapy (slots 1..20) and its copy. A missing or short
// file leaves the scale as it was at that point; nothing is reported.
void CzytajPaleteKolorow(Wyniki& w, bool plikKolory);

// A colour of the scale as the picture's colour value: red, green, blue
// with the palette-relative flag in the high byte.
ui::Color KolorSkali(std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace qd6::wyniki
