#pragma once
// The labels of the open case's line loads and the check of edge loads
// against the element division.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// Every label of line-load chains goes; then each chain of consecutive
// loads of one type on bars, and then on plate edges, of the open case
// gets one. A load joins the chain at its first node (turned to end there)
// before its last one; bar records below 1 take no part.
void OpisySilLiniowych(Edytor& e);

// The open case's edge loads that are no side of a live plane element are
// listed in `NiespojneKrawedzie` (none with no plane element); true when
// some are.
bool SprawdzCiagloscObcLiniowych(Edytor& e);

// The rows of "Typy obciążeń liniowych": the number and the description of
// each type of .TYL.
std::vector<std::vector<std::string>> WierszeTypowLinii(Edytor& e);

// The rows of "Lista sił liniowych" for the picked places: bars (`prety`)
// take the type of their last line load, nodes that of the last edge load
// they end; a place with none is left out.
std::vector<std::vector<std::string>> WierszeMiejscLinii(Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                         bool prety);

}  // namespace qd6::edytor::obciazenia
