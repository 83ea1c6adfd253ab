#pragma once
// The field forces' marks on the sketch: their read-outs picked by window
// (each holding the force's point), the red squares of the forces picked
// for moving, and the points of all forces while a force pick runs.
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// A pending window pick adds a read-out of every field force of the case
// whose sketch point lies in the window (edges included) unless one of the
// same point exists, and is consumed; while "Pokaż odczyty" is checked each
// read-out of the case shows the force's components and its point.
void RysujOdczytySilPolowych(ui::Canvas& c, Edytor& e);
// A red square 3 pixels round each force picked for moving: the field
// forces of the case (`opuszczone` false) or those left outside (true).
void RysujZaznaczoneSily(ui::Canvas& c, Edytor& e, bool opuszczone);
// A square of the node icons' size at each pick point, in the canvas's
// pen and brush.
void RysujPunktySilPolowych(ui::Canvas& c, Edytor& e);

// A force pick starts: the points of the case's moving and field forces and
// of those left outside become the pick points.
void ZbierzPunktySil(Edytor& e);
// The forces picked for moving marked by their signed numbers (field forces
// of the case k, those left outside -k; moving forces carry no mark).
void OznaczWybraneSily(Edytor& e, const std::vector<TSilaPola*>& wybrane);

}  // namespace qd6::edytor
