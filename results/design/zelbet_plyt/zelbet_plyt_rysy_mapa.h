#pragma once
// The crack map of a reinforced-concrete plate for the current variant and
// the reinforcement of its design places, and the crack command of the
// "Rysy" button that validates the crack data first (showing the data
// dialog when there are none) and computes the map.
#include <cstdint>

namespace qd6::wyniki {

struct Wyniki;

// The crack map of a plate (runs only when .RYP exists): for every shown
// element with a design place, the element's moments of the crack variant
// turned into the four layers and checked by the crack width of a point;
// fills the map's directions, the width drawn, the width of the chosen
// layer, the cracked layers and the largest widths. Bars added up to a
// limit are written back to .ZBP.
void RysyPlyty(Wyniki& w);

// The "Rysy" button. Plates compute their map; walls and shells are not
// built yet and say so. What the caller shows next: nothing new, the crack
// layer computed from the data dialog (the command ends there), or the
// crack layer with its menu.
enum class WynikRys { Brak, ZDialogu, ZMenu };
WynikRys PokazRysy(Wyniki& w);

// "Założenia..": the crack data of the current place shown again, the map
// recomputed on OK (outside a cracked-plate run); otherwise the map is
// emptied.
void ZmienDaneRys(Wyniki& w);

// The face that shows the cracks after a computation: the bottom when a
// bottom layer is cracked, else the top when a top layer is (the face and
// layer items follow); false when neither is.
bool UstawStroneRys(Wyniki& w);

}  // namespace qd6::wyniki
