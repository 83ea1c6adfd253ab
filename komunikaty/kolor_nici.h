#pragma once
// The colours of the picture chosen in the settings of a model family: the
// background, and the cross-hair and rubber lines of picks.
#include <string>

#include "ui/canvas.h"

namespace qd6 {

// The entry of the line palette (black, maroon, green, olive, navy, purple,
// grey, silver) that the value "KolorNici" under `kluczRodziny` + "\SCREEN"
// chooses by its index 0 to 7; black when the value is missing, not a
// number or out of that range.
ui::Color KolorNiciUstawien(const std::string& kluczRodziny);

// The entry of the background palette (white, green, olive, teal, grey,
// navy, maroon, black) that the value "KolorTla" under `kluczRodziny` +
// "\SCREEN" chooses by its index 0 to 7; white when the value is missing,
// not a number or out of that range.
ui::Color KolorTlaUstawien(const std::string& kluczRodziny);

}  // namespace qd6
