#pragma once
// The values of the continuous loads of the open case at picked places: the
// read-out labels on the sketch and the rows of "Lista wartości".
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// The lines of the read-out label at plane element (or, in axisymmetric
// models, node) n; empty when no continuous load of the open case is there
// or its kind has no value of its own (silos). A
// full label (`pelny`, the read-outs' "Nazwa") starts with the kind's word
// and a line of the type's number, a point and that word.
std::vector<std::string> OpisOdczytuCisnien(Edytor& e, std::int32_t n, bool pelny = false);

// The rows ("Nr", "kPa") of "Lista wartości" for the picked places: in
// axisymmetric models each node's first edge load, elsewhere each element's
// last pressure; a place with none is left out.
// A silo row holds the pressure and then the wall friction; `ostatniSilos`
// tells whether the last row listed is a silo's (its list has a second
// pressure column).
std::vector<std::vector<std::string>> WierszeWartosciCisnien(Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                             bool* ostatniSilos = nullptr);

// The rows of the continuous-load type list, one a type of .TYC in file
// order: number, value, the extra values of its kind, the kind's name and the
// description; `naglowki` gets the headings. False (no rows) when a type
// has no kind.
bool WierszeTypowCisnien(Edytor& e, std::vector<std::string>& naglowki,
                         std::vector<std::vector<std::string>>& wiersze);

// Axisymmetric models: the picks of continuous loads take only the shown
// end nodes of the open case's loaded edges.
void WezlyKrawedziDoWyboru(Edytor& e);

// Whether place n carries a continuous load of the open case.
bool MaCisnienie(const Edytor& e, std::int32_t n);

}  // namespace qd6::edytor::obciazenia
