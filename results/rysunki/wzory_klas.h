#pragma once
// The fill patterns of printed maps: a picture printed or saved with
// "Rastry" fills each value class with a pattern in place of its colour.
// Pattern n is the bitmap BMP/Wz<n>.BMP of the program folder; where that
// file is missing the print takes a built-in pattern of the same number,
// a grey of n·64/21 black pixels in 64 spread by an ordered dither, so
// that the classes still read darker as their number grows.
#include "results/wyniki.h"
#include "ui/bitmap.h"

namespace qd6::wyniki {

// The picture goes to paper, a file or the clipboard with patterns.
bool WydrukWzorami(const Wyniki& w);

// Pattern n (1-based), read once per run and kept in the drawing state.
const ui::Bitmap& WzorKlasy(Wyniki& w, int n);

}  // namespace qd6::wyniki
