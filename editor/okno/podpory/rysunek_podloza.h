#pragma once
// The subsoil and the non-linear supports on the sketch. The subsoil ("[T]
// Podłoże"): the sides of wall and axisymmetric elements resting on it as
// rows of lines out of the side, bars on it as rows of arrows across them,
// plates and shells by the display of the subgrade menu, each as long as
// its description's value against the largest value of the task's
// descriptions; and the title of the subsoil's kind.
#include <cstdint>

#include "common/rekordy_podpor.h"
#include "editor/stan_szkicu.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

void RysujPodloze(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The labels of the subgrade read-outs: each record that belongs to an
// entry is labelled with its description's values (layered: its number and
// name; homogeneous: E, ν, γ; Winkler: C or the three stiffnesses of bars
// of space models, the tangential stiffness, friction, tension strength and
// limits), in a yellow box at the bar's middle, the element's centre or
// the node.
void RysujOdczytyPodloza(Edytor& e, ui::Canvas& c);
// Whether subgrade record g belongs to read-out entry o: a bar's record in
// bar models, a side through the node in plane models, the element's own
// record in plates, in shells a bar's record (nodes given) for a bar and
// an element's whole record for a plane element.
bool OdczytDotyczyPodloza(const Edytor& e, const TOdczytRysunku& o, const TPodlozeElementu& g);

// The nodes of non-linear supports marked by squares: those of .PTX
// records with a limit of X, Y or Z, and those of .NPD records that carry
// a support.
void RysujPodporyNieliniowe(Edytor& e, ui::Canvas& c);

}  // namespace qd6::edytor
