#pragma once
// The fill patterns of printed maps: a picture printed or saved with
// "Rastry" fills each value class with a pattern in place of its colour,
// the patterns of the program folder (komunikaty/wzory_rastrow.h).
#include "results/wyniki.h"
#include "ui/bitmap.h"

namespace qd6::wyniki {

// The picture goes to paper, a file or the clipboard with patterns.
bool WydrukWzorami(const Wyniki& w);

// Pattern n (1-based), read once per run and kept in the drawing state.
const ui::Bitmap& WzorKlasy(Wyniki& w, int n);

}  // namespace qd6::wyniki
