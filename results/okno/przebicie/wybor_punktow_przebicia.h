#pragma once
// The window pick of punching points: the points of the control contour
// whose screen points, as the picture last drew them, lie in the window of
// a window pick (a click widened by the click slack). "Dodaj" takes the
// points that take no part in the contour, the other edits those that do;
// a read-out ("Odczyt") labels each point picked, once.
#include <vector>

#include "ui/geometria.h"

namespace qd6::zelbet {
struct Przebicie;
}

namespace qd6::wyniki {

struct Wyniki;

// The points picked (1-based numbers, the last entry, which repeats the
// first, never); with `odczyt` a read-out place of the punching kind is
// added for each that has none. The selection set of the picture is left
// empty.
std::vector<int> WyborPunktowOknem(Wyniki& w, zelbet::Przebicie& p, const ui::TRect& okno, bool dodawanie, bool odczyt);

}  // namespace qd6::wyniki
