#pragma once
// The texts of the model sketch around the model: the state labels at the
// bottom right (plane strain, the plate kind) and, on pictures and prints,
// the header (the open load case with its sums, the material or section
// shown, a distribution, the printed scale) and the footer (the caption,
// the date and the task).
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujEtykietyStanu(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujNaglowekIStopke(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The sums of the open load case: on the screen in the caption box of the
// picks, on pictures and prints at the top of the header; "   Brak
// obciążeń    " for a case without loads, and the plate and weight
// thickness warnings.
void PiszSumyObciazen(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
