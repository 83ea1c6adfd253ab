#pragma once
// A label box beside a point of the sketch: the lines of a label centred in
// a filled, framed box placed left or right of and above or below the point,
// on the screen, a picture or the printer.
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

// Draws the lines in a box beside p (box to the left of p when lewo, above it
// when gora), filled with kolor on the screen and white on pictures and
// prints. Nothing is drawn for no lines or for a point outside the frame
// (the frame edges count as inside).
void RysujEtykieteObok(ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint p, bool lewo, bool gora,
                       ui::Color kolor, const std::vector<std::string>& linie);

}  // namespace qd6::edytor
