#pragma once
// The keys of the results program's dialogs: Enter in a number field or a
// description moves on to "OK", the keys typed on "OK" go to the help or the
// results window, and the load-basis pair shows its choice.
#include <functional>

#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// A key of a number field: Enter hides "Zakończ klawiszem Enter" and gives
// true (the key is taken); any other key passes the number filter and shows
// the hint.
// With `ujemne` the minus sign passes too.
bool KlawiszPolaLiczby(ui::KeyChar& klawisz, ui::Label& enter, bool ujemne = false);

// The load-basis pair of a dialog: the chosen radio button in 10-point bold
// red, the other in 8-point regular black.
void WyroznijWybor(ui::RadioButton& wybrany, ui::RadioButton& drugi);

// Enter in the description moves to "OK".
void KlawiszOpisu(ui::KeyChar& klawisz, ui::Button& ok);
// A key on "OK": Backspace runs the help (and is taken), any other key goes
// on to the results window's key handler.
void KlawiszPrzyciskuOK(const Wyniki& w, ui::KeyChar& klawisz, const std::function<void()>& pomoc);
// The same with the help entry `haslo` of the prompter.
void KlawiszPrzyciskuOK(const Wyniki& w, ui::KeyChar& klawisz, const char* haslo);

}  // namespace qd6::wyniki
