#pragma once
// Hinges read back: the texts of the read-out labels of hinge types, end
// zones and object hinges, the read-out entries a pick places on the
// sketch, the rows of the hinge list; the hinges at nodes deleted at picked
// nodes and a line hinge marked as a crossing.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

// The label lines of hinge type `numer` at a bar end in a model of type
// `typModelu`: the kind line (none for kind 4), then each positive
// translational stiffness "name=value kN", each positive rotational one
// "name=value kNm", and "dL=… m" for a hinge away from the node. Values in
// the sketch's number format (`miejsca` decimals). Under the EN axis
// convention (normaEN) the local axes y and z are named the other way round
// (x, z, y), except in beams and for hinges in the global axes.
std::vector<std::string> LinieOdczytuPrzegubu(const Edytor& e, const TTypPrzegubu& t, std::int32_t numer, std::uint8_t typModelu,
                                              int miejsca, bool normaEN);
// The label lines of an end zone: "dL=… m" and the multipliers about y`
// and z` ("Wokół y`=…x") that are not 0; under the EN convention the two
// axes are named z` and y`.
std::vector<std::string> LinieOdczytuKonca(const Edytor& e, const TKoniecPreta& k, int miejsca, bool normaEN);
// The names of a bar's local axes x, y, z on the sketch: "x`", "y`", "z`",
// or "x`", "z`", "y`" under the EN convention.
const char* const* NazwyOsiLokalnych(bool normaEN);
// The label line of an object hinge of type `numer`: "n.Obiekt(X/Zz)".
std::string LiniaPrzegubuObiektowego(const TTypPrzegubu& t, std::int32_t numer);

// A read-out pick: for every item of ZbiorWyboru an entry of `rodzaj` in
// the sketch's read-outs (bars with a hinge for kind 24, each end of a bar
// that holds an end zone for kind 2, nodes that carry a hinge for 23 and
// 25); an item already read out is not added twice. Returns how many
// entries were added.
std::size_t DodajOdczytyPrzegubow(Edytor& e, RodzajOdczytu rodzaj);

// The hinge list of the picked items (ZbiorWyboru): the headings, then one
// row of cells per item. Bar models list both ends of each bar; plates and
// plane models the kind of hinge at each picked node; shells the first
// object hinge at each picked node.
struct TListaPrzegubow {
  std::vector<std::string> Naglowki;
  std::vector<std::vector<std::string>> Wiersze;
};
TListaPrzegubow ListaPrzegubow(Edytor& e, bool tylkoPrety);

// "Usuń wybrane" at nodes: every line hinge (or object hinge when
// `obiektowe`) at a node of ZbiorWyboru loses its node, the lists are
// written and an undo step stored. Returns whether such hinges are left.
bool UsunPrzegubyWybranychWezlow(Edytor& e, bool obiektowe);

// "Przegub krzyżowy": every line hinge at the first node of ZbiorWyboru
// gets the crossing flag and the list is written with an undo step. False
// when the node has no line hinge.
bool OznaczPrzegubKrzyzowy(Edytor& e);

}  // namespace qd6::edytor
