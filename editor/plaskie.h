#pragma once
// The plane-element store and the node-row builders used by every mesher and
// generator. Nothing here writes a file: the callers write .PLY, .WEZ and
// .OGL and the undo step when their command ends.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// Puts element `numer` (an existing number, or the count plus one to append)
// into the store: repeated corners dropped, corners ordered, an element of no
// area refused (nothing stored); the nodes of a stored element are marked
// shown and used.
void WstawElementPlaski(Edytor& e, std::int32_t numer, const TElementPlaski& element);

// Fills L[1..n-1] with the nodes dividing the side L[0]-L[n] into n equal
// parts, reusing existing nodes within the selection tolerance.
void WezlyNaOdcinku(Edytor& e, std::vector<std::int32_t>& l, int n);
// The same after the pattern of the nodes in ListaWezlow.
void WezlyNaOdcinkuWgWzoru(Edytor& e, std::vector<std::int32_t>& l, int n);
// Appends a node at the point without looking for an existing one.
TWezel NowyWezel(Edytor& e, double x, double y, double z);
// Equally spaced new nodes from A to B into L[od-1..do-1] (with the ends)
// or L[od..do-2] (without them).
void WezlyMiedzyPunktami(Edytor& e, const TPunkt3& a, const TPunkt3& b, int od, int do_, std::vector<std::int32_t>& l,
                         bool zKoncami);
// The nodes of a circular arc starting at L[0], into L[1], L[2], ...
void WezlyNaLuku(Edytor& e, const TPunkt3& srodek, const TMacierz3& osie, std::vector<std::int32_t>& l, double promien,
                 double kat);

// Appends a node at the point (DopiszWezel) and returns its number.
std::int32_t DopiszWezel(Edytor& e, const TPunkt3& p);
// The last active node within the selection tolerance of the point in
// every coordinate, 0 when none.
std::int32_t ZnajdzWezel(const Edytor& e, const TPunkt3& p);
// Reuses an active node within the selection tolerance or appends one.
std::int32_t DodajWezel(Edytor& e, const TPunkt3& p);

// The angle between the segments from A to B and from A to C, 0 when either
// has zero length.
double KatMiedzyOdcinkami(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c);

// Turns the corners w[0..4] of a five-node element round by one (the first
// to the end) until the fifth lies on the side from the fourth back to the
// first (the angle there within 1 radian of a straight angle), at most five
// times. Returns the turns made, or -1 when none fits (five turns bring the
// corners back to their order). Node numbers are taken by absolute value.
int UlozPiatyWezel(const Edytor& e, std::int32_t w[5]);

// Re-orients plane element e (1-based) after it was turned over: its corners
// run the other way from the same first one (W1, W5, W4, W3, W2, empty slots
// dropped) and a fifth node is put back between the fourth and the first.
// An element for which no order fits is listed in BledneElementy.
void UporzadkujElementPieciowezlowy(Edytor& e, std::int32_t numer);

}  // namespace qd6::edytor
