#pragma once
// Angle read-outs on the sketch: three picked nodes, the angle at the
// second of them.
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// "Pokaż kąty": for every angle read-out whose three nodes are shown, the
// legs from the first node to the vertex and on to the third in purple,
// 2 pixels, and the angle between them in degrees ("°") in a yellow box at
// the vertex.
void RysujKatyMiedzyPretami(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
