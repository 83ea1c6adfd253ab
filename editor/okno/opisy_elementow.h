#pragma once
// Descriptions of picked bars and plane elements on the sketch.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

// The label lines of bar n: its number, its nodes, its materials and
// sections when it has them, its length.
std::vector<std::string> LinieOpisuPreta(std::int32_t n);
// The label lines of plane element n: its number, its corners, its
// materials with their names and (not in axisymmetric models) its
// thickness.
std::vector<std::string> LinieOpisuPlaskiego(std::int32_t n);
// Every read-out of kind 39 (a bar) and 40 (a plane element): the element
// in red, its node numbers and its description in a yellow box.
void OpiszElementy(ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
