#pragma once
// The radius of an axisymmetric model: the first coordinate of every node
// is the radius, so the model is moved along X until its smallest radius is
// the one the user gives.
#include "editor/edytor.h"
#include "ui/klawisze.h"
#include "ui/kontrolka.h"

namespace qd6::edytor {

// Moves the nodes along X so that the smallest x is r (r below 0 is taken
// as 0,1 m, the least radius the value box accepts); returns the shift.
double PrzesunNaPromien(Edytor& e, double r);

// Asks for the smallest radius (" OsiowaSymetria", "Promień minimalny",
// no "Anuluj") at the dialog place and moves the nodes there; a model lying
// left of the axis is first moved onto it. The nodes are written and the
// change is an undo step.
void UstawOsiowaSymetrie(Edytor& e, ui::TPoint& miejsce);

}  // namespace qd6::edytor
