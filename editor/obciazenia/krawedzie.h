#pragma once
// Line loads on the edges of plane elements: a line-load type laid along
// the picked nodes of plates, walls and shells, edge by edge.
#include <cstdint>
#include <vector>

#include "editor/edytor.h"

namespace qd6::edytor::obciazenia {

// Whether nodes a and b are consecutive corners (the last joined to the
// first) of a live plane element.
bool BokElementu(const Edytor& e, std::int32_t a, std::int32_t b);

// Lays type `typ` on the edges between consecutive picked nodes: a pair
// that is a side of a live element gets the case's record (an edge loaded
// in either direction is reused and takes the picking direction); a pair
// that is none is left out. A type whose six components are uniform lies
// at positions 1; a varying one runs over the picked line's length. With
// `ciagla` (a segment or an arc) a pair that shares no live element stops
// the whole pick with "Linia obciążenia z przerwami". False (nothing laid)
// then, for fewer than two nodes, a node not in the model or a type not in
// .TYL.
bool PrzylozSilyNaKrawedziach(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t typ, bool ciagla);

}  // namespace qd6::edytor::obciazenia
