#pragma once
// The beams of a plate: the types of .BLP and the places where elements of
// the plate carry them. A new type's defaults, the writing of the current
// type, and the ways its places are given: marking picked elements as they
// are, and moving the nodes of the elements along a picked axis (straight or
// an arc) so that the strip has the web width.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/geometria.h"

namespace qd6::edytor {

struct Edytor;

// The records of .BLP (none when it is missing or damaged).
std::vector<TBelkaWPlycie> CzytajBelkiWPlycie(Edytor& e);

// The default name of a new type after the records given: "Belka nr: 1"
// with none; else the last name cut after the character that follows its
// first ":" (a name without ":" kept whole) and the record count + 1.
std::string NazwaNowejBelki(const std::vector<TBelkaWPlycie>& belki);

// The start of a new type: the axis shape kept when the last web width was
// positive (else straight), the beam record cleared, the width lists rebuilt
// from .BLP (the distinct web and flange widths in record order), the
// current beam the record count + 1 with the default name, the last
// record's thickness group and flush side. Without .BLP: beam 1, the lists
// [30] and [100], widths 30 and 100 cm, the last thickness group.
void PoczatekNowejBelki(Edytor& e);

// The beam record written to .BLP: appended as a new type when `nowa` (the
// file made with it as type 1 when missing), else over the current type;
// NumerBelki and the current beam take its number. The model-changed mark
// and the header written. False after the file's message, or after "Za
// dużo typów belek" for a new type past 255 (one byte of an element names
// its type), nothing written.
bool ZapiszBelke(Edytor& e, bool nowa);

// The picked live elements marked as elements of the current beam: its
// thickness group (when set), web and flange widths, flush side and number.
// Node positions stay. True when some element was marked.
bool ZaznaczElementyBelki(Edytor& e, const std::vector<std::int32_t>& elementy);

// The width correction along the axis nodes Z1..Zn (in order along it):
// every live element having two consecutive axis nodes among its corners
// joins the beam; each of its other corners moves, once, to b/2 across the
// axis on its own side, keeping its place along (straight), or along its
// radius to R - b/2 or R + b/2 from the centre of the circle through the
// three picked points (arc, `luk` given). The elements take the beam's
// marks, thickness and material (each when set). True when some element
// joined; false with nothing changed for fewer than two axis nodes or a
// frame that cannot be made.
bool KorektaSzerokosci(Edytor& e, const std::vector<std::int32_t>& os, const TPunkt3* luk);

}  // namespace qd6::edytor
