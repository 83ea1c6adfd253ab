#pragma once
// The colour of the cross-hair and the rubber lines of picks, chosen in the
// settings of a model family.
#include <string>

#include "ui/canvas.h"

namespace qd6 {

// The entry of the line palette (black, maroon, green, olive, navy, purple,
// grey, silver) that the value "KolorNici" under `kluczRodziny` + "\SCREEN"
// chooses by its index 0 to 7; black when the value is missing, not a
// number or out of that range.
ui::Color KolorNiciUstawien(const std::string& kluczRodziny);

}  // namespace qd6
