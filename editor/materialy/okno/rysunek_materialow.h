#pragma once
// Materials on the sketch: the elements of one material (the layer of the
// assignment pick), and every element coloured by its material ("Pokaż
// materiał").
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

// The shown bars and plane elements whose first or second material is m:
// bars in a thick purple line, plane elements hatched; on the screen the
// caption "Materiał nr: " m " (" name ")" at the top left.
void RysujMaterialy(ui::Canvas& c, int szerokosc, std::int32_t m);

// Every shown bar in the colour of its material's class (the materials in
// use numbered from 1 in increasing order; from the 15th on they share the
// 14th colour, with a warning), every shown plane element filled ("Mapa") or
// outlined ("Brzegi") in that colour.
void PokazMaterialy(ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
