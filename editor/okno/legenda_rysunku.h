#pragma once
// The legend of a value map drawn into a picture or onto a printed page (the
// screen has the legend panel instead): a box at the bottom-left corner of
// the frame with the unit, the class values (the highest at the top) and a
// swatch of each class's colour.
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

struct KlasaLegendy {
  double Wartosc = 0;  // the class's value (a discrete map) or its upper bound
  ui::Color Kolor = ui::clNone;
};

// klasy in increasing order (class 1 first); ciagla: the classes are ranges
// whose swatches sit between their bounds; wysokoscRamki: the height of the
// drawing frame whose top-left corner is the drawing state's frame start.
void RysujLegendeMapy(const Edytor& e, ui::Canvas& c, const std::vector<KlasaLegendy>& klasy, bool ciagla,
                      const std::string& jednostka, int wysokoscRamki);

}  // namespace qd6::edytor
