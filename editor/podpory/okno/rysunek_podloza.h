#pragma once
// The subsoil on the sketch ("[T] Podłoże"): the sides of wall and
// axisymmetric elements resting on it as rows of lines out of the side, as
// long as their description's value against the largest value of the
// task's descriptions, and the title of the subsoil's kind.
#include "ui/canvas.h"

namespace qd6::edytor {

void RysujPodloze(ui::Canvas& c, int szerokosc, int wysokosc);

// Whether the sketch shows the subsoil: the state of "[T] Podłoże".
bool& PodlozeNaSzkicu();

}  // namespace qd6::edytor
