#pragma once
// "Gabaryty": the overall dimensions of the visible model in a flat view at
// scale 1 : 1, a dimension line over the model and one at its right, each
// with its extent in metres.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujGabaryty(Edytor& e, ui::Canvas& c);

// A dimension arrowhead with its tip at (x, y) on a horizontal line, its
// body to the right of the tip (naLewo: it points left) or to the left; on
// a vertical line its body below the tip (wGore: it points up) or above.
// 12 pixels long on the screen and in pictures, 38 on the printer.
void GrotPoziomy(const Edytor& e, ui::Canvas& c, int x, bool naLewo, int y);
void GrotPionowy(const Edytor& e, ui::Canvas& c, int x, bool wGore, int y);

}  // namespace qd6::edytor
