#pragma once
// The overloaded-zone read-out: the zones picked after "Dozbrojenie strefy
// przeciążonej" and their labels on the picture.
#include <cstdint>
#include <vector>

#include "ui/canvas.h"

namespace qd6::wyniki {

struct Wyniki;

// The picked overloaded elements become zone read-out places, each once.
// False when none of them can.
bool DodajOdczytyStref(Wyniki& w, const std::vector<std::int32_t>& elementy);

// The labels of the zone read-out places at their elements, in yellow.
void RysujOdczytyZbrojeniaWym(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
