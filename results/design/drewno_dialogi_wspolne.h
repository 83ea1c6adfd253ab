#pragma once
// Small steps that the design dialogs (timber, reinforced concrete) take
// alike.
#include "ui/kontrolki.h"

namespace qd6::wyniki {

// A key of a number field: Enter hides "Zakończ klawiszem Enter" and gives
// true (the key is taken); any other key passes the number filter and shows
// the hint.
// With `ujemne` the minus sign passes too.
bool KlawiszPolaLiczby(ui::KeyChar& klawisz, ui::Label& enter, bool ujemne = false);

// The load-basis pair of a dialog: the chosen radio button in 10-point bold
// red, the other in 8-point regular black.
void WyroznijWybor(ui::RadioButton& wybrany, ui::RadioButton& drugi);

}  // namespace qd6::wyniki
