#pragma once
// The pictures of the steel connection kinds beside their captions in the
// connection menu: the members that meet, the plates, bolts and welds that
// join them, drawn in a box of a menu item's height.
#include "ui/canvas.h"

namespace qd6::wyniki {

// The box of one picture, pixels.
constexpr int kSzerokoscObrazkaPolaczenia = 40;
constexpr int kWysokoscObrazkaPolaczenia = 27;

// Draws picture `numer` (101 + the menu item's Tag) with its top-left
// corner at (x, y); false, and nothing drawn, for a number that names no
// connection kind. The canvas's pen and brush are left as the picture
// drew last.
bool RysujObrazekPolaczenia(ui::Canvas& c, int x, int y, int numer);

}  // namespace qd6::wyniki
