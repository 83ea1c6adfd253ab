#pragma once
// The construction axes and levels of the task (.OSP) on the sketch: in a
// flat view each named plane that stands across the view is a dashed
// fuchsia line across the frame, labelled with its name at both ends.
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Draws every axis of .OSP in the current flat view; nothing in an
// axonometric or free view, or without the file.
void RysujOsieKonstrukcyjne(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
