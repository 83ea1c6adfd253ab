#pragma once
// What the steel dialogs share: the key filters of their number fields and
// the keys of their OK buttons (the results dialogs' KlawiszPrzyciskuOK).
#include <functional>
#include <string>

#include "results/zestaw_okien/klawisze_dialogow.h"
#include "ui/klawisze.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

inline constexpr ui::KeyChar KlawiszEnter = 13;
inline constexpr ui::KeyChar KlawiszBackspace = 8;

// Real numbers without a sign (or whole numbers) pass; any other key becomes
// 0 with a beep.
void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite);

// A number field of a steel dialog: the key filter, `enter` ("Zakończ
// klawiszem Enter") shown while typing and hidden by Enter, which runs
// `poEnter` and gives the focus to `ok`.
void PoleLiczbyStali(ui::Edit& e, ui::Label& enter, ui::WinControl& ok, bool calkowite, std::function<void()> poEnter);

}  // namespace qd6::wyniki
