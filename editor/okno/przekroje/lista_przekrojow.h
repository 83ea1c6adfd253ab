#pragma once
// "Lista przekrojów" of the section menu: the sections the shown bars use,
// in a list window, their numbers written on the bars while it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

// The sections of the shown bars in bar order, each once: a bar's section,
// then its second section when it has one.
std::vector<std::int32_t> UzywanePrzekroje(Edytor& e);

// The window "Lista używanych przekrojów": one row per section in use in
// section order, its number, name and area A; in models of type 3 and up
// also the shear areas, Jx and the moments of inertia, y′ and z′ exchanged
// under the EN axes. The numbers stand on the bars while it is open.
void PokazListePrzekrojow(TFormDane& okno, Edytor& e);

// While the list is open: the section number at the middle of every shown
// bar ("n/m" for a bar with a second section).
void RysujNumeryPrzekrojow(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
