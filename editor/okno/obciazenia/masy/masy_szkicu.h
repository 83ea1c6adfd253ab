#pragma once
// The lumped masses of the task (.MAS) on the sketch: a circle a mass at
// its node, sized by the largest mass, and the sum of the masses at the
// shown nodes in the frame's corner.
#include <cstdint>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The task's masses as .MAS holds them; none for a missing file, and none
// with the system's message for a damaged one.
std::vector<TMasa> CzytajMasySkupione(const Edytor& e);
// The radius in pixels of a mass m beside the largest mmax: its share of
// 20 pixels, never below 4.
int PromienMasy(double m, double mmax);
// The masses at shown nodes (read from .MAS each time, so what the mass
// commands wrote is what is drawn): circles in a 2-pixel gray pen, the sum
// "Suma mas: … kg" written at the frame's corner; nothing without masses.
void RysujMasy(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
