#pragma once
// Hinges on the sketch: the markers of hinges at bar ends, at nodes and
// between a node and a plane element, and the read-out labels of hinges and
// end zones that the read-out commands placed.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/geometria.h"
#include "editor/stan_szkicu.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The hinges of the model. A hinge whose distance from the end does not
// fit on its bar (a quarter of the bar's length or more) is taken off the
// bar in memory, the user is told, and the sketch is drawn again. While
// `TypWyrozniony` is above 0 only the hinges of that type are drawn, as
// squares.
void RysujPrzegubyPretow(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The read-out labels of hinges (kinds 23, 24, 25) and end zones (kind 2).
void RysujOdczytyPrzegubow(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The local axes y` and z` of the plane of a, b, c (e1 along b − a, e3
// normal to the plane) as arrows of 30 pixels at a, as the commands with
// a plane of three points show them.
void RysujOsiePlaszczyzny(const Edytor& e, ui::Canvas& c, const TPunkt3& a, const TPunkt3& b, const TPunkt3& p3);

// A read-out label: the lines in a yellow box (or one of `tlo`) beside the
// point, placed and bounded as RysujEtykieteOpisu places it in the frame of
// the drawing under way.
void RysujEtykieteOdczytu(Edytor& e, ui::Canvas& c, const ui::TPoint& p, const std::vector<std::string>& linie,
                          TOdczytRysunku& o, ui::Color tlo = ui::clYellow);

// "Pokaż końce": the inner edge of every end zone as a small square; an
// end zone a quarter of its bar or longer is taken off the bar in memory,
// the user is told and the sketch is drawn again.
void RysujKoncePretow(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
