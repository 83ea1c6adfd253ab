#pragma once
// The whole model moved so that its least coordinates become zero.
#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// The least x, y and z of the used nodes (0, 0, 0 without nodes).
TPunkt3 NajmniejszeWspolrzedne(const Edytor& e);
// "Przesuń do pkt.[0,0]": every node moves by (−xmin, −ymin, −zmin) and
// with the nodes whatever is placed by absolute points: the bars'
// reference points, node systems given by points, the CAD underlay (by
// the components in its plane), the construction axes and levels, the
// field and moving forces (in the files and in the open case) and the
// vehicle lanes. Nodes and bars are written with an undo step. Returns the
// shift.
TPunkt3 PrzesunModelDoPoczatku(Edytor& e);

}  // namespace qd6::edytor
