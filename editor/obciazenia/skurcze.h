#pragma once
// Technological shrinkage of bars (.SKB) and plane elements (.SKP): one
// value in per cent per element of a load case, constant over the picked
// elements or growing with their distance along the pick.
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/edytor.h"
#include "editor/obciazenia/zmienne.h"

namespace qd6::edytor::obciazenia {

// The distances (m) of the elements that a shrinkage of `sposob` (the value
// rules 0 to 2: constant, along a segment, along an arc) measures: 0 for a
// constant value; along a segment the straight distance of each centre from
// the centre of the first element; along an arc the length of the polyline
// through the centres in the given order. Bars when `plaskie` is false.
std::vector<double> OdleglosciSkurczu(const Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie,
                                      std::uint8_t sposob);

// The shown bars or plane elements a shrinkage from a reference line
// (rule 3) or plane (rule 4) through the points I, J, K reaches, with their
// distances: every one, d = (c - I).e2 across the line in its plane, or
// d = (c - I).n from the plane (e1 along IJ, n normal to IJK, e2 = n x e1,
// c the centre). False when I, J, K lie on one line.
bool SkurczOdniesienia(const Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K, bool plaskie,
                       std::uint8_t sposob, std::vector<std::int32_t>& elementy, std::vector<double>& d);

// Lays s = s0 + d[k]·g (per cent; missing distances count as 0) on the
// elements of the open case, replacing an element's earlier value; the
// case's flag of the kind is set and a case without a name is named
// "Skurcz". False with a message for an element not in the model (nothing
// laid), false for no element.
bool PrzylozSkurcze(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie, double s0, double g,
                    const std::vector<double>& d = {});

// The shrinkage of the picked elements of the open case taken off: their
// records are marked dead and the writer leaves them out. False when none
// of them had one.
bool UsunWybraneSkurcze(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie);

// Every shrinkage of the open case, of bars and plane elements, taken off
// and the other cases' records kept in .SKB and .SKP.
void UsunWszystkieSkurcze(Edytor& e);

std::size_t DodajOdczytySkurczu(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie);
// "Lista skurczów": each picked bar or plane element (in pick order) with
// the value (%) of its last shrinkage record in the open case; an element
// without one gives no row.
std::vector<std::pair<std::int32_t, float>> SkurczeElementow(const Edytor& e, const std::vector<std::int32_t>& elementy,
                                                             bool plaskie);

}  // namespace qd6::edytor::obciazenia
