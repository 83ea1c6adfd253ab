#pragma once
// "Zarys ścian i słupów" of the "Pokaż" menu: the columns and walls under
// the supports of column and wall types drawn as their plan sections at
// the node (hatched prisms down to their feet in a three-dimensional
// view), the parts above the slab in blue, the footings as outlines.
#include <array>
#include <vector>

#include "common/rekordy_podpor.h"
#include "ui/canvas.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The section of one support's column and wall parts: for every support
// of the task of kind 3, 4 or 41 whose node is shown inside the frame.
void RysujZarysyPodpor(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The parts of one support whose first type is t1 and second t2 (all
// zeros when it has none).
void RysujZarysySlupowIScian(const Edytor& e, ui::Canvas& c, const TPodpora& p, const TTypPodpory& t1,
                             const TTypPodpory& t2);

class ZarysyPodporOkna {
 public:
  ZarysyPodporOkna(TFormDane& okno, Edytor& e);
  // "Zarys ścian i słupów" ("[S] …" in plates), offered while the task has
  // a column or wall type.
  ui::MenuItem PokazZarysSlupow;
  void PokazZarysSlupowClick();

 private:
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
