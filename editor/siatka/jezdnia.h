#pragma once
// The carriageway slab: a strip of quadrilaterals of a given width along a
// road axis that is straight, a circular arc, or a transition curve
// (clothoid) from a straight into an arc or back; the rows across the strip
// turn from the entry angle to the exit angle (both to the global X axis);
// one thickness group or one per strip. Segments follow one another: an arc
// or a transition leaves the direction of its last radius in the record.
#include <cstdint>
#include <vector>

#include "editor/geometria.h"
#include "editor/siatka/parametry.h"

namespace qd6::edytor {

struct Edytor;


// The rows along the axis: the length over the spacing, one more for a rest.
std::int32_t RzedyJezdni(double dlugosc, double krok);

// The plan grid of the segment on the points picked (two for a straight,
// three otherwise; the plan view: "above" is the greater y, "left" the
// smaller x): rows + 1 lines of Podzial + 1 points, row by row. Rewrites
// KatPromienia after an arc or a transition. False when the points are too
// few or make no frame.
struct SiatkaJezdni {
  std::vector<std::vector<TPunkt3>> rzedy;
  bool odwrocone = false;  // the elements' corners are stored in reverse order
};
bool SiatkaJezdniNaPunktach(TParametryJezdni& p, const std::vector<TPunkt3>& punkty, SiatkaJezdni& s);

// The nodes and elements of the grid added to the model (nodes through the
// node store, so that coincident ones are shared), the mesh saved. False
// when nothing was made.
bool GenerujJezdnie(Edytor& e, TParametryJezdni& p, const std::vector<TPunkt3>& punkty);

}  // namespace qd6::edytor
