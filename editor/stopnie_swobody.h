#pragma once
// The support type being edited starts from the directions a support of the
// model type holds by default; the rigid-support dialog shows them ticked.
#include "editor/edytor.h"

namespace qd6::edytor {

// Clears the current support type (`BiezacyTypPodpory`) and sets its held
// translations X, Y, Z by the model type: plane trusses and frames X and Z,
// beams and axisymmetric models Y, walls X and Y, grillages and plates Z,
// every other type all three.
void UstawStopnieSwobody(Edytor& e);

}  // namespace qd6::edytor
