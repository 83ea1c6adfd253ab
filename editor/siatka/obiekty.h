#pragma once
// The two surfaces of a 3-D object that are not of the sphere or cylinder
// family: the cone (full or truncated) of the solid record, and the box of
// a new shell model.
#include <cstdint>

#include "editor/siatka/parametry.h"

namespace qd6::edytor {

struct Edytor;

// The cone: rings of PodzialObwodu + 1 nodes over the angle at the heights
// i·H/PodzialWysokosci, their radius falling linearly from Promien to
// DrugiPromien (0 for a full cone, which ends one ring below the top and
// closes at its apex: quadrilaterals of two ring segments and the apex for
// an even count round, triangles for an odd one). Group "Stożek"; the
// corners run the other way for the axes -X, -Y, -Z so the surface faces
// as for the positive ones. Nodes shared within the pick tolerance. The
// model is written and an undo step stored. False with the mesh's message
// and the model unchanged for a division below 1 or too many elements.
bool GenerujStozek(Edytor& e, const TParametryBryly& p);

// The divisions of an edge of length `dlugosc` into parts no longer than
// `oczko`: at least one.
std::int32_t PodzialKrawedziSkrzyni(double dlugosc, double oczko);

// The box from the origin: the bottom (z = 0), the long walls (y = 0 and
// y = B), the short walls (x = 0 and x = L) and, with a cover thickness,
// the cover (z = H); every edge in equal parts no longer than the cell.
// Each face in a group of its own ("Dno", "Ściana 1" .. "Ściana 4",
// "Pokrywa") with material 1 and the thickness group of its thickness
// (found in .GRU or appended). The model is written and an undo step
// stored. False with the mesh's message for a size or cell that is not
// positive.
bool GenerujSkrzynie(Edytor& e, const TParametrySkrzyni& p);

}  // namespace qd6::edytor
