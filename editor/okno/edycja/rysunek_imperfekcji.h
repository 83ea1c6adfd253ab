#pragma once
// Imperfections on the sketch: the bars drawn in their imperfect position
// (the node offsets magnified by the task's imperfection scale) and the
// read-out labels of picked nodes, with their offsets (kind 19) or the
// definition of their imperfection (kind 20).
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The label lines of a node's offset: "dx=", "dy=", "dz=" in mm, each only
// when not 0.
std::vector<std::string> LiniePrzemieszczeniaImperfekcji(const Edytor& e, const TImperfekcjaWezla& r, int miejsca);
// The label lines of an imperfection's definition: the kind's name, then
// for a vector its non-zero components in mm, for a sway in mm/m, named by
// the record's system (dX in global axes, dx` in the bar's, dx" in the
// local ones); a bow and an eccentricity show their name alone.
std::vector<std::string> LinieOpisuImperfekcji(const Edytor& e, const TImperfekcjaWezla& r, int miejsca);

// "Pokaż imp.": every shown bar with an imperfect end, its ends at their
// nodes moved by scale × offset (a node's last record counts).
void RysujImperfekcje(const Edytor& e, ui::Canvas& c);
// The read-out labels of kinds 19 and 20 (a node's first record counts).
void RysujOdczytyPrzemieszczenImperfekcji(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyOpisuImperfekcji(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
