#pragma once
// A ring of new plane elements about a centre, cut into an existing mesh and
// stitched to it: the band around a circular opening (and a ring beam of a
// plate). Reads Edytor::Obszary.Belka; works on the node and element arrays
// only (the caller merges close nodes and writes the files).
#include <cstdint>
#include <vector>

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

// The nearest of the candidate nodes (a mask over node numbers, 1-based at
// index n - 1) to node b, measured |Xj - Xb|, or |Xj - Xb| + |Xj - Xa| with a
// given; a and b themselves are never taken. `remis` is a second node whose
// measure lies within 1 mm of the least, 0 when none; of the two the one
// nearer to b comes first.
struct NajblizszeWezly {
  std::int32_t najblizszy = 0, remis = 0;
};
NajblizszeWezly NajblizszyWezelBrzegu(const Edytor& e, const std::vector<std::uint8_t>& kandydaci, std::int32_t a,
                                      std::int32_t b);

// The divisions of a ring of inner radius r and web b (m) at the division
// step given: the middle circle's length in steps, at least 8, raised to a
// multiple of 4.
std::int32_t PodzialPierscienia(double r, double b, double krok);

// Builds the ring about the centre in the XY plane (plates): rings of nodes
// at r, r + b/2 and r + b (and the edge strips of Belka), the old nodes
// inside hidden and left to the caller's merge, those near the edges moved
// off them, the old elements under the ring removed, and the ring stitched
// to the mesh outside (and inside when PolaczLewa). Returns the number of
// elements made.
std::int32_t PierscienBelki(Edytor& e, const TPunkt3& srodek);

}  // namespace qd6::edytor
