#pragma once
// The node coordinate systems of the task (.KIW) on the sketch: the three
// axes at each node that has one, and the points that define the system.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// At every shown node with a system of a kind (one whose axes can be built
// from its points, or an angle system) the axes x`, y`, z` as red arrows of
// 20 pixels (5 mm on the printer); with `punkty` the defining points of
// the one- and two-point systems too, each a blue square with its
// coordinates in an aqua box. The systems in memory, else those of .KIW.
void RysujUkladyWezlowe(Edytor& e, ui::Canvas& c, bool punkty);

}  // namespace qd6::edytor
