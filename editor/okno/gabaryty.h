#pragma once
// "Gabaryty": the overall dimensions of the visible model in a flat view at
// scale 1 : 1, a dimension line over the model and one at its right, each
// with its extent in metres.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujGabaryty(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
