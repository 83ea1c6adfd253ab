#pragma once
// The "Lista" buttons of the EN data dialogs of walls and shells: the
// factors or combinations behind the envelope, and the components of an
// added variant (or, in a task derived from a linear one, the linear
// variant its load case was made of).
#include <cstdint>
#include <string>

#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The linear variant named in a variant item "n.v.name" of a task derived
// from a linear one: the number between the first and the second full stop;
// 0 when there is none.
std::int32_t WariantLiniowyZPozycji(const std::string& pozycja);
// "Lista" of the envelope method `metoda` (0 "Automat wg EN": the EN factors
// of the load cases, read first when not yet read; 1 "Kombinacje wg EN":
// every EN combination; otherwise the attributes and multipliers); the
// variant-component panel of the window is hidden afterwards.
void ListaObwiedniEN(Wyniki& w, int metoda);
// "Lista" of the variant chosen in `warianty`: it becomes the current
// variant; in an iterated task (analysis kind above 1) with a .DEO file the
// linear variant of its item is listed, otherwise its components; the
// panel is hidden afterwards.
void ListaWariantuEN(Wyniki& w, const ui::ComboBox& warianty);

}  // namespace qd6::wyniki
