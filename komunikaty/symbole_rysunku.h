#pragma once
// Drawing symbols that the editor's and the results program's painters
// draw alike.
#include <string>

#include "ui/canvas.h"

namespace qd6 {

// A moment about the screen normal at (x, y): an arc of the circle of radius
// r from its lower-right to its upper-left 45° point (counter-clockwise, or
// the mirror image from the upper-right to the lower-left point), the radius
// from its start to the centre, and an arrowhead at its end. The arc is
// drawn 2 pixels wide, the head 1 pixel; the pen's width is restored.
void RysujSymbolMomentu(ui::Canvas& c, int x, int y, int r, bool przeciwnieDoZegara);

// An oblique cross of half-size h at (x, y): the falling stroke first.
void RysujKrzyzyk(ui::Canvas& c, int x, int y, int h);

// The pen of a CAD underlay's lines by the screen settings KolorCad ("1" to
// "16": black, maroon, green, olive, navy, purple, teal, grey, silver, red,
// lime, yellow, blue, fuchsia, aqua, white; red when empty; another value
// keeps the pen's colour) and LiniaCad ("1" solid, "2" or empty dashed,
// "3" dotted, "4" dash-dot; another value keeps the style); two pixels wide
// when `gruba`, pen mode copy, the brush (the gaps of broken lines) `tlo`.
void UstawPioroPodkladuCad(ui::Canvas& c, const std::string& kolorCad, const std::string& liniaCad, bool gruba,
                           ui::Color tlo);

}  // namespace qd6
