#pragma once
// Small steps that the timber dialogs take alike.
#include "ui/kontrolki.h"

namespace qd6::wyniki {

// A key of a number field: Enter hides "Zakończ klawiszem Enter" and gives
// true (the key is taken); any other key passes the number filter and shows
// the hint.
bool KlawiszPolaLiczby(ui::KeyChar& klawisz, ui::Label& enter);

}  // namespace qd6::wyniki
