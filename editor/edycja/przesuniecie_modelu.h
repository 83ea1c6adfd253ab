#pragma once
// The whole model moved so that its least coordinates become zero.
#include "editor/edytor.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"

#include <initializer_list>

namespace qd6::edytor {

// The least x, y and z of the used nodes (0, 0, 0 without nodes).
TPunkt3 NajmniejszeWspolrzedne(const Edytor& e);
// "Przesuń do pkt.[0,0]": every node moves by (−xmin, −ymin, −zmin) and
// with the nodes whatever is placed by absolute points: the bars'
// reference points, node systems given by points, the CAD underlay (by
// the components in its plane), the construction axes and levels, the
// field and moving forces (in the files and in the open case) and the
// vehicle lanes. Nodes and bars are written with an undo step. Returns the
// shift.
TPunkt3 PrzesunModelDoPoczatku(Edytor& e);
// What a move of points changes beside the geometry, kept before it for
// the undo step: the files of the extensions given, the bars' second
// references and the open case's field and moving forces.
PrzedKrokiem PrzedPrzesunieciem(Edytor& e, std::initializer_list<const char*> rozszerzenia);
// The field and moving forces (their files and the open case's lists) and
// the vehicle lanes moved by d; absent files are skipped.
void PrzesunSilyIDrogi(Edytor& e, const TPunkt3& d);
// The lines of the CAD underlay moved by the components of d in the
// underlay's plane; its file read whole and written back.
void PrzesunPodkladCAD(Edytor& e, const TPunkt3& d);

}  // namespace qd6::edytor
