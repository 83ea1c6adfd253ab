#pragma once
// The moving loads on the sketch: the tracks of the task's vehicle
// definitions (.DRU) with their "Tor: " labels and lane axes, and the
// moving forces of the open case as arrows in the frame of the first
// track, with their wheel areas, descriptions and read-outs.
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Whether the sketch point lies strictly inside the frame.
bool WRamce(const Edytor& e, const ui::TPoint& p, int szerokosc, int wysokosc);
// Every track of every definition of .DRU; nothing without the file.
void RysujToryJazdy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The moving forces of the open case (read from .SRU when the case holds
// none in memory yet).
void RysujSilyRuchome(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The plan direction of the first track of the first definition (radians,
// ArcTan2(Δy, Δx) from its first to its second point); 0 without one.
double KatToru(const Edytor& e);

}  // namespace qd6::edytor
