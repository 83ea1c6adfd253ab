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

// Stitches the row of new nodes (in its order from the start; closed back
// to its first node for a ring) to the old mesh beside it: each row node
// joined to its nearest candidate node (a mask over node numbers), the gaps
// along the old boundary filled where no old element closes them. Old
// elements 1..elementow marked in `usuniete` are not looked at. The new
// elements take the material and thickness of the old element met at the
// boundary (1 and 1 until one is met).
void PolaczBelkeZSiatka(Edytor& e, const std::vector<std::int32_t>& rzad, std::int32_t elementow,
                        const std::vector<std::uint8_t>& usuniete, const std::vector<std::uint8_t>& kandydaci,
                        double minOdl, bool zamkniety);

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

// The beam strip along the straight axis from node p1 to node p2 (Belka):
// two elements across the web per division (the step, or the axis nodes
// `os` in their order when there are more of them), edge strips beside it
// with Pasmo; the side point is `trzeci` when given, else one metre off p1.
// Old nodes on the strip are taken out (hidden), those near its edges moved
// off them, old elements on them removed, and the strip stitched to the
// mesh on the sides asked. Returns the number of elements made (0: nothing
// built).
std::int32_t BelkaProsta(Edytor& e, std::int32_t p1, std::int32_t p2, const TPunkt3* trzeci,
                         const std::vector<std::int32_t>& os);
// The same along the arc from p1 through p2 to p3 (in plan), the inner side
// stitched with PolaczLewa, the outer with PolaczPrawa; points on a line
// build the straight strip when the axis holds more than three nodes,
// otherwise nothing.
std::int32_t BelkaLukowa(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                         const std::vector<std::int32_t>& os);

// The edge beam (Belka) along the edge nodes `krawedz` in their order: two
// rows of new elements beyond the edge, away from the plate element that
// has the first two edge nodes as a side, the middle row b/2 and the outer
// row b from the edge (along the radii of the arc through the three points
// `luk` when given: outward for a plate inside the arc, inward for one
// outside). Nodes are reused within the pick tolerance. Returns the number
// of elements made; 0 with nothing changed when no plate element has that
// side.
std::int32_t BelkaKrawedziowa(Edytor& e, const std::vector<std::int32_t>& krawedz, const TPunkt3* luk);

}  // namespace qd6::edytor
