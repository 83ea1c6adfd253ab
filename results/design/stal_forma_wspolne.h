#pragma once
// What the steel dialogs share: the key filters of their number fields and
// the keys of their OK buttons (the results dialogs' KlawiszPrzyciskuOK).
#include <functional>
#include <string>

#include "results/dialogi/atrybut_wariantu.h"
#include "ui/klawisze.h"

namespace qd6::wyniki {

inline constexpr ui::KeyChar KlawiszEnter = 13;
inline constexpr ui::KeyChar KlawiszBackspace = 8;

// Real numbers without a sign (or whole numbers) pass; any other key becomes
// 0 with a beep.
void FiltrujKlawiszStali(ui::KeyChar& k, bool calkowite);

}  // namespace qd6::wyniki
