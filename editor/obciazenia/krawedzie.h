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
// The first live plane element (1-based) that has a and b as consecutive
// corners; 0 for none.
std::int32_t ElementBoku(const Edytor& e, std::int32_t a, std::int32_t b);

// Lays continuous-load type `typ` (.TYC) of an axisymmetric model on the
// element edges between consecutive picked nodes: each such edge gets (or
// has replaced) its record of the case with the nodes in picked order and
// the factors 1 and 1. A hydrostatic type lies only on edges with a node at
// or below its level (y); kinds above the hydrostatic one are not laid
// here. The selection and the picked points are cleared; true when an
// edge was loaded.
bool ZadajObcCiagleKrawedzi(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t typ);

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

// A side cut in two by a mesh division: its end nodes and the new node at
// its middle.
struct PodzielonyBok {
  std::int32_t a = 0, b = 0, srodek = 0;
};

// After a strip division the edge loads of .LIP follow the cut sides: in
// every case that has edge loads (.WAR byte 131), a load whose two nodes
// are the ends of a cut side (either order) becomes two, from its first
// node to the mid-node and from the mid-node to its second node, the
// position at the mid-node the mean of the two end positions (so the load
// keeps its course and its total). Other loads are kept; .LIP is rewritten
// only when a load was split. A damaged .LIP or .WAR gets its message and
// stays as it is.
void PodzielObciazeniaKrawedzi(Edytor& e, const std::vector<PodzielonyBok>& boki);

}  // namespace qd6::edytor::obciazenia
