#pragma once
// The reinforcement list of a designed plate, wall or shell: the design
// code, the data header of every listed set, the steel of every layer or
// direction and the steel take-off (plan area, reinforced area, concrete,
// steel masses required, crack-driven, added and needed, and the steel by
// bar diameter), appended to the report list.
#include <cstdint>

namespace qd6::wyniki {

struct Wyniki;

// The list of design place `miejsce` (1 .. number of sets), or of every
// place for 0, into the report list; shown by the list window.
void ListaZbrojenia(Wyniki& w, std::uint8_t miejsce);

}  // namespace qd6::wyniki
