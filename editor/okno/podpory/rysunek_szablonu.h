#pragma once
// The support template over the model while its windows show it: a blue
// circle at each column and at both ends of each wall, a dotted line along
// each wall, and the labels "Słup: n" and "Ściana: n" of the entries.
#include <cstdint>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// Pen 4 px blue, no fill; circles of radius 3 × the template's marker size.
void RysujSzablon(const Edytor& e, ui::Canvas& c);
// The labels of kind 48 in yellow boxes at their points.
void RysujOpisySzablonu(Edytor& e, ui::Canvas& c);
// The labels of kind 48 removed.
void UsunOpisySzablonu(Edytor& e);

}  // namespace qd6::edytor
