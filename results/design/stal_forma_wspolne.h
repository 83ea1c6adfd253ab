#pragma once
// What the steel dialogs share: the key filters of their number fields and
// the keys of their OK buttons (Backspace opens the dialog's help, any other
// key goes to the results window's key handler).
#include <functional>
#include <string>

#include "ui/klawisze.h"

namespace qd6::wyniki {

inline constexpr ui::KeyChar KlawiszEnter = 13;
inline constexpr ui::KeyChar KlawiszBackspace = 8;

// Real numbers without a sign (or whole numbers) pass; any other key becomes
// 0 with a beep.
void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite);

// The key of an OK button: Backspace runs the help, another key goes on to
// the main window's key handler.
void KlawiszPrzyciskuOK(ui::KeyChar& k, const std::function<void()>& pomoc);

}  // namespace qd6::wyniki
